#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/CoveringAdverts.h"
#include "app/play/RaceStatus.h"
#include "app/play/RacerTrack.h"
#include "engine/core/Signal.h"
#include "engine/log/Trace.h"

namespace pw {

class Runtime;

// Follows a run of the game for the play view, reading only what the scene shows and what the
// trace and the log say: the level and its texture set, each racer's progress bar, bricks,
// falls and arrival, the runner's speed, the coins and what pays them, the purchases, the
// adverts the SDK shows and how they end (and what a test advert that holds the game waits
// for), and one result for each level played.
class RaceWatch {
  public:
    explicit RaceWatch(Runtime& runtime);
    ~RaceWatch();
    RaceWatch(const RaceWatch&) = delete;
    RaceWatch& operator=(const RaceWatch&) = delete;

    // Looks at the scene after a frame.
    void afterFrame();
    // The run stops: the level in progress ends as it stands.
    void finish();

    RaceStatus status() const;
    int level() const { return level_; }
    // Frames seen of the scene in progress.
    long framesInScene() const { return polls_; }
    bool isLevel() const { return isLevel_; }
    bool started() const { return started_; }
    Outcome outcome() const { return outcome_; }
    double raceSeconds() const;
    // The story since the last take: what happened, scenes beginning, levels' results.
    std::vector<RaceEvent> takeEvents();
    // Every level played so far.
    const std::vector<LevelResult>& results() const { return results_; }
    // Levels the player went on from (won, or skipped): a retried loss does not count.
    int finishedLevels() const { return finished_; }

  private:
    void onTrace(const TraceJson& event);
    void onScene(int index, const std::string& name);
    void onLog(const std::string& text);
    void onAdvertAnswer(const std::string& text);
    void onStore(const std::string& key, int value);
    void onHostCall(const std::string& method, const TraceJson& args);
    void bind();
    void watchRunner();
    void watchTestAdverts();
    // The close that the game waits for while a test advert holds it; empty when none.
    std::string waitingFor() const;
    void decide(Outcome outcome);
    void endLevel(bool movedOn);
    void emit(const std::string& text, RaceEvent::Kind kind = RaceEvent::Kind::Happening);
    double clock() const;
    RacerTrack* runnerTrack();

    Runtime& rt_;
    Signal<const TraceJson&>::Token token_ = 0;

    // The scene in progress.
    int level_ = -1;
    std::string scene_;
    bool bound_ = false, isLevel_ = false;
    long polls_ = 0;
    double loadedAt_ = 0.0;
    std::vector<RacerTrack> racers_;
    int places_ = 0;
    bool started_ = false;
    double startAt_ = 0.0;
    Outcome outcome_ = Outcome::Unfinished;
    double outcomeAt_ = 0.0;
    int earned_ = 0;
    std::string block_;  // the finish block touched last, until it pays
    bool blockNamed_ = false;
    bool textureTold_ = false;

    // Across levels.
    int coins_ = 0;
    int speed_ = 0;
    int slots_ = 0;
    std::set<std::string> owned_;
    std::map<int, std::string> adverts_;  // host slot -> what kind of advert it shows
    CoveringAdverts testAdverts_;
    const CoveringAdverts::Advert* testAdvert_ = nullptr;  // the one on screen
    bool toldWait_ = false;
    std::vector<RaceEvent> events_;
    std::vector<LevelResult> results_;
    int finished_ = 0;
};

}  // namespace pw
