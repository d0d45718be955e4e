#pragma once

#include "app/samples/Sample.h"
#include "app/samples/SocialService.h"

/// Signs in to the social service and out again.
class SocialLogin_Sample : public Sample {
public:
    static void Declare(engine::Handlers<SocialLogin_Sample>& handlers);

    void OnClick_Login();
    void OnClick_Logout();
    /// Reads the signed-in user's own record.
    void QueryOwnRecord();

private:
    SocialService& service() const;
    void OnInitComplete();
    void OnLoginResult(const std::optional<SocialResult>& result);

    bool mInitialized = false;
    bool mLoggingIn = false;
};
