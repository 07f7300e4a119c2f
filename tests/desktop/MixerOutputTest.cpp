/*
 * Tests the path from an AudioSource through the runtime's audio output to the samples the mixer
 * renders. The fixture writes small sound files into a temporary asset folder, installs a
 * MixerOutput and records log lines and audio trace events. Tests then start and stop sources and
 * read the sound level one frame at a time.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Runtime.h"
#include "engine/media/AudioSource.h"
#include "platform/audio/MixerOutput.h"
#include "tests/core/TempAssets.h"
#include "tests/desktop/WavBytes.h"

namespace pw::test {
namespace {

struct OutputFixture {
    OutputFixture() {
        // A constant tone: 16384 of 32768 is a level of 0.5 in every frame. The clip and the mixer
        // both run at 1000 Hz.
        auto bytes = wavBytes(1000, 1, 16, {16384, 16384, 16384, 16384});
        std::filesystem::create_directories(assets.root() / "sounds");
        std::ofstream(assets.root() / "sounds/tone.wav", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        assets.write("sounds/broken.wav", "RIFF....");
        rt.resources().addOverlay(assets.root());
        rt.log().setSink([this](const std::string& line) { logs.push_back(line); });
        rt.trace().written.subscribe([this](const TraceJson& e) {
            if (e["ev"] == "audio") audio.push_back(e["op"].get<std::string>());
        });
        auto out = std::make_unique<MixerOutput>(mixer, rt.resources(), rt.trace(), rt.log());
        // The runtime takes ownership on the next line, so a plain pointer is kept for calling
        // update().
        output = out.get();
        rt.setAudioOutput(std::move(out));
    }

    AudioSource& source(const std::string& clip) {
        auto& s = rt.createObject("Speaker " + clip).addComponent<AudioSource>();
        s.clip.name = clip;
        // The tone is only four frames long; looping keeps it sounding however often level() is
        // called.
        s.loop = true;
        return s;
    }

    // Renders one stereo frame and returns its left sample, which also moves playing sounds on by
    // a frame.
    float level() {
        float out[2] = {0, 0};
        mixer->render(out, 1);
        return out[0];
    }

    TempAssets assets;
    Runtime rt;
    std::shared_ptr<Mixer> mixer = std::make_shared<Mixer>(1000);
    MixerOutput* output = nullptr;
    std::vector<std::string> logs;
    std::vector<std::string> audio;
};

TEST(MixerOutput, SourcesPlayTheirClipsAndStillReachTheTrace) {
    OutputFixture f;
    AudioSource& s = f.source("tone");
    s.volume = 0.5f;
    s.play();
    // The tone's 0.5 times the volume of 0.5.
    EXPECT_NEAR(f.level(), 0.25f, 1e-4f);
    s.pause();
    EXPECT_EQ(f.level(), 0.0f);
    s.play();
    s.stop();
    EXPECT_EQ(f.level(), 0.0f);
    EXPECT_EQ(f.audio, (std::vector<std::string>{"play", "pause", "play", "stop"}));
}

TEST(MixerOutput, UnreadableClipsStaySilentWithOneLogLineEach) {
    OutputFixture f;
    // Each bad clip is played twice, by separate sources, yet only one line per clip is expected.
    for (int i = 0; i < 2; ++i) {
        f.source("missing").play();
        f.source("broken").play();
    }
    EXPECT_EQ(f.level(), 0.0f);
    EXPECT_EQ(f.logs, (std::vector<std::string>{
                          "sound sounds/missing.wav: no such file; it stays silent",
                          "sound sounds/broken.wav: not a RIFF WAVE file; it stays silent"}));
}

TEST(MixerOutput, ASourceThatIsGoneFallsSilent) {
    OutputFixture f;
    AudioSource& s = f.source("tone");
    s.play();
    EXPECT_GT(f.level(), 0.0f);
    // The reference s must not be used from here on. A frame and an update() follow before the
    // level is read again.
    f.rt.destroy(&s.object());
    f.rt.runFrame(1.0 / 60.0);
    f.output->update();
    EXPECT_EQ(f.level(), 0.0f);
}

}  // namespace
}  // namespace pw::test
