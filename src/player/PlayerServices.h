#pragma once

#include <functional>
#include <string>

/// What the player's state asks of the outside services. This default is a player who is signed out, and does nothing.
class PlayerServices {
public:
    using SaveReply = std::function<void(const std::string& categoryName, bool isSuccess)>;
    using LoadReply = std::function<void(const std::string& categoryName, bool isSuccess, const std::string& data)>;

    virtual ~PlayerServices() = default;

    /// Whoever was given to the current world with `Provide<PlayerServices>`, or else this default.
    static PlayerServices& current();

    virtual bool IsLogin() { return false; }
    virtual void SaveToCloud(const std::string& /*categoryName*/, const std::string& /*data*/, SaveReply) {}
    /// A slot that was never written must answer with success and "": failure means that it could not be read.
    virtual void LoadFromCloud(const std::string& categoryName, LoadReply reply) { reply(categoryName, false, ""); }
    /// Reports progress, out of 100, on the achievement for ranking up.
    virtual void ReportRankUpAchievement(double /*progress*/) {}

    virtual void Retention(const std::string& /*activityName*/) {}
    virtual void FirstTimeExperience(const std::string& /*activityName*/) {}

    virtual void InitOfferwall() {}
    /// Schedules the reminders, on the way to the background.
    virtual void RegistNotification() {}
    virtual void ClearNoti() {}
};
