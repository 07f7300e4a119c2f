/*
 * Captures the runtime's trace in a string and compares the whole text with the JSON lines
 * expected from playing, pausing and stopping one audio source.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/Runtime.h"
#include "engine/media/AudioSource.h"

namespace pw::test {
namespace {

TEST(AudioSources, RecordEachPlayPauseAndStopInTheTrace) {
    Runtime rt;
    std::ostringstream trace;
    rt.trace().setOutput(&trace);
    auto& music = rt.createObject("Audio").addComponent<AudioSource>();
    music.clip = {"bg"};
    music.loop = true;
    music.volume = 0.7375f;
    music.pitch = 1.05f;
    music.play();
    EXPECT_TRUE(music.isPlaying());
    // Playing while already playing is not skipped: it writes a second, identical play line.
    music.play();
    music.pause();
    EXPECT_FALSE(music.isPlaying());
    // With no clip set, the stop still writes its line, with null as the clip.
    music.clip = {};
    music.stop();
    EXPECT_EQ(trace.str(),
              R"({"f":0,"ev":"audio","op":"play","clip":"bg","volume":0.7375,"pitch":1.05}
{"f":0,"ev":"audio","op":"play","clip":"bg","volume":0.7375,"pitch":1.05}
{"f":0,"ev":"audio","op":"pause","clip":"bg","volume":0.7375,"pitch":1.05}
{"f":0,"ev":"audio","op":"stop","clip":null,"volume":0.7375,"pitch":1.05}
)");
}

}  // namespace
}  // namespace pw::test
