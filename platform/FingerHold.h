#pragma once
#include <glm/vec2.hpp>
#include <vector>

namespace pw {

// A long press with three fingers: three down at once, held kSeconds while their centre moves
// no more than kSlack points. It fires once a press, however long the fingers stay; all of them
// must lift before the next. Positions are in the window's points, times in seconds.
class FingerHold {
  public:
    static constexpr int kFingers = 3;
    static constexpr double kSeconds = 0.6;
    static constexpr float kSlack = 30.0f;

    void down(long id, glm::vec2 at, double now);
    void move(long id, glm::vec2 at);
    void up(long id);
    // True once, at the first call after the press has been held long enough.
    bool fired(double now);
    // The steady clock in seconds, the time the windows give.
    static double secondsNow();

  private:
    struct Finger {
        long id;
        glm::vec2 at;
    };
    glm::vec2 centre() const;
    void cancel() { since_ = -1.0; }

    std::vector<Finger> fingers_;
    glm::vec2 start_{0.0f};
    double since_ = -1.0;  // when the press began; below 0 when none counts
    bool done_ = false;    // this press has fired
};

}  // namespace pw
