#pragma once
#include <cstdint>
#include <functional>

namespace pw {

// Frame clocks. Game time advances by the real frame duration times the time scale, at most
// kMaxFrameDelta a frame; physics steps are taken in game time with a fixed step and an
// accumulator, so a frame takes at most kMaxFrameDelta / fixed step of them.
class Time {
  public:
    static constexpr double kMaxFrameDelta = 1.0 / 3.0;
    // The fixed step is kept within these bounds.
    static constexpr double kMinFixedDelta = 1e-4;
    static constexpr double kMaxFixedDelta = 1.0;

    double timeScale() const { return timeScale_; }
    void setTimeScale(double scale);

    // Game-time duration of the current frame (the fixed step inside physics ticks).
    double deltaTime() const { return inPhysics_ ? fixedDelta_ : delta_; }
    double realDeltaTime() const { return realDelta_; }
    double fixedDeltaTime() const { return fixedDelta_; }
    void setFixedDeltaTime(double seconds);

    double gameTime() const { return gameTime_; }
    double realTime() const { return realTime_; }
    std::uint64_t frameCount() const { return frame_; }
    bool inPhysicsStep() const { return inPhysics_; }

    // Called by the runtime when the time scale changes value.
    std::function<void(double)> onScaleChanged;

  private:
    friend class Runtime;
    void beginFrame(double realDelta);
    // Number of physics steps this frame; consumes them from the accumulator.
    int takePhysicsSteps();

    double timeScale_ = 1.0;
    double delta_ = 0.0;
    double realDelta_ = 0.0;
    double fixedDelta_ = 0.02;
    double gameTime_ = 0.0;
    double realTime_ = 0.0;
    double accumulator_ = 0.0;
    std::uint64_t frame_ = 0;
    bool inPhysics_ = false;
};

}  // namespace pw
