/*
 * Holds a slider's value to its bounds and whole-number mode: each setter ends in clamp, so
 * changing the bounds or the mode also corrects the value already held. The field table goes
 * through these same setters.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace pw {
namespace {

// The bounds and value a slider may be authored with.
constexpr FieldRange kSliderRange{-1e6, 1e6};

}  // namespace

float Slider::clamp(float v) const {
    // std::clamp needs ordered bounds, and these may come reversed: with min 5 and max 2, a value
    // of 9 becomes 5.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    return whole_ ? std::round(v) : v;
}

void Slider::setRange(float min, float max) {
    min_ = min;
    max_ = max;
    value_ = clamp(value_);
}

void Slider::setWholeNumbers(bool whole) {
    whole_ = whole;
    value_ = clamp(value_);
}

void Slider::setValue(float value) {
    value_ = clamp(value);
}

void Slider::fields(FieldTable<Slider>& t) {
    // Each bound is set with the other kept, so minValue 5 against the default maximum of 1 makes
    // a reversed pair until maxValue is set.
    t.property<float>(
         "minValue", [](const Slider& s) { return s.minValue(); },
         [](Slider& s, float v) { s.setRange(v, s.maxValue()); }, kSliderRange)
        .property<float>(
            "maxValue", [](const Slider& s) { return s.maxValue(); },
            [](Slider& s, float v) { s.setRange(s.minValue(), v); }, kSliderRange)
        .property<bool>(
            "wholeNumbers", [](const Slider& s) { return s.wholeNumbers(); },
            [](Slider& s, bool v) { s.setWholeNumbers(v); })
        .property<float>(
            "value", [](const Slider& s) { return s.value(); },
            [](Slider& s, float v) { s.setValue(v); }, kSliderRange)
        .dumpAs("slider");
}

}  // namespace pw
