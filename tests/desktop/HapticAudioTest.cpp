/*
 * Checks that HapticAudio passes each sound operation on to the output it wraps and has the window
 * vibrate for certain clips when they play. Heard and Buzzer take the places of the output and the
 * window and record what reaches them, and the test compares both records after each operation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/media/AudioSource.h"
#include "platform/HapticAudio.h"
#include "platform/Window.h"

// The race's sounds buzz a device that vibrates: short for a pickup and a plank, longer for a
// fall and a drowning, nothing for the rest; the sound itself goes on as before.

namespace pw::test {
namespace {

struct Heard : AudioOutput {
    void apply(Op op, const AudioSource& source) override {
        ops.push_back(std::to_string(static_cast<int>(op)) + " " + source.clip.name);
    }
    std::vector<std::string> ops;
};

struct Buzzer : Window {
    void pollEvents(std::vector<WindowEvent>&) override {}
    glm::ivec2 drawableSize() const override { return {540, 960}; }
    void setTitle(const std::string&) override {}
    void present() override {}
    bool gles() const override { return true; }
    bool vibrates() const override { return true; }
    void vibrate(int milliseconds) override { buzzes.push_back(milliseconds); }
    std::vector<int> buzzes;
};

TEST(HapticAudio, ThePlaysOfTheRacesSoundsBuzzAndEverySoundStillPlays) {
    Runtime rt;
    AudioSource& source = rt.createObject("Sound").addComponent<AudioSource>();
    auto heard = std::make_unique<Heard>();
    // Taken before the move: afterwards heard is null, and this reference is the way to the
    // recorder.
    Heard& inner = *heard;
    Buzzer window;
    HapticAudio haptic(std::move(heard), window);
    struct Case {
        AudioOutput::Op op;
        const char* clip;
        int buzz;  // 0: none
    };
    // Pause and Stop use clips that buzz on Play, so they show that the operation counts and not
    // the name alone.
    const Case cases[] = {
        {AudioOutput::Op::Play, "collect", 15}, {AudioOutput::Op::Play, "brick", 10},
        {AudioOutput::Op::Play, "jump", 60},    {AudioOutput::Op::Play, "dead", 150},
        {AudioOutput::Op::Play, "bg", 0},       {AudioOutput::Op::Play, "final", 0},
        {AudioOutput::Op::Pause, "collect", 0}, {AudioOutput::Op::Stop, "dead", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        source.clip = AudioClip{c.clip};
        // buzzes is emptied for each case, so it must then hold exactly one entry or none; ops
        // keeps growing, so only its last entry is compared.
        window.buzzes.clear();
        haptic.apply(c.op, source);
        EXPECT_EQ(window.buzzes, c.buzz ? std::vector<int>{c.buzz} : std::vector<int>{});
        EXPECT_EQ(inner.ops.back(), std::to_string(static_cast<int>(c.op)) + " " + c.clip);
    }
}

}  // namespace
}  // namespace pw::test
