/*
 * Parses a script of one JSON object per line into a Script: boot settings plus numbered steps.
 * loadScript opens the file and readScript reads it line by line, skipping blank and comment
 * lines. A boot line may come first and goes through BootReader, which checks each member and
 * writes it into the BootConfig; other objects are stored as steps without a look at their
 * members. Faults are thrown as ScriptError with the line number, or 0 when the file as a whole
 * cannot be read.
 */
#include "app/Script.h"

#include <cerrno>
#include <fstream>
#include <system_error>
#include <tuple>

#include "app/FileKind.h"
#include "app/ScriptError.h"
#include "engine/assets/JsonInput.h"
#include "engine/core/Time.h"
#include "race/Levels.h"

namespace pw {
namespace {

namespace fs = std::filesystem;

// Fills the given BootConfig member by member. It holds references to the script name and the
// config, so it must not outlive readScript's locals. No member's check depends on another member,
// so their order in the object does not matter.
struct BootReader {
    const std::string& script;
    int line;
    BootConfig& boot;

    [[noreturn]] void fail(const std::string& member, const std::string& what) const {
        throw ScriptError(script, line, "boot member " + quote(member) + ": " + what);
    }

    double seconds(const std::string& key, const Json& v, double min) const {
        auto d = numberIn(v, min, 1.0);
        if (!d) fail(key, "expected seconds from " + excerpt(min) + " to 1");
        return *d;
    }
    std::string text(const std::string& key, const Json& v) const {
        if (!v.is_string()) fail(key, "expected a string");
        return v.get<std::string>();
    }

    void readAssets(const Json& v, const fs::path& folder) {
        // A relative path is taken from `folder`; an absolute one replaces it, as the / operator
        // of std::filesystem does.
        fs::path root = folder / text("assets", v);
        std::error_code error;
        // With the error code given, is_directory returns false instead of throwing on a file
        // system error, so a path that cannot be looked up is reported like a missing folder.
        if (!fs::is_directory(root, error)) fail("assets", "no folder " + quote(root.string()));
        boot.assets = std::move(root);
    }

    void readWaterfall(const Json& v) {
        if (!v.is_object()) fail("waterfall", "expected an object of kinds");
        for (auto it = v.begin(); it != v.end(); ++it) {
            const std::string& key = it.key();
            // JSON keys are text, so the kind is converted: {"3": ["a", "b"]} stores the pair a, b
            // under 3.
            std::optional<int> kind = integerOfText<int>(key);
            if (!kind) fail("waterfall", "kind " + quote(key) + " is not a number");
            const Json& pair = it.value();
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() ||
                !pair[1].is_string()) {
                fail("waterfall", "kind " + quote(key) + " needs [\"ADID\", \"OPENID\"]");
            }
            boot.waterfall[*kind] = {pair[0].get<std::string>(), pair[1].get<std::string>()};
        }
    }

    void readStore(const Json& v) {
        if (!v.is_object()) fail("store", "expected an object of integers");
        for (auto it = v.begin(); it != v.end(); ++it) {
            auto n = integerIn<int>(it.value());
            if (!n) fail("store", quote(it.key()) + " is not an integer of 32 bits");
            boot.store[it.key()] = *n;
        }
    }

    void readScreen(const Json& v) {
        auto size = screenPixels(v);
        if (!size) fail("screen", "expected [width, height] in pixels, 1 to 100000");
        std::tie(boot.screenWidth, boot.screenHeight) = *size;
    }

    void readOneOf(const std::string& key, const Json& v, std::string& out,
                   std::initializer_list<const char*> names) {
        // Written before the check; a name not in the list ends in a throw, so the caller never
        // goes on with it.
        out = text(key, v);
        std::string list;
        for (const char* name : names) {
            if (out == name) return;
            list += (list.empty() ? "\"" : ", \"") + std::string(name) + "\"";
        }
        fail(key, "expected one of " + list);
    }

    // `v` is not const because the editor object is moved out of it. An unknown key is an error,
    // so a misspelt member is reported instead of leaving its default in force.
    void read(const std::string& key, Json& v, const fs::path& folder) {
        if (key == "assets") {
            readAssets(v, folder);
        } else if (key == "editor") {
            if (!v.is_object()) fail(key, "expected an object");
            boot.editor = std::move(v);
        } else if (key == "host") {
            readOneOf(key, v, boot.host, {"android", "sim", "none"});
        } else if (key == "waterfall") {
            readWaterfall(v);
        } else if (key == "store") {
            readStore(v);
        } else if (key == "screen") {
            readScreen(v);
        } else if (key == "language") {
            readOneOf(key, v, boot.language, {"English", "Chinese"});
        } else if (key == "seed") {
            auto seed = integerIn<std::uint64_t>(v);
            if (!seed) fail(key, "expected a whole number from 0 to 2^64-1");
            boot.seed = *seed;
        } else if (key == "dt") {
            boot.dt = seconds(key, v, kMinScriptDt);
        } else if (key == "fixed_dt") {
            boot.fixedDt = seconds(key, v, Time::kMinFixedDelta);
        } else if (key == "scene") {
            auto scene = integerIn<int>(v, 0);
            if (!scene) fail(key, "expected a build index");
            boot.scene = *scene;
        } else if (key == "product") {
            boot.product = text(key, v);
        } else if (key == "level") {
            auto level = integerIn<int>(v, kFirstLevel, kSdkTestScene);
            if (!level) {
                fail(key, "expected a build index from " + std::to_string(kFirstLevel) + " to " +
                              std::to_string(kSdkTestScene));
            }
            boot.level = *level;
        } else if (key == "content") {
            boot.content = text(key, v);
        } else if (key == "advert_screen") {
            if (!v.is_boolean()) fail(key, "expected true or false");
            boot.advertScreen = v.get<bool>();
        } else {
            fail(key, "unknown member");
        }
    }
};

bool skipped(const std::string& line) {
    // Carriage return counts as blank, so an empty line with a Windows ending is skipped too.
    auto first = line.find_first_not_of(" \t\r");
    return first == std::string::npos || line[first] == '#';
}

// Reads one line without its end; false at the end of the input. A line longer than
// kMaxScriptLine stops at that length with tooLong set.
bool readLine(std::istream& in, std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
        if (c == '\n') return true;
        // The newline test comes first, so a line of exactly kMaxScriptLine bytes is accepted. The
        // rest of a longer line is left unread, so the caller must stop there, as readScript does.
        if (line.size() == kMaxScriptLine) {
            tooLong = true;
            return true;
        }
        line.push_back(static_cast<char>(c));
    }
    // A last line without a newline still counts; a newline at the very end adds no empty line.
    return !line.empty();
}

std::string systemReason() {
    // errno holds the failure only until another call changes it, so call this straight after the
    // failing one.
    return std::generic_category().message(errno);
}

}  // namespace

std::optional<std::pair<int, int>> screenPixels(const Json& v) {
    constexpr int kMaxPixels = 100000;
    if (!v.is_array() || v.size() != 2) return std::nullopt;
    std::optional<int> w = integerIn<int>(v[0], 1, kMaxPixels);
    std::optional<int> h = integerIn<int>(v[1], 1, kMaxPixels);
    if (!w || !h) return std::nullopt;
    return std::make_pair(*w, *h);
}

Script readScript(std::istream& in, const fs::path& path) {
    const std::string name = path.string();
    Script script;
    script.path = path;
    std::string text, error;
    bool tooLong = false;
    int number = 0;
    bool first = true;
    while (readLine(in, text, tooLong)) {
        ++number;
        if (tooLong) {
            throw ScriptError(name, number,
                              "longer than " + std::to_string(kMaxScriptLine) + " bytes");
        }
        if (skipped(text)) continue;
        std::optional<Json> j = parseJson(text, error);
        if (!j) throw ScriptError(name, number, error);
        if (!j->is_object()) throw ScriptError(name, number, "not a JSON object");
        auto boot = j->find("boot");
        // `first` means the first line that is not skipped, so comments may stand above the boot
        // line. A script may also start directly with a step and keep BootConfig's defaults; a
        // boot line below that step is then refused.
        if (first && j->size() == 1 && boot != j->end()) {
            if (!boot->is_object()) throw ScriptError(name, number, "boot must be an object");
            script.bootLine = number;
            BootReader reader{name, number, script.boot};
            for (auto it = boot->begin(); it != boot->end(); ++it) {
                reader.read(it.key(), it.value(), script.folder());
            }
        } else if (boot != j->end()) {
            throw ScriptError(name, number,
                              first ? "the boot line holds boot and nothing else"
                                    : "boot is only allowed on the first line");
        } else {
            // The number counts skipped lines too, so it matches the file's own lines when
            // ScenarioRunner::run reports a failed step.
            script.steps.push_back({number, std::move(*j)});
        }
        first = false;
    }
    // The loop ends on a read error just as at the end of the file; without this test a script cut
    // short would pass as whole.
    if (in.bad()) throw ScriptError(name, 0, "cannot read the script: " + systemReason());
    return script;
}

// Only a regular file is read: a FIFO would wait for a writer and a device may never end.
Script loadScript(const fs::path& path) {
    if (auto kind = notRegularFile(path)) {
        throw ScriptError(path.string(), 0,
                          "cannot read the script: it is " + *kind + ", not a file");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScriptError(path.string(), 0, "cannot read the script: " + systemReason());
    return readScript(in, path);
}

}  // namespace pw
