#pragma once
#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"

namespace pw {

// Destroys its scene object `delayTime` seconds of game time after it is created.
class AutoDestroy : public Component {
  public:
    float delayTime = 0.0f;

    void DestroySelf();

    static void fields(FieldTable<AutoDestroy>& t) {
        t.field("delayTime", &AutoDestroy::delayTime);
    }

  protected:
    void onCreate() override;
};

}  // namespace pw
