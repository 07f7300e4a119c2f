#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <ostream>
#include <string>

#include "app/record/FrameColumns.h"
#include "engine/core/Signal.h"
#include "host/SimAdScreen.h"

namespace pw {

class Button;
class Runtime;
class SimHost;

// What decides a session besides the runtime's state: the options it was started with.
struct RecordingStart {
    std::uint64_t seed = 1;
    std::optional<std::string> channel;
    std::string host = "sim";
    std::optional<int> level;
    // The simulated network's adverts wait for a person's answers on the screen.
    bool advertScreen = false;
    // How long a frame lasts where the view sets the pace (without a window).
    double dt = 1.0 / 60.0;
};

// Writes a session of the game as a scenario script that `plankway run` replays to the same
// game. First the boot line: the seed, the channel, the host, the store's values and the screen
// at the start, the content's version. Then, frame by frame, what reached the engine from
// outside it: the frame's real duration, the pointer, axes and keys as the frame read them, the
// buttons clicked and the adverts answered between frames, and the screen's size when it
// changes; of the pointer and the axes only what changed. The simulated network runs again in
// the replay, where it answers alike from the same calls, frame durations and seeded numbers.
// Lines go out a second of frames at a time, and with each event, so a session that ends
// without warning keeps all but its last moments.
class SessionRecorder {
  public:
    // Writes the boot line at once: make it once the store is open and the screen has its size,
    // before the runtime starts.
    SessionRecorder(Runtime& runtime, std::ostream& out, const RecordingStart& start);
    ~SessionRecorder();
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    // Runs a frame of `seconds` and records it. A duration other than the boot line's is taken
    // in whole microseconds (100 to 1 000 000), and the frame lasts that long.
    void runFrame(double seconds);
    // Writes out the frames and events so far.
    void flush();
    // Ends the recording with steps that dump the store and the scene, and dumps them into the
    // runtime's trace too.
    void finish();
    // False once a write failed.
    bool good() const { return out_.good(); }

  private:
    void onClick(Button& button);
    void onAnswer(const SimAdvert& advert, SimAnswer answer);
    void noteScreen();
    void notePointerAndKeys();
    void writeFrames();
    void put(const std::string& text);

    Runtime& rt_;
    std::ostream& out_;
    double dt_;
    SimHost* sim_;
    Signal<Button&>::Token clickToken_ = 0;
    Signal<const SimAdvert&, SimAnswer>::Token answerToken_ = 0;
    glm::ivec2 screen_;
    // The steps due before the next frame, as lines.
    std::string events_;
    FrameColumns frames_;
    std::string line_;
};

}  // namespace pw
