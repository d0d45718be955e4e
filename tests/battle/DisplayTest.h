#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "core/ui/Dialogs.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "player/User.h"
#include "playtest/Driver.h"
#include "support/FixtureTables.h"

/// A new player before the battle's real screens, without the town round them.
class DisplayTest : public testing::Test {
protected:
    /// Notes the messages that the hub would show.
    struct Messages : Dialogs {
        void ShowCommonPopup(const std::string& key, CommonPopupType) override { keys.push_back(key); }
        std::vector<std::string> keys;
    };

    void Start();
    /// Gives the player a monster and puts it into that slot of the first team.
    Monster_InvenData& Recruit(int slot, int monsterId);
    /// The battle scene, on the road of the first region.
    void LoadBattle();
    void AddAsset(const std::string& resource, std::string_view xml) {
        platform::WriteFile(mAssets.path() / (resource + ".xml"), xml);
    }
    engine::GameObject& Build(const std::string& prefab);

    playtest::Driver& game() { return *mGame; }
    static User& user() { return User::instance(); }
    /// The object whose path ends so, shown or not.
    engine::GameObject& At(const std::string& path);
    template <class T>
    T& At(const std::string& path) {
        return *engine::Ref<T>(At(path).GetComponent<T>());
    }
    std::string Text(const std::string& path) { return At<engine::Label>(path).text(); }
    std::string SpriteName(const std::string& path) { return At<engine::Sprite>(path).spriteName(); }
    bool Shown(const std::string& path) { return At(path).activeInHierarchy(); }

    /// Only the tables that are named here replace the shipped ones.
    FixtureTables tables;
    std::shared_ptr<Messages> messages = std::make_shared<Messages>();

private:
    platform::TemporaryFolder mAssets;
    std::optional<playtest::Driver> mGame;
};
