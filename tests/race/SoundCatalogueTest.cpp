/*
 * Loads a scene holding a sound catalogue and records every audio operation from the trace, then
 * checks which clip, volume and pitch a sound's name leads to. The fixture subscribes first and
 * loads second, and each test plays or pauses by name and compares the recorded list. The manager
 * is reached through its shared instance, which one test follows through the load of a second
 * scene.
 */
#include "engine/media/AudioSource.h"
#include "shell/AudioManager.h"
#include "tests/race/RaceFixture.h"

namespace pw::test {
namespace {

// The "Sounds" scene's catalogue, with every audio operation recorded.
struct SoundCatalogue : RaceFixture {
    SoundCatalogue() {
        // Subscribed before the load, so a sound played at start-up would be recorded too and
        // upset the exact counts below.
        rt.trace().written.subscribe([this](const TraceJson& e) {
            if (e["ev"] == "audio") plays.push_back({e["op"], e["clip"], e["volume"], e["pitch"]});
        });
        load(kSounds);
    }
    AudioManager& audio() { return *AudioManager::instance.get(); }

    struct Op {
        std::string op;
        std::string clip;
        double volume, pitch;
    };
    std::vector<Op> plays;
};

TEST_F(SoundCatalogue, EachPlayVariesVolumeAndPitchWithinTheirWidths) {
    // Each start value lies beyond the expected range on its own side, so the first play replaces
    // all four.
    double low = 1, high = 0, lowPitch = 2, highPitch = 0;
    for (int i = 0; i < 400; ++i) audio().Play("jump");
    ASSERT_EQ(plays.size(), 400u);
    for (const Op& p : plays) {
        low = std::min(low, p.volume), high = std::max(high, p.volume);
        lowPitch = std::min(lowPitch, p.pitch), highPitch = std::max(highPitch, p.pitch);
    }
    // 0.75 × (1 ± 0.05) and 1 × (1 ± 0.05), spread over most of the width.
    EXPECT_GE(low, 0.75 * 0.95 - 1e-6);
    EXPECT_LE(high, 0.75 * 1.05 + 1e-6);
    EXPECT_GE(lowPitch, 0.95 - 1e-6);
    EXPECT_LE(highPitch, 1.05 + 1e-6);
    // The volume runs from 0.7125 to 0.7875, so a draw must fall in the lowest tenth of the width
    // to pass 0.72 and in the highest to pass 0.78. The pitch limits cut off the same tenths.
    EXPECT_LT(low, 0.72);
    EXPECT_GT(high, 0.78);
    EXPECT_LT(lowPitch, 0.96);
    EXPECT_GT(highPitch, 1.04);
}

TEST_F(SoundCatalogue, WithoutVarianceEveryPlayUsesTheBaseValues) {
    for (int i = 0; i < 5; ++i) audio().Play("flat");
    for (const Op& p : plays) {
        EXPECT_EQ(p.clip, "flat");
        // 0.5 and 1.5 are exact in binary, so no rounding tolerance is needed as it is for the
        // varied values.
        EXPECT_DOUBLE_EQ(p.volume, 0.5);
        EXPECT_DOUBLE_EQ(p.pitch, 1.5);
    }
}

TEST_F(SoundCatalogue, TheFirstEntryOfANameServesAndPlayingAgainRestartsIt) {
    audio().Play("bg");
    audio().Play("bg");
    audio().Pause("bg");
    ASSERT_EQ(plays.size(), 3u);
    for (const Op& p : plays) EXPECT_EQ(p.clip, "bg-first");
    EXPECT_EQ(plays[2].op, "pause");
    // One source a sound, made at start-up with the entry's loop flag and the mixer group.
    auto sources = object("Audio").getComponents<AudioSource>();
    ASSERT_EQ(sources.size(), 4u);
    EXPECT_TRUE(sources[0]->loop);
    EXPECT_EQ(sources[0]->mixerGroup.name, "Master");
    EXPECT_FALSE(sources[0]->isPlaying());
}

TEST_F(SoundCatalogue, AnUnknownNameWarnsAndPlaysNothing) {
    audio().Play("fanfare");
    audio().Pause("fanfare");
    EXPECT_TRUE(plays.empty());
    // One warning from Play and one from Pause.
    EXPECT_EQ(count(logs, "Sound: fanfare not found!"), 2);
}

TEST_F(SoundCatalogue, TheFirstCatalogueSurvivesLoadsAndALaterOneRemovesItself) {
    AudioManager* first = &audio();
    load(kTrack);  // a level with a catalogue of its own
    frames();
    EXPECT_EQ(AudioManager::instance.get(), first);
    int catalogues = 0;
    for (SceneObject* root : rt.roots()) catalogues += root->getComponent<AudioManager>() ? 1 : 0;
    EXPECT_EQ(catalogues, 1);
    audio().Play("bg");
    // Only the last operation is looked at, so anything the level played while loading does not
    // matter.
    EXPECT_EQ(plays.back().clip, "bg-first");
}

}  // namespace
}  // namespace pw::test
