#pragma once
#include <glm/vec2.hpp>
#include <string>

namespace pw {

// What a window reports. Pointer positions are in drawable pixels from the bottom-left corner,
// like the engine's screen points; a finger counts as the pointer. ThreeFingerHold is a long
// press with three fingers (see FingerHold), reported once the press has been held long enough.
struct WindowEvent {
    enum class Type { Quit, Resized, PointerDown, PointerUp, PointerMove, Key, ThreeFingerHold };

    Type type = Type::Quit;
    glm::vec2 position{0.0f};
    // Horizontal movement of a PointerMove, in drawable pixels.
    float dx = 0.0f;
    // The key of a Key event: "Escape", "Backspace" or an upper-case letter.
    std::string key;

    static WindowEvent of(Type type) { return {type, {}, 0.0f, {}}; }
    static WindowEvent pointer(Type type, glm::vec2 at, float dx = 0.0f) {
        return {type, at, dx, {}};
    }
    static WindowEvent keyDown(std::string name) { return {Type::Key, {}, 0.0f, std::move(name)}; }
};

}  // namespace pw
