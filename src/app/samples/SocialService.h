#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/World.h"

/// The answer to a sign-in or a query at the social service.
struct SocialResult {
    std::string error = {};
    bool cancelled = false;
    /// JSON.
    std::string raw = {};
};

/// A social network's sign-in, which the game itself does not use.
class SocialService {
public:
    using Reply = std::function<void(const std::optional<SocialResult>&)>;

    virtual ~SocialService() = default;

    virtual void Init(std::function<void()> onComplete) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    /// Empty when there is none.
    virtual std::string CurrentAccessToken() const = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, Reply reply) = 0;
    virtual void LogOut() = 0;
    virtual void Get(const std::string& query, Reply reply) = 0;
};

/// Signs in the device's own account, with a token that is drawn for each sign-in.
class LocalSocialService final : public SocialService {
public:
    explicit LocalSocialService(engine::World& world) : mWorld(world) {}

    void Init(std::function<void()> onComplete) override;
    bool IsInitialized() const override { return mInitialized; }
    bool IsLoggedIn() const override { return !mToken.empty(); }
    std::string CurrentAccessToken() const override { return mToken; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, Reply reply) override;
    void LogOut() override { mToken.clear(); }
    void Get(const std::string& query, Reply reply) override;

private:
    engine::World& mWorld;
    bool mInitialized = false;
    std::string mToken;
};
