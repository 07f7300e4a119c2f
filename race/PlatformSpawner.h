#pragma once
#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace pw {

// A brick spot: it shows its own copy of the level's brick and hides it for 2 s after a pickup.
class PlatformSpawner : public Component {
  public:
    void RespawnMethod();
    Task respawn();

    static void fields(FieldTable<PlatformSpawner>&) {}

  protected:
    void onCreate() override;
    void onFirstRun() override;

  private:
    ObjectRef spawnObj;
};

}  // namespace pw
