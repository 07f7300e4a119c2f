#pragma once
#include <string>
#include <vector>

#include "tools/content/SceneJson.h"

namespace pw::content {

// A rectangle anchored at one point of its parent (fractions), its pivot placed there plus an
// offset; sizes and offsets in canvas units of the 1080 x 1920 reference screen.
struct Place {
    double ax = 0.5, ay = 0.5;
    double x = 0, y = 0;
    double w = 100, h = 100;
    double px = 0.5, py = 0.5;  // pivot
};
Json uiRect(const Place& p);
// A rectangle covering its parent.
Json stretchRect();

// A by-name call of a button on the HUD's canvasManager (or any target).
Json call(const std::string& target, const std::string& method);
Json call(const std::string& target, const std::string& method, int number);

// A widget object with a rectangle and an image (a plain colour when sprite is empty).
Json imageNode(const std::string& name, const Place& p, const std::string& sprite,
               const Rgba& tint = {1, 1, 1, 1}, const std::string& id = "");
// A text label.
Json textNode(const std::string& name, const Place& p, const std::string& text, int fontSize,
              const Rgba& colour, const std::string& id = "");
// A button: a picture, its click calls, a caption and an optional icon left of the caption.
Json buttonNode(const std::string& name, const Place& p, const std::string& sprite,
                std::vector<Json> calls, const std::string& caption, int fontSize = 56,
                const std::string& icon = "", const std::string& id = "");

}  // namespace pw::content
