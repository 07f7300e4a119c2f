#pragma once
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"

namespace pw {

// Screen captures on the keys G (screen size) and H (five times the screen size).
class takeScreenShot : public Component {
  public:
    std::string resolution;

    static void fields(FieldTable<takeScreenShot>&) {}

  protected:
    void onFrame() override;

  private:
    void capture(const std::string& tag, int scale);
};

}  // namespace pw
