/*
 * Lays out a notice panel in one pass at creation. onCreate runs Adapt, which picks a
 * configuration through choose and slotOf, fills in pictures, text and colour, and has fitPanel
 * enlarge the picture. onCreate then applies the margins to the rectangle the subclass returns
 * from insetRect. The choice stays in config, and an empty one ends both steps early.
 */
#include "sdktools/QVRPanel.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "sdktools/QVRTools.h"
#include "sdktools/UiRectCorners.h"

namespace pw {

QVRPanel::QVRPanel() {
    expose("ClosePanel", &QVRPanel::ClosePanel);
}

std::optional<std::size_t> QVRPanel::slotOf(Channel channel) {
    switch (channel) {
        case Channel::HUAWEI:
            return 0;
        case Channel::XIAOMI:
            return 1;
        case Channel::VIVO:
            return 2;
        case Channel::OPPO:
            return 3;
        case Channel::P_4399:
            return 4;
        default:
            return std::nullopt;
    }
}

void QVRPanel::onCreate() {
    Adapt();
    if (!config) return;
    UiRect* rect = insetRect();
    if (!rect) {
        logLine(object().path() + ": no rectangle for the margins to inset");
        return;
    }
    // Margins count inwards but offsets count right and up, so right and top are negated: a right
    // margin of 30 and a top margin of 40 give {-30, -40}.
    setCornerOffsets(*rect, {config->left, config->bottom}, {-config->right, -config->top});
}

void QVRPanel::Adapt() {
    Runtime& rt = runtime();
    SceneObject* toolsObject = rt.find(QVRTools::kObjectName);
    auto* tools = toolsObject ? toolsObject->getComponent<QVRTools>() : nullptr;
    if (!tools) logLine(object().path() + ": no QVRTools object to lay the panel out on");
    config = choose(tools ? tools->GetChannel() : Channel::NONE);
    // Done before the early returns, so a panel without a configuration is kept as well.
    rt.keepAcrossLoads(object());
    if (!config) return;
    if (!content || !panel || !close) {
        logLine(object().path() + ": the panel lacks its content, panel or close widget");
        return;
    }
    panel->sprite = config->panel;
    // Must precede fitPanel, which measures the rectangle sized here.
    panel->setNativeSize();
    if (auto* canvas = tools ? toolsObject->getComponent<Canvas>() : nullptr) {
        fitPanel(canvas->size());
    } else {
        logLine(object().path() + ": no QVRTools canvas to fit the panel to");
    }
    content->color = config->color == QVRWordColor::WHITE ? kWhite : Color{0.0f, 0.0f, 0.0f, 1.0f};
    close->sprite = config->close;
    close->setNativeSize();
    content->text = config->content;
}

void QVRPanel::ClosePanel() {
    object().setActive(false);
}

std::optional<QVRPanelConfig> QVRPanel::choose(Channel channel) const {
    std::optional<std::size_t> slot = slotOf(channel);
    // A slot past the end falls back to the default, as OPPO (slot 3) does with three entries.
    if (slot && *slot < configs.size()) return configs[*slot].config;
    if (slot) {
        logLine(object().path() + ": configs has no entry " + std::to_string(*slot) +
                " for channel " + channelName(channel) + ", the default configuration is used");
    }
    if (defaultConfig) return defaultConfig->config;
    logLine(object().path() + ": no configuration for channel " + channelName(channel));
    return std::nullopt;
}

// Landscape screens limit the picture by the canvas height, portrait and square ones by its
// width. On a screen hardly taller than wide the width's limit would take a tall picture past
// the top and bottom, its close button out of reach: there it grows no taller than the height's
// limit either (and, as ever, is never shrunk).
void QVRPanel::fitPanel(glm::vec2 canvas) {
    const Platform& screen = runtime().platform();
    auto* rect = panel->object().getComponent<UiRect>();
    if (!rect) return;
    glm::vec2 size = rect->rectSize();
    bool landscape = screen.screenWidth > screen.screenHeight;
    float limit = landscape ? 0.85f * canvas.y : 0.8f * canvas.x;
    float extent = landscape ? size.y : size.x;
    if (extent <= 0.0f || limit <= extent) return;
    float s = limit / extent;
    // On a 1080 × 1200 canvas a 600 × 900 picture gets 864 / 600 = 1.44 from the width, cut to
    // 1020 / 900 = 1.13 by the height.
    if (!landscape && size.y > 0.0f) s = std::min(s, 0.85f * canvas.y / size.y);
    // The height cap can bring the factor below 1; the picture then keeps its native size.
    if (s <= 1.0f) return;
    panel->transform().localScale = {s, s, 0.0f};
}

}  // namespace pw
