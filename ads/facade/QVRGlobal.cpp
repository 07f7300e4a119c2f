/*
 * Gives the game static calls that keep no pointer between uses: the target is looked up through
 * the current runtime whenever one is needed. Toasts, more games and queries go to the started
 * manager, while scheduling goes to the tools object, found by type without asking the manager.
 * With no target, commands are dropped silently and queries give a default.
 */
#include "ads/facade/QVRGlobal.h"

#include "ads/manager/QVROrvoAdManager.h"
#include "engine/core/Runtime.h"
#include "sdktools/QVRTools.h"

namespace pw {
namespace {

QVRTools* liveTools() {
    Runtime* rt = Runtime::current();
    return rt ? rt->findObjectOfType<QVRTools>() : nullptr;
}

}  // namespace

// Starts nothing itself: QVRInit's start-up hook creates the manager, and the returned object
// looks it up on each request.
QVRResolve QVRGlobal::StartAds() {
    return QVRResolve();
}

Channel QVRGlobal::GetChannel() {
    QVROrvoAdManager* manager = QVROrvoAdManager::Live();
    return manager ? manager->GetChannel() : Channel::NONE;
}

void QVRGlobal::MoreGame() {
    if (QVROrvoAdManager* manager = QVROrvoAdManager::Live()) manager->ShowMoreGame();
}

bool QVRGlobal::IsRewardAdAvaliable(const std::string& key) {
    QVROrvoAdManager* manager = QVROrvoAdManager::Live();
    return manager && manager->IsRewardAdAvaliable(key);
}

void QVRGlobal::ShowToast(const std::string& msg) {
    if (QVROrvoAdManager* manager = QVROrvoAdManager::Live()) manager->ShowToast(msg);
}

void QVRGlobal::Schedule(const std::string& key, const Callback& action, float intervalTime,
                         float dealyTime) {
    if (QVRTools* tools = liveTools()) tools->Execute(action, intervalTime, key, false, dealyTime);
}

void QVRGlobal::ScheduleOnce(const std::string& key, const Callback& action, float intervalTime,
                             float dealyTime) {
    if (QVRTools* tools = liveTools()) tools->Execute(action, intervalTime, key, true, dealyTime);
}

void QVRGlobal::CancelSchedule(const std::string& key) {
    if (QVRTools* tools = liveTools()) tools->RemoveKey(key);
}

}  // namespace pw
