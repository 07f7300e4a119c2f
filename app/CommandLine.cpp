#include "app/CommandLine.h"

#include <stdexcept>
#include <tuple>

namespace pw {
namespace {

struct ArgReader {
    const std::vector<std::string>& args;
    std::size_t at = 1;

    bool more() const { return at < args.size(); }
    const std::string& next() { return args[at++]; }
    std::string value(const std::string& flag) {
        if (!more()) throw std::invalid_argument(flag + " needs a value");
        return next();
    }
    long long number(const std::string& flag, long long min) {
        std::string v = value(flag);
        std::size_t used = 0;
        long long n = 0;
        try {
            n = std::stoll(v, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        if (used != v.size() || n < min) {
            throw std::invalid_argument(flag + " needs a whole number >= " + std::to_string(min));
        }
        return n;
    }
};

void parsePlay(ArgReader& r, PlayOptions& p) {
    while (r.more()) {
        std::string flag = r.next();
        if (flag == "--level") {
            p.level = static_cast<int>(r.number(flag, 0));
        } else if (flag == "--levels") {
            p.levels = static_cast<int>(r.number(flag, 1));
        } else if (flag == "--autopilot") {
            p.autopilot = true;
        } else if (flag == "--headless") {
            p.headless = true;
        } else if (flag == "--channel") {
            p.channel = r.value(flag);
        } else if (flag == "--host") {
            p.host = r.value(flag);
            if (p.host != "sim" && p.host != "none")
                throw std::invalid_argument("--host takes sim or none");
        } else if (flag == "--data") {
            p.data = r.value(flag);
        } else if (flag == "--seed") {
            p.seed = static_cast<std::uint64_t>(r.number(flag, 0));
        } else if (flag == "--trace") {
            p.trace = r.value(flag);
        } else if (flag == "--realtime") {
            p.realtime = true;
        } else if (flag == "--size") {
            std::tie(p.width, p.height) = parseWindowSize(r.value(flag));
        } else {
            throw std::invalid_argument("play: unknown option " + flag);
        }
    }
}

void parseRun(ArgReader& r, RunOptions& o) {
    bool haveScript = false;
    while (r.more()) {
        std::string arg = r.next();
        if (arg == "--trace") {
            o.trace = r.value(arg);
        } else if (arg == "--data") {
            o.data = r.value(arg);
        } else if (!arg.starts_with("--") && !haveScript) {
            o.script = arg;
            haveScript = true;
        } else {
            throw std::invalid_argument("run: unexpected argument " + arg);
        }
    }
    if (!haveScript) throw std::invalid_argument("run needs a SCRIPT");
}

}  // namespace

std::pair<int, int> parseWindowSize(const std::string& text) {
    constexpr int kMin = 64, kMax = 8192;
    std::size_t x = text.find('x');
    auto side = [&](std::size_t from, std::size_t count) {
        std::string part = text.substr(from, count);
        if (part.empty() || part.size() > 5 ||
            part.find_first_not_of("0123456789") != std::string::npos)
            return -1;
        return std::stoi(part);
    };
    int w = x == std::string::npos ? -1 : side(0, x);
    int h = x == std::string::npos ? -1 : side(x + 1, std::string::npos);
    if (w < kMin || h < kMin || w > kMax || h > kMax) {
        throw std::invalid_argument("--size: expected WxH, each side " + std::to_string(kMin) +
                                    " to " + std::to_string(kMax) + " pixels (e.g. 540x960)");
    }
    return {w, h};
}

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine cl;
    if (args.empty() || args[0] == "--help" || args[0] == "-h") return cl;
    ArgReader r{args};
    const std::string& command = args[0];
    if (command != "play" && command != "run")
        throw std::invalid_argument("unknown command " + command);
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") {
            cl.helpTopic = command;
            return cl;
        }
    }
    if (command == "play") {
        cl.command = CommandLine::Command::Play;
        parsePlay(r, cl.play);
    } else {
        cl.command = CommandLine::Command::Run;
        parseRun(r, cl.run);
    }
    return cl;
}

std::string usage(const std::string& topic) {
    const std::string play =
        "plankway play [--level N] [--levels K] [--autopilot] [--headless] [--channel NAME]\n"
        "              [--host sim|none] [--data DIR] [--seed S] [--trace FILE] [--realtime]\n"
        "              [--size WxH]\n"
        "  Plays the game. --level starts at build index N, --levels stops after K levels,\n"
        "  --headless runs without a window, --trace writes the event trace to FILE.\n";
    const std::string run =
        "plankway run SCRIPT [--trace FILE] [--data DIR]\n"
        "  Runs a scenario script headless and deterministically; the trace goes to FILE or\n"
        "  standard output. Without --data the settings store is a fresh one in memory.\n";
    if (topic == "play") return play;
    if (topic == "run") return run;
    return "usage:\n" + play + run + "plankway --help, plankway COMMAND --help\n";
}

}  // namespace pw
