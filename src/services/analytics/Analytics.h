/*
 * Sets the interface through which the game reports its user, sessions and events, whatever
 * service takes them.
 */
#pragma once

#include <optional>
#include <string>

/// The service that takes the game's sessions and named events.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void Initialize() = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void StartSession() = 0;
    virtual void EndSession() = 0;
    // An absent `parameter` is not the same as an empty one: `LocalAnalytics` leaves the field out
    // only when it is absent.
    virtual void Retention(const std::string& name, const std::optional<std::string>& parameter) = 0;
    virtual void FirstTimeExperience(const std::string& name, const std::optional<std::string>& parameter) = 0;
    virtual void ShowNoticePopup(const std::string& space) = 0;
    virtual void ResumeLiveOperations() = 0;
};
