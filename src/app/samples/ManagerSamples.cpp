/*
 * Lets a developer try the offerwall, cloud saving and notifications from buttons. Each screen
 * binds its buttons by name in Declare, prepares its service in Start and calls it from the
 * OnClick handlers. Cloud results arrive later in callbacks and are written to the log, as are
 * complaints about missing input.
 */
#include "app/samples/ManagerSamples.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "services/GameServiceMgr.h"
#include "services/OfferwallMgr.h"

namespace {

// Saving and loading share this name, so that a load asks for what the save button wrote.
constexpr const char* kCategory = "TestData";

// Takes the text only if the whole of it is a finite number: "2.5" gives 2.5 and "-3" gives -3,
// while "5s", " 5", "inf" and an empty text give nothing.
std::optional<double> ParseSeconds(std::string_view text) {
    double seconds = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), seconds);
    return error == std::errc() && end == text.end() && std::isfinite(seconds) ? std::optional(seconds) : std::nullopt;
}

}  // namespace

void Offerwall_Sample::Declare(engine::Handlers<Offerwall_Sample>& handlers) {
    handlers.Add("OnClick_CurrentBalance", &Offerwall_Sample::OnClick_CurrentBalance);
    handlers.Add("OnClick_ShowOfferWall", &Offerwall_Sample::OnClick_ShowOfferWall);
}

void Offerwall_Sample::Start() { OfferwallMgr::instance().Init(); }

void Offerwall_Sample::OnClick_CurrentBalance() {
    Log("현재 재화 요청");
    OfferwallMgr::instance().GetCurrency();
}

void Offerwall_Sample::OnClick_ShowOfferWall() {
    Log("오퍼월 보기");
    OfferwallMgr::instance().ShowOfferwall();
}

void GameService_Sample::Declare(engine::Handlers<GameService_Sample>& handlers) {
    handlers.Add("OnClick_Save", &GameService_Sample::OnClick_Save);
    handlers.Add("OnClick_Load", &GameService_Sample::OnClick_Load);
}

void GameService_Sample::Start() { GameServiceMgr::instance().Initialize(); }

void GameService_Sample::OnClick_Save() {
    GameServiceMgr::instance().SaveToCloud(kCategory, stringInput->value(),
                                           WhileAlive([this](const std::string& category, bool success) {
                                               Log(fmt::format("Save Complete : {0}, {1}", category, success));
                                           }));
}

void GameService_Sample::OnClick_Load() {
    GameServiceMgr::instance().LoadFromCloud(
        kCategory, WhileAlive([this](const std::string& category, bool success, const std::string& text) {
            Log(fmt::format("Load Complete : {0}, {1}, {2}", category, success, text));
        }));
}

void Noti_Sample::Declare(engine::Handlers<Noti_Sample>& handlers) {
    handlers.Add("OnClick_Send", &Noti_Sample::OnClick_Send);
}

void Noti_Sample::Load(const engine::Attributes& attributes) {
    attributes.Read("sendTime", mInpSendTime);
    attributes.Read("message", mInpMessage);
}

// The object is made to outlast its scene. Cancelling everything at the start means that only
// notifications sent from this screen afterwards remain scheduled.
void Noti_Sample::Start() {
    object().MakePersistent();
    mService->Initialize();
    mService->device().CancelAll();
}

// Both fields are checked before anything is scheduled, and the first one that fails is named in
// the log.
void Noti_Sample::OnClick_Send() {
    const auto seconds = ParseSeconds(mInpSendTime->value());
    if (!seconds) return Log("Input Send Time..");
    if (mInpMessage->value().empty()) return Log("Input Message..");
    // The typed number is a delay, but the schedule takes a moment on the wall clock: 90 entered
    // at 12:00:00 gives 12:01:30.
    const platform::DateTime time = world().device().clock.WallNow().AddSeconds(*seconds);
    mService->device().Schedule({0, "Title", mInpMessage->value(), time, "noti_small", "noti_large"});
}
