#pragma once

#include <gmock/gmock.h>

#include "engine/ui/Label.h"
#include "player/ConstUtil.h"
#include "player/User.h"
#include "playtest/Driver.h"
#include "town/hub/PopupUIWnd.h"

/// The real game in its town, for tests that play the collection's screens.
class CollectionScreens : public testing::Test {
protected:
    static constexpr int kSprout = 1101;
    static constexpr int kEgg = 211;

    void SetUp() override;

    static User& user() { return User::instance(); }
    static PopupUIWnd& hub() { return PopupUIWnd::instance(); }
    static auto& monsters() { return user().mMonsterInvenList; }
    static auto& team(int number = 0) { return user().mTeamList.at(number).equipList; }
    /// Makes the collection that many of one kind, which the grids list in order; only the first is in a team.
    static void OwnMonsters(int count, int id = kSprout, int level = 1);

    /// Lets a screen that has just opened come to rest.
    void Settle() { game.Wait(0.6); }
    /// Taps cells of whichever grid is open.
    void TapCells(std::initializer_list<int> numbers);
    void TapYes() { game.Tap("ChoicePopup/PopupBack/Button_Yes"); }
    void TapNo() { game.Tap("ChoicePopup/PopupBack/Button_No"); }
    /// Whether the text of that key is on the screen.
    bool Says(const char* key);
    /// Checks that the message of that key is up, and dismisses it.
    void ExpectMessage(const char* key);
    /// The one visible object whose path ends so.
    engine::GameObject& Find(std::string_view target);
    std::string Text(std::string_view target) { return Find(target).GetComponent<engine::Label>()->text(); }

    playtest::Driver game{{.device = {}}};
};
