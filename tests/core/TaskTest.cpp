/*
 * Checks how tasks and delayed calls are timed, cancelled and ended. Waiter logs each step with
 * its frame number, TaskFixture supplies a runtime with one Waiter and runs frames of 0.1 s by
 * default, and the tests compare the log with the frames on which each step falls due.
 */
#include <gtest/gtest.h>

#include "tests/core/Recorder.h"

namespace pw::test {
namespace {

// Runs scripted tasks and delayed calls, noting the frame of each step.
class Waiter : public Component {
  public:
    std::vector<std::string> log;

    Waiter() {
        expose("Ring", [this](const CallArg&) { note("ring"); });
    }
    void note(const std::string& what) {
        log.push_back(what + "@" + std::to_string(runtime().time().frameCount()));
    }

    Task game(double seconds) {
        note("start");
        co_await waitGame(seconds);
        note("game");
    }
    Task real(double seconds) {
        co_await waitReal(seconds);
        note("real");
    }
    Task frames(int n) {
        for (int i = 0; i < n; ++i) {
            co_await nextFrame();
            note("tick");
        }
    }
    Task failing() {
        // Waits first, so that the exception comes out while a frame resumes the task and not
        // inside startTask.
        co_await nextFrame();
        throw std::runtime_error("boom");
    }
};

// rt is declared before w because members are built in that order and w is made from rt.
struct TaskFixture {
    Runtime rt;
    Waiter& w = rt.createObject("w").addComponent<Waiter>();
    void frames(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i) rt.runFrame(dt);
    }
};

TEST(Tasks, RunToFirstWaitAtOnceThenResumeInGameTime) {
    TaskFixture f;
    f.w.startTask(f.w.game(0.25));
    EXPECT_EQ(f.w.log, (std::vector<std::string>{"start@0"}));
    // After two frames 0.2 s have passed, short of 0.25; the third makes 0.3. The fourth shows
    // that nothing runs twice.
    f.frames(4);
    EXPECT_EQ(f.w.log, (std::vector<std::string>{"start@0", "game@3"}));
}

TEST(Tasks, ZeroWaitAndNextFrameResumeOnTheNextFrame) {
    TaskFixture f;
    f.frames(1);
    f.w.startTask(f.w.game(0.0));
    f.w.startTask(f.w.frames(2));
    f.frames(2);
    EXPECT_EQ(f.w.log, (std::vector<std::string>{"start@1", "game@2", "tick@2", "tick@3"}));
}

TEST(Tasks, GameWaitsFreezeAtTimeScaleZeroRealWaitsDoNot) {
    TaskFixture f;
    f.rt.time().setTimeScale(0.0);
    f.w.startTask(f.w.game(0.15));
    f.w.startTask(f.w.real(0.15));
    f.w.callLater("Ring", 0.15);
    f.frames(10);
    EXPECT_EQ(f.w.log, (std::vector<std::string>{"start@0", "real@2"}));
    f.rt.time().setTimeScale(1.0);
    // Ten frozen frames count for nothing: the 0.15 s need frames 11 and 12, which make 0.2 s.
    f.frames(2);
    EXPECT_EQ(f.w.log, (std::vector<std::string>{"start@0", "real@2", "ring@12", "game@12"}))
        << "delayed calls run before tasks in a frame";
}

TEST(Tasks, EndWithTheirObjectAndSurviveFailures) {
    TaskFixture f;
    f.w.startTask(f.w.failing());
    f.w.startTask(f.w.frames(100));
    f.frames(2);
    EXPECT_EQ(f.rt.tasks().size(), 1u) << "the failing task ended, the other goes on";
    f.rt.destroy(&f.w.object());
    f.frames(1);
    EXPECT_EQ(f.rt.tasks().size(), 0u);
    // Further frames would show a task resuming into the destroyed component; f.w must not be used
    // here any more.
    f.frames(3);
}

TEST(DelayedCalls, FireOnceInDueOrderAndCanBeCancelled) {
    TaskFixture f;
    auto& other = f.rt.createObject("o").addComponent<Waiter>();
    f.w.callLater("Ring", 0.3);
    other.callLater("Ring", 0.1);
    f.w.callLater("Missing", 0.1);
    EXPECT_TRUE(f.w.isCallPending("Ring"));
    EXPECT_FALSE(f.w.isCallPending("Missing")) << "only exposed methods can be called by name";
    f.frames(5);
    EXPECT_EQ(other.log, (std::vector<std::string>{"ring@1"}));
    EXPECT_EQ(f.w.log, (std::vector<std::string>{"ring@3"}));

    // This call would also ring on frame 6, so a failed cancel would show as a second ring@6. The
    // repeating call rings after 0.1 s and then every 0.2 s: frames 6, 8 and 10.
    f.w.callLater("Ring", 0.1);
    f.w.cancelCallLater("Ring");
    f.w.callRepeating("Ring", 0.1, 0.2);
    f.frames(5);
    EXPECT_EQ(f.w.log, (std::vector<std::string>{"ring@3", "ring@6", "ring@8", "ring@10"}));
}

TEST(DelayedCalls, EndWithTheirComponent) {
    TaskFixture f;
    // Taken before the destroy, as f.w cannot be used after it.
    SlotId id = slotOf(f.w);
    f.w.callLater("Ring", 0.2);
    f.rt.destroy(&f.w);
    f.frames(1);
    EXPECT_FALSE(f.rt.delayedCalls().pending(id, "Ring"));
    EXPECT_TRUE(f.rt.find("w")->components().empty());
}

}  // namespace
}  // namespace pw::test
