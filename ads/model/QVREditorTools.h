#pragma once
#include "ads/model/InitAdType.h"
#include "ads/model/ShowAdType.h"

namespace pw {

struct QVREditorTools {
    // The request kind of a record built from a unit of kind `initType`: its show kind when
    // `type` is 1, else its close kind (the show kind for units without a close of their own).
    static ShowAdType GetTyep(InitAdType initType, int type);
};

}  // namespace pw
