/*
 * Puts the tests into the town, gives them a collection, and finds objects so that a missing or
 * doubled target fails at once.
 */
#include "collection/CollectionScreens.h"

#include "playtest/Screen.h"
#include "playtest/Town.h"

void CollectionScreens::SetUp() { playtest::StartInTown(game); }

void CollectionScreens::OwnMonsters(int count, int id, int level) {
    monsters().assign(count, Monster_InvenData::Create(id, level, 1));
    // Teams and walks name monsters by their index, so entries for the former list must go.
    user().mTeamList = {};
    team()[0] = 0;
    user().mWalkInvenList.clear();
}

void CollectionScreens::TapCells(std::initializer_list<int> numbers) {
    for (const int number : numbers) game.Tap("Cell (" + std::to_string(number) + ")");
}

bool CollectionScreens::Says(const char* key) {
    std::string text = ConstUtil::GetLocaleText(key);
    // A locale text may hold line breaks, but is looked up with spaces in their place.
    std::ranges::replace(text, '\n', ' ');
    return game.IsVisible('"' + text + '"');
}

void CollectionScreens::ExpectMessage(const char* key) {
    Settle();
    ASSERT_TRUE(Says(key)) << key;
    game.Back();
}

engine::GameObject& CollectionScreens::Find(std::string_view target) {
    const auto sights = playtest::Screen(game.world()).Find(target);
    if (sights.size() != 1) throw playtest::Failure(std::string(target) + " is not visible exactly once");
    return *sights.front().object;
}
