#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameSetup.h"
#include "app/PlayLoop.h"
#include "app/ScenarioRunner.h"
#include "app/play/PlainView.h"
#include "app/record/SessionRecorder.h"
#include "engine/core/Runtime.h"
#include "host/SimHost.h"
#include "race/levelloader.h"
#include "tests/app/ProgramRun.h"

// A session of `play` recorded as a scenario script and replayed by `run`: the same trace (every
// game event, the store and the scene dumped at the end), from the program's headless view and
// from a person's session with the simulated network's adverts on a screen, and watched with
// play --replay; and a recording cut short or edited is a bad script line.

namespace pw::test {
namespace {

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

long recordedFrames(const std::string& recording) {
    long frames = 0;
    for (const std::string& l : lines(recording)) {
        if (l.starts_with("{\"frames\":")) frames += std::stol(l.substr(10));
    }
    return frames;
}

// The second level of a data folder, by the autopilot in the headless view: its start resumes
// what the first left in the store.
TEST(RecordReplay, AnAutopilotLevelOfTheHeadlessViewReplaysToTheSameTrace) {
    TempAssets dir;
    const std::string data = " --data " + (dir.root() / "data").string();
    const std::string rec = (dir.root() / "level.jsonl").string();
    ASSERT_EQ(plankway(dir, "play --headless --autopilot --level 30 --levels 1" + data).status, 0);
    ProgramResult played =
        plankway(dir, "play --headless --autopilot --levels 1" + data + " --record " + rec +
                          " --trace " + (dir.root() / "played").string());
    ASSERT_EQ(played.status, 0) << played.err;
    ProgramResult replayed =
        plankway(dir, "run " + rec + " --trace " + (dir.root() / "replayed").string());
    ASSERT_EQ(replayed.status, 0) << replayed.err;

    const std::string recording = slurp(rec);
    // The boot line holds the store as the session found it.
    nlohmann::json boot = nlohmann::json::parse(lines(recording).at(1)).at("boot");
    EXPECT_EQ(boot["store"].value("level", 0), 31);
    EXPECT_GT(boot["store"].value("coins", 0), 0);
    EXPECT_FALSE(boot.contains("level")) << "the stored level is resumed";
    std::vector<std::string> trace = lines(slurp(dir.root() / "played"));
    ASSERT_GE(trace.size(), 2u);
    EXPECT_NE(trace[trace.size() - 2].find("\"store_dump\""), std::string::npos);
    EXPECT_NE(trace.back().find("\"scene_dump\""), std::string::npos);
    EXPECT_NE(trace.back().find("/LevelNum0\""), std::string::npos);
    EXPECT_EQ(lines(slurp(dir.root() / "replayed")), trace);
    // Watched in the terminal view, it ends alike.
    ProgramResult watched = plankway(
        dir, "play --replay " + rec + " --headless --trace " + (dir.root() / "watched").string());
    ASSERT_EQ(watched.status, 0) << watched.err;
    std::vector<std::string> seen = lines(slurp(dir.root() / "watched"));
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(std::vector(seen.end() - 2, seen.end()), std::vector(trace.end() - 2, trace.end()));

    // Written out to a minute, the recording stays under 100 KB.
    long frames = recordedFrames(recording);
    ASSERT_GT(frames, 600);
    EXPECT_LT(static_cast<double>(recording.size()) * 3600.0 / static_cast<double>(frames),
              100.0 * 1024.0)
        << recording.size() << " bytes for " << frames << " frames";
}

// The person's side of the simulated network's screen: a rewarded video is watched to its end
// after a second, and every advert is closed half a second later.
class PersonScreen : public SimAdScreen {
  public:
    explicit PersonScreen(SimHost& host) : host_(host) { host_.setScreen(this); }
    ~PersonScreen() override { host_.setScreen(nullptr); }

    void present(const SimAdvert& advert) override { up_.push_back({advert, 0.0, false}); }
    void withdraw(const SimAdvert& advert) override {
        std::erase_if(up_, [&](const Up& u) { return !(u.advert < advert || advert < u.advert); });
    }
    void advance(double seconds) {
        for (std::size_t i = 0; i < up_.size();) {
            Up& u = up_[i];
            u.seconds += seconds;
            if (u.advert.shape == SimShape::Rewards && !u.watched && u.seconds >= 1.0) {
                u.watched = true;
                host_.answer(u.advert, SimAnswer::Watched);
            }
            if (u.seconds >= 1.5) {
                SimAdvert advert = u.advert;
                up_.erase(up_.begin() + static_cast<std::ptrdiff_t>(i));
                host_.answer(advert, SimAnswer::Closed);
                continue;
            }
            ++i;
        }
    }

  private:
    struct Up {
        SimAdvert advert;
        double seconds;
        bool watched;
    };
    SimHost& host_;
    std::vector<Up> up_;
};

// Level 1 as in a window: the autopilot presses the HUD's buttons and steers, the adverts go up
// on the person's screen, frames last as a display paces them (some exactly the boot line's),
// a capture key is pressed, the window is resized, and the finger is lifted and put back down
// within one frame; the session ends in the race of level 2.
struct WindowSession {
    static constexpr std::uint64_t kSeed = 7;
    // Level 1 and its double-coins advert, then into the race of level 2, where the session
    // ends with the racers on their way.
    static constexpr int kFrames = 1200;

    WindowSession() {
        rt.random().reseed(kSeed);
        rt.trace().setOutput(&trace);
        configureGame(rt, HostOptions{"sim", {}});
        rt.platform().launchOptions[levelloader::kLaunchLevel] = 1;
        rt.platform().screenWidth = 540;
        rt.platform().screenHeight = 960;
        rt.store().preset({{"coins", 300}});
        screen = std::make_unique<PersonScreen>(*dynamic_cast<SimHost*>(rt.host().activity()));
        options.autopilot = true;
        options.seed = kSeed;
        view = std::make_unique<PlainView>(out, ViewSettings{});
        recorder = std::make_unique<SessionRecorder>(
            rt, recording, RecordingStart{kSeed, std::nullopt, "sim", 1, true, 1.0 / 60.0});
        loop = std::make_unique<PlayLoop>(rt, *view, options, recorder.get());
        rt.start(0);
    }

    void play() {
        for (int i = 0; i < kFrames; ++i) {
            double dt = i % 3 == 0 ? 1.0 / 60.0 : 0.0164 + 0.00007 * (i % 9);
            if (i == 40) rt.input().queueKey("G");
            if (i == 90) {
                rt.platform().screenWidth = 600;
                rt.platform().screenHeight = 1000;
            }
            if (i == 400 && rt.input().pointerHeld()) {
                rt.input().queuePointer(false);
                rt.input().queuePointer(true);
            }
            screen->advance(dt);
            ASSERT_TRUE(loop->frame(dt));
        }
        loop->finish();
    }

    Runtime rt;
    std::ostringstream trace, recording, out;
    std::unique_ptr<PersonScreen> screen;
    PlayOptions options;
    std::unique_ptr<PlainView> view;
    std::unique_ptr<SessionRecorder> recorder;
    std::unique_ptr<PlayLoop> loop;
};

TEST(RecordReplay, APersonsSessionWithAdvertsOnScreenReplaysToTheSameTrace) {
    std::string played, recording;
    {
        WindowSession session;
        session.play();
        played = session.trace.str();
        recording = session.recording.str();
    }
    for (const char* step : {"\"advert_screen\":true", "{\"advert\":\"watched\",\"kind\":\"40\"",
                             "{\"advert\":\"closed\",\"kind\":\"40\"", "{\"screen\":[600,1000]}",
                             "{\"key\":\"G\"}", "{\"pointer\":\"up\"}\n{\"pointer\":\"down\"}",
                             "{\"click\":\"HUD/WinPanel/", "\"dt_us\":["}) {
        EXPECT_NE(recording.find(step), std::string::npos) << step;
    }
    EXPECT_NE(played.find("\"ev\":\"capture\""), std::string::npos);
    EXPECT_NE(played.find("\"key\":\"level\",\"value\":2"), std::string::npos) << "level 1 won";

    std::istringstream in(recording);
    std::ostringstream replayed;
    ScenarioRunner runner(readScript(in, "session.jsonl"), replayed);
    runner.run();
    EXPECT_EQ(lines(replayed.str()), lines(played));
}

// Each edit of a level's recording, and the line it makes the first bad one.
TEST(RecordReplay, ARecordingCutShortOrEditedIsABadScriptLine) {
    TempAssets dir;
    const std::string rec = (dir.root() / "level.jsonl").string();
    ASSERT_EQ(plankway(dir, "play --headless --autopilot --level 1 --levels 1 --data " +
                                (dir.root() / "data").string() + " --record " + rec)
                  .status,
              0);
    const std::vector<std::string> recorded = lines(slurp(rec));
    // The first frames step that gives the "Mouse X" axis a value a frame.
    std::size_t steering = 0;
    while (steering < recorded.size() &&
           recorded[steering].find("Mouse X\":[") == std::string::npos)
        ++steering;
    ASSERT_LT(steering, recorded.size());
    std::size_t click = 0;
    while (click < recorded.size() && recorded[click].find("PlayButton") == std::string::npos)
        ++click;
    ASSERT_LT(click, recorded.size());

    struct Edit {
        const char* what;
        std::function<void(std::vector<std::string>&)> apply;
        std::size_t line;  // of the file, from 1
        const char* says;
    };
    auto replace = [](std::string& line, const std::string& from, const std::string& to) {
        std::size_t at = line.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        line.replace(at, from.size(), to);
    };
    const std::size_t boot = 2, cut = steering + 1;
    const Edit edits[] = {
        {"cut short in a line",
         [&](auto& l) {
             l[steering].resize(l[steering].size() / 2);
             l.resize(steering + 1);
         },
         cut, "not valid JSON"},
        {"a frame more than the axis gives values",
         [&](auto& l) { replace(l[steering], "{\"frames\":60", "{\"frames\":61"); }, cut,
         "axis 'Mouse X' must be a number from -10000 to 10000, or an array of 61 such"},
        {"a pointer position that is no number",
         [&](auto& l) { replace(l[steering], "\"pointer_at\":[[", "\"pointer_at\":[[\"x\","); },
         cut, "X of 'pointer_at' must be a number"},
        {"other content",
         [&](auto& l) { replace(l[1], "\"content\":\"fnv64:", "\"content\":\"x"); }, boot,
         "boot member 'content': made with content 'x"},
        {"a level that is not there",
         [&](auto& l) { replace(l[1], "\"level\":1", "\"level\":99"); }, boot,
         "boot member 'level': expected a build index from 1 to 52"},
        {"a button that is not there",
         [&](auto& l) { replace(l[click], "StartMenu/PlayButton", "StartMenu/Nothing"); },
         click + 1, "no active button 'HUD/GamePanel/StartMenu/Nothing'"},
        {"an advert answered without a screen",
         [&](auto& l) { l.insert(l.begin() + 2, R"({"advert":"closed","kind":"30","slot":1})"); },
         3, "no advert screen"},
        {"an advert answered that is not up",
         [&](auto& l) {
             replace(l[1], "\"host\":\"sim\"", "\"host\":\"sim\",\"advert_screen\":true");
             l.insert(l.begin() + 2, R"({"advert":"watched","kind":"40","slot":5})");
         },
         3, "no advert of kind 40 in slot 5 is on the screen"},
    };
    for (const Edit& e : edits) {
        std::vector<std::string> edited = recorded;
        e.apply(edited);
        std::string text;
        for (const std::string& l : edited) text += l + "\n";
        if (std::string(e.what) == "cut short in a line") text.pop_back();
        dir.write("edited.jsonl", text);
        ProgramResult r =
            plankway(dir, "run " + (dir.root() / "edited.jsonl").string() + " --trace /dev/null");
        EXPECT_EQ(r.status, 2) << e.what << ": " << r.err;
        EXPECT_EQ(lines(r.err).size(), 1u) << e.what << ": " << r.err;
        const std::string where = "edited.jsonl:" + std::to_string(e.line) + ": ";
        EXPECT_NE(r.err.find(where), std::string::npos) << e.what << ": " << r.err;
        EXPECT_NE(r.err.find(e.says), std::string::npos) << e.what << ": " << r.err;
    }
}

}  // namespace
}  // namespace pw::test
