/*
 * Settles the race at the finish trigger with one latch, isReached, that player and ai racers both
 * set and nothing here clears.
 */
#include "race/finalEnd.h"

#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "race/PlayerScript.h"
#include "race/aiScript.h"

namespace pw {

void finalEnd::onTriggerEnter(Collider& other) {
    SceneObject& racer = other.object();
    if (racer.compareTag("Player")) {
        pS = racer.getComponentInParent<PlayerScript>();
        PlayerScript* runner = pS.get();
        if (isReached) {
            if (runner) runner->failMethod();
        } else {
            if (SceneObject* marker = finalcircle.get()) marker->setActive(true);
            isReached = true;
            logLine("Reached!");
            if (runner) runner->endMethod();
        }
    }
    if (racer.compareTag("ai")) {
        // Set even when no aiScript is found, so a player crossing afterwards takes the failMethod
        // branch.
        isReached = true;
        if (aiScript* ai = racer.getComponentInParent<aiScript>()) ai->failMethod();
    }
}

}  // namespace pw
