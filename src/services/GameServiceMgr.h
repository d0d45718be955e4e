#pragma once

#include <deque>

#include "core/Singleton.h"
#include "services/games/GameServiceIds.h"
#include "services/games/GameServices.h"

/// Signs the player in, reports achievements, and runs cloud saves and loads one at a time.
class GameServiceMgr : public Singleton<GameServiceMgr> {
public:
    using SaveReply = std::function<void(const std::string& category, bool success)>;
    /// After a failure the text means nothing.
    using LoadReply = std::function<void(const std::string& category, bool success, const std::string& text)>;

    enum class eQueueType { Load, Save };

    /// One cloud request.
    struct DataQueue {
        eQueueType mQueueType;
        std::string mCategory;
        std::string mData;
        SaveReply mCallBackSave;
        LoadReply mCallBackLoad;
    };

    void Initialize();
    void Login(GameServices::Reply reply);
    /// Tells `onLogin` how it went.
    void Login();
    void Logout();
    bool IsLogin() const;

    /// A sprite; a blank one while signed out.
    std::string GetProfileImage() const;
    std::string GetUserName() const;
    std::optional<std::string> GetUserID() const;
    std::string GetEmail() const;

    /// Does nothing while signed out.
    void Achievement(const std::string& id, double progress);
    void ShowAchievement();
    void PostingLeaderboard(std::int64_t score, const std::string& board, GameServices::Reply reply);
    void ShowLeaderboard(const std::string& board = {});

    /// A request waits for those before it and for a sign-in. It is answered once and never tried again.
    void SaveToCloud(const std::string& category, const std::string& text, SaveReply reply);
    void LoadFromCloud(const std::string& category, LoadReply reply);
    bool IsProcessing() const { return onProcessing; }

    GameServices::Reply onLogin;

private:
    GameServices& service() const;
    void Enqueue(DataQueue request);
    engine::Routine QueueRoutine();
    engine::Routine RequestRoutine(DataQueue request);
    void OnSlotOpened(const std::optional<OpenSlot>& slot);
    void EndRequest(bool success);

    bool onSaving = false;
    bool onLoading = false;
    bool onProcessing = false;
    bool onSuccess = false;
    std::string mTempData;
    /// The running request is the first.
    std::deque<DataQueue> mDataQueueList;
};
