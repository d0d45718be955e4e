/*
 * Forwards game events to the analytics provider and ties its session to the application's pause
 * state. Awake initializes the service before Start gives it a user id, which is drawn at random
 * and kept in the device store. Pausing ends the session, and returning starts a new one before
 * live operations resume.
 */
#include "services/AnalyticsMgr.h"

#include <fmt/core.h>

#include "platform/Device.h"
#include "services/Provider.h"

namespace {

constexpr const char* kDeviceIdKey = "DeviceId";
constexpr int kDeviceIdBytes = 16;

/// Drawn once for each installation, so it says nothing about the player or the machine.
std::string DeviceId(engine::World& world) {
    platform::Store& store = world.device().store;
    if (store.GetString(kDeviceIdKey).empty()) {
        std::string id;
        // Two hex digits for each draw, padded so that 10 becomes "0a"; sixteen draws give 32
        // characters.
        for (int i = 0; i < kDeviceIdBytes; ++i) id += fmt::format("{:02x}", world.cosmeticRandom().Range(0, 256));
        store.SetString(kDeviceIdKey, id);
    }
    return store.GetString(kDeviceIdKey);
}

}  // namespace

Analytics& AnalyticsMgr::service() const { return Provider<Analytics>(world()); }

void AnalyticsMgr::Awake() {
    object().MakePersistent();
    service().Initialize();
}

void AnalyticsMgr::Start() { service().SetUserId(DeviceId(world())); }

void AnalyticsMgr::OnApplicationPause(bool paused) {
    if (paused) return EndSession();
    service().StartSession();
    service().ResumeLiveOperations();
}

void AnalyticsMgr::Retention(const std::string& name, const std::optional<std::string>& parameter) {
    service().Retention(name, parameter);
}

void AnalyticsMgr::FirstTimeExperience(const std::string& name, const std::optional<std::string>& parameter) {
    service().FirstTimeExperience(name, parameter);
}

void AnalyticsMgr::ShowNoticePopup(const std::string& space) {
    // insert reports true only for a space not yet in the set, so repeats stop here.
    if (mPopupHistory.insert(space).second) service().ShowNoticePopup(space);
}

void AnalyticsMgr::EndSession() { service().EndSession(); }
