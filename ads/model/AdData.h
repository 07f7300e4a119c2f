#pragma once
#include <optional>
#include <string>
#include <type_traits>

#include "ads/model/Channel.h"
#include "ads/model/InitAdType.h"
#include "ads/model/LayoutTypes.h"
#include "engine/assets/FieldTable.h"

namespace pw {

class IdentityHashes;

// The authored configuration of one ad unit: how it is initialised on the host, the placement
// keys it answers to and the gates its requests pass. Text fields that can be unset are optional
// (`null` in the asset).
class AdData {
  public:
    virtual ~AdData() = default;

    Channel channel = Channel::NONE;
    InitAdType adType = InitAdType::initNativeBanner;
    std::optional<std::string> showKey;
    std::optional<std::string> closeKey;
    std::string openId;
    int param = 0;
    int limit = -1;
    std::string style;
    std::optional<std::string> adId = std::string();
    std::string testAdId;
    bool isFirst = true;
    bool isInterval = false;
    int interval = 0;
    bool stopInterval = false;
    bool isPause = false;
    bool isCD = false;
    int CDTime = 0;
    bool stopCDTime = false;
    bool isDealyTime = false;
    int delayTime = 0;
    bool isRefresh = false;
    int refreshTime = 0;
    bool isRemoveKey = false;
    std::optional<std::string> removeKey;
    bool isBannerRefreshForScene = false;
    std::optional<std::string> sceneName;
    std::string height;
    std::string width;
    AlignAdType alignAdType = AlignAdType::TOP_LEFT;
    std::string top;
    std::string left;
    std::string bottom;
    std::string right;

    // The step run once the asset's fields are read; a plain asset keeps what was authored.
    virtual void onLoaded(IdentityHashes&) {}

    // Every class of the hierarchy reads the same members.
    template <class T>
    requires std::is_base_of_v<AdData, T>
    static void fields(FieldTable<T>& t) {
        t.field("channel", &AdData::channel)
            .field("adType", &AdData::adType)
            .field("showKey", &AdData::showKey)
            .field("closeKey", &AdData::closeKey)
            .field("openId", &AdData::openId)
            .field("param", &AdData::param)
            .field("limit", &AdData::limit)
            .field("style", &AdData::style)
            .field("adId", &AdData::adId)
            .field("testAdId", &AdData::testAdId)
            .field("isFirst", &AdData::isFirst)
            .field("isInterval", &AdData::isInterval)
            .field("interval", &AdData::interval)
            .field("stopInterval", &AdData::stopInterval)
            .field("isPause", &AdData::isPause)
            .field("isCD", &AdData::isCD)
            .field("CDTime", &AdData::CDTime)
            .field("stopCDTime", &AdData::stopCDTime)
            .field("isDealyTime", &AdData::isDealyTime)
            .field("delayTime", &AdData::delayTime)
            .field("isRefresh", &AdData::isRefresh)
            .field("refreshTime", &AdData::refreshTime)
            .field("isRemoveKey", &AdData::isRemoveKey)
            .field("removeKey", &AdData::removeKey)
            .field("isBannerRefreshForScene", &AdData::isBannerRefreshForScene)
            .field("sceneName", &AdData::sceneName)
            .field("height", &AdData::height)
            .field("width", &AdData::width)
            .field("alignAdType", &AdData::alignAdType)
            .field("top", &AdData::top)
            .field("left", &AdData::left)
            .field("bottom", &AdData::bottom)
            .field("right", &AdData::right);
    }
};

}  // namespace pw
