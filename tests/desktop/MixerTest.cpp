/*
 * Tests the mixer and the WAV reader without a sound device. Mixer tests post commands, then call
 * render() in place of the device and compare the left channel with values worked out by hand. The
 * reader's tests parse byte arrays built in memory, both well-formed and damaged.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/audio/WavClip.h"
#include "tests/desktop/WavBytes.h"

namespace pw::test {
namespace {

constexpr int kRate = 1000;

// Sample i has the value i / 100, so an output value tells which clip position was played.
WavClip ramp(int frames, int rate = kRate) {
    WavClip c;
    c.sampleRate = rate;
    c.channels = 1;
    for (int i = 0; i < frames; ++i) c.samples.push_back(static_cast<float>(i) / 100.0f);
    return c;
}

// The left channel of `frames` frames.
std::vector<float> render(Mixer& m, int frames) {
    // The mixer writes interleaved stereo, two floats to a frame, hence the doubled size and the
    // even indices below.
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    m.render(out.data(), frames);
    std::vector<float> left;
    for (int i = 0; i < frames; ++i) left.push_back(out[static_cast<std::size_t>(i) * 2]);
    return left;
}

TEST(Mixer, PlaysAtVolumeAndPitchResampledToTheDeviceRate) {
    struct Case {
        const char* what;
        int clipRate;
        float pitch;
        float volume;
        std::vector<float> first4;
    };
    // At half the device rate the clip advances half a sample per output frame, so the second
    // value lies midway between 0 and 0.01.
    const Case cases[] = {
        {"as recorded", kRate, 1.0f, 1.0f, {0.0f, 0.01f, 0.02f, 0.03f}},
        {"half volume", kRate, 1.0f, 0.5f, {0.0f, 0.005f, 0.01f, 0.015f}},
        {"an octave up", kRate, 2.0f, 1.0f, {0.0f, 0.02f, 0.04f, 0.06f}},
        {"half the device rate, interpolated",
         kRate / 2,
         1.0f,
         1.0f,
         {0.0f, 0.005f, 0.01f, 0.015f}},
        {"volume beyond 1 is held at 1", kRate, 1.0f, 3.0f, {0.0f, 0.01f, 0.02f, 0.03f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mixer m(kRate);
        // The command carries the clip's address, so the clip has to stay alive while it is
        // rendered.
        WavClip clip = ramp(50, c.clipRate);
        m.post({MixCommand::Op::Play, 1, &clip, c.volume, c.pitch, false});
        std::vector<float> got = render(m, 4);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], c.first4[i], 1e-5f) << i;
    }
}

TEST(Mixer, OneShotEndsLoopWrapsPauseHoldsPlayRestarts) {
    Mixer m(kRate);
    WavClip clip = ramp(3);
    m.post({MixCommand::Op::Play, 1, &clip, 1.0f, 1.0f, false});
    m.post({MixCommand::Op::Play, 2, &clip, 1.0f, 1.0f, true});
    // Voice 1 gives 0, .01, .02 then silence; voice 2 keeps going round.
    std::vector<float> both = render(m, 5);
    // Frame by frame: 0 + 0, 0.01 + 0.01, 0.02 + 0.02, then voice 1 has ended while voice 2 wraps
    // to 0 and goes on to 0.01.
    std::vector<float> want = {0.0f, 0.02f, 0.04f, 0.0f, 0.01f};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(both[i], want[i], 1e-5f) << i;

    m.post({MixCommand::Op::Pause, 2});
    EXPECT_EQ(render(m, 2), (std::vector<float>{0.0f, 0.0f}));
    m.post({MixCommand::Op::Play, 2, &clip, 1.0f, 1.0f, true});
    // Had voice 2 resumed where it was paused, at its last sample, the second value would be 0
    // after the wrap.
    EXPECT_NEAR(render(m, 2)[1], 0.01f, 1e-5f);  // from the start again
    m.post({MixCommand::Op::Stop, 2});
    EXPECT_EQ(render(m, 1), std::vector<float>{0.0f});
}

TEST(Mixer, FullCommandRingDropsInsteadOfWaiting) {
    Mixer m(kRate);
    int accepted = 0;
    // Nothing renders during the loop, so no command is taken out and the ring has to fill up.
    for (int i = 0; i < 1000; ++i) accepted += m.post({MixCommand::Op::Stop, 1}) ? 1 : 0;
    // The bounds leave the ring's exact capacity open; they only ask that it is useful and
    // limited.
    EXPECT_GT(accepted, 100);
    EXPECT_LT(accepted, 1000);
    render(m, 1);  // the device side empties the ring
    EXPECT_TRUE(m.post({MixCommand::Op::Stop, 1}));
}

TEST(Mixer, MoreSoundsThanVoicesTakeTheFirstVoice) {
    Mixer m(kRate);
    WavClip clip = ramp(10);
    // The <= starts one sound more than there are voices.
    for (int i = 0; i <= Mixer::kVoices; ++i) {
        m.post({MixCommand::Op::Play, static_cast<std::uint64_t>(i + 1), &clip, 0.01f, 1.0f, true});
    }
    std::vector<float> out = render(m, 2);
    // In the second frame each voice adds sample 0.01 times volume 0.01. The sum matches exactly
    // kVoices sounds; one more would add 0.0001, far beyond the tolerance.
    EXPECT_NEAR(out[1], 0.01f * 0.01f * Mixer::kVoices, 1e-6f);
}

TEST(WavClip, ReadsPcmOfEveryWidth) {
    std::string error;
    // 0xC000 read as a signed 16-bit number is -16384, which gives -0.5.
    auto mono16 = readWav(wavBytes(22050, 1, 16, {0, 16384, 0xC000}), error);
    ASSERT_TRUE(mono16) << error;
    EXPECT_EQ(mono16->sampleRate, 22050);
    EXPECT_EQ(mono16->samples, (std::vector<float>{0.0f, 0.5f, -0.5f}));

    // Eight-bit WAV samples are unsigned with silence at 128, so 255 becomes 127/128 and 0 becomes
    // -1. Four samples in two channels make two frames.
    auto stereo8 = readWav(wavBytes(8000, 2, 8, {128, 255, 0, 128}), error);
    ASSERT_TRUE(stereo8) << error;
    EXPECT_EQ(stereo8->channels, 2);
    EXPECT_EQ(stereo8->frames(), 2u);
    EXPECT_NEAR(stereo8->samples[1], 127.0f / 128.0f, 1e-6f);
    EXPECT_EQ(stereo8->samples[2], -1.0f);

    // 0x400000 is half of the 24-bit range, and 0xC00000 has the sign bit set and comes out as
    // -0.5.
    auto mono24 = readWav(wavBytes(8000, 1, 24, {0x400000, 0xC00000}), error);
    ASSERT_TRUE(mono24) << error;
    EXPECT_EQ(mono24->samples, (std::vector<float>{0.5f, -0.5f}));
}

TEST(WavClip, BadFilesAreNamedNotRead) {
    std::vector<std::uint8_t> good = wavBytes(8000, 1, 16, {1, 2, 3, 4});
    // Works on a copy, so each case differs from the good file in a single byte.
    auto withByte = [&](std::size_t at, std::uint8_t v) {
        auto b = good;
        b[at] = v;
        return b;
    };
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::string error;
    };
    // In this header byte 8 begins the WAVE mark, 12 the format chunk's name, 20 holds the format
    // code and 34 the bits per sample. Cutting at 36 removes the data chunk entirely.
    const Case cases[] = {
        {{}, "not a RIFF WAVE file"},
        {withByte(8, 'X'), "not a RIFF WAVE file"},
        {withByte(20, 2), "not PCM (format 2, 16 bits)"},
        {withByte(34, 12), "not PCM (format 1, 12 bits)"},
        {withByte(12, 'x'), "the data chunk comes before the format chunk"},
        {std::vector<std::uint8_t>(good.begin(), good.begin() + 36), "no data chunk"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(readWav(c.bytes, error));
        EXPECT_EQ(error, c.error);
    }
    // A data chunk cut short keeps the whole frames that are there.
    std::string error;
    // Four 16-bit samples are 8 bytes; without the last 3, 5 remain, which hold two whole frames
    // and one odd byte that is dropped.
    auto cut = readWav(std::vector<std::uint8_t>(good.begin(), good.end() - 3), error);
    ASSERT_TRUE(cut) << error;
    EXPECT_EQ(cut->frames(), 2u);
}

}  // namespace
}  // namespace pw::test
