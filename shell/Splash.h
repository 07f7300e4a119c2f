#pragma once
#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"

namespace pw {

// The splash scene's timer: loads the first level one second of game time after it is created.
class Splash : public Component {
  public:
    void GoToMenuLoader();

    static void fields(FieldTable<Splash>&) {}

  protected:
    void onCreate() override;
};

}  // namespace pw
