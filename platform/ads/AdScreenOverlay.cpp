/*
 * Keeps the list of adverts on screen, times them, draws them and takes their presses. present
 * adds an entry with a look chosen from the advert's shape and unit, advance ages it, and press or
 * withdraw takes it out. Drawing and pressing share layout and hidden, so what is seen and what
 * can be hit agree. Entries are drawn oldest first and pressed newest first, which gives the
 * topmost advert the first say.
 */
#include "platform/ads/AdScreenOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "host/SimHost.h"
#include "platform/render/Painter.h"

namespace pw {
namespace {

const Color kDim{0.0f, 0.0f, 0.0f, 0.7f};
const Color kVideoBack{0.05f, 0.05f, 0.08f, 1.0f};
const Color kStripBack{0.12f, 0.12f, 0.16f, 0.95f};
const Color kControl{1.0f, 1.0f, 1.0f, 0.92f};
const Color kControlText{0.1f, 0.1f, 0.12f, 1.0f};
const Color kLabel{1.0f, 1.0f, 1.0f, 1.0f};

const char* const kPictures[] = {"TestAd1", "TestAd2", "TestAd3", "TestAd4"};
// A banner strip is about as tall as a phone's banner for its width, and never more than a
// fourteenth of the screen's height (a wide window).
constexpr float kStripOfHeight = 1.0f / 14.0f;
constexpr float kStripOfWidth = 50.0f / 320.0f;

UiRect::ScreenRect box(glm::vec2 min, glm::vec2 size) {
    return {min, min + size};
}

}  // namespace

// The order of the tests matters: a rewarded advert is a video whatever its unit, and a full video
// stays one even if its shape is Closes. The unit tells a box from a strip only after both tests
// have failed.
AdScreenOverlay::Look AdScreenOverlay::lookOf(const SimAdvert& advert) {
    if (advert.shape == SimShape::Rewards || advert.unit == SimUnit::FullVideo) return Look::Video;
    if (advert.shape == SimShape::Closes) return Look::Interstitial;
    return advert.unit == SimUnit::NativePatch ? Look::Box : Look::Strip;
}

void AdScreenOverlay::present(const SimAdvert& advert) {
    // Unit and slot together identify an entry, so an advert presented again replaces its old
    // entry and starts unpaid at zero seconds.
    withdraw(advert);
    shown_.push_back({advert, lookOf(advert)});
}

void AdScreenOverlay::withdraw(const SimAdvert& advert) {
    std::erase_if(shown_, [&](const Shown& s) {
        return s.advert.unit == advert.unit && s.advert.slot == advert.slot;
    });
}

// Time runs for each entry, even a hidden one, but only a video acts on it. The paid flag keeps
// Watched to one answer per showing, although seconds goes on growing past 15.
void AdScreenOverlay::advance(double realSeconds) {
    for (Shown& s : shown_) {
        s.seconds += realSeconds;
        if (s.look == Look::Video && !s.paid && s.seconds >= kVideoSeconds) {
            s.paid = true;
            host_.answer(s.advert, SimAnswer::Watched);
        }
    }
}

bool AdScreenOverlay::covers() const {
    return std::any_of(shown_.begin(), shown_.end(), [](const Shown& s) {
        return s.look == Look::Video || s.look == Look::Interstitial;
    });
}

bool AdScreenOverlay::hidden(const Shown& s) const {
    return (s.look == Look::Strip || s.look == Look::Box) && covers();
}

float AdScreenOverlay::stripHeight(glm::vec2 screen) {
    // On 540 x 960 the height decides: 960 / 14 is about 68.6, below 540 * 50 / 320 = 84.4. On
    // 1080 x 2400 the width does, with 168.75 against 171.4.
    return std::min(screen.y * kStripOfHeight, screen.x * kStripOfWidth);
}

AdScreenOverlay::Layout AdScreenOverlay::layout(const Shown& s, glm::vec2 screen) const {
    // The shorter side counts, so controls keep their size when the screen turns: 1080 x 1920 and
    // 1920 x 1080 both give u = 2 and a button of 88 pixels.
    float u = std::min(screen.x, screen.y) / 540.0f;  // one unit of a 540-wide portrait screen
    glm::vec2 button(44.0f * u);
    Layout l;
    l.hasControl = true;
    switch (s.look) {
        case Look::Video: {
            l.frame = {{0, 0}, screen};
            glm::vec2 size(screen.x * 0.9f, screen.x * 0.9f * 9.0f / 16.0f);
            l.picture = box((screen - size) * 0.5f, size);
            glm::vec2 skip(150.0f * u, 50.0f * u);
            l.control = box({screen.x - skip.x - 16.0f * u, screen.y - skip.y - 16.0f * u}, skip);
            // Until skipping is allowed the control rectangle is filled in but not in use, so
            // callers must check hasControl.
            l.hasControl = s.paid || s.seconds >= kSkipAfter;
            break;
        }
        case Look::Interstitial: {
            l.frame = {{0, 0}, screen};
            // The extra 60 units of height hold the caption below the picture; drawOne leaves the
            // same 60 free, so the two numbers must change together.
            glm::vec2 size(screen.x * 0.86f, screen.x * 0.86f * 9.0f / 16.0f + 60.0f * u);
            l.picture = box((screen - size) * 0.5f, size);
            l.control = box(l.picture.max - button - glm::vec2(8.0f * u), button);
            break;
        }
        case Look::Strip: {
            l.frame = l.picture = box({0, 0}, {screen.x, stripHeight(screen)});
            glm::vec2 small(30.0f * u);
            l.control = box(l.frame.max - small - glm::vec2(6.0f * u), small);
            break;
        }
        case Look::Box: {
            glm::vec2 size(screen.x * 0.7f, screen.x * 0.7f * 9.0f / 16.0f);
            l.frame = l.picture = box((screen - size) * 0.5f, size);
            l.control = box(l.frame.max - button * 0.8f - glm::vec2(6.0f * u), button * 0.8f);
            break;
        }
    }
    return l;
}

void AdScreenOverlay::drawOne(Painter& p, const Shown& s, glm::vec2 screen,
                              float rasterScale) const {
    Layout l = layout(s, screen);
    float u = std::min(screen.x, screen.y) / 540.0f;
    // The cast comes before the remainder, so a negative slot still gives an index from 0 to 3;
    // slot 5 gives 1, the second picture.
    const char* picture = kPictures[static_cast<unsigned>(s.advert.slot) % 4];
    switch (s.look) {
        case Look::Video: {
            p.fill(l.frame, kVideoBack);
            // The "video": the picture, breathing slowly, with a progress bar below it.
            float t = static_cast<float>(std::min(s.seconds / kVideoSeconds, 1.0));
            float breathe = 1.0f + 0.03f * std::sin(static_cast<float>(s.seconds) * 2.0f);
            glm::vec2 c = l.picture.center(),
                      half = (l.picture.max - l.picture.min) * 0.5f * breathe;
            p.sprite({c - half, c + half}, picture, kLabel);
            Rect bar = box({l.picture.min.x, l.picture.min.y - 30.0f * u},
                           {l.picture.max.x - l.picture.min.x, 8.0f * u});
            p.fill(bar, {1, 1, 1, 0.25f});
            p.picture(bar, p.textures().white(), {1, 0.8f, 0.2f, 1}, t);
            bool rewards = s.advert.shape == SimShape::Rewards;
            // Rounded up: 12.3 s into the video 2.7 s are left and 3 is shown.
            auto left = static_cast<int>(std::ceil(std::max(0.0, kVideoSeconds - s.seconds)));
            std::string status =
                s.paid ? (rewards ? "Reward granted" : "Thanks for watching")
                       : (rewards ? "Reward in " : "Video ends in ") + std::to_string(left) + " s";
            p.text(box({0, l.picture.min.y - 100.0f * u}, {screen.x, 50.0f * u}), status, 30.0f * u,
                   1.0f, kLabel, rasterScale);
            p.text(box({16.0f * u, screen.y - 66.0f * u}, {200.0f * u, 50.0f * u}), "Advert",
                   24.0f * u, 1.0f, {1, 1, 1, 0.7f}, rasterScale);
            if (l.hasControl) {
                p.fill(l.control, kControl);
                p.text(l.control, s.paid ? "Close ×" : "Skip »", 26.0f * u, 1.0f, kControlText,
                       rasterScale);
            }
            break;
        }
        case Look::Interstitial:
            p.fill(l.frame, kDim);
            p.fill(l.picture, kStripBack);
            p.sprite({l.picture.min + glm::vec2(10.0f * u, 60.0f * u),
                      l.picture.max - glm::vec2(10.0f * u)},
                     picture, kLabel);
            p.text(box(l.picture.min, {l.picture.max.x - l.picture.min.x, 60.0f * u}), "Advert",
                   26.0f * u, 1.0f, kLabel, rasterScale);
            break;
        case Look::Strip:
        case Look::Box:
            p.fill(l.frame, kStripBack);
            p.sprite(l.picture, picture, kLabel);
            break;
    }
    if (s.look != Look::Video) {
        p.fill(l.control, kControl);
        glm::vec2 size = l.control.max - l.control.min;
        p.text(l.control, "×", size.y * 0.8f, 1.0f, kControlText, rasterScale);
    }
}

void AdScreenOverlay::draw(Painter& painter, glm::vec2 screen, float rasterScale) {
    for (const Shown& s : shown_) {
        if (!hidden(s)) drawOne(painter, s, screen, rasterScale);
    }
}

bool AdScreenOverlay::press(glm::vec2 point, glm::vec2 screen) {
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it) {
        if (hidden(*it)) continue;
        Layout l = layout(*it, screen);
        if (l.hasControl && l.control.contains(point)) {
            // A copy, because withdraw compares against this advert while it erases from shown_,
            // and a reference into the list could change meanwhile.
            SimAdvert advert = it->advert;
            host_.answer(advert, SimAnswer::Closed);
            withdraw(advert);
            return true;
        }
        // A full-screen advert takes presses beside its control too, so they reach neither the
        // adverts below nor the game.
        if (it->look == Look::Video || it->look == Look::Interstitial) return true;
        if (l.frame.contains(point)) return true;
    }
    return false;
}

}  // namespace pw
