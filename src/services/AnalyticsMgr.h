#pragma once

#include <set>

#include "core/Singleton.h"
#include "services/analytics/Analytics.h"

/// Passes the game's named events to the analytics service, whose session follows the game's time in front.
class AnalyticsMgr : public Singleton<AnalyticsMgr> {
public:
    /// For something that can happen again and again.
    void Retention(const std::string& name, const std::optional<std::string>& parameter = {});
    /// For a moment that comes once in a player's progress.
    void FirstTimeExperience(const std::string& name, const std::optional<std::string>& parameter = {});
    /// At most once for each space in a run.
    void ShowNoticePopup(const std::string& space);
    void EndSession();

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override { mPopupHistory.clear(); }

private:
    Analytics& service() const;

    std::set<std::string> mPopupHistory;
};
