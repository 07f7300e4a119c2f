#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ads/model/QVRShowAD.h"

namespace pw {
namespace {

TEST(QVRShowAD, FreshRecordIsAFirstShowRecord) {
    QVRShowAD fresh;
    EXPECT_TRUE(fresh.isFirst);
    EXPECT_FALSE(fresh.isClose);
    EXPECT_EQ(fresh.showAdType, ShowAdType::showBanner);
    EXPECT_FALSE(fresh.key.has_value());
    EXPECT_FALSE(fresh.removeKey.has_value());
    EXPECT_FALSE(fresh.sceneName.has_value());
    EXPECT_EQ(fresh.param, 0);
}

TEST(QVRShowAD, CopyChangesLeaveTheSourceAlone) {
    QVRShowAD source;
    source.showAdType = ShowAdType::showRewardVideo;
    source.key = "v";
    source.isInterval = true;
    source.isCD = true;
    source.param = 7;
    source.removeKey = "sf";
    source.sceneName = "Level1";
    const QVRShowAD before = source;

    const std::pair<const char*, std::function<void(QVRShowAD&)>> changes[] = {
        {"isFirst", [](QVRShowAD& r) { r.isFirst = false; }},
        {"isInterval", [](QVRShowAD& r) { r.isInterval = false; }},
        {"isCD", [](QVRShowAD& r) { r.isCD = false; }},
        {"key", [](QVRShowAD& r) { r.key->append("x"); }},
        {"removeKey", [](QVRShowAD& r) { r.removeKey.reset(); }},
        {"sceneName", [](QVRShowAD& r) { *r.sceneName = "Other"; }},
    };
    for (auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        QVRShowAD copy = source;
        EXPECT_EQ(copy, source);
        change(copy);
        EXPECT_NE(copy, source);
        EXPECT_EQ(source, before);
    }
}

TEST(QVRShowAD, CopySettingsTakesTheSameNamedFieldsOnly) {
    AdData ad;
    ad.adType = InitAdType::initRewardVideo;
    ad.showKey = "show";
    ad.closeKey = "close";
    ad.isFirst = false;
    ad.isInterval = true;
    ad.interval = 2;
    ad.stopInterval = true;
    ad.param = 41;
    ad.isPause = true;
    ad.isCD = true;
    ad.CDTime = 30;
    ad.stopCDTime = true;
    ad.isDealyTime = true;
    ad.delayTime = 3;
    ad.isRefresh = true;
    ad.refreshTime = 60;
    ad.isRemoveKey = true;
    ad.removeKey = "sf";
    ad.isBannerRefreshForScene = true;
    ad.sceneName = "Level2";

    QVRShowAD record;
    record.showAdType = ShowAdType::closeBanner;
    record.key = "mine";
    record.isClose = true;
    record.copySettings(ad);

    QVRShowAD expected;
    expected.showAdType = ShowAdType::closeBanner;
    expected.key = "mine";
    expected.isClose = true;
    expected.isFirst = false;
    expected.isInterval = true;
    expected.interval = 2;
    expected.stopInterval = true;
    expected.param = 41;
    expected.isPause = true;
    expected.isCD = true;
    expected.CDTime = 30;
    expected.stopCDTime = true;
    expected.isDealyTime = true;
    expected.delayTime = 3;
    expected.isRefresh = true;
    expected.refreshTime = 60;
    expected.isRemoveKey = true;
    expected.removeKey = "sf";
    expected.isBannerRefreshForScene = true;
    expected.sceneName = "Level2";
    EXPECT_EQ(record, expected);
}

}  // namespace
}  // namespace pw
