// The shipped placements of every advertising channel on the simulated network, through a
// player's session of 51 levels: the level start asks for "sf", the play button for "cf" and,
// when the player chooses, a won level for the rewarded "v".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/facade/QVRGlobal.h"
#include "ads/model/Channel.h"
#include "app/GameSetup.h"
#include "engine/assets/JsonInput.h"
#include "engine/core/Runtime.h"
#include "race/Levels.h"

namespace pw::test {
namespace {

constexpr double kFrame = 1.0 / 30.0;
constexpr double kMenuSeconds = 3.0;   // level start to the play button
constexpr double kRaceSeconds = 20.0;  // the race
constexpr double kWinSeconds = 4.0;    // the win panel (a rewarded video plays 2 s of it)
constexpr int kLevels = 51;

// What the network did when, in seconds of the session.
struct Session {
    std::vector<double> interstitials;   // shown
    std::vector<double> fullScreenDown;  // any video or interstitial closed
    std::vector<double> levelStarts;
    std::vector<double> plays;
    int rewards = 0;
};

bool isInterstitialCode(const std::string& code) {
    return code == "30" || code == "61" || code == "130";
}
bool isFullScreenCode(const std::string& code) {
    return isInterstitialCode(code) || code == "40" || code == "140" || code == "50";
}

Session play(Channel channel, bool watchVideos) {
    Runtime rt;
    rt.platform().launchOptions["editor"] = {{"channel", channelName(channel)}};
    configureGame(rt, HostOptions{"sim", {}});
    Session s;
    double now = 0.0;
    // The network's answers, as it logs them: "sim host: onAdShow {"type": ...}".
    rt.trace().written.subscribe([&](const TraceJson& e) {
        if (e["ev"] != "log") return;
        const std::string text = e["text"];
        const std::string prefix = "sim host: ";
        if (text.rfind(prefix, 0) != 0) return;
        std::size_t space = text.find(' ', prefix.size());
        if (space == std::string::npos) return;
        const std::string method = text.substr(prefix.size(), space - prefix.size());
        TraceJson record = TraceJson::parse(text.substr(space + 1), nullptr, false);
        if (!record.is_object()) return;
        const std::string code = record.value("type", "");
        if (method == "onAdShow" && isInterstitialCode(code)) s.interstitials.push_back(now);
        if (method == "onAdClose" && isFullScreenCode(code)) s.fullScreenDown.push_back(now);
    });
    auto run = [&](double seconds) {
        for (double t = 0.0; t < seconds; t += kFrame) {
            rt.runFrame(kFrame);
            now += kFrame;
        }
    };
    rt.start(kSdkTestScene);
    run(kMenuSeconds);
    for (int level = 1; level <= kLevels; ++level) {
        s.levelStarts.push_back(now);
        QVRGlobal::StartAds().CallAds("sf", {}, {});
        run(kMenuSeconds);
        s.plays.push_back(now);
        QVRGlobal::StartAds().CallAds("cf", {}, {});
        run(kRaceSeconds);
        if (watchVideos) QVRGlobal::StartAds().CallAds("v", [&] { ++s.rewards; }, {});
        run(kWinSeconds);
    }
    return s;
}

TEST(PlacementCadence, InterstitialsOnlyBetweenLevelsFromTheThirdAndNeverStraightAfterAnother) {
    for (Channel channel : {Channel::OPPO, Channel::VIVO, Channel::XIAOMI, Channel::HUAWEI,
                            Channel::TOPON, Channel::P_233, Channel::P_4399}) {
        for (bool videos : {false, true}) {
            SCOPED_TRACE(std::string(channelName(channel)) + (videos ? ", videos" : ""));
            Session s = play(channel, videos);
            EXPECT_LE(s.interstitials.size(), static_cast<std::size_t>(kLevels / 2));
            if (videos) {
                EXPECT_EQ(s.rewards, kLevels);  // the player's videos are never held back
            } else {
                EXPECT_GE(s.interstitials.size(), 5u) << "the placements show nothing";
            }
            for (double at : s.interstitials) {
                EXPECT_GE(at, s.levelStarts[2]) << "an interstitial on level 1 or 2";
                // Between a level start and its race: within the menu's seconds of a start.
                bool atStart = false;
                for (std::size_t i = 0; i < s.levelStarts.size(); ++i) {
                    atStart |= at >= s.levelStarts[i] && at < s.plays[i];
                }
                EXPECT_TRUE(atStart) << "an interstitial at " << at << " s, during a race";
                for (double down : s.fullScreenDown) {
                    EXPECT_FALSE(down < at && at < down + 30.0)
                        << "an interstitial at " << at << " s, " << at - down
                        << " s after a full-screen advert closed";
                }
            }
        }
    }
}

}  // namespace
}  // namespace pw::test
