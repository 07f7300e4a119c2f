/*
 * Checks that object, component and live-instance handles read as absent once their target is
 * gone: after the end-of-frame destruction, after the slot is taken again, and after the whole
 * runtime has ended. The tests keep a handle in an outer place, end the target's life inside it,
 * and then read the handle again.
 */
#include <gtest/gtest.h>

#include "engine/core/LiveInstance.h"
#include "tests/core/Recorder.h"

namespace pw::test {
namespace {

TEST(Handles, AbsentAfterDestroyAndNotFooledBySlotReuse) {
    RuntimeFixture f;
    SceneObject& a = f.rt.createObject("a");
    ObjectRef ref(a);
    Ref<Recorder> comp(a.addComponent<Recorder>("A"));
    f.rt.destroy(&a);
    EXPECT_TRUE(ref) << "still there until the end of the frame";
    f.rt.runFrame(0.01);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(comp);

    // b lands in the slot a left, so a handle that compared indices alone would now read as b.
    SceneObject& b = f.rt.createObject("b");
    b.addComponent<Recorder>("B");
    EXPECT_EQ(ref.slot().index, ObjectRef(b).slot().index) << "the slot is reused";
    EXPECT_FALSE(ref) << "the old generation is rejected";
    EXPECT_FALSE(comp);
}

class Other : public Component {};

TEST(Handles, NarrowingChecksTheType) {
    RuntimeFixture f;
    Ref<Component> any(f.rt.createObject("o").addComponent<Recorder>("A"));
    EXPECT_TRUE(Ref<Recorder>::cast(any));
    EXPECT_FALSE(Ref<Other>::cast(any));
}

TEST(Handles, AbsentOnceTheRuntimeIsGone) {
    ObjectRef ref;
    {
        // The inner scope ends the runtime while ref lives on, so the last check reads the handle
        // after the runtime's destructor.
        Runtime rt;
        ref = ObjectRef(rt.createObject("o"));
        EXPECT_TRUE(ref);
    }
    EXPECT_FALSE(ref);
}

TEST(Handles, LiveInstanceBelongsToTheRuntimeItWasSetIn) {
    LiveInstance<Recorder> instance;
    {
        Runtime rt;
        auto& r = rt.createObject("o").addComponent<Recorder>("A");
        instance.set(&r);
        EXPECT_EQ(instance.get(), &r);
    }
    Runtime next;  // likely at the same address, with the same slot numbers
    auto& r = next.createObject("o").addComponent<Recorder>("A");
    EXPECT_EQ(instance.get(), nullptr) << "a registration of an earlier runtime reads as absent";
    instance.set(&r);
    next.destroy(&r.object());
    next.runFrame(0.01);
    EXPECT_FALSE(instance);
}

}  // namespace
}  // namespace pw::test
