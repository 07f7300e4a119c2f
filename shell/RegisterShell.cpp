/*
 * Adds the shell's component types to the registry under fixed string names, then sets three
 * static members to false or zero. The names are literals, so renaming a class does not change
 * what the registry is given.
 */
#include "shell/RegisterShell.h"

#include "engine/assets/ComponentRegistry.h"
#include "shell/AndroidInterface.h"
#include "shell/AutoDestroy.h"
#include "shell/CanvasScaleHandler.h"
#include "shell/ParticleControlScript.h"
#include "shell/PlayerLookTint.h"
#include "shell/Splash.h"
#include "shell/canvasManager.h"
#include "shell/removeMissingScript.h"
#include "shell/shopScript.h"
#include "shell/takeScreenShot.h"

namespace pw {

void registerShell(ComponentRegistry& registry) {
    registry.add<canvasManager>("canvasManager");
    registry.add<ParticleControlScript>("ParticleControlScript");
    registry.add<shopScript>("shopScript");
    registry.add<AndroidInterface>("AndroidInterface");
    registry.add<AutoDestroy>("AutoDestroy");
    registry.add<Splash>("Splash");
    registry.add<takeScreenShot>("takeScreenShot");
    registry.add<CanvasScaleHandler>("CanvasScaleHandler");
    registry.add<removeMissingScript>("removeMissingScript");
    registry.add<PlayerLookTint>("PlayerLookTint");
    // Static members outlive a runtime, so values left by an earlier one in the same process would
    // otherwise carry over.
    canvasManager::firstGame = false;
    canvasManager::charIndex = 0;
    AndroidInterface::contactUsControl = false;
}

}  // namespace pw
