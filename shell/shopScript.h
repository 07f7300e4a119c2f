#pragma once
#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace pw {

// One character slot of the shop. Its scene object is named by its 1-based position, which is
// its unlock key; its children are the unlocked marker, the selection marker and the icon.
class shopScript : public Component {
  public:
    Ref<Image> charimage;
    bool isUnlocked = false;

    void SelectButton();
    void DeactiveScene();
    void BuyButton();

    static void fields(FieldTable<shopScript>&) {}

  protected:
    void onCreate() override;
    void onFirstRun() override;

  private:
    // After the level manager (order 0), whose character in use the slot start reads.
    int runOrder() const override { return 1; }
    SceneObject* part(std::size_t index) const;
    void show(std::size_t index, bool shown) const;
};

}  // namespace pw
