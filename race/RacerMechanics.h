#pragma once
#include <cstddef>

namespace pw {

class Collider;
class PlatformSpawner;
class SceneObject;

// What the player's runner and the AI racers share: the carried stack, the ground probe with
// its speed rules, plank laying, falls, pickups, the look in use and the stop at the finish
// line. It works on the racer's own fields; where the two kinds of racer differ (gravity on
// ground, easing, the plank count, the boost, sounds) the racer's rules decide.
template <class Racer>
class RacerMechanics {
  public:
    explicit RacerMechanics(Racer& racer) : r_(racer) {}

    // Once, on the first frame after the race start flag went up: the racer starts running.
    bool noticeStart();
    // The carrying pose goes off once the stack is empty.
    void checkCarryingPose();
    // The downward ray from the probe point: ground, a gap to bridge or a fall.
    void probeGround();
    // Lays the top brick of the stack as a plank (at most one per plank lock).
    void layPlank();
    void unlockPlank();
    void fireCooledDown();
    // Stacks a new brick on the back; returns the brick spot of the touched brick, if any.
    PlatformSpawner* pickUp(Collider& brick);
    // Shows look childNo under the characters parent and animates through it.
    void showLook(int childNo);
    // The carried bricks fly off forward and up, and the racer stands idle.
    void scatterStack();
    std::size_t stackSize() const;

  private:
    void onGround();
    void overGap();
    void beginFall();
    void layAsPlank(SceneObject& brick);
    void countPlankForFire();
    void playSound(const char* name) const;
    void setBool(const char* name, bool value) const;
    void setFloat(const char* name, float value) const;
    void setGravity(bool on) const;
    void holdHeight() const;
    SceneObject* holder() const;
    float frameSeconds() const;

    Racer& r_;
};

}  // namespace pw
