/*
 * Runs scripts through the scenario runner to check the tap step: the press must land where the
 * main camera sees the named object, and a tap that cannot be made must fail with the script's
 * line. A probe component casts a ray through the pointer when it goes down and logs the hit, and
 * run() returns the trace in which those lines are looked up.
 */
#include <filesystem>
#include <sstream>

#include "app/ScenarioRunner.h"
#include "app/ScriptError.h"
#include "engine/media/Camera.h"
#include "tests/physics/PhysicsFixture.h"

namespace pw::test {
namespace {

// Built from this source's own path, so the script is looked for beside it.
const std::filesystem::path kScript =
    std::filesystem::path(__FILE__).parent_path() / "data/tap/taps.jsonl";

// Logs what the main camera's ray through the pointer hits when the pointer goes down.
class TapProbe : public Component {
  public:
    static void fields(FieldTable<TapProbe>&) {}

  protected:
    void onFrame() override {
        Input& in = runtime().input();
        if (!in.pointerDown()) return;
        Camera* camera = Camera::main(runtime());
        auto hit = runtime().physics().raycast(camera->screenPointToRay(in.pointerPosition()));
        logLine("tapped " + (hit ? hit->collider->object().name() : std::string("nothing")));
    }
};

std::string run(Script script) {
    std::ostringstream trace;
    // The callback registers the probe under its name in the runtime that the runner passes in.
    ScenarioRunner runner(std::move(script), trace, std::nullopt,
                          [](Runtime& rt) { rt.registry().add<TapProbe>("TapProbe"); });
    runner.run();
    return trace.str();
}

TEST(TapStep, PressesWhereTheMainCameraSeesTheObject) {
    std::string trace = run(loadScript(kScript));
    // The frame number is part of the match, so a press that comes a frame early or late fails
    // too.
    EXPECT_NE(trace.find(R"({"f":3,"ev":"log","text":"tapped Button3D"})"), std::string::npos)
        << trace;
    EXPECT_NE(trace.find(R"({"f":4,"ev":"log","text":"tapped Target"})"), std::string::npos)
        << trace;
}

TEST(TapStep, FailsNamingTheLineWithoutObjectOrCamera) {
    struct Case {
        int scene;
        const char* step;
        const char* message;
    };
    // The first three cases use scene 0; the last needs scene 1, where the object's name is not
    // the trouble but the camera is.
    for (auto [scene, step, message] :
         {Case{0, R"({"tap": "Nowhere"})", "no active object 'Nowhere'"},
          Case{0, R"({"tap": "Camera"})", "object 'Camera' is behind the main camera"},
          Case{0, R"({"tap": 3})", "'tap' must be a string"},
          Case{1, R"({"tap": "Ground"})", "no main camera"}}) {
        Script script = loadScript(kScript);
        script.boot.scene = scene;
        script.steps = {{9, Json::parse(step)}};
        try {
            run(std::move(script));
            ADD_FAILURE() << "accepted " << step;
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string(":9: ") + message), std::string::npos)
                << e.what();
        }
    }
}

}  // namespace
}  // namespace pw::test
