#pragma once
#include <functional>
#include <string>
#include <vector>

#include <optional>
#include "engine/assets/FieldTable.h"

#include "engine/core/CallArg.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace pw {

// A click binding authored in a scene: a by-name call on a target object. The method "SetActive"
// sets the target's own active flag to `number` (1 when absent) instead.
struct ButtonCall {
    ObjectRef target;
    std::string method;
    std::optional<std::string> text;
    std::optional<int> number;

    static void fields(FieldTable<ButtonCall>& t) {
        t.field("target", &ButtonCall::target)
            .field("method", &ButtonCall::method)
            .field("text", &ButtonCall::text)
            .field("number", &ButtonCall::number);
    }
};

// A pressable widget: a click runs the authored bindings, then the listeners added in code.
class Button : public Component {
  public:
    static constexpr const char* kSetActive = "SetActive";

    bool interactable = true;
    std::vector<ButtonCall> onClick;

    using Listener = std::function<void()>;
    void addListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void removeAllListeners() { listeners_.clear(); }
    // Runs the click handlers; false when the button is not interactable.
    bool click();

    static void fields(FieldTable<Button>& t) {
        t.field("interactable", &Button::interactable).field("onClick", &Button::onClick);
    }

  private:
    std::vector<Listener> listeners_;
};

}  // namespace pw
