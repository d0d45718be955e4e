/*
 * Stands in for a social network on the device itself. Each call answers through its callback
 * before it returns, and the token alone decides whether the user is signed in.
 */
#include "app/samples/SocialService.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/Device.h"

namespace {

constexpr const char* kUserId = "local";

}  // namespace

void LocalSocialService::Init(std::function<void()> onComplete) {
    mInitialized = true;
    onComplete();
}

// Both refusals leave mToken untouched, so an earlier sign-in stays valid.
void LocalSocialService::LogInWithReadPermissions(const std::vector<std::string>& permissions, Reply reply) {
    if (!mInitialized) return reply(SocialResult{.error = "not initialised"});
    if (!mWorld.device().system.HasAccount()) return reply(SocialResult{.error = "no account on this device"});
    // A number turned into text is never empty, even for 0, so IsLoggedIn holds from here until
    // LogOut.
    mToken = std::to_string(mWorld.cosmeticRandom().Range(0, std::numeric_limits<int>::max()));
    const nlohmann::json raw = {{"access_token", mToken}, {"user_id", kUserId}, {"permissions", permissions}};
    reply(SocialResult{.raw = raw.dump()});
}

void LocalSocialService::Get(const std::string& query, Reply reply) {
    if (!IsLoggedIn()) return reply(SocialResult{.error = "signed out"});
    if (query != "me") return reply(SocialResult{.error = "no such record"});
    reply(SocialResult{.raw = nlohmann::json{{"id", kUserId}}.dump()});
}
