#pragma once
#include <optional>
#include <vector>

#include "ads/model/Channel.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdktools/QVRPanelConfig.h"

namespace pw {

class UiRect;

// A notice panel laid out once, when it is created, from the configuration of the running
// channel: pictures, text, text colour and the margins that inset its text area.
class QVRPanel : public Component {
  public:
    // One configuration per channel slot: HUAWEI, XIAOMI, VIVO, OPPO, P_4399.
    std::vector<PanelConfigAsset> configs;
    // For the channels without a slot (NONE, TOPON, P_233).
    std::optional<PanelConfigAsset> defaultConfig;
    Ref<Text> content;
    Ref<Image> panel;
    Ref<Image> close;

    QVRPanel();

    void Adapt();
    void ClosePanel();

    // The slot of a channel in `configs`, none for NONE, TOPON and P_233.
    static std::optional<std::size_t> slotOf(Channel channel);

  protected:
    template <class T>
    static void panelFields(FieldTable<T>& t) {
        t.field("configs", &QVRPanel::configs)
            .field("defaultConfig", &QVRPanel::defaultConfig)
            .field("content", &QVRPanel::content)
            .field("panel", &QVRPanel::panel)
            .field("close", &QVRPanel::close);
    }

    void onCreate() override;
    // The rectangle that the margins inset from its parent's edges.
    virtual UiRect* insetRect() const = 0;

    std::optional<QVRPanelConfig> config;

  private:
    std::optional<QVRPanelConfig> choose(Channel channel) const;
    // Scales the panel picture up to the screen's limit; never shrinks it.
    void fitPanel(glm::vec2 canvas);
};

}  // namespace pw
