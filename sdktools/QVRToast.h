#pragma once
#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"

namespace pw {

// A toast message that removes itself after `lifetime` seconds of real time, so that it also
// leaves while the game is paused.
class QVRToast : public Component {
  public:
    float lifetime = 2.0f;

    QVRToast();

    void DestroySelf();

    static void fields(FieldTable<QVRToast>& t) { t.field("lifetime", &QVRToast::lifetime); }

  protected:
    void onCreate() override;

  private:
    Task expire();
};

}  // namespace pw
