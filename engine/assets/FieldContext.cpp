#include "engine/assets/FieldContext.h"

#include "engine/assets/AssetError.h"

namespace pw {

void ReadContext::fail(const std::string& what) const {
    throw AssetError(file, prefix + member, what);
}

}  // namespace pw
