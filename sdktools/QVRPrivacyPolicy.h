#pragma once
#include "sdktools/QVRPanel.h"

namespace pw {

// The privacy-policy panel; the margins inset its viewing area.
class QVRPrivacyPolicy : public QVRPanel {
  public:
    Ref<Image> maskView;

    static void fields(FieldTable<QVRPrivacyPolicy>& t) {
        panelFields(t);
        t.field("maskView", &QVRPrivacyPolicy::maskView);
    }

  protected:
    UiRect* insetRect() const override;
};

}  // namespace pw
