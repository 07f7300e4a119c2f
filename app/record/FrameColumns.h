#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/core/Input.h"

namespace pw {

// The frames of a recording between two events, a column for each thing they read: their
// durations, every input axis and the pointer's position. Written as one frames step that gives
// a column only when a frame changed it from the value before the first, as one value when
// every frame had the same, else as one value a frame. The buffers are kept from one step to
// the next, so a frame of a long session allocates nothing.
class FrameColumns {
  public:
    // Frames written to one step at most: a second's at 60 frames a second.
    static constexpr int kMaxFrames = 60;

    FrameColumns();

    int size() const { return frames_; }
    bool full() const { return frames_ >= kMaxFrames; }
    // The frames so far last their own durations (dt_us), not the boot line's.
    bool timed() const { return timed_; }

    // A frame: its duration in microseconds (0 for the boot line's), what its axes held and
    // where its pointer was.
    void add(std::uint32_t micros, const Input::Named<float>& axes, glm::vec2 pointer);
    // Appends the frames step of the frames so far (a line), then starts again from their last
    // values.
    void write(std::string& line);

  private:
    struct Column {
        float before = 0.0f;  // the value before the first frame of the step
        std::vector<float> values;

        bool changed() const;
        bool constant() const;
        void write(std::string& line) const;
        void restart();
    };
    struct Axis {
        std::string name;
        std::string quoted;  // the name as JSON text
        Column column;
    };
    Column& axisColumn(const std::string& name);

    int frames_ = 0;
    bool timed_ = false;
    std::vector<std::uint32_t> micros_;
    std::vector<Axis> axes_;
    Column x_, y_;
};

}  // namespace pw
