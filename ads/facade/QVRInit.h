#pragma once

namespace pw {

class Runtime;

// Starts the ad SDK once, before the first scene loads: creates the ad manager from its template.
class QVRInit {
  public:
    // The manager's template, and the name of the instance made from it.
    static constexpr const char* kManager = "QVROrvoAdMananger";

    // Adds AdManageInit to the runtime's start-up hooks. The flag belongs to the runtime being
    // set up: it is cleared here, so every runtime starts the SDK exactly once.
    static void install(Runtime& runtime);
    static bool initialised() { return isInit; }

  private:
    static void AdManageInit();

    static inline bool isInit = false;
};

}  // namespace pw
