/*
 * Wraps the game service provider: sign-in, profile, achievements, leaderboards and cloud slots.
 * Cloud requests go through a queue that one routine empties in order. For each request,
 * RequestRoutine sets the shared flags and buffer, waits for a sign-in, opens a slot and sleeps
 * until EndRequest clears the flags. Those flags and mTempData belong to the running request
 * alone, which is why two requests must not overlap.
 */
#include "services/GameServiceMgr.h"

#include "core/GLog.h"
#include "engine/scene/World.h"
#include "platform/Device.h"
#include "services/Provider.h"

namespace {

constexpr float kSecondsBetweenSignIns = 5;
constexpr const char* kBlankPicture = "Sprite/UI/Services/blank_picture";

// The number is the time of day in seconds, so a save at 01:30:00 carries 5400.
SlotMetadata MetadataAt(platform::DateTime now) { return {now.SecondsSince(now.Date()), "Saved at " + now.ToString()}; }

}  // namespace

GameServices& GameServiceMgr::service() const { return Provider<GameServices>(world()); }

void GameServiceMgr::Initialize() {
    service().Initialize({.savedGames = true, .debugLog = false});
    service().Activate();
}

void GameServiceMgr::Login(GameServices::Reply reply) {
    // The reply may be empty, so it is tested before the call.
    service().Authenticate(WhileAlive([reply](bool success) {
        if (reply) reply(success);
    }));
}

void GameServiceMgr::Login() {
    Login([this](bool success) {
        // onLogin is looked up when the answer arrives, so a handler set after the call still
        // hears it.
        if (onLogin) onLogin(success);
    });
}

void GameServiceMgr::Logout() {
    if (IsLogin()) service().SignOut();
}

bool GameServiceMgr::IsLogin() const { return service().IsAuthenticated(); }
std::string GameServiceMgr::GetProfileImage() const { return IsLogin() ? service().Player().picture : kBlankPicture; }
std::string GameServiceMgr::GetUserName() const { return IsLogin() ? service().Player().name : ""; }
std::string GameServiceMgr::GetEmail() const { return service().Player().email; }

std::optional<std::string> GameServiceMgr::GetUserID() const {
    return IsLogin() ? std::optional(service().Player().id) : std::nullopt;
}

void GameServiceMgr::Achievement(const std::string& id, double progress) {
    if (!IsLogin()) return;
    service().ReportProgress(id, progress,
                             [id](bool success) { GLog::TestLogFormat("Achievement {}: {}", id, success); });
}

void GameServiceMgr::ShowAchievement() { service().ShowAchievements(); }

void GameServiceMgr::PostingLeaderboard(std::int64_t score, const std::string& board, GameServices::Reply reply) {
    // The service gets a callable even when the caller passed no reply.
    if (IsLogin())
        service().ReportScore(
            score, board, reply ? reply : [](bool) {});
}

void GameServiceMgr::ShowLeaderboard(const std::string& board) { service().ShowLeaderboard(board); }

void GameServiceMgr::SaveToCloud(const std::string& category, const std::string& text, SaveReply reply) {
    Enqueue({eQueueType::Save, category, text, std::move(reply), {}});
}

void GameServiceMgr::LoadFromCloud(const std::string& category, LoadReply reply) {
    Enqueue({eQueueType::Load, category, {}, {}, std::move(reply)});
}

void GameServiceMgr::Enqueue(DataQueue request) {
    mDataQueueList.push_back(std::move(request));
    // While the routine runs, a new request only joins the list and the loop reaches it later.
    // This also covers requests made from inside a reply.
    if (!onProcessing) StartRoutine(QueueRoutine());
}

engine::Routine GameServiceMgr::QueueRoutine() {
    onProcessing = true;
    while (!mDataQueueList.empty()) {
        // The request is passed by value and leaves the list only after it has been answered, so
        // the front stays the running one.
        co_await RequestRoutine(mDataQueueList.front());
        mDataQueueList.pop_front();
    }
    onProcessing = false;
}

engine::Routine GameServiceMgr::RequestRoutine(DataQueue request) {
    // Set before the slot is opened, because OnSlotOpened reads onSaving to choose between writing
    // and reading.
    onSaving = request.mQueueType == eQueueType::Save;
    onLoading = !onSaving;
    onSuccess = false;
    if (onSaving) mTempData = request.mData;

    // Tries again every 5 seconds without a limit, holding up the requests behind it; onLogin
    // hears the result of each attempt. The player id below needs the sign-in.
    while (!IsLogin()) {
        Login();
        co_await engine::Seconds(kSecondsBetweenSignIns);
    }
    // Slots are separate for each player and category: id "p1" with category "stage" opens
    // "p1_stage".
    service().Open(fmt::format("{0}_{1}", service().Player().id, request.mCategory),
                   WhileAlive([this](const std::optional<OpenSlot>& slot) { OnSlotOpened(slot); }));
    // Every path out of OnSlotOpened has to reach EndRequest, or this wait and the whole queue
    // would stand still.
    co_await engine::Until([this] { return !onSaving && !onLoading; });

    // A callback that throws must not stall the requests behind it.
    world().Attempt([&] {
        if (request.mCallBackSave) request.mCallBackSave(request.mCategory, onSuccess);
        if (request.mCallBackLoad) request.mCallBackLoad(request.mCategory, onSuccess, mTempData);
    });
}

void GameServiceMgr::OnSlotOpened(const std::optional<OpenSlot>& slot) {
    if (!slot) {
        EndRequest(false);
    } else if (onSaving) {
        service().Commit(*slot, MetadataAt(world().device().clock.WallNow()), mTempData,
                         WhileAlive([this](bool success) { EndRequest(success); }));
    } else {
        service().Read(*slot, WhileAlive([this](const std::optional<std::string>& bytes) {
            if (bytes) mTempData = *bytes;
            EndRequest(bytes.has_value());
        }));
    }
}

void GameServiceMgr::EndRequest(bool success) {
    onSuccess = success;
    onSaving = onLoading = false;
}
