#pragma once
#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"

namespace pw {

// Picks the UI scaler's width/height match for the screen's shape: tall screens (ratio 1.75
// and more) blend both, squarer ones follow the height.
class CanvasScaleHandler : public Component {
  public:
    static void fields(FieldTable<CanvasScaleHandler>&) {}

  protected:
    void onCreate() override;
};

}  // namespace pw
