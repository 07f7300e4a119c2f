#pragma once
#include <string>
#include <utility>

#include "ads/model/Channel.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"

namespace pw {

// What an SDK button does when pressed (or, for ACCOMPANYING, whenever it is enabled).
enum class BtnType { AGE = 0, PRIVACY = 1, AD_CLICK_EVENT = 2, ACCOMPANYING = 3, MORE_GAME = 4 };

// How an SDK button is pressed: a UI button, or a world object tapped through the main camera.
enum class UseType { OGUI = 0, COLLISION = 1 };

template <>
struct EnumNames<BtnType> {
    static constexpr std::pair<BtnType, const char*> values[] = {
        {BtnType::AGE, "AGE"},
        {BtnType::PRIVACY, "PRIVACY"},
        {BtnType::AD_CLICK_EVENT, "AD_CLICK_EVENT"},
        {BtnType::ACCOMPANYING, "ACCOMPANYING"},
        {BtnType::MORE_GAME, "MORE_GAME"}};
};

template <>
struct EnumNames<UseType> {
    static constexpr std::pair<UseType, const char*> values[] = {{UseType::OGUI, "OGUI"},
                                                                 {UseType::COLLISION, "COLLISION"}};
};

// Turns a scene object into an SDK button: it opens a notice panel or more games, or requests a
// placement when pressed or when enabled. It serves every channel (NONE) or one only; on another
// channel its object takes the active flag `isActive` and it attaches no click handling.
class QVRBtn : public Component {
  public:
    Channel channel = Channel::NONE;
    bool isActive = true;
    BtnType btnType = BtnType::AGE;
    UseType useType = UseType::OGUI;
    std::string key;
    // Requested after `key` succeeds; empty for none.
    std::string callBack;

    static void fields(FieldTable<QVRBtn>& t) {
        t.field("channel", &QVRBtn::channel)
            .field("isActive", &QVRBtn::isActive)
            .field("btnType", &QVRBtn::btnType)
            .field("useType", &QVRBtn::useType)
            .field("key", &QVRBtn::key)
            .field("callBack", &QVRBtn::callBack);
    }

  protected:
    void onEnable() override;
    void onFirstRun() override;
    void onFrame() override;

  private:
    bool servesChannel() const;
    void press();
    void requestKey();
    bool tappedThisFrame() const;
};

}  // namespace pw
