/*
 * Turns the program's arguments into a CommandLine: the chosen command, its filled-in options and,
 * on a usage error, an exit status. Each subcommand has a function that declares its options and
 * binds them to fields of the result, with validators that refuse bad text while CLI11 parses.
 * parseCommandLine then checks the combinations that a single validator cannot see, and sets the
 * command last. The text parsers for window sizes and level ranges serve both the validators and
 * the callbacks that store the values, so both accept the same text.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <limits>
#include <tuple>

#include "ads/model/Channel.h"
#include "app/FileKind.h"
#include "app/autopilot/PlayerModel.h"
#include "engine/assets/JsonInput.h"
#include "engine/store/SqliteStore.h"
#include "race/Levels.h"

namespace pw {
namespace {

namespace fs = std::filesystem;

// Digits only (no sign, no hexadecimal), within [min, max].
template <class T>
CLI::Validator wholeNumber(T min, T max) {
    // Built once and captured by value, because the validator outlives this call.
    const std::string range = std::to_string(min) + " to " + std::to_string(max);
    return CLI::Validator(
        [min, max, range](std::string& text) -> std::string {
            // Looking at the first character refuses signs: "-5" and "+5" both fail here, whatever
            // integerOfText makes of them.
            bool digits = !text.empty() && text[0] >= '0' && text[0] <= '9';
            std::optional<T> n = integerOfText<T>(text);
            if (!digits || !n || *n < min || *n > max) {
                return "expected a whole number from " + range + ", not " + quote(text);
            }
            return "";
        },
        "INT " + range);
}

// An option's value that is itself an option ("--trace --headless") means the value was left
// out. A value may still start with '-' and a digit: the number checks refuse it by name.
const CLI::Validator kNotAnOption(
    [](std::string& text) -> std::string {
        // "--trace" counts as an option, while "-5" and a lone "-" do not.
        bool option = text.size() > 1 && text[0] == '-' && !(text[1] >= '0' && text[1] <= '9');
        if (option) return "needs a value, not the option " + quote(text);
        return "";
    },
    "");

// A folder that exists or can be made.
const CLI::Validator kFolder(
    [](std::string& text) -> std::string {
        if (text.empty()) return "needs a folder name";
        // The error_code overloads keep a failing file system query from throwing out of the
        // validator. A path that does not exist yet passes, and nothing is created here.
        std::error_code error;
        if (fs::exists(text, error) && !fs::is_directory(text, error)) {
            return quote(text) + " is a file, not a folder";
        }
        return "";
    },
    "DIR");

// A file to write: a regular file, a new one, or a character device such as /dev/null or a
// terminal. A FIFO (a piped /dev/stdout too) would block until something reads it.
const CLI::Validator kFileToWrite(
    [](std::string& text) -> std::string {
        if (text.empty()) return "needs a file name";
        // notFileToWrite gives a description of what the path is when it can't be used, and that
        // text goes straight into the message.
        if (auto kind = notFileToWrite(text)) return quote(text) + " is " + *kind + ", not a file";
        return "";
    },
    "FILE");

// A window size, WxH.
const CLI::Validator kWindowSize(
    [](std::string& text) -> std::string {
        // Only judges the text; the --size callback parses it again to store the two sides.
        if (parseWindowSize(text)) return "";
        return "expected WxH, each side 64 to 8192 pixels (e.g. 540x960), not " + quote(text);
    },
    "WxH");

std::vector<std::string> channelNames() {
    std::vector<std::string> names;
    // Taken from the enum's own name table, so a channel added there is offered by --channel
    // without a change here.
    for (auto& [value, name] : EnumNames<Channel>::values) names.emplace_back(name);
    return names;
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    // The separator goes before each name except the first: "a" and "b" give "a, b".
    for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
    return out;
}

// Every option of play, declared here only; each says its range and its default.
void addPlayOptions(CLI::App& play, PlayOptions& p) {
    // The help texts are put together from the same constants the checks use, so the two agree
    // when the number of levels changes.
    const std::string last = std::to_string(kLastLevel), test = std::to_string(kSdkTestScene);
    play.add_option("--level", p.level,
                    "Start at build index N, 1 to " + test + " (1 to " + last + " a level, " +
                        test + " the SDK test scene); default: resume the stored level")
        ->option_text("N")
        ->check(kNotAnOption)
        ->check(wholeNumber(kFirstLevel, kSdkTestScene));
    // Leaving this out must stay distinguishable from a number, since parseCommandLine tests
    // whether it was given.
    play.add_option("--levels", p.levels,
                    "Stop after K finished levels (won, or skipped after a loss; a retried loss "
                    "does not count), 1 or more; default: play until quit")
        ->option_text("K")
        ->check(kNotAnOption)
        ->check(wholeNumber(1, std::numeric_limits<int>::max()));
    play.add_flag("--autopilot", p.autopilot,
                  "The built-in autopilot plays: it steers the runner through the same pointer "
                  "and \"Mouse X\" input a person gives, and presses the HUD's buttons; "
                  "default: off");
    play.add_flag("--headless", p.headless,
                  "No window: a live terminal view, where Left/Right or A/D steer and P, C, R "
                  "and Q press play, continue, retry and quit; default: off");
    // One list feeds both the help text and the membership check.
    const std::vector<std::string> channels = channelNames();
    play.add_option("--channel", p.channel,
                    "The ad channel, one of " + joined(channels) +
                        "; default: the channel of the build's editor asset")
        ->option_text("NAME")
        ->check(kNotAnOption)
        ->check(CLI::IsMember(channels));
    play.add_option("--host", p.host,
                    "sim: the built-in simulated ad network answers the SDK; none: not "
                    "Android, the test adverts show; default: sim")
        ->option_text("sim|none")
        ->check(kNotAnOption)
        ->check(CLI::IsMember({"sim", "none"}));
    play.add_option("--data", p.data,
                    "Folder of the settings store; default: $XDG_DATA_HOME/plankway, else "
                    "~/.local/share/plankway")
        ->option_text("DIR")
        ->check(kNotAnOption)
        ->check(kFolder);
    // The type is spelled out because the literal 0 is an int and the maximum is a uint64_t, so T
    // could not be deduced from the two.
    play.add_option("--seed", p.seed,
                    "Seed of every random draw, 0 to 18446744073709551615; default: 1")
        ->option_text("S")
        ->check(kNotAnOption)
        ->check(wholeNumber<std::uint64_t>(0, std::numeric_limits<std::uint64_t>::max()));
    play.add_option("--trace", p.trace,
                    "Write the event trace to FILE, a file or a terminal (not a FIFO); "
                    "default: no trace")
        ->option_text("FILE")
        ->check(kNotAnOption)
        ->check(kFileToWrite);
    play.add_flag("--realtime", p.realtime,
                  "Headless at wall-clock speed instead of as fast as possible; default: off");
    // A callback is used because one text fills two fields, width and height.
    play.add_option_function<std::string>(
            "--size",
            [&p](const std::string& text) {
                // The validator has already refused bad text by the time this runs, so the test
                // only guards the dereference.
                if (auto size = parseWindowSize(text)) std::tie(p.width, p.height) = *size;
            },
            "The window's size in pixels, each side 64 to 8192; default: 540x960")
        ->option_text("WxH")
        ->check(kNotAnOption)
        ->check(kWindowSize);
    play.add_option("--record", p.record,
                    "Also write the session to FILE as a scenario script that plankway run "
                    "replays to the same game (a file, not a FIFO); default: no recording")
        ->option_text("FILE")
        ->check(kNotAnOption)
        ->check(kFileToWrite);
    // Kept in a variable so that the exclusions below can be attached to it. Options that only
    // affect how the recording is shown or logged, such as --headless, --size, --realtime and
    // --trace, stay allowed with it.
    CLI::Option* replay =
        play.add_option("--replay", p.replay,
                        "Show the recording FILE instead of playing: in the window or the "
                        "terminal, as fast as it goes or with --realtime at its real speed; P "
                        "pauses, Q quits. The recording decides the session, so it takes no "
                        "option that would")
            ->option_text("FILE")
            ->check(kNotAnOption);
    // Excluded options are looked up by name, so this loop must come after they have all been
    // added. A new option that decides the session belongs in this list too.
    for (const char* decided : {"--level", "--levels", "--autopilot", "--channel", "--host",
                                "--data", "--seed", "--record"}) {
        // Giving both, as in "--replay a --seed 3", makes parsing fail with a usage error.
        replay->excludes(decided);
    }
}

// Binds the options of the run command to `r`.
void addRunOptions(CLI::App& run, RunOptions& r) {
    // A name without dashes makes this a positional argument: the script is given as a bare path.
    run.add_option("SCRIPT", r.script, "The scenario script: JSON Lines of steps")
        ->option_text("(required)")
        ->required();
    run.add_option("--trace", r.trace,
                   "Write the trace to FILE, a file or a terminal (not a FIFO); default: "
                   "standard output")
        ->option_text("FILE")
        ->check(kNotAnOption)
        ->check(kFileToWrite);
    run.add_option("--data", r.data,
                   "Folder of the settings store; default: a fresh store in memory")
        ->option_text("DIR")
        ->check(kNotAnOption)
        ->check(kFolder);
}

// A range of levels, N or A-B.
const CLI::Validator kLevelRange(
    [](std::string& text) -> std::string {
        // Accepts just what parseLevelRange accepts, so the callback of --levels cannot meet a
        // range it fails to read.
        if (parseLevelRange(text)) return "";
        return "expected a level or a range of levels from 1 to " + std::to_string(kLastLevel) +
               " (e.g. 7 or 1-10), not " + quote(text);
    },
    "A-B");

// Binds the options of the balance command to `b`. The values already in `b` are the defaults, so
// an option that is left out changes nothing.
void addBalanceOptions(CLI::App& balance, BalanceOptions& b) {
    const std::string last = std::to_string(kLastLevel);
    balance
        .add_option_function<std::string>(
            "--levels",
            [&b](const std::string& text) {
                // As with --size, one text fills two fields; a single level N sets both ends to N.
                if (auto range = parseLevelRange(text))
                    std::tie(b.firstLevel, b.lastLevel) = *range;
            },
            "The levels to race, N or A-B within 1 to " + last + "; default: 1-" + last)
        ->option_text("A-B")
        ->check(kLevelRange);
    balance
        .add_option("--seeds", b.seeds,
                    "Races a level for each model, each with its own seed, 1 to 1000; "
                    "default: 20")
        ->option_text("N")
        ->check(wholeNumber(1, 1000));
    // The names come from the player model code, so the help and the check follow the models that
    // exist there.
    const std::vector<std::string> models = playerModelNames();
    // The comma delimiter splits one argument into several names, and each is checked on its own.
    // The default shown in the help is read from b.models at this point, before parsing can
    // replace it.
    balance
        .add_option(
            "--models", b.models,
            "The player models, any of " + joined(models) + "; default: " + joined(b.models))
        ->option_text("NAME,...")
        ->delimiter(',')
        ->check(CLI::IsMember(models));
    balance
        .add_option("--out", b.out,
                    "Folder of the report (report.md, the charts as PNG and SVG, "
                    "results.json); default: balance")
        ->option_text("DIR")
        ->check(kFolder);
    balance
        .add_option("--jobs", b.jobs,
                    "Worker processes racing at once, 1 to 256; default: one a core")
        ->option_text("N")
        ->check(wholeNumber(1, 256));
    // 0 is a valid value here and switches the extra races off, unlike the counts around it, which
    // start at 1.
    balance
        .add_option("--spread", b.spread,
                    "The casual player also races this many speed levels below and above "
                    "the progression's, 0 (not) to 50; default: 5")
        ->option_text("N")
        ->check(wholeNumber(0, 50));
    balance
        .add_option("--progression-runs", b.progressionRuns,
                    "Games from a fresh store whose median speed level a level is raced at, "
                    "1 to 100; default: 4")
        ->option_text("N")
        ->check(wholeNumber(1, 100));
    balance
        .add_option("--seed", b.seed,
                    "The first seed (the races of a level use this and the next ones), 0 to "
                    "18446744073709551615; default: 1")
        ->option_text("S")
        ->check(wholeNumber<std::uint64_t>(0, std::numeric_limits<std::uint64_t>::max() - 1000));
}

// Binds the options of the command that users type as "inspect"; in the code it is called Review.
void addReviewOptions(CLI::App& inspect, ReviewOptions& o) {
    inspect.add_option("TRACE", o.trace, "A trace written by run --trace or play --trace")
        ->option_text("(required)")
        ->required();
    inspect
        .add_option("--html", o.html,
                    "Also write the report as one self-contained page to FILE; default: none")
        ->option_text("FILE")
        ->check(kNotAnOption)
        ->check(kFileToWrite);
}

}  // namespace

// Tells whether two paths lead to one file, including when a link or another spelling hides it.
bool sameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    // Compares the files themselves, which works only for files that exist; on an error it returns
    // false and the paths are compared instead.
    if (fs::equivalent(a, b, ec)) return true;
    // Resolves the part of each path that exists and tidies the rest, so a file that has yet to be
    // created can be compared too.
    return fs::weakly_canonical(a, ec) == fs::weakly_canonical(b, ec);
}

// Splits the text at the first 'x' and returns width and height, or nothing if either side is not
// a number from 64 to 8192. "540x960" gives 540 and 960; "540x" and "32x960" give nothing.
std::optional<std::pair<int, int>> parseWindowSize(const std::string& text) {
    constexpr int kMin = 64, kMax = 8192;
    std::size_t x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    // Returns -1 for text that is not a number; that lies below kMin, so the range test below
    // refuses it without a separate error case.
    auto side = [&](std::string_view digits) {
        bool whole = !digits.empty() && digits[0] >= '0' && digits[0] <= '9';
        return whole ? integerOfText<int>(digits).value_or(-1) : -1;
    };
    std::string_view all = text;
    // x + 1 is at most the length of the text, so substr cannot throw; with nothing after the 'x'
    // it yields an empty view, which `side` refuses.
    int w = side(all.substr(0, x)), h = side(all.substr(x + 1));
    if (w < kMin || h < kMin || w > kMax || h > kMax) return std::nullopt;
    return std::make_pair(w, h);
}

// Reads "N" or "A-B" into a first and a last level, both inclusive. "7" gives 7 and 7, and "1-10"
// gives 1 and 10; a reversed range such as "10-1" gives nothing.
std::optional<std::pair<int, int>> parseLevelRange(const std::string& text) {
    auto level = [](std::string_view digits) {
        bool whole = !digits.empty() && digits[0] >= '0' && digits[0] <= '9';
        int n = whole ? integerOfText<int>(digits).value_or(-1) : -1;
        // Both ends are checked against the level limits here, so the caller only has to look for
        // -1.
        return n >= kFirstLevel && n <= kLastLevel ? n : -1;
    };
    std::string_view all = text;
    std::size_t dash = all.find('-');
    // Without a dash, `dash` is npos and substr takes the whole text. With a leading dash, as in
    // "-5", this part is empty and the range is refused.
    int a = level(all.substr(0, dash));
    int b = dash == std::string_view::npos ? a : level(all.substr(dash + 1));
    if (a < 0 || b < 0 || a > b) return std::nullopt;
    return std::make_pair(a, b);
}

// Returns a message if writing the trace would hit the script or a file of the settings store,
// else nothing. `script` and `dataDir` may be null, which skips their check; `option` is the name
// the message starts with.
std::optional<std::string> traceClash(const std::filesystem::path& trace,
                                      const std::filesystem::path* script,
                                      const std::filesystem::path* dataDir,
                                      const std::string& option) {
    const std::string named = option + ": " + quote(trace.string());
    if (script && sameFile(trace, *script)) return named + " is the script";
    if (!dataDir) return std::nullopt;
    const std::string store = SqliteStore::inFolder(*dataDir).string();
    // SQLite keeps its write-ahead log, shared memory and rollback journal beside the database
    // under these suffixes; the empty one stands for the database itself. They may not exist yet,
    // which sameFile allows for.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        if (sameFile(trace, store + suffix)) return named + " is a file of the settings store";
    }
    return std::nullopt;
}

// Parses the arguments and returns the result without ending the process. Help and version text go
// to `out`, and usage errors go to `err` with exit status 2. On those early returns the command is
// left at its initial value, so a caller must look at that and the exit status before using any
// options.
CommandLine parseCommandLine(int argc, const char* const* argv, std::ostream& out,
                             std::ostream& err) {
    // Declared before the parser, which keeps references to its option fields and writes into them
    // during parse.
    CommandLine cl;
    CLI::App app("Plankway: a casual 3D racing game, and its ad SDK.", "plankway");
    app.set_version_flag("--version", std::string("plankway ") + PW_VERSION);
    app.footer("plankway COMMAND --help lists the options of a command.");
    CLI::App* play = app.add_subcommand("play", "Plays the game");
    addPlayOptions(*play, cl.play);
    CLI::App* run = app.add_subcommand(
        "run", "Runs a scenario script headless and deterministically, writing its trace");
    addRunOptions(*run, cl.run);
    CLI::App* balance = app.add_subcommand(
        "balance",
        "Races the levels with seeded player models and writes the balance report (a Markdown "
        "table and charts)");
    addBalanceOptions(*balance, cl.balance);
    CLI::App* inspect = app.add_subcommand(
        "inspect",
        "Explains the advert requests of a trace: exit 0 without warnings, 3 with warnings, 2 "
        "for a trace it cannot read");
    addReviewOptions(*inspect, cl.inspect);
    // Zero commands are allowed so that a bare "plankway" reaches the help at the end instead of
    // failing; two commands in one call are refused.
    app.require_subcommand(0, 1);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports --help and --version as exceptions too, with exit code 0. app.exit prints
        // their text, and no error status is set.
        if (e.get_exit_code() == 0) {
            app.exit(e, out, err);
            return cl;
        }
        std::string help = "plankway --help";
        // get_subcommands lists the commands met during parsing, so the hint names the help of the
        // command in use, or the general help if none was recognised.
        for (const CLI::App* sub : app.get_subcommands())
            help = "plankway " + sub->get_name() + " --help";
        err << "plankway: " << oneLine(e.what()) << " (see " << help << ")\n";
        cl.exitStatus = 2;
        return cl;
    }
    // Each option is valid alone, so only a check after parsing can see the clash: the test scene
    // never finishes a level, and there would be nothing for --levels to count.
    if (play->parsed() && cl.play.level == kSdkTestScene && cl.play.levels) {
        err << "plankway: --levels: the SDK test scene (--level " << kSdkTestScene
            << ") has no level to finish (see plankway play --help)\n";
        cl.exitStatus = 2;
        return cl;
    }
    // Writing the page to the trace's own path would overwrite the input of the report.
    if (inspect->parsed() && cl.inspect.html && sameFile(*cl.inspect.html, cl.inspect.trace)) {
        err << "plankway: --html: " << quote(cl.inspect.html->string())
            << " is the trace (see plankway inspect --help)\n";
        cl.exitStatus = 2;
        return cl;
    }
    // Set only after the checks above have passed. At most one of these is parsed, so the order of
    // the branches does not matter.
    if (play->parsed()) {
        cl.command = CommandLine::Command::Play;
    } else if (run->parsed()) {
        cl.command = CommandLine::Command::Run;
    } else if (balance->parsed()) {
        cl.command = CommandLine::Command::Balance;
    } else if (inspect->parsed()) {
        cl.command = CommandLine::Command::Review;
    } else {
        // No command was given: the general help is printed, and the command and exit status keep
        // their initial values.
        out << app.help();
    }
    return cl;
}

}  // namespace pw
