#pragma once

#include <gmock/gmock.h>

#include "engine/ui/Label.h"
#include "player/ConstUtil.h"
#include "player/User.h"
#include "playtest/Town.h"
#include "town/hub/PopupUIWnd.h"

/// The real game in its town, with every tutorial seen.
class TownTest : public testing::Test {
protected:
    void SetUp() override { playtest::StartInTown(game); }

    static User& user() { return User::instance(); }
    static PopupUIWnd& hub() { return PopupUIWnd::instance(); }
    /// The starter, who is in the team, and then so many more.
    static void AddMonsters(int count) {
        for (int i = 0; i < count; ++i) user().mMonsterInvenList.push_back(Monster_InvenData::Create(2101, 2 + i, 1));
    }

    /// Taps, and lets whatever opens come to rest.
    void Press(std::string_view target) {
        game.Tap(target);
        game.Wait(0.6);
    }
    bool Says(const char* key) {
        std::string text = ConstUtil::GetLocaleText(key);
        std::ranges::replace(text, '\n', ' ');
        return game.IsVisible('"' + text + '"');
    }
    /// The object at a path from the top of the tree.
    engine::GameObject& Object(std::string_view path) {
        return *engine::Ref<engine::GameObject>(game.world().root().Find(path));
    }

    playtest::Driver game{{.device = {}}};
};
