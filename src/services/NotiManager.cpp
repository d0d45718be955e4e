/*
 * Schedules reminders for the moment the hearts are full and for the last hatch of each type, and
 * cancels them at the next start. Ids count up from zero, so the stored count alone is enough to
 * find every reminder of the previous run. Start reads that count and clears, RegistNotification
 * adds reminders, and SendPush stores the new count.
 */
#include "services/NotiManager.h"

#include <algorithm>
#include <utility>

#include "engine/scene/World.h"
#include "platform/Device.h"
#include "player/ConstUtil.h"
#include "player/User.h"

namespace {

/// A run sends a handful; a larger stored count is damage, and cancelling that many would hold up the start.
constexpr int kMostRemindersOfARun = 1000;

struct ReminderLook {
    const char* titleKey;
    const char* messageKey;
    const char* smallIcon;
    const char* largeIcon;
};

constexpr ReminderLook kHeartsFull{"UI_PushAlarm_Title_01", "UI_PushAlarm_Message_01", "notify_icon_small_01",
                                   "notify_icon_large_01"};
constexpr ReminderLook kHatchDone{"UI_PushAlarm_Title_02", "UI_PushAlarm_Message_02", "notify_icon_small_02",
                                  "notify_icon_large_02"};

// With 3 of 5 hearts and a heartFillTime of 600 this gives 1200. Full hearts give zero or less,
// which RegistNotification skips.
double SecondsToFullHearts(const UserData& profile) {
    return (static_cast<double>(profile.MaxHeart) - profile.Heart) * User::heartFillTime;
}

// The slowest occupied slot decides: 60 and 300 seconds give 300. Slots with an Id of zero or less
// are passed over, and no match gives 0, so no reminder.
int SecondsToLastHatch(const std::vector<AutoHatch_Data>& slots, AutoHatchType type) {
    int seconds = 0;
    for (const AutoHatch_Data& slot : slots) {
        if (slot.Id > 0 && slot.HatchType == type) seconds = std::max(seconds, slot.lastTime);
    }
    return seconds;
}

}  // namespace

void NotiManager::AwakeSelf() {
    mNotiManager = object().GetComponent<NotificationService>();
    if (!mNotiManager) mNotiManager = &object().AddComponent<NotificationService>();
}

void NotiManager::Start() {
    object().MakePersistent();
    mNotiManager->Initialize();
    // The count has to be loaded before ClearNoti, which cancels only the ids below it.
    notiCount = std::min(world().device().store.GetInt(s_KeyNotiCount), kMostRemindersOfARun);
    ClearNoti();
}

void NotiManager::RegistNotification() {
    // One reading of the clock serves all the reminders, so their times share the same base.
    const platform::DateTime now = world().device().clock.WallNow();
    const auto remind = [&](double seconds, const ReminderLook& look) {
        if (seconds <= 0) return;
        SendNotification(now.AddSeconds(seconds), look.smallIcon, look.largeIcon,
                         ConstUtil::GetLocaleText(look.titleKey), ConstUtil::GetLocaleText(look.messageKey));
    };
    const User& user = User::instance();
    remind(SecondsToFullHearts(user.mUserData), kHeartsFull);
    remind(SecondsToLastHatch(user.mAutoHatchDataList, AutoHatchType::OldHatch), kHatchDone);
    remind(SecondsToLastHatch(user.mAutoHatchDataList, AutoHatchType::NewHatch), kHatchDone);
}

void NotiManager::ClearNoti() {
    mNotiManager->device().DismissAll();
    // A count of 3 cancels ids 0, 1 and 2; the reset then lets numbering begin again at 0.
    for (int id = 0; id < notiCount; ++id) mNotiManager->device().Cancel(id);
    notiCount = 0;
}

void NotiManager::SendNotification(platform::DateTime deliveryTime, const std::string& smallIcon,
                                   const std::string& largeIcon, const std::string& title, const std::string& message) {
    // The increment hands out the id and counts the reminder in one step, which keeps ids dense
    // for ClearNoti.
    mNotiManager->device().Schedule({notiCount++, title, message, deliveryTime, smallIcon, largeIcon});
}

void NotiManager::SendPush() {
    if (!std::exchange(mSendPush, true)) world().device().store.SetInt(s_KeyNotiCount, notiCount);
}
