#pragma once
#include "ads/model/AdData.h"
#include "ads/model/IdentityHashes.h"

namespace pw {

// An ad unit of one channel: when loaded it takes that channel and, if no slot number was
// authored, a number of its own.
template <Channel C>
class ChannelData : public AdData {
  public:
    void onLoaded(IdentityHashes& hashes) override {
        channel = C;
        if (param == 0) param = hashes.issue();
    }
};

class OPPOData : public ChannelData<Channel::OPPO> {};
class VIVOData : public ChannelData<Channel::VIVO> {};
class XMData : public ChannelData<Channel::XIAOMI> {};
class HWData : public ChannelData<Channel::HUAWEI> {};
class TOPONData : public ChannelData<Channel::TOPON> {};
class P_233Data : public ChannelData<Channel::P_233> {};
class P_4399Data : public ChannelData<Channel::P_4399> {};

}  // namespace pw
