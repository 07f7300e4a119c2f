#pragma once
#include <chrono>
#include <deque>
#include <memory>
#include <string>

#include "app/play/PlayView.h"

struct screen;

namespace pw {

struct RaceStatus;

// The live terminal view: the level, each racer's bar and bricks, the runner's speed and the
// coins at the top, the story as it happens below, the last levels' results, and the keys,
// redrawn a few times a second. The closing table goes to the terminal once the screen is
// given back.
class ScreenView : public PlayView {
  public:
    // Null when the terminal cannot hold the screen (no terminal type, say).
    static std::unique_ptr<ScreenView> open(const ViewSettings& settings, bool keys);
    ~ScreenView() override;

    void frame(RaceWatch& watch) override;
    std::optional<char> key() override;
    bool readsKeys() const override { return keys_; }
    void close(const std::vector<LevelResult>& results) override;

  private:
    ScreenView(screen* terminal, const ViewSettings& settings, bool keys);
    void draw(const RaceStatus& status);
    void restore();

    screen* terminal_;
    bool keys_;
    bool autopilot_;
    std::deque<std::string> story_;
    std::deque<std::string> results_;
    std::chrono::steady_clock::time_point nextDraw_;
};

}  // namespace pw
