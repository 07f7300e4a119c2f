#pragma once
#include "sdktools/QVRPanel.h"

namespace pw {

// The age-rating notice; the margins inset its text.
class QVRAgeAppropriate : public QVRPanel {
  public:
    static void fields(FieldTable<QVRAgeAppropriate>& t) { panelFields(t); }

  protected:
    UiRect* insetRect() const override;
};

}  // namespace pw
