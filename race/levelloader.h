#pragma once
#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"

namespace pw {

// Sits in the boot scene: marks the first character owned and loads the level reached last.
class levelloader : public Component {
  public:
    int levelno = 0;

    static void fields(FieldTable<levelloader>& t) { t.field("levelno", &levelloader::levelno); }

  protected:
    void onFirstRun() override;
};

}  // namespace pw
