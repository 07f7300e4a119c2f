/*
 * Runs scene and template files through a real runtime: the fixture writes small JSON files to a
 * temporary folder, lays that folder over the resources and names two scenes in the build list.
 * Tests may overwrite a file after the fixture is made, as long as they do so before the runtime
 * reads it. Recorder entries show when the loaded components start and end, and Linker shows what
 * the references in the files resolve to.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetError.h"
#include "engine/ui/Text.h"
#include "tests/core/Recorder.h"
#include "tests/core/TempAssets.h"

namespace pw::test {
namespace {

// Refers to another object and one of its components, as scene files spell it.
class Linker : public Component {
  public:
    ObjectRef target;
    Ref<Text> label;
    std::vector<ObjectRef> many;

    static void fields(FieldTable<Linker>& t) {
        t.field("target", &Linker::target)
            .field("label", &Linker::label)
            .field("many", &Linker::many);
    }
};

// RuntimeFixture is the base, so its runtime and registry exist before this constructor uses them.
struct SceneFixture : RuntimeFixture {
    SceneFixture() {
        rt.registry().add<Linker>("Linker");
        rt.resources().addOverlay(assets.root());
        assets.write("scenes/build.json", R"(["First", "Second"])");
        // Holds the spellings of a reference that the tests rely on: a path ("Canvas/Title"), an
        // id with a hash ("#title") and a plain root name ("Keeper"). The label names an object,
        // and the field's type picks the Text component on it.
        assets.write("scenes/First.json", R"({"objects": [
            {"name": "Keeper", "components": [{"type": "Recorder", "label": "K"}]},
            {"name": "Canvas", "children": [
                {"name": "Title", "id": "title", "pos": [1, 2, 3],
                 "components": [{"type": "Text", "text": "Hello", "fontSize": 40}]}]},
            {"name": "Link", "components": [
                {"type": "Linker", "target": "Canvas/Title", "label": "#title", "many": ["Keeper", "Canvas"]},
                {"type": "Recorder", "label": "L"}]}
        ]})");
        assets.write("scenes/Second.json", R"({"objects": [{"name": "Other"}]})");
        // The order gives the indices used below: 0 is First and 1 is Second.
        rt.setBuildList({"First", "Second"});
    }
    TempAssets assets;
};

TEST(Scenes, FileBuildsObjectsWithResolvedReferences) {
    SceneFixture f;
    int loaded = 0;
    f.rt.sceneLoaded.subscribe([&](const Scene& s) {
        EXPECT_EQ(s.name, "First");
        // Reads the journal in place instead of calling take(), so the check leaves the entries
        // where they are.
        EXPECT_EQ(f.journal,
                  (std::vector<std::string>{"K.create", "K.enable", "L.create", "L.enable"}))
            << "creation steps run before the notification";
        ++loaded;
    });
    f.rt.start(0);
    EXPECT_EQ(loaded, 1);
    auto* link = f.rt.find("Link")->getComponent<Linker>();
    ASSERT_TRUE(link->target);
    EXPECT_EQ(link->target->path(), "Canvas/Title");
    ASSERT_TRUE(link->label);
    EXPECT_EQ(link->label->text, "Hello");
    EXPECT_EQ(link->label->fontSize, 40);
    ASSERT_EQ(link->many.size(), 2u);
    EXPECT_EQ(link->many[1]->name(), "Canvas");
    EXPECT_EQ(link->target->transform().position(), glm::vec3(1, 2, 3));
}

// Asks for a scene load from its frame tick.
class Loader : public Component {
  public:
    int index = 1;

  protected:
    // The request is made inside a frame and so waits for its end. The loader sits on an object of
    // the old scene and goes with it, so the request is not repeated in the new one.
    void onFrame() override { runtime().requestSceneLoad(index); }
};

TEST(Scenes, LoadAtEndOfFrameReplacesTheSceneButKeepsSurvivors) {
    SceneFixture f;
    f.rt.start(0);
    SceneObject* keeper = f.rt.find("Keeper");
    // Has to be called before the load. Keeper then gets no K.disable or K.destroy in the journal
    // below, while L on the unloaded Link gets both.
    f.rt.keepAcrossLoads(*keeper);
    ObjectRef title(f.rt.find("Canvas/Title"));
    ObjectRef kept(keeper);
    f.rt.find("Link")->addComponent<Loader>();
    f.take();

    f.rt.runFrame(0.01);
    EXPECT_EQ(f.take(), (std::vector<std::string>{"K.first", "L.first", "K.frame", "L.frame",
                                                  "L.disable", "L.destroy"}))
        << "the old scene ticks to the end of the frame, then unloads";
    EXPECT_EQ(f.rt.activeScene()->name, "Second");
    EXPECT_FALSE(title);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(f.rt.find("Other"));
    // Of the two recorders in the first scene only Keeper's is left, so a search by type must find
    // that one.
    EXPECT_EQ(f.rt.findObjectOfType<Recorder>(), kept->getComponent<Recorder>());
}

TEST(Scenes, LoadBetweenFramesHappensAtOnce) {
    SceneFixture f;
    f.rt.start(0);
    f.rt.requestSceneLoad(1);
    EXPECT_EQ(f.rt.activeScene()->name, "Second");
    // The build list has two entries, so 7 is outside it and the active scene stays as it was.
    f.rt.requestSceneLoad(7);
    EXPECT_EQ(f.rt.activeScene()->name, "Second") << "an index outside the build list is refused";
}

TEST(Scenes, FindSkipsInactiveObjectsButFindAnyDoesNot) {
    SceneFixture f;
    f.rt.start(0);
    f.rt.find("Canvas")->setActive(false);
    // Title itself is still active; it is hidden because its parent is not. Both the bare name and
    // the full path must respect that.
    EXPECT_EQ(f.rt.find("Title"), nullptr);
    EXPECT_EQ(f.rt.find("Canvas/Title"), nullptr);
    ASSERT_NE(f.rt.findAny("Title"), nullptr);
    EXPECT_EQ(f.rt.findAny("Canvas/Title")->name(), "Title");
}

// A scene built ahead over frames is made but not started: its objects are out of sight and its
// components get no moments until its load, which then goes as a load that reads the file would,
// references resolved and run order after the components already there.
TEST(Scenes, PreparedSceneStartsOnlyAtItsLoadAsADirectLoadWould) {
    // Plays the same steps with and without preparation and returns the journal from the load on,
    // so the two results can be compared entry by entry.
    auto play = [](bool prepare) {
        SceneFixture f;
        // Starts in Second, so that First is still to be loaded and can be prepared.
        f.rt.start(1);
        if (prepare) f.rt.prepareSceneLoad(0);
        // Gives the preparation frames to build in; the direct run passes the same frames, so both
        // reach the load alike.
        for (int i = 0; i < 3; ++i) f.rt.runFrame(0.01);
        EXPECT_EQ(f.rt.find("Keeper"), nullptr) << "prepared objects are out of sight";
        // A prepared load builds nothing more from the file.
        if (prepare) f.assets.write("scenes/First.json", "not a scene");
        // Made after the prepared objects, but started before them, and kept so that it survives
        // the load. X.first must therefore come before K.first, which would fail if prepared
        // components took their place in the run order when they were built.
        SceneObject& late = f.rt.createObject("Late");
        late.addComponent<Recorder>("X");
        f.rt.keepAcrossLoads(late);
        EXPECT_EQ(f.take(), (std::vector<std::string>{"X.create", "X.enable"}))
            << "nothing prepared has started";
        // Called between frames, so the load happens here and its creation entries come before
        // those of the frame that follows.
        f.rt.requestSceneLoad(0);
        f.rt.runFrame(0.01);
        auto* link = f.rt.find("Link")->getComponent<Linker>();
        EXPECT_TRUE(link->target && link->target->path() == "Canvas/Title");
        EXPECT_TRUE(link->label && link->label->text == "Hello");
        return f.take();
    };
    const std::vector<std::string> direct = play(false);
    EXPECT_EQ(direct,
              (std::vector<std::string>{"K.create", "K.enable", "L.create", "L.enable", "X.first",
                                        "K.first", "L.first", "X.frame", "K.frame", "L.frame"}));
    EXPECT_EQ(play(true), direct);
}

// A bad file found while preparing is reported by the load, as a load that reads it reports it;
// a load of another scene drops the prepared one.
TEST(Scenes, PreparedSceneErrorsComeWithItsLoadAndAnotherLoadDropsIt) {
    SceneFixture f;
    // A position must be numbers, so "up" makes the build of this scene fail while its JSON is
    // still valid.
    f.assets.write("scenes/Second.json", R"({"objects": [{"name": "Other", "pos": "up"}]})");
    f.rt.start(0);
    f.rt.prepareSceneLoad(1);
    f.rt.runFrame(0.01);
    f.rt.runFrame(0.01);
    // The preparation has ended by now although it failed, and no error has come out of the two
    // frames; it is held until the request below.
    EXPECT_FALSE(f.rt.building());
    try {
        f.rt.requestSceneLoad(1);
        FAIL() << "no error";
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("Second.json"), std::string::npos) << e.what();
    }

    // A second fixture takes over the shared journal, so the entries from here on go to g, and
    // g.take() reads them.
    SceneFixture g;
    g.rt.start(1);
    g.rt.prepareSceneLoad(0);
    for (int i = 0; i < 3; ++i) g.rt.runFrame(0.01);
    g.take();
    // Loads Second again while First is the prepared scene. Had the recorders of First been
    // started, or ended as if they had, K or L entries would show up in the journal.
    g.rt.requestSceneLoad(1);
    EXPECT_EQ(g.rt.activeScene()->name, "Second");
    EXPECT_TRUE(g.take().empty()) << "the prepared components never started, so never end";
}

// A scene text and a part of the error it must cause; the check searches for the part, so the full
// wording may hold more.
struct BadFile {
    const char* scene;
    const char* message;
};

// Found by GoogleTest through the parameter's namespace, so a failing case is shown by its scene
// text and not as raw bytes.
void PrintTo(const BadFile& c, std::ostream* os) {
    *os << c.scene;
}

class BadScene : public testing::TestWithParam<BadFile> {};

TEST_P(BadScene, IsReportedWithFileAndMember) {
    SceneFixture f;
    f.assets.write("scenes/First.json", GetParam().scene);
    try {
        f.rt.start(0);
        FAIL() << "no error";
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("First.json"), std::string::npos) << e.what();
    }
    // A failed load must also leave the building state, not just throw.
    EXPECT_FALSE(f.rt.building());
}

// The cases go from broken syntax through unknown members and types to values and references that
// do not fit. The member is named by object path, component type and field, as in
// 'T/Text.fontSize'. In the label case the object "L" exists but has no Text, which is a different
// error from a missing object.
INSTANTIATE_TEST_SUITE_P(
    Files, BadScene,
    testing::Values(
        BadFile{"{", "not valid JSON"},
        BadFile{R"({"objects": [{"name": "A", "colour": 1}]})", "member 'colour': unknown member"},
        BadFile{R"({"objects": [{"components": [{"type": "Nope"}]}]})",
                "unknown component type 'Nope'"},
        BadFile{
            R"({"objects": [{"name": "T", "components": [{"type": "Text", "fontSize": "big"}]}]})",
            "member 'T/Text.fontSize': expected an integer"},
        BadFile{
            R"({"objects": [{"name": "L", "components": [{"type": "Linker", "target": "Nowhere"}]}]})",
            "member 'L/Linker.target': no object 'Nowhere'"},
        BadFile{R"({"objects": [{"name": "L", "components": [{"type": "Linker", "label": "L"}]}]})",
                "lacks the referenced component"},
        BadFile{R"({"objects": [{"template": "Missing"}]})", "no template resource 'Missing'"}));

// The template spells its reference with its own root name, "Widget/Label", yet the instances are
// called Left and Right. Two instances in one scene show that each reference stays inside its own
// copy and does not land on the first match.
TEST(Templates, InstancePlacedAndRenamedWithItsOwnReferences) {
    SceneFixture f;
    f.assets.write("resources/Widget.json", R"({"name": "Widget", "children": [
        {"name": "Label", "components": [{"type": "Text", "text": "w"}]}],
        "components": [{"type": "Linker", "label": "Widget/Label"}]})");
    f.assets.write("scenes/First.json", R"({"objects": [
        {"template": "Widget", "name": "Left", "pos": [-1, 0, 0]},
        {"template": "Widget", "name": "Right", "pos": [1, 0, 0]}]})");
    f.rt.start(0);
    auto* left = f.rt.find("Left")->getComponent<Linker>();
    auto* right = f.rt.find("Right")->getComponent<Linker>();
    EXPECT_EQ(left->label->object().path(), "Left/Label");
    EXPECT_EQ(right->label->object().path(), "Right/Label");
    EXPECT_EQ(f.rt.find("Right")->transform().position().x, 1.0f);
}

TEST(Templates, CopyPointsAtItsOwnPartsAndKeepsOutsideTargets) {
    SceneFixture f;
    f.rt.start(0);
    SceneObject& original = f.rt.createObject("Orig");
    SceneObject& inner = f.rt.createObject("Inner", &original);
    inner.addComponent<Text>().text = "inside";
    auto& link = original.addComponent<Linker>();
    // The label points inside the copied tree and must move to the copy's own Inner, while the
    // target below points outside and must stay on the same Keeper.
    link.label = Ref<Text>(inner.getComponent<Text>());
    link.target = ObjectRef(f.rt.find("Keeper"));
    original.transform().localPosition = {4, 5, 6};

    // Placed under another parent, which changes the path to "Canvas/Orig/Inner" but must leave
    // the local position as it was.
    SceneObject* copy = f.rt.instantiate(original, f.rt.find("Canvas"));
    ASSERT_NE(copy, nullptr);
    auto* copied = copy->getComponent<Linker>();
    EXPECT_EQ(copied->label->object().path(), "Canvas/Orig/Inner");
    EXPECT_EQ(copied->target.get(), f.rt.find("Keeper"));
    EXPECT_EQ(copy->transform().localPosition, glm::vec3(4, 5, 6));
    // Changing the copy's text and reading the original's shows that the two Text components are
    // separate objects.
    copied->label->text = "changed";
    EXPECT_EQ(inner.getComponent<Text>()->text, "inside");
}

}  // namespace
}  // namespace pw::test
