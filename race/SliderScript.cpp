/*
 * Looks up both platforms by name once, then each frame turns the racer's straight-line distance
 * from the start into a bar value and a matching fill. A missing platform, racer or bar leaves the
 * display as it was.
 */
#include "race/SliderScript.h"

#include <glm/geometric.hpp>

#include "engine/core/Runtime.h"

namespace pw {
namespace {

constexpr float kSliderMax = 100.0f;

}  // namespace

void SliderScript::onFirstRun() {
    PlatformA = runtime().find("Start");
    PlatformB = runtime().find("End");
    if (SceneObject* racer = Player.get()) object().setName(racer->name());
    if (Slider* bar = mainSlider.get()) {
        bar->setRange(0.0f, kSliderMax);
        bar->setWholeNumbers(false);
    }
}

void SliderScript::onFrame() {
    SceneObject* a = PlatformA.get();
    SceneObject* b = PlatformB.get();
    SceneObject* racer = Player.get();
    Slider* bar = mainSlider.get();
    if (!a || !b || !racer || !bar) return;
    glm::vec3 start = a->transform().position();
    platformDistance = glm::distance(start, b->transform().position());
    // Start and End in one place would divide by zero: the bar then shows no progress.
    Progress = platformDistance > 0.0f
                   ? glm::distance(racer->transform().position(), start) / platformDistance
                   : 0.0f;
    // With the platforms 200 apart and the racer 50 from the start, Progress is 0.25, the bar
    // shows 25 and the fill is 0.25.
    bar->setValue(Progress * bar->maxValue());
    if (Image* fill = filler.get()) fill->setFillAmount(bar->value() / kSliderMax);
}

}  // namespace pw
