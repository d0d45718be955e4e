#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <optional>

#include "core/ui/Dialogs.h"
#include "data/TableError.h"
#include "engine/scene/World.h"
#include "platform/virtual/VirtualDevice.h"
#include "player/PlayerServices.h"
#include "player/User.h"
#include "support/FixtureTables.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Notes what the player's state asks of the outside, and answers a cloud read when told to.
struct RecordedServices : PlayerServices {
    bool IsLogin() override { return signedIn; }
    void SaveToCloud(const std::string&, const std::string& data, SaveReply) override { uploads.push_back(data); }
    void LoadFromCloud(const std::string&, LoadReply reply) override { pendingRead = reply; }
    void ReportRankUpAchievement(double) override { events.push_back("rank-up achievement"); }
    void Retention(const std::string& name) override { events.push_back(name); }
    void FirstTimeExperience(const std::string& name) override { events.push_back("first " + name); }
    void RegistNotification() override { events.push_back("remind"); }
    void ClearNoti() override { events.push_back("clear reminders"); }

    void Reply(bool success, const std::string& blob) { pendingRead("GameData", success, blob); }

    bool signedIn = false;
    LoadReply pendingRead;
    std::vector<std::string> uploads;
    std::vector<std::string> events;
};

/// Notes the popups instead of showing them.
struct RecordedDialogs : Dialogs {
    void ShowMessage(const std::string& key) override { shown.push_back(key); }
    void CloseItemGetPopup() override { shown.push_back("close item-get"); }
    void ShowRankUpPopup() override { shown.push_back("rank-up"); }

    std::vector<std::string> shown;
};

/// A player on a virtual device with small tables, which a test may change before it starts the game.
class PlayerTest : public testing::Test {
protected:
    void TearDown() override;

    User& Start();
    /// Lets the frame end, and then the process, without any warning.
    void Kill();
    User& Restart();
    /// Kills the game and empties the store.
    void WipeDevice();
    /// Runs frames for that long, and at least one.
    void Wait(double seconds);
    /// Spends that long in the background.
    void Away(double seconds);

    User& user() { return User::instance(); }
    platform::Store& store() { return device.store; }
    /// The unscrambled text under a key.
    std::string Record(const std::string& key);
    /// Stores a record's text while the game is not running.
    void SetRecord(const std::string& key, const std::string& text);
    std::vector<std::string> TakeMisses();

    FixtureTables tables = FixtureTables::SmallGame();
    platform::TemporaryFolder assets;
    platform::VirtualDevice device{{.assetOverrides = {assets.path()}}};
    RecordedServices services;
    RecordedDialogs dialogs;
    std::optional<engine::World> world;
};
