#include <gtest/gtest.h>

#include <limits>

#include "app/GameSetup.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/ObjectReader.h"
#include "engine/assets/ObjectWriter.h"
#include "engine/ui/Text.h"
#include "tests/core/Recorder.h"

namespace pw::test {
namespace {

// Points into its own tree and out of it, at objects and at components.
class Pointer : public Component {
  public:
    ObjectRef object;
    Ref<Text> text;
    std::vector<ObjectRef> list;
    float weight = 1.0f;

    static void fields(FieldTable<Pointer>& t) {
        t.field("object", &Pointer::object)
            .field("text", &Pointer::text)
            .field("list", &Pointer::list)
            .field("weight", &Pointer::weight);
    }
};

// A copy made the way instantiate makes it, and one made by writing the original out and
// reading it back, both under an inactive holder (no creation steps run): they must read the
// same, or fail with the same error.
struct TwoCopies {
    explicit TwoCopies(Runtime& rt) : rt(rt) { holder.setActive(false); }
    SceneObject* straight(const SceneObject& o) { return rt.instantiate(o, &holder); }
    SceneObject* throughText(const SceneObject& o) {
        ObjectReader reader(rt, "copy of " + o.name());
        return reader.build(ObjectWriter::copyOf(o, rt.registry()), &holder);
    }
    // The copy as written, or the error that refused it.
    template <class Make>
    std::string outcome(Make make) {
        try {
            SceneObject* copy = make();
            std::string written = ObjectWriter::copyOf(*copy, rt.registry()).dump();
            rt.destroy(copy);
            return written;
        } catch (const AssetError& e) {
            return e.what();
        }
    }
    void expectSame(const SceneObject& o) {
        std::string a = outcome([&] { return straight(o); });
        std::string b = outcome([&] { return throughText(o); });
        EXPECT_EQ(a, b) << o.path();
    }

    Runtime& rt;
    SceneObject& holder = rt.createObject("Copies");
};

TEST(Copies, OfEveryRootOfALevelMatchTheWrittenForm) {
    for (int level : {1, 51}) {
        SCOPED_TRACE(level);
        Runtime rt;
        configureGame(rt, HostOptions{"none", {}});
        rt.start(level);
        for (int i = 0; i < 3; ++i) rt.runFrame(1.0 / 60.0);
        TwoCopies copies(rt);
        for (SceneObject* root : rt.roots()) {
            if (root != &copies.holder) copies.expectSame(*root);
        }
        for (const char* path : {"Templates/SpotBrick", "Player/Templates/Brick"}) {
            SceneObject* o = rt.findAny(path);
            ASSERT_NE(o, nullptr) << path;
            copies.expectSame(*o);
        }
    }
}

struct CopyFixture : RuntimeFixture, testing::Test {
    CopyFixture() {
        rt.registry().add<Pointer>("Pointer");
        rt.registry().add<Text>("Text");
    }
    SceneObject& tree() {
        SceneObject& root = rt.createObject("Root");
        SceneObject& first = rt.createObject("Twin", &root);
        first.addComponent<Text>().text = "first";
        SceneObject& second = rt.createObject("Twin", &root);
        second.addComponent<Text>().text = "second";
        second.addComponent<Text>().text = "second, again";
        Pointer& p = root.addComponent<Pointer>();
        p.object = &second;  // a path to it leads to the first of the twins
        p.text = second.getComponents<Text>()[1];
        p.list = {&root, &outside, nullptr};
        return root;
    }
    SceneObject& outside = rt.createObject("Outside");
};

TEST_F(CopyFixture, TakeReferencesAsTheirPathsAndFirstComponentsLead) {
    SceneObject& root = tree();
    TwoCopies copies(rt);
    copies.expectSame(root);
    SceneObject* copy = copies.straight(root);
    const Pointer& p = *copy->getComponent<Pointer>();
    EXPECT_EQ(p.object.get(), copy->child(0));
    EXPECT_EQ(p.text.get(), copy->child(0)->getComponent<Text>());
    ASSERT_EQ(p.list.size(), 3u);
    EXPECT_EQ(p.list[0].get(), copy);
    EXPECT_EQ(p.list[1].get(), &outside);
    EXPECT_FALSE(p.list[2]);
}

TEST_F(CopyFixture, RefuseWhatTheWrittenFormRefuses) {
    SceneObject& root = tree();
    root.getComponent<Pointer>()->weight = std::numeric_limits<float>::infinity();
    TwoCopies copies(rt);
    EXPECT_NE(copies.outcome([&] { return copies.throughText(root); }).find("out of range"),
              std::string::npos);
    copies.expectSame(root);
}

TEST_F(CopyFixture, OfTreesWithNamesAPathCannotHoldFareAsTheWrittenForm) {
    for (const char* name : {"", "Half/Way"}) {
        SceneObject& root = tree();
        root.child(1)->setName(name);
        TwoCopies copies(rt);
        copies.expectSame(root);
    }
}

// The creation steps of a copy run once it is whole, its components in their order.
TEST_F(CopyFixture, RunCreationStepsOnceTheCopyIsWhole) {
    SceneObject& o = rt.createObject("Parent");
    o.addComponent<Recorder>("P");
    rt.createObject("Child", &o).addComponent<Recorder>("C");
    take();
    rt.instantiate(o);
    EXPECT_EQ(take(), (std::vector<std::string>{"P.create", "P.enable", "C.create", "C.enable"}));
}

}  // namespace
}  // namespace pw::test
