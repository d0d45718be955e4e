/*
 * Tries a sign-in at the social service and logs how it went. The first press on login initialises
 * the service, and OnInitComplete then asks for the sign-in, whose answer goes to OnLoginResult.
 * Later presses go straight to OnInitComplete, and mLoggingIn keeps two requests from running at
 * once.
 */
#include "app/samples/SocialLogin_Sample.h"

#include <nlohmann/json.hpp>

#include "services/Provider.h"

namespace {

// Parsing is told not to throw, so text that is not JSON, an empty one included, simply has no
// field.
bool HasField(const std::string& raw, const char* name) {
    return nlohmann::json::parse(raw, nullptr, false).contains(name);
}

}  // namespace

void SocialLogin_Sample::Declare(engine::Handlers<SocialLogin_Sample>& handlers) {
    handlers.Add("OnClick_Login", &SocialLogin_Sample::OnClick_Login);
    handlers.Add("OnClick_Logout", &SocialLogin_Sample::OnClick_Logout);
}

SocialService& SocialLogin_Sample::service() const { return Provider<SocialService>(world()); }

void SocialLogin_Sample::OnClick_Login() {
    if (std::exchange(mInitialized, true)) return OnInitComplete();
    service().Init(WhileAlive([this] { OnInitComplete(); }));
}

void SocialLogin_Sample::OnInitComplete() {
    if (!service().IsInitialized()) return Log("Social sign-in: the service did not start");
    if (service().IsLoggedIn() && !service().CurrentAccessToken().empty())
        return Log("Social sign-in: already signed in");
    // Presses made while a request is open end here, until OnLoginResult clears the flag.
    if (std::exchange(mLoggingIn, true)) return;
    service().LogInWithReadPermissions({"public_profile", "email"},
                                       WhileAlive([this](const auto& result) { OnLoginResult(result); }));
}

void SocialLogin_Sample::OnLoginResult(const std::optional<SocialResult>& result) {
    // Cleared before any of the returns below, since a failed or cancelled sign-in would otherwise
    // block each later try.
    mLoggingIn = false;
    if (!result) return;
    if (!result->error.empty()) return Log("Social sign-in: " + result->error);
    if (result->cancelled) return Log("Social sign-in: cancelled");
    // An answer counts as a sign-in only with both the token and the user's id.
    const bool complete = HasField(result->raw, "access_token") && HasField(result->raw, "user_id");
    Log(complete ? "Social sign-in: signed in" : "Social sign-in: the answer is empty");
}

void SocialLogin_Sample::OnClick_Logout() {
    if (service().IsInitialized() && service().IsLoggedIn()) service().LogOut();
}

void SocialLogin_Sample::QueryOwnRecord() {
    service().Get("me", WhileAlive([this](const std::optional<SocialResult>& result) {
                      if (!result || !HasField(result->raw, "id")) Log("Social sign-in: the own record has no id");
                  }));
}
