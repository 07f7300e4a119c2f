#pragma once
#include <string>
#include <vector>

namespace pw {

// What the play view shows, read from the scene and the trace.

// A line of the run's story: something that happened (at the level's clock, game seconds since
// its scene loaded), a scene beginning, or a level's result.
struct RaceEvent {
    enum class Kind { Happening, Scene, Result };
    Kind kind = Kind::Happening;
    double at = 0.0;
    std::string text;
};

struct RacerLine {
    std::string name;
    float progress = 0.0f;  // its progress bar, 0 to 100
    int bricks = 0;
    std::string state;  // "waiting", "running", "falling", "1st", "drowned", ...
};

enum class Outcome { Unfinished, Won, Lost, Drowned };

struct RaceStatus {
    int level = 0;  // build index of the scene
    std::string scene;
    bool isLevel = false;  // a race level, not the boot or SDK test scene
    int textureSet = -1;   // -1 until the level manager runs
    std::vector<RacerLine> racers;
    float runnerSpeed = 0.0f;
    float runnerHeading = 0.0f;  // degrees off straight along the course, positive to the right
    float runnerAcross = 0.0f;   // scene units right of the course's middle line
    int coins = 0;
    int speedLevel = 0;
    int characters = 0;
    int slots = 0;
    bool started = false;
    Outcome outcome = Outcome::Unfinished;
    double raceSeconds = 0.0;  // since the start, or until the outcome
    double clock = 0.0;        // the level's clock
    std::string waitingFor;    // what the held game waits for ("the test interstitial to be
                               // closed"); empty while it runs
};

// One level played, as the line at its end and the closing table give it.
struct LevelResult {
    int level = 0;
    Outcome outcome = Outcome::Unfinished;
    double raceSeconds = 0.0;
    int coinsEarned = 0;
    int coinsTotal = 0;
    int speedLevel = 0;
    int characters = 0;
    bool movedOn = false;  // the player went on to another level (a retry stays)
};

const char* outcomeName(Outcome outcome);

}  // namespace pw
