/*
 * Supplies the error locations for reading and copying.
 */
#include "engine/assets/FieldContext.h"

#include "engine/assets/AssetError.h"
#include "engine/core/SceneObject.h"

namespace pw {

void ReadContext::fail(const std::string& what) const {
    throw AssetError(file, prefix + member, what);
}

// Refills one reused context on each call, so an earlier result changes with it; without an object
// or type the prefix is empty.
ReadContext& CopyContext::reading() {
    read_.file = file ? *file : std::string();
    read_.prefix = object && type ? object->path() + "/" + *type + "." : std::string();
    read_.member = field ? field : "";
    return read_;
}

}  // namespace pw
