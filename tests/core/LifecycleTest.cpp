/*
 * Pins down the order in which a runtime calls its components, by comparing the journal that
 * Recorder components fill with the exact list of expected entries. The tests drive frames by
 * hand, and call take() before the step under test to drop the entries of the setup. Spawner and
 * Switcher change the runtime from inside its own calls, to show when such changes take effect.
 */
#include <gtest/gtest.h>

#include "tests/core/Recorder.h"

namespace pw::test {
namespace {

using Journal = std::vector<std::string>;

TEST(Lifecycle, MomentsComeInFrameOrder) {
    RuntimeFixture f;
    // The physics step equals the frame length used below, so a frame after the first holds
    // exactly one physics tick.
    f.rt.time().setFixedDeltaTime(1.0 / 60.0);
    SceneObject& o = f.rt.createObject("o");
    o.addComponent<Recorder>("A");
    EXPECT_EQ(f.take(), (Journal{"A.create", "A.enable"}));

    f.rt.runFrame(1.0 / 60.0);
    EXPECT_EQ(f.take(), (Journal{"A.first", "A.frame"})) << "no physics tick before the first run";
    f.rt.runFrame(1.0 / 60.0);
    EXPECT_EQ(f.take(), (Journal{"A.physics", "A.frame"}));

    f.rt.destroy(&o);
    EXPECT_TRUE(f.take().empty()) << "destruction waits for the end of the frame";
    f.rt.runFrame(1.0 / 60.0);
    EXPECT_EQ(f.take(), (Journal{"A.physics", "A.frame", "A.disable", "A.destroy"}));
}

TEST(Lifecycle, RunOrderThenCreationOrder) {
    RuntimeFixture f;
    SceneObject& o = f.rt.createObject("o");
    // Added in an order that differs from the run order: -5 goes first, the two at the default 0
    // keep the order they were added in, and 10 goes last. The first runs of all four come before
    // the first frame tick.
    o.addComponent<Recorder>("late", 10);
    o.addComponent<Recorder>("early", -5);
    o.addComponent<Recorder>("mid1");
    o.addComponent<Recorder>("mid2");
    f.take();
    f.rt.runFrame(0.001);
    EXPECT_EQ(f.take(), (Journal{"early.first", "mid1.first", "mid2.first", "late.first",
                                 "early.frame", "mid1.frame", "mid2.frame", "late.frame"}));
}

TEST(Lifecycle, InactiveObjectsWaitForActivation) {
    RuntimeFixture f;
    SceneObject& parent = f.rt.createObject("parent");
    parent.setActive(false);
    SceneObject& child = f.rt.createObject("child", &parent);
    child.addComponent<Recorder>("C");
    f.rt.runFrame(0.001);
    EXPECT_TRUE(f.take().empty()) << "no creation step while the parent is inactive";

    parent.setActive(true);
    EXPECT_EQ(f.take(), (Journal{"C.create", "C.enable"}));
    parent.setActive(false);
    EXPECT_EQ(f.take(), (Journal{"C.disable"}));
    // The child was active only between frames, so it still has had no first run when this frame
    // passes.
    f.rt.runFrame(0.001);
    EXPECT_TRUE(f.take().empty());
}

TEST(Lifecycle, DisabledComponentGetsNoTicks) {
    RuntimeFixture f;
    auto& r = f.rt.createObject("o").addComponent<Recorder>("A");
    r.setEnabled(false);
    f.take();
    f.rt.runFrame(0.001);
    EXPECT_TRUE(f.take().empty());
    r.setEnabled(true);
    f.rt.runFrame(0.001);
    EXPECT_EQ(f.take(), (Journal{"A.enable", "A.first", "A.frame"}));
}

// A component that creates and destroys others from its tick.
class Spawner : public Component {
  public:
    ObjectRef victim;

  protected:
    // Runs in both frames of the test, so in the second one destroy gets what get() returns for a
    // victim that is already gone.
    void onFrame() override {
        runtime().createObject("spawned").addComponent<Recorder>("S");
        runtime().destroy(victim.get());
    }
};

TEST(Lifecycle, ChangesDuringTicksTakeEffectWhereTheFrameOrderSays) {
    RuntimeFixture f;
    SceneObject& victim = f.rt.createObject("victim");
    // Order 5 puts V after the spawner, so its frame tick comes after destroy was called on it and
    // shows that the call only marks it.
    victim.addComponent<Recorder>("V", 5);
    f.rt.createObject("spawner").addComponent<Spawner>().victim = ObjectRef(victim);
    f.take();
    f.rt.runFrame(0.001);
    EXPECT_EQ(f.take(),
              (Journal{"V.first", "S.create", "S.enable", "V.frame", "V.disable", "V.destroy"}))
        << "a destroyed object still ticks in its frame; a new one waits for the next";
    f.rt.runFrame(0.001);
    // The S.first belongs to the object of the previous frame, S.create and S.enable to the one
    // made now, and S.frame again to the older one.
    EXPECT_EQ(f.take(), (Journal{"S.first", "S.create", "S.enable", "S.frame"}))
        << "the spawner ticks before the object it made last frame";
}

TEST(Lifecycle, DestroyingTwiceOrAChildWithItsParentIsHarmless) {
    RuntimeFixture f;
    SceneObject& parent = f.rt.createObject("parent");
    SceneObject& child = f.rt.createObject("child", &parent);
    child.addComponent<Recorder>("C");
    // The child is marked on its own and again through its parent, yet must be disabled and
    // destroyed just once.
    f.rt.destroy(&child);
    f.rt.destroy(&parent);
    f.rt.destroy(&parent);
    f.take();
    f.rt.runFrame(0.001);
    EXPECT_EQ(f.take(), (Journal{"C.first", "C.frame", "C.disable", "C.destroy"}));
    EXPECT_TRUE(f.rt.roots().empty());
}

TEST(Lifecycle, RemovedComponentGoesAtEndOfFrame) {
    RuntimeFixture f;
    SceneObject& o = f.rt.createObject("o");
    auto& r = o.addComponent<Recorder>("A");
    Ref<Recorder> ref(r);
    // Only the component is removed; its object stays, so the last check can still ask it for a
    // Recorder.
    o.removeComponent(r);
    EXPECT_TRUE(ref);
    f.rt.runFrame(0.001);
    EXPECT_FALSE(ref);
    EXPECT_EQ(o.getComponent<Recorder>(), nullptr);
}

enum class Phase { Physics, FirstRun, Frame };

// Once armed, enables or disables its target from one phase.
class Switcher : public Component {
  public:
    Phase phase = Phase::Frame;
    bool enable = true;
    bool armed = false;
    Ref<Recorder> target;

  protected:
    // Runs ahead of a Recorder at order 0, so the target's turn in the same phase is still to come
    // when the switch happens. That makes both rules visible: a target enabled now must still be
    // left out, and one disabled now must be skipped.
    int runOrder() const override { return -10; }
    void onPhysics() override { act(Phase::Physics); }
    void onFirstRun() override { act(Phase::FirstRun); }
    void onFrame() override { act(Phase::Frame); }

  private:
    void act(Phase now) {
        if (now != phase || !armed) return;
        // Cleared before acting, so one arming gives one switch even though the phase returns in
        // later frames.
        armed = false;
        if (Recorder* r = target.get()) r->setEnabled(enable);
    }
};

struct SwitchCase {
    const char* name;
    Phase phase;
    bool enable;
    bool startedBefore;  // the target had its first run before the switch
    // Journal of the frame with the switch, without "B.enable", and of the frame after it. For
    // "disabled in a frame tick" the first is B.physics, then B.disable in place of B.frame, and
    // the second is empty.
    std::vector<std::string> frame, next;
};

// A component enabled in a phase joins from that phase's next walk; one disabled in a phase
// gets no further call in it.
TEST(Lifecycle, SwitchesDuringAPhaseTakeEffectFromItsNextWalk) {
    const SwitchCase cases[] = {
        {"enabled in a frame tick", Phase::Frame, true, true, {}, {"B.physics", "B.frame"}},
        {"enabled in a physics tick",
         Phase::Physics,
         true,
         true,
         {"B.frame"},
         {"B.physics", "B.frame"}},
        {"enabled in a first run", Phase::FirstRun, true, false, {}, {"B.first", "B.frame"}},
        {"disabled in a frame tick", Phase::Frame, false, true, {"B.physics", "B.disable"}, {}},
        {"disabled in a physics tick", Phase::Physics, false, true, {"B.disable"}, {}},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        RuntimeFixture f;
        f.rt.time().setFixedDeltaTime(0.01);
        SceneObject& o = f.rt.createObject("o");
        auto& target = o.addComponent<Recorder>("B");
        // Must come before the target is disabled below, as a disabled component gets no first
        // run.
        if (c.startedBefore) f.rt.runFrame(0.01);
        if (c.enable) target.setEnabled(false);
        auto& switcher = f.rt.createObject("switch").addComponent<Switcher>();
        switcher.phase = c.phase;
        switcher.enable = c.enable;
        switcher.target = Ref<Recorder>(target);
        // Physics ticks start only after a first run, so the switcher needs this frame before it
        // can act in one. In the first-run case the frame is left out, because it would use up the
        // only first run the switcher gets.
        if (c.phase != Phase::FirstRun) f.rt.runFrame(0.01);  // the switcher's first run
        switcher.armed = true;
        f.take();
        f.rt.runFrame(0.01);
        // Only the target's ticks are compared for an enabling switch; "B.disable" stays, as its
        // place among them matters.
        std::erase(f.journal, "B.enable");
        EXPECT_EQ(f.take(), c.frame);
        f.rt.runFrame(0.01);
        EXPECT_EQ(f.take(), c.next);
    }
}

}  // namespace
}  // namespace pw::test
