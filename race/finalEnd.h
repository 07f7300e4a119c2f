#pragma once
#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace pw {

class PlayerScript;

// The finish line: the first racer across takes the finish; a runner arriving later loses.
class finalEnd : public Component {
  public:
    ObjectRef finalcircle;  // marker shown when the player's runner takes the finish

    bool taken() const { return isReached; }

    static void fields(FieldTable<finalEnd>& t) { t.field("finalcircle", &finalEnd::finalcircle); }

  protected:
    void onTriggerEnter(Collider& other) override;

  private:
    bool isReached = false;
    Ref<PlayerScript> pS;
};

}  // namespace pw
