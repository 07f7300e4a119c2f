#pragma once
#include <string>

namespace pw {

class Button;
class Runtime;

// The button a person would press by that name: the first active, enabled button of an active
// scene object whose name is `name`, or whose path ends with it ("ShopParent/2"); null when none.
Button* findButton(Runtime& runtime, const std::string& name);

}  // namespace pw
