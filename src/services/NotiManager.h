#pragma once

#include "core/MonoSingleton.h"
#include "services/reminders/NotificationService.h"

/// Reminds a player who has left of full hearts and finished hatches, and withdraws the reminders on their return.
class NotiManager : public Utils::MonoSingleton<NotiManager> {
public:
    static constexpr const char* s_KeyNotiCount = "KeyNotiCount";

    void RegistNotification();
    void ClearNoti();
    void SendNotification(platform::DateTime deliveryTime, const std::string& smallIcon, const std::string& largeIcon,
                          const std::string& title, const std::string& message);
    /// Stores how many reminders are out, for the next start; only the first call of a run does.
    void SendPush();

    void AwakeSelf() override;
    void Start() override;
    /// Quitting destroys it too.
    void OnDestroy() override { SendPush(); }

private:
    engine::Ref<NotificationService> mNotiManager;
    /// Also the id of the next reminder.
    int notiCount = 0;
    bool mSendPush = false;
};
