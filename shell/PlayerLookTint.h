#pragma once
#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace pw {

// Colours the image and text on its object with the colour of the look the player's runner
// wears (its material's), so that the runner's bar and markers read as the player's whatever
// character was chosen; `label`, a text drawn over it, turns black or white, whichever reads
// better on that colour. It follows a change of character in the shop.
class PlayerLookTint : public Component {
  public:
    Ref<Text> label;

    static void fields(FieldTable<PlayerLookTint>& t) { t.field("label", &PlayerLookTint::label); }

  protected:
    void onFrame() override;

  private:
    ObjectRef shownLook_;
};

}  // namespace pw
