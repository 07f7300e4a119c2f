/*
 * Exercises the Animator as a store of named parameters, with no animation asset involved: values
 * persist across frames, unset names read as zero or false, and a name keeps the kind it was first
 * set with.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/Runtime.h"
#include "engine/media/Animator.h"

namespace pw::test {
namespace {

TEST(Animators, HoldParametersAndKeepTriggersUntilRead) {
    Runtime rt;
    auto& anim = rt.createObject("Look").addComponent<Animator>();
    EXPECT_EQ(anim.getFloat("RunningSpeed"), 0.0f);
    EXPECT_FALSE(anim.getBool("HasPlanks"));
    anim.setFloat("RunningSpeed", 10.0f);
    anim.setBool("HasPlanks", true);
    anim.setTrigger("Win");
    // A frame passes between setting and reading, so a trigger cleared by the frame update would
    // fail the checks below.
    rt.runFrame(0.1);
    EXPECT_EQ(anim.getFloat("RunningSpeed"), 10.0f);
    EXPECT_TRUE(anim.getBool("HasPlanks"));
    EXPECT_TRUE(anim.isTriggerSet("Win"));
    // Taking a trigger reads and clears it, unlike isTriggerSet above, so the second take returns
    // false.
    EXPECT_TRUE(anim.takeTrigger("Win"));
    EXPECT_FALSE(anim.takeTrigger("Win"));
    anim.setTrigger("idle");
    anim.resetTrigger("idle");
    EXPECT_FALSE(anim.isTriggerSet("idle"));
}

TEST(Animators, RefuseAParameterOfAnotherKind) {
    Runtime rt;
    std::ostringstream trace;
    rt.trace().setOutput(&trace);
    auto& anim = rt.createObject("Look").addComponent<Animator>();
    anim.setBool("InJump", true);
    // The refused write reports to the trace instead of throwing, and the bool stays true.
    anim.setFloat("InJump", 3.0f);
    EXPECT_TRUE(anim.getBool("InJump"));
    EXPECT_EQ(anim.getFloat("InJump"), 0.0f);
    EXPECT_NE(trace.str().find("parameter 'InJump' is a bool, not a float"), std::string::npos)
        << trace.str();
}

}  // namespace
}  // namespace pw::test
