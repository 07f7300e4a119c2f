#include "engine/ui/Sprite.h"

#include "engine/assets/FieldTable.h"
#include "engine/core/Runtime.h"

namespace pw {

glm::vec2 Sprite::nativeSize() const {
    Runtime* rt = Runtime::current();
    if (!rt || name.empty()) return {0.0f, 0.0f};
    auto data = rt->resources().loadResource("Sprites/" + name);
    if (!data || !data->is_object()) return {0.0f, 0.0f};
    return {data->value("width", 0.0f), data->value("height", 0.0f)};
}

}  // namespace pw
