#pragma once
#include <glm/vec3.hpp>

#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace pw {

// Keeps a widget's pivot where the main camera sees a point of the world: the target's
// position plus a world offset (a marker above a character's head). It takes the widget's
// children out of sight while the point is behind the camera or the target is gone, and
// brings them back when it is seen again.
class UiFollow : public Component {
  public:
    ObjectRef target;
    glm::vec3 worldOffset{0.0f};

    static void fields(FieldTable<UiFollow>& t) {
        t.field("target", &UiFollow::target)
            .field("worldOffset", &UiFollow::worldOffset, kCoordinateRange);
    }

  protected:
    void onFrame() override;

  private:
    // After the frame ticks that move the camera and the target.
    int runOrder() const override { return 100; }
    void showChildren(bool shown);

    bool shown_ = true;
};

}  // namespace pw
