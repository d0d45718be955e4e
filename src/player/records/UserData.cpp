/*
 * Writes the player's profile as one row of numbers and reads it back. An empty text starts a new
 * profile, while any other has to hold the required fields and may lack tutorial fields at its
 * end. On both paths the limits are then taken from the tables, since they are not part of the
 * text.
 */
#include "player/records/UserData.h"

#include "data/DesignerConfig.h"
#include "data/GExcelTableManager.h"
#include "player/records/RecordText.h"

// Saving and loading both walk this list, so its order is the layout of the saved text: a field
// moved here would be read from another's place.
std::array<int*, 15> UserData::RequiredFields() {
    return {&Rank,  &Heart, &Gold, &Vorna,  &Exp,    &AchievementPoint,  &lastTime,     &Year,
            &Month, &Day,   &Hour, &Minute, &Second, &MonsterInvenCount, &EggInvenCount};
}

std::string UserData::GetSaveData() {
    RecordWriter text;
    for (const int* field : RequiredFields()) text.Field(*field);
    for (const int progress : TutorialData) text.Field(progress);
    return strSaveData = text.Take();
}

void UserData::ConvertGameData() {
    if (strLoadData.empty()) {
        StartNewGame();
    } else {
        ReadLoadedText();
    }
    MaxMonsterInvenCount = DesignerConfig::Whole("Inventory_Max_Monster");
    MaxEggInvenCount = DesignerConfig::Whole("Inventory_Max_Egg");
}

void UserData::StartNewGame() {
    Rank = 1;
    lastTime = Gold = Vorna = Exp = AchievementPoint = 0;
    // Needs `Rank` to be set, and has to come before `Heart` takes the maximum.
    MaxHeartLoad();
    Heart = MaxHeart;
    MonsterInvenCount = DesignerConfig::Whole("FirstServedInventory_Monster");
    EggInvenCount = DesignerConfig::Whole("FirstServedInventory_Egg");
}

void UserData::ReadLoadedText() {
    const Fields fields(strLoadData);
    if (fields.size() < std::ssize(RequiredFields())) throw DamagedSave("the profile is cut short");

    int position = 0;
    for (int* field : RequiredFields()) *field = fields.Strict(position++);
    // A text that ends early leaves the remaining tutorials as they are.
    for (int& progress : TutorialData) progress = fields.Strict(position++, progress);

    // Checked before `MaxHeartLoad` requires the row, so that a bad rank counts as a damaged save.
    if (!Tables().mPlayerTable.IsValidData(Rank)) throw DamagedSave("there is no rank " + std::to_string(Rank));
    if (HasSaveTime()) StampedTime();  // Throws for an impossible date.
    MaxHeartLoad();
}

void UserData::MaxHeartLoad() {
    const TData_Player& rank = Tables().mPlayerTable.Require(Rank);
    MaxWalkInvenMaxCount = rank.WalkMax;
    MaxHeart = rank.StaminaMax;
}
