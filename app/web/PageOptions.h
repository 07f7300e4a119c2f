#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace pw {

// What the page's address asks for: ?level=N starts at build index N (1 to 52) instead of the
// stored level (0: the stored level, as without it), ?autopilot=1 lets the autopilot race,
// ?channel=NAME and ?host=sim|none as the options of play, ?seed=S seeds every random draw,
// ?trace=1 writes the event trace to the console, ?log=1 the game's log lines (without either
// the console hears only from warnings and errors), ?record=1 records the session for the
// page to save as a scenario script.
struct PageOptions {
    std::optional<int> level;
    bool autopilot = false;
    std::optional<std::string> channel;
    std::string host = "sim";
    std::uint64_t seed = 1;
    bool trace = false;
    bool log = false;
    bool record = false;
};

// Reads a query string ("?level=3&autopilot=1"); a value it cannot use is skipped with one
// line to `warn` naming it, unknown names are left alone (the page may carry others).
PageOptions parsePageOptions(const std::string& query,
                             const std::function<void(const std::string&)>& warn);

}  // namespace pw
