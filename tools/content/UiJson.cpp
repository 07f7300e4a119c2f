/*
 * Builds the JSON objects for user interface widgets by stacking components on a node. The image
 * and text builders both place themselves through uiRect, and buttonNode composes them: an image
 * node gains a Button component, then optional icon and label children. Each call returns a new
 * object, and no state is shared between calls.
 */
#include "tools/content/UiJson.h"

namespace pw::content {

Json uiRect(const Place& p) {
    // Both anchors are the same point, so the rectangle does not stretch with its parent and size
    // is its full extent.
    return component("UiRect", {{"anchorMin", vec2(p.ax, p.ay)},
                                {"anchorMax", vec2(p.ax, p.ay)},
                                {"pivot", vec2(p.px, p.py)},
                                {"offset", vec2(p.x, p.y)},
                                {"size", vec2(p.w, p.h)}});
}

Json stretchRect() {
    // The anchors span the whole parent, so a zero size adds nothing to its extent.
    return component("UiRect", {{"anchorMin", vec2(0, 0)},
                                {"anchorMax", vec2(1, 1)},
                                {"offset", vec2(0, 0)},
                                {"size", vec2(0, 0)}});
}

Json call(const std::string& target, const std::string& method) {
    return Json{{"target", target}, {"method", method}};
}

Json call(const std::string& target, const std::string& method, int number) {
    // The number key is written even for 0, which keeps this distinct from a call without an
    // argument.
    return Json{{"target", target}, {"method", method}, {"number", number}};
}

Json imageNode(const std::string& name, const Place& p, const std::string& sprite, const Rgba& tint,
               const std::string& id) {
    Json o = node(name, id);
    addComponent(o, uiRect(p));
    Json img = component("Image", {{"color", colour(tint)}});
    // The key is left out, not written empty, for a plain colour.
    if (!sprite.empty()) img["sprite"] = sprite;
    addComponent(o, img);
    return o;
}

Json textNode(const std::string& name, const Place& p, const std::string& text, int fontSize,
              const Rgba& c, const std::string& id) {
    Json o = node(name, id);
    addComponent(o, uiRect(p));
    addComponent(o,
                 component("Text", {{"text", text}, {"fontSize", fontSize}, {"color", colour(c)}}));
    return o;
}

Json buttonNode(const std::string& name, const Place& p, const std::string& sprite,
                std::vector<Json> calls, const std::string& caption, int fontSize,
                const std::string& icon, const std::string& id) {
    Json o = imageNode(name, p, sprite, {1, 1, 1, 1}, id);
    addComponent(o, component("Button", {{"onClick", Json(calls)}}));
    // The icon takes 60% of the button's height, capped at 96 units from a height of 160 upwards.
    const double iconSize = std::min(p.h * 0.6, 96.0);
    double textShift = 0;
    if (!icon.empty()) {
        bool iconOnly = caption.empty();
        // A lone icon is centred. Beside a caption it is anchored to the left edge: for a height
        // of 120 it is 72 wide and centred at 42 + 36 = 78.
        Place at{iconOnly ? 0.5 : 0.0,
                 0.5,
                 iconOnly ? 0.0 : p.h * 0.35 + iconSize / 2,
                 4,
                 iconSize,
                 iconSize};
        addChild(o, imageNode("Icon", at, icon));
        textShift = iconSize * 0.55;
    }
    if (!caption.empty()) {
        // Shifting the centre while narrowing by twice the shift keeps the label's right edge 10
        // units inside the button. With w = 400 and h = 120, the shift is 39.6 and the width
        // 300.8. The button must be wider than 2 * textShift + 20.
        Place at{0.5, 0.5, textShift, 6, p.w - 2 * textShift - 20, p.h * 0.8};
        addChild(o, textNode("Label", at, caption, fontSize, {1, 1, 1, 1}));
    }
    return o;
}

}  // namespace pw::content
