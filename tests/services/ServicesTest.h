#pragma once

#include <gmock/gmock.h>

#include "core/flow/Consent.h"
#include "core/ui/Dialogs.h"
#include "data/GExcelTableManager.h"
#include "player/User.h"
#include "playtest/Driver.h"
#include "services/GameServiceMgr.h"

/// The services and a loaded player in an empty scene.
class ServicesTest : public testing::Test {
protected:
    /// Stands in for the hub.
    struct Messages : Dialogs {
        void ShowCommonPopup(const std::string& key, CommonPopupType) override { keys.push_back(key); }
        std::vector<std::string> keys;
    };

    ServicesTest() { game.SetFlag(kConsentFlag, "bConfirm"); }

    /// Puts a test's own providers in the place of local ones.
    virtual void Provide(engine::World&) {}

    platform::VirtualDevice& device() { return game.device(); }
    static User& user() { return User::instance(); }

    const std::shared_ptr<Messages> messages = std::make_shared<Messages>();
    playtest::Driver game{{.device = {}, .boot = [this](engine::World& world) { Boot(world); }}};

private:
    void Boot(engine::World& world) {
        WireGame(world);
        world.Provide<Dialogs>(messages);
        Provide(world);
        for (const char* prefab : {"SoundManager", "Services/NotiManager", "Services/AdManager"})
            world.Instantiate(std::string("Prefabs/") + prefab, nullptr);
        GameServiceMgr::instance().Initialize();
        GExcelTableManager::instance();
        user().Init();
    }
};
