#pragma once
#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace pw {

// A race progress bar: how far its racer is from the start platform, as a share of the
// distance between the start and end platforms.
class SliderScript : public Component {
  public:
    Ref<Image> filler;
    Ref<Slider> mainSlider;
    float platformDistance = 0.0f;
    float Progress = 0.0f;
    ObjectRef PlatformA;
    ObjectRef PlatformB;
    ObjectRef Player;  // the racer this bar follows
    bool isPlayer = false;

    static void fields(FieldTable<SliderScript>& t) {
        t.field("filler", &SliderScript::filler)
            .field("mainSlider", &SliderScript::mainSlider)
            .field("Player", &SliderScript::Player)
            .field("isPlayer", &SliderScript::isPlayer);
    }

  protected:
    void onFirstRun() override;
    void onFrame() override;
};

}  // namespace pw
