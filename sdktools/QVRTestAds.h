#pragma once
#include <string>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace pw {

// Test adverts shown in place of the host's ones off Android: a banner, an interstitial, a patch
// and a full-screen video, each drawing a picture at random from `ads`, each with a close button.
// The interstitial stands in for a native interstitial or a plain one; closing it reports to the
// ad manager by name, as the host's close event of that kind would. One object named
// "QVRTestAds" lives across scene loads; a later one removes itself.
class QVRTestAds : public Component {
  public:
    static constexpr const char* kObjectName = "QVRTestAds";
    static constexpr const char* kManagerName = "QVROrvoAdMananger";

    ObjectRef nativeBanner;
    // Shows its picture on its child "Panel".
    ObjectRef nativeInterstitial;
    ObjectRef nativePatch;
    ObjectRef fullVideo;
    // Only the first four are drawn from.
    std::vector<Sprite> ads;

    QVRTestAds();

    void ShowNativeBanner();
    void ShowNativeInterstitial(int param);
    // The interstitial in place of a plain (not native) one: its close reports that kind's close.
    void ShowInterstitial(int param);
    void ShowNativePatch();
    void ShowFullVideo();
    void CloseNativeBanner();
    void CloseNativeInterstitial();
    void CloseNativePatch();
    void CloseFullVideo();
    void PlayVideo();

    static void fields(FieldTable<QVRTestAds>& t) {
        t.field("nativeBanner", &QVRTestAds::nativeBanner)
            .field("nativeInterstitial", &QVRTestAds::nativeInterstitial)
            .field("nativePatch", &QVRTestAds::nativePatch)
            .field("fullVideo", &QVRTestAds::fullVideo)
            .field("ads", &QVRTestAds::ads);
    }

  protected:
    void onFirstRun() override;

  private:
    // The test-adverts object that already survives scene loads, other than this one.
    SceneObject* survivor() const;
    // Points the buttons of this object's scene that call it by name at the survivor.
    void handOver(SceneObject& survivor);
    // Deactivates the advert, lets `layout` adjust it, draws a picture into the image of
    // `pictureChild` (the advert itself when empty) and activates it again.
    void show(const ObjectRef& advert, const char* field, const std::string& pictureChild,
              void (QVRTestAds::*layout)(SceneObject&) = nullptr);
    void showInterstitial(int param, const char* closeHandler);
    void bannerLayout(SceneObject& banner);
    void drawPicture(SceneObject& advert, const std::string& pictureChild);
    void close(const ObjectRef& advert);

    int nowNativeInterstitialParam = 0;
    // The manager's handler of the close of the interstitial kind shown last.
    const char* interstitialClose_ = "NativeInterstitialClose";
    bool kept_ = false;
};

}  // namespace pw
