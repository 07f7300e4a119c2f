#include "sdktools/QVRBtn.h"

#include "ads/facade/Callback.h"
#include "ads/facade/QVRGlobal.h"
#include "engine/core/Runtime.h"
#include "engine/media/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Button.h"
#include "sdktools/QVRTools.h"

namespace pw {
namespace {

// Runs a method by name on the SDK tools object; nothing happens before the SDK has started.
void callTools(Runtime& rt, const char* method) {
    if (SceneObject* tools = rt.find(QVRTools::kObjectName)) tools->callByName(method);
}

// The success callback of a button's request: it asks for the second placement, if any. It holds
// its own copy of the key, so it stays valid when the button is gone by the time it runs.
Callback chained(std::string next) {
    return [next = std::move(next)] {
        if (!next.empty()) QVRGlobal::StartAds().CallAds(next, {}, {});
    };
}

}  // namespace

bool QVRBtn::servesChannel() const {
    return channel == Channel::NONE || channel == QVRGlobal::GetChannel();
}

void QVRBtn::onEnable() {
    if (btnType == BtnType::ACCOMPANYING && servesChannel()) requestKey();
}

void QVRBtn::onFirstRun() {
    if (!servesChannel()) {
        object().setActive(isActive);
        return;
    }
    if (useType == UseType::COLLISION) return;
    Button* button = object().getComponent<Button>();
    if (!button) button = &object().addComponent<Button>();
    button->addListener([self = Ref<QVRBtn>(this)] {
        if (self) self->press();
    });
}

void QVRBtn::onFrame() {
    if (useType == UseType::COLLISION && tappedThisFrame()) press();
}

// The pointer went down this frame and the main camera's ray through it meets this object's
// collider before any other.
bool QVRBtn::tappedThisFrame() const {
    Runtime& rt = runtime();
    if (!rt.input().pointerDown()) return false;
    Camera* camera = Camera::main(rt);
    if (!camera) return false;
    auto hit = rt.physics().raycast(camera->screenPointToRay(rt.input().pointerPosition()));
    return hit && hit->collider && &hit->collider->object() == &object();
}

void QVRBtn::press() {
    switch (btnType) {
        case BtnType::AGE:
            callTools(runtime(), "ShowAgeAppropriateTips");
            break;
        case BtnType::PRIVACY:
            callTools(runtime(), "ShowPrivacyPolicy");
            break;
        case BtnType::AD_CLICK_EVENT:
            requestKey();
            break;
        case BtnType::ACCOMPANYING:
            break;
        case BtnType::MORE_GAME:
            QVRGlobal::MoreGame();
            break;
    }
}

void QVRBtn::requestKey() {
    QVRGlobal::StartAds().CallAds(key, chained(callBack), {});
}

}  // namespace pw
