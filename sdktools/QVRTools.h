#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "ads/model/Channel.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "sdktools/QVREventPool.h"

namespace pw {

// The SDK's overlay canvas and utilities: the keyed scheduler (advanced in real time every
// frame), toasts and the two notice panels. One lives across scene loads; a second copy removes
// itself.
class QVRTools : public Component {
  public:
    static constexpr const char* kObjectName = "QVRTools";

    ObjectRef privacyPolicy;
    ObjectRef AgeAppropriateTips;
    ObjectRef Toast;

    QVRTools();

    // Adds `action` under `key` once `dealyTime` seconds of game time have passed, unless the key
    // is taken by then; it then fires every `intervalTime` seconds of real time (once only when
    // `isOnce`).
    void Execute(std::function<void()> action, float intervalTime, std::string key, bool isOnce,
                 float dealyTime);
    // Forgets the key's entry; a request still waiting out its delay is not affected.
    void RemoveKey(const std::string& key);

    void ShowToast(const std::string& msg, int fontSize);
    void ShowPrivacyPolicy();
    void ShowAgeAppropriateTips();

    // The channel whose notice configurations the panels use; set by whoever starts the SDK.
    Channel GetChannel() const { return channel_; }
    void SetChannel(Channel channel) { channel_ = channel; }

    static void fields(FieldTable<QVRTools>& t) {
        t.field("privacyPolicy", &QVRTools::privacyPolicy)
            .field("AgeAppropriateTips", &QVRTools::AgeAppropriateTips)
            .field("Toast", &QVRTools::Toast);
    }

  protected:
    void onCreate() override;
    void onFrame() override;

  private:
    using Pool = std::map<std::string, QVREventPool, std::less<>>;

    // Where the frame's walk stands, for removals made by the callbacks it runs.
    struct Walk {
        bool calling = false;            // a callback of the walk runs
        Pool::iterator at;               // the entry whose callback runs
        bool atRemoved = false;          // that entry was removed by the callback
        std::optional<std::string> end;  // the first key removed ahead of the walk
    };

    Task AddEvent(std::function<void()> action, float intervalTime, std::string key, bool isOnce,
                  float dealyTime);
    // One entry's turn in the frame's walk: moves `it` on, or returns false to end the walk.
    bool advance(Pool::iterator& it, float delta);
    void showPanel(const ObjectRef& source, ObjectRef& live, const std::string& name);

    ObjectRef privacyPolicyObj;
    ObjectRef AgeAppropriateTipsObj;
    Pool eventPool;
    Walk walk_;
    Channel channel_ = Channel::NONE;
};

}  // namespace pw
