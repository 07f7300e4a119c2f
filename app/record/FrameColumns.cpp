/*
 * Gathers frames into parallel columns and writes them as one JSON line. Each add appends one
 * value to every column, so all of them stay frames_ long. A write leaves out the axes and the
 * pointer when they did not change, then clears the columns but keeps each one's last value as the
 * base for the next step. Comparisons are by bits, so a change from 0 to -0 counts.
 */
#include "app/record/FrameColumns.h"

#include <nlohmann/json.hpp>

#include "app/record/RecordNumbers.h"

namespace pw {

FrameColumns::FrameColumns() {
    micros_.reserve(kMaxFrames);
    x_.values.reserve(kMaxFrames);
    y_.values.reserve(kMaxFrames);
}

// Tested against the value before the step, where constant() looks only within it. With before 0,
// frames 1,1 are changed and constant, so they are written as a single 1; the next step's 1,1 is
// unchanged and left out.
bool FrameColumns::Column::changed() const {
    for (float v : values) {
        if (!sameBits(v, before)) return true;
    }
    return false;
}

bool FrameColumns::Column::constant() const {
    for (float v : values) {
        if (!sameBits(v, values.front())) return false;
    }
    return true;
}

void FrameColumns::Column::write(std::string& line) const {
    if (values.empty() || constant()) {
        appendFloat(line, values.empty() ? before : values.front());
        return;
    }
    line += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) line += ',';
        appendFloat(line, values[i]);
    }
    line += ']';
}

void FrameColumns::Column::restart() {
    if (!values.empty()) before = values.back();
    values.clear();
}

FrameColumns::Column& FrameColumns::axisColumn(const std::string& name) {
    for (Axis& axis : axes_) {
        if (axis.name == name) return axis.column;
    }
    // A new axis held 0 until now, in the frames of this step too.
    Axis& axis = axes_.emplace_back(Axis{name, nlohmann::json(name).dump(), {}});
    axis.column.values.reserve(kMaxFrames);
    // An axis first listed in the third frame finds frames_ at 2 and gets 0,0 ahead of its own
    // value. This relies on add raising frames_ only after its axis loop.
    axis.column.values.assign(static_cast<std::size_t>(frames_), 0.0f);
    return axis.column;
}

void FrameColumns::add(std::uint32_t micros, const Input::Named<float>& axes, glm::vec2 pointer) {
    // The latest frame decides for the whole step, so a step must not mix zero and nonzero
    // durations.
    timed_ = micros != 0;
    micros_.push_back(micros);
    for (const auto& [name, value] : axes) axisColumn(name).values.push_back(value);
    ++frames_;
    // An axis this frame did not list keeps its value.
    for (Axis& axis : axes_) {
        Column& c = axis.column;
        // A column still shorter than frames_ was not listed: it repeats its last value, or before
        // when this is the step's first frame.
        if (static_cast<int>(c.values.size()) < frames_)
            c.values.push_back(c.values.empty() ? c.before : c.values.back());
    }
    x_.values.push_back(pointer.x);
    y_.values.push_back(pointer.y);
}

// Needs at least one frame: timed_ outlasts a step, and the durations are read through front().
void FrameColumns::write(std::string& line) {
    line += "{\"frames\":";
    appendWhole(line, frames_);
    if (timed_) {
        line += ",\"dt_us\":";
        bool constant = true;
        for (std::uint32_t m : micros_) constant = constant && m == micros_.front();
        if (constant) {
            appendWhole(line, micros_.front());
        } else {
            line += '[';
            for (std::size_t i = 0; i < micros_.size(); ++i) {
                if (i) line += ',';
                appendWhole(line, micros_[i]);
            }
            line += ']';
        }
    }
    bool first = true;
    for (const Axis& axis : axes_) {
        if (!axis.column.changed()) continue;
        // The object opens at the first changed axis, so a step without one has no "axis" key.
        line += first ? ",\"axis\":{" : ",";
        first = false;
        line += axis.quoted;
        line += ':';
        axis.column.write(line);
    }
    if (!first) line += '}';
    // Both coordinates are written when either moved; the still one shrinks to a single value, as
    // in [[1,2],5].
    if (x_.changed() || y_.changed()) {
        line += ",\"pointer_at\":[";
        x_.write(line);
        line += ',';
        y_.write(line);
        line += ']';
    }
    line += "}\n";
    frames_ = 0;
    micros_.clear();
    for (Axis& axis : axes_) axis.column.restart();
    x_.restart();
    y_.restart();
}

}  // namespace pw
