/*
 * Hands the splash scene over to the first level through a delayed call, made by the name onCreate
 * exposes.
 */
#include "shell/Splash.h"

#include "engine/core/Runtime.h"

namespace pw {
namespace {

constexpr double kSplashSeconds = 1.0;
constexpr int kFirstLevel = 1;

}  // namespace

void Splash::onCreate() {
    expose("GoToMenuLoader", &Splash::GoToMenuLoader);
    callLater("GoToMenuLoader", kSplashSeconds);
}

void Splash::GoToMenuLoader() {
    runtime().requestSceneLoad(kFirstLevel);
}

}  // namespace pw
