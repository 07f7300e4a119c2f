#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/play/RaceStatus.h"

namespace pw {

class RaceWatch;

struct ViewSettings {
    bool autopilot = false;
    std::string notice;  // a line to show first, if any
};

// Where `plankway play` shows the game: a live screen or plain lines.
class PlayView {
  public:
    virtual ~PlayView() = default;
    // After each frame: what happened, the levels that ended, the race as it stands.
    virtual void frame(RaceWatch& watch) = 0;
    // A key pressed since the last call, lower case ('p', 'c', 'r', 'x', 'q'; the steering keys
    // Left and Right as 'a' and 'd'), if any.
    virtual std::optional<char> key() = 0;
    // The person at the keys can press them.
    virtual bool readsKeys() const = 0;
    // The run is over: the table of every level played.
    virtual void close(const std::vector<LevelResult>& results) = 0;
};

// Reads a key without waiting; none when no key was pressed.
using KeySource = std::function<std::optional<char>()>;

// Opens the view a terminal gives (or a plain one with keys); null when standard output is
// no terminal, or none was built in.
using ViewOpener = std::function<std::unique_ptr<PlayView>(const ViewSettings&)>;

}  // namespace pw
