#pragma once
#include <functional>
#include <string>

#include "app/play/RaceStatus.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

namespace pw {

// One racer followed through a level by what the scene shows of it: its progress bar, the
// bricks on its back (the children of its stack holder), its height (a fall) and whether it
// still runs. Pickups and planks come out as one event per run of them.
class RacerTrack {
  public:
    using Emit = std::function<void(const std::string&)>;

    RacerTrack(SceneObject& racer, Slider* bar);

    // Looks at the racer after a frame, at the level's clock `now`.
    void update(double now, const Emit& emit);
    // The runs of pickups or planks still untold.
    void flush(const Emit& emit);
    // It crossed the finish line, in that place (1 for first).
    void arrive(int place);
    void setState(std::string state) { state_ = std::move(state); }

    bool isPlayer() const { return isPlayer_; }
    bool arrived() const { return place_ > 0; }
    // An AI racer stops racing at the finish line.
    bool aiStopped() const;
    const std::string& name() const { return name_; }
    RacerLine line() const;

  private:
    void count(int bricks, double now, const Emit& emit);
    void watchHeight(const Emit& emit);

    std::string name_;
    ObjectRef racer_;
    ObjectRef holder_;  // the stack holder
    Ref<Slider> bar_;
    bool isPlayer_ = false;
    std::string state_ = "waiting";
    int bricks_ = 0;
    int picked_ = 0, laid_ = 0;  // the current run of pickups or planks
    double lastChange_ = 0.0;
    bool falling_ = false;
    int place_ = 0;
};

}  // namespace pw
