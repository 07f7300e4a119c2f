#include <gtest/gtest.h>

#include "tests/core/Recorder.h"

namespace pw::test {
namespace {

using Journal = std::vector<std::string>;

TEST(Lifecycle, MomentsComeInFrameOrder) {
    RuntimeFixture f;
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
    void onFrame() override {
        runtime().createObject("spawned").addComponent<Recorder>("S");
        runtime().destroy(victim.get());
    }
};

TEST(Lifecycle, ChangesDuringTicksTakeEffectWhereTheFrameOrderSays) {
    RuntimeFixture f;
    SceneObject& victim = f.rt.createObject("victim");
    victim.addComponent<Recorder>("V", 5);
    f.rt.createObject("spawner").addComponent<Spawner>().victim = ObjectRef(victim);
    f.take();
    f.rt.runFrame(0.001);
    EXPECT_EQ(f.take(),
              (Journal{"V.first", "S.create", "S.enable", "V.frame", "V.disable", "V.destroy"}))
        << "a destroyed object still ticks in its frame; a new one waits for the next";
    f.rt.runFrame(0.001);
    EXPECT_EQ(f.take(), (Journal{"S.first", "S.create", "S.enable", "S.frame"}))
        << "the spawner ticks before the object it made last frame";
}

TEST(Lifecycle, DestroyingTwiceOrAChildWithItsParentIsHarmless) {
    RuntimeFixture f;
    SceneObject& parent = f.rt.createObject("parent");
    SceneObject& child = f.rt.createObject("child", &parent);
    child.addComponent<Recorder>("C");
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
    o.removeComponent(r);
    EXPECT_TRUE(ref);
    f.rt.runFrame(0.001);
    EXPECT_FALSE(ref);
    EXPECT_EQ(o.getComponent<Recorder>(), nullptr);
}

}  // namespace
}  // namespace pw::test
