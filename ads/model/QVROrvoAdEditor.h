#pragma once
#include <string>

#include "ads/model/Channel.h"
#include "engine/assets/FieldTable.h"
#include "engine/assets/Resources.h"

namespace pw {

// The SDK's global switches, authored once for the build.
struct QVROrvoAdEditor {
    Channel channel = Channel::NONE;
    bool isTest = false;
    bool isRefresh = false;
    float setBannerIntervalTime = 0.0f;
    bool testAds = false;
    bool isLog = false;

    static void fields(FieldTable<QVROrvoAdEditor>& t) {
        t.field("channel", &QVROrvoAdEditor::channel)
            .field("isTest", &QVROrvoAdEditor::isTest)
            .field("isRefresh", &QVROrvoAdEditor::isRefresh)
            .field("setBannerIntervalTime", &QVROrvoAdEditor::setBannerIntervalTime)
            .field("testAds", &QVROrvoAdEditor::testAds)
            .field("isLog", &QVROrvoAdEditor::isLog);
    }

    // The resource the editor asset is read from.
    static constexpr const char* kResource = "QVROrvoAdEditor";
};

// Reads the editor asset, then the members of `overrides` (a JSON object, errors named after
// `overridesSource`) over it. A missing asset or bad data throws AssetError.
QVROrvoAdEditor loadAdEditor(const Resources& resources, const Json& overrides = Json::object(),
                             const std::string& overridesSource = "editor overrides");

}  // namespace pw
