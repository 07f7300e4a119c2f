/*
 * Looks up a close button until its reference is filled, then reuses it; the first button active
 * in the hierarchy decides the answer.
 */
#include "app/CoveringAdverts.h"

#include "engine/core/Runtime.h"

namespace pw {

const CoveringAdverts::Advert* CoveringAdverts::onScreen() {
    for (std::size_t i = 0; i < kAdverts.size(); ++i) {
        if (!buttons_[i]) buttons_[i] = rt_.findAny(kAdverts[i].closeButton);
        SceneObject* button = buttons_[i].get();
        if (button && button->activeInHierarchy()) return &kAdverts[i];
    }
    return nullptr;
}

}  // namespace pw
