#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "app/ScenarioRunner.h"
#include "engine/assets/FieldTable.h"
#include "tests/core/TempAssets.h"

namespace pw::test {

// A scene component for scripts: by-name calls that write to the log and the store.
class Probe : public Component {
  public:
    Probe() {
        expose("Say", [](const CallArg& arg) {
            if (auto* s = std::get_if<std::string>(&arg)) logLine("say " + *s);
            if (auto* i = std::get_if<int>(&arg)) logLine("say #" + std::to_string(*i));
            if (std::holds_alternative<std::monostate>(arg)) logLine("say nothing");
        });
        expose("Save", [this](const CallArg& arg) {
            if (auto* i = std::get_if<int>(&arg)) runtime().store().setInt("saved", *i);
        });
    }
    static void fields(FieldTable<Probe>&) {}

  protected:
    void onFrame() override {
        Input& in = runtime().input();
        if (in.pointerDown()) {
            logLine("down at " + std::to_string(static_cast<int>(in.pointerPosition().x)) + "," +
                    std::to_string(static_cast<int>(in.pointerPosition().y)));
        }
        if (in.pointerUp()) logLine("up");
        if (in.keyDown("Escape")) logLine("escape");
        if (in.keyDown("G")) logLine("key G");
        if (float x = in.axis("Mouse X"); x != 0.0f) logLine("axis " + std::to_string(x));
    }
};

// Writes a script and its assets to a temporary folder and runs it in-process.
struct Scenario {
    TempAssets dir;

    Scenario() {
        dir.write("assets/scenes/build.json", R"(["Start", "Next"])");
        dir.write("assets/scenes/Start.json", R"({"objects": [
            {"name": "Probe", "components": [{"type": "Probe"}]},
            {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
                {"name": "Panel", "children": [
                    {"name": "Go", "components": [{"type": "UiRect"}, {"type": "Text", "text": "Go!"},
                        {"type": "Button", "onClick": [{"target": "Probe", "method": "Say", "text": "clicked"}]}]}]},
                {"name": "Hidden", "active": false, "components": [{"type": "Button"}]}]}]})");
        // The ad SDK starts in every run; here it has no placements and logs nothing.
        dir.write("assets/resources/QVROrvoAdEditor.json",
                  R"({"channel": "NONE", "isLog": false})");
        std::filesystem::create_directories(dir.root() / "assets/resources/Ad/Init/NONE");
        dir.write("assets/scenes/Next.json",
                  R"({"objects": [{"name": "Probe", "components": [{"type": "Probe"}]}]})");
    }

    // Runs the lines (a boot line with "assets" is added unless the first line is a boot line).
    std::string run(const std::vector<std::string>& lines, std::string* error = nullptr) {
        std::string text;
        if (lines.empty() || lines[0].find("\"boot\"") == std::string::npos)
            text = R"({"boot": {"assets": "assets"}})"
                   "\n";
        for (const auto& l : lines) text += l + "\n";
        dir.write("script.jsonl", text);
        std::ostringstream trace;
        try {
            ScenarioRunner runner(loadScript(dir.root() / "script.jsonl"), trace, std::nullopt,
                                  [](Runtime& rt) { rt.registry().add<Probe>("Probe"); });
            runner.run();
        } catch (const std::exception& e) {
            if (!error) throw;
            *error = e.what();
        }
        return trace.str();
    }
};

}  // namespace pw::test
