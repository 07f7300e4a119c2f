#pragma once
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/ScenarioRunner.h"
#include "tests/core/TempAssets.h"

namespace pw::test {

using nlohmann::json;

// The shell's test content: a boot scene with the host hooks, the sound catalogue and the level
// loader; levels 1 to 51 of one small race rig under the test HUD; 52 a splash scene; 53 the
// screenshot, self-destroy and UI scale utilities.
inline std::filesystem::path shellData() {
    return std::filesystem::path(__FILE__).parent_path() / "data";
}
inline std::filesystem::path shellScripts() {
    return std::filesystem::path(__FILE__).parent_path() / "scripts";
}

// A run's trace, parsed, with look-ups for what the tests check.
class ShellTrace {
  public:
    explicit ShellTrace(const std::string& text) {
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty()) events_.push_back(json::parse(line));
        }
    }
    const std::vector<json>& events() const { return events_; }

    // The events of a kind, from event index `from` on.
    std::vector<json> all(const std::string& ev, std::size_t from = 0) const {
        std::vector<json> out;
        for (std::size_t i = from; i < events_.size(); ++i) {
            if (events_[i]["ev"] == ev) out.push_back(events_[i]);
        }
        return out;
    }
    // The values written under a settings key, in order.
    std::vector<int> writes(const std::string& key, std::size_t from = 0) const {
        std::vector<int> out;
        for (const json& e : all("store", from)) {
            if (e["key"] == key) out.push_back(e["value"].get<int>());
        }
        return out;
    }
    // The dumps of the object whose path is or ends with `name`, in order.
    std::vector<json> objects(const std::string& name) const {
        std::vector<json> out;
        for (const json& e : all("object")) {
            const std::string path = e["path"];
            if (path == name || path.ends_with("/" + name)) out.push_back(e);
        }
        return out;
    }
    // Its last dump; null when there is none.
    json object(const std::string& name) const {
        std::vector<json> dumps = objects(name);
        return dumps.empty() ? json() : dumps.back();
    }
    bool visible(const std::string& name) const { return object(name).value("visible", false); }
    std::string text(const std::string& name) const { return object(name).value("text", ""); }
    int count(const std::string& ev, const std::string& member, const json& value,
              std::size_t from = 0) const {
        int n = 0;
        for (const json& e : all(ev, from)) n += e.value(member, json()) == value;
        return n;
    }
    // Audio plays of a clip.
    int plays(const std::string& clip, std::size_t from = 0) const {
        int n = 0;
        for (const json& e : all("audio", from)) n += e["op"] == "play" && e["clip"] == clip;
        return n;
    }

  private:
    std::vector<json> events_;
};

// A scenario run over the shell's test content that a test drives step by step, with the runtime
// at hand between steps.
class ShellSession {
  public:
    // Starts the run: the boot members given are merged over {"assets": the test content}.
    explicit ShellSession(json boot = json::object(),
                          std::optional<std::filesystem::path> dataDir = std::nullopt) {
        json line = {{"assets", shellData().string()}};
        line.update(boot);
        dir_.write("boot.jsonl", json{{"boot", line}}.dump() + "\n");
        runner_ = std::make_unique<ScenarioRunner>(loadScript(dir_.root() / "boot.jsonl"), trace_,
                                                   std::move(dataDir));
        runner_->run();
    }

    // Runs script steps, one JSON object each.
    ShellSession& step(const std::vector<std::string>& lines) {
        for (const std::string& l : lines) runner_->steps().run(json::parse(l), *runner_);
        return *this;
    }
    ShellSession& frames(long n) {
        runner_->runFrames(n);
        return *this;
    }
    // Dumps each named object into the trace.
    ShellSession& dump(const std::vector<std::string>& names) {
        for (const std::string& n : names) step({json{{"dump", "object"}, {"name", n}}.dump()});
        return *this;
    }

    Runtime& runtime() { return runner_->runtime(); }
    ShellTrace trace() const { return ShellTrace(trace_.str()); }
    // Number of trace events so far, to look only at what follows.
    std::size_t mark() const { return trace().events().size(); }

  private:
    TempAssets dir_;
    std::ostringstream trace_;
    std::unique_ptr<ScenarioRunner> runner_;
};

// Runs a script of the scripts folder to its end and returns its trace.
inline ShellTrace runScript(const std::string& name) {
    std::ostringstream trace;
    ScenarioRunner runner(loadScript(shellScripts() / name), trace);
    runner.run();
    return ShellTrace(trace.str());
}

}  // namespace pw::test
