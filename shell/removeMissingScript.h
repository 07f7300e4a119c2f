#pragma once
#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"

namespace pw {

// A placeholder component with no behaviour.
class removeMissingScript : public Component {
  public:
    static void fields(FieldTable<removeMissingScript>&) {}
};

}  // namespace pw
