#pragma once
#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"

namespace pw {

// Sits in the boot scene: marks the first character owned and loads the level reached last, or
// the build index that the launch option kLaunchLevel names.
class levelloader : public Component {
  public:
    static constexpr const char* kLaunchLevel = "level";

    int levelno = 0;

    static void fields(FieldTable<levelloader>& t) { t.field("levelno", &levelloader::levelno); }

  protected:
    void onFirstRun() override;
};

}  // namespace pw
