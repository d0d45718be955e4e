/*
 * Keeps one device, world and player for many fuzzed inputs. Start loads from the given cloud
 * slot, or without one from what the device holds, checks the indexes in the teams and walkers,
 * then saves, ends the process and loads again. Both loads go through Init, which throws if the
 * game doesn't start or the world notes a miss. Callers wipe the device before each input, so that
 * no save carries over.
 */
#pragma once

#include "Fuzz.h"
#include "core/ui/Dialogs.h"
#include "engine/scene/World.h"
#include "platform/virtual/VirtualDevice.h"
#include "player/PlayerServices.h"
#include "player/User.h"
#include "support/FixtureTables.h"

/// A world with small tables, kept from input to input, in which the player starts again and again.
class FuzzedPlayer {
public:
    FuzzedPlayer() {
        FixtureTables::SmallGame().WriteTo(mAssets.path());
        mWorld.Provide<PlayerServices>(mServices);
        mWorld.Provide<Dialogs>(std::make_shared<Dialogs>());
    }

    platform::Store& store() { return mDevice.store; }

    void WipeDevice() {
        *mDevice.memory = {};
        mDevice.system.log.clear();
        mDevice.EndProcess();
    }

    /// Starts, signed in if there is a cloud slot. Whatever was read, the save that comes of it must be sound.
    void Start(std::optional<std::string> slot) {
        Init(std::move(slot));
        User& user = User::instance();
        const auto isMonster = [&](int index) { return IsIndexOf(user.mMonsterInvenList, index); };
        for (const TeamData& team : user.mTeamList) {
            for (const int member : team.equipList)
                Require(member == kEmptySlot || isMonster(member), "teams are real");
        }
        for (const Walk_InvenData& walker : user.mWalkInvenList) Require(isMonster(walker.invenId), "walkers are real");

        user.Save(false);
        store().Commit();
        mDevice.EndProcess();
        // Signed out this time, so that the load has to rely on the save just committed.
        Init(std::nullopt);
        Require(!store().WasDamaged(), "what the game saved loads again");
    }

private:
    struct Services : PlayerServices {
        bool IsLogin() override { return slot.has_value(); }
        // Reads the slot unchecked, so it may be called only while IsLogin is true. The reply runs
        // before this returns.
        void LoadFromCloud(const std::string& category, LoadReply reply) override { reply(category, true, *slot); }

        std::optional<std::string> slot;
    };

    void Init(std::optional<std::string> slot) {
        mServices->slot = std::move(slot);
        User& user = User::instance();
        // Routines of the last start must not run on into this one, and bLoad must be cleared or
        // the check below would pass on its old value.
        user.StopAllRoutines();
        user.bLoad = false;
        user.Init();
        // Loading has to finish within this one step.
        mWorld.Step();
        Require(user.bLoad, "the game starts");
        for (const std::string& miss : mWorld.TakeMisses()) Require(false, miss.c_str());
    }

    platform::TemporaryFolder mAssets;
    platform::VirtualDevice mDevice{{.assetOverrides = {mAssets.path()}}};
    const std::shared_ptr<Services> mServices = std::make_shared<Services>();
    engine::World mWorld{mDevice.device()};
};
