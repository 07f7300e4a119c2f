#pragma once
#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"

namespace pw {

// A slider whose value is kept within its range (and whole when whole numbers are on).
class Slider : public Component {
  public:
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return whole_; }
    float value() const { return value_; }

    void setRange(float min, float max);
    void setWholeNumbers(bool whole);
    void setValue(float value);

    static void fields(FieldTable<Slider>& t);

  private:
    float clamp(float v) const;

    float min_ = 0.0f;
    float max_ = 1.0f;
    bool whole_ = false;
    float value_ = 0.0f;
};

}  // namespace pw
