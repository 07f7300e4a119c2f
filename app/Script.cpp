#include "app/Script.h"

#include <fstream>

#include "app/ScriptError.h"

namespace pw {
namespace {

using Json = nlohmann::json;

struct BootReader {
    const std::string& script;
    int line;
    BootConfig& boot;

    [[noreturn]] void fail(const std::string& member, const std::string& what) const {
        throw ScriptError(script, line, "boot member '" + member + "': " + what);
    }

    double number(const std::string& key, const Json& v) const {
        if (!v.is_number()) fail(key, "expected a number");
        return v.get<double>();
    }
    int integer(const std::string& key, const Json& v) const {
        if (!v.is_number_integer()) fail(key, "expected an integer");
        return v.get<int>();
    }
    std::string text(const std::string& key, const Json& v) const {
        if (!v.is_string()) fail(key, "expected a string");
        return v.get<std::string>();
    }

    void readWaterfall(const Json& v) {
        if (!v.is_object()) fail("waterfall", "expected an object of kinds");
        for (auto it = v.begin(); it != v.end(); ++it) {
            const Json& pair = it.value();
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() ||
                !pair[1].is_string()) {
                fail("waterfall", "kind " + it.key() + " needs [\"ADID\", \"OPENID\"]");
            }
            int kind = 0;
            try {
                kind = std::stoi(it.key());
            } catch (const std::exception&) {
                fail("waterfall", "kind '" + it.key() + "' is not a number");
            }
            boot.waterfall[kind] = {pair[0].get<std::string>(), pair[1].get<std::string>()};
        }
    }

    void readStore(const Json& v) {
        if (!v.is_object()) fail("store", "expected an object of integers");
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (!it.value().is_number_integer())
                fail("store", "'" + it.key() + "' is not an integer");
            boot.store[it.key()] = it.value().get<int>();
        }
    }

    void readScreen(const Json& v) {
        if (!v.is_array() || v.size() != 2 || !v[0].is_number_integer() ||
            !v[1].is_number_integer() || v[0].get<int>() <= 0 || v[1].get<int>() <= 0) {
            fail("screen", "expected [width, height] in pixels");
        }
        boot.screenWidth = v[0].get<int>();
        boot.screenHeight = v[1].get<int>();
    }

    void read(const std::string& key, const Json& v, const std::filesystem::path& folder) {
        if (key == "assets") {
            boot.assets = folder / text(key, v);
        } else if (key == "editor") {
            if (!v.is_object()) fail(key, "expected an object");
            boot.editor = v;
        } else if (key == "host") {
            boot.host = text(key, v);
            if (boot.host != "android" && boot.host != "sim" && boot.host != "none") {
                fail(key, "expected \"android\", \"sim\" or \"none\"");
            }
        } else if (key == "waterfall") {
            readWaterfall(v);
        } else if (key == "store") {
            readStore(v);
        } else if (key == "screen") {
            readScreen(v);
        } else if (key == "language") {
            boot.language = text(key, v);
            if (boot.language != "English" && boot.language != "Chinese") {
                fail(key, "expected \"English\" or \"Chinese\"");
            }
        } else if (key == "seed") {
            if (!v.is_number_unsigned()) fail(key, "expected a non-negative integer");
            boot.seed = v.get<std::uint64_t>();
        } else if (key == "dt" || key == "fixed_dt") {
            double d = number(key, v);
            if (!(d > 0.0 && d <= 1.0)) fail(key, "expected seconds in (0, 1]");
            (key == "dt" ? boot.dt : boot.fixedDt) = d;
        } else if (key == "scene") {
            boot.scene = integer(key, v);
        } else if (key == "product") {
            boot.product = text(key, v);
        } else {
            fail(key, "unknown member");
        }
    }
};

bool skipped(const std::string& line) {
    auto first = line.find_first_not_of(" \t\r");
    return first == std::string::npos || line[first] == '#';
}

}  // namespace

Script loadScript(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::string name = path.string();
    if (!in) throw ScriptError(name, 0, "cannot read the script");
    Script script;
    script.path = path;
    std::string text;
    int number = 0;
    bool first = true;
    while (std::getline(in, text)) {
        ++number;
        if (skipped(text)) continue;
        Json j = Json::parse(text, nullptr, false);
        if (j.is_discarded() || !j.is_object())
            throw ScriptError(name, number, "not a JSON object");
        if (first && j.size() == 1 && j.contains("boot")) {
            if (!j["boot"].is_object()) throw ScriptError(name, number, "boot must be an object");
            script.bootLine = number;
            BootReader reader{name, number, script.boot};
            for (auto it = j["boot"].begin(); it != j["boot"].end(); ++it) {
                reader.read(it.key(), it.value(), script.folder());
            }
        } else if (j.contains("boot")) {
            throw ScriptError(name, number, "boot is only allowed on the first line");
        } else {
            script.steps.push_back({number, std::move(j)});
        }
        first = false;
    }
    return script;
}

}  // namespace pw
