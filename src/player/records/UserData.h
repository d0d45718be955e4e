#pragma once

#include <array>

#include "data/GameEnums.h"
#include "player/records/TextRecord.h"
#include "player/records/TimeStamp.h"

/// The player's profile; its time stamp is that of the last save.
class UserData : public TextRecord<UserData>, public TimeStamp {
public:
    static constexpr const char* key = "UserData";

    void ConvertGameData() override;
    std::string GetSaveData() override;

    /// Takes `MaxHeart` and `MaxWalkInvenMaxCount` from the rank's row.
    void MaxHeartLoad();
    /// False until the first save.
    bool HasSaveTime() const { return Year || Month || Day || Hour || Minute || Second; }
    int& Tutorial(TutorialType type) { return TutorialData.at(static_cast<int>(type)); }

    int Rank = 0;
    int Heart = 0;  ///< May stand above `MaxHeart`.
    int Gold = 0;
    int Vorna = 0;
    int Exp = 0;
    int AchievementPoint = 0;
    int lastTime = 0;           ///< Seconds until the next heart.
    int MonsterInvenCount = 0;  ///< Monster slots owned.
    int EggInvenCount = 0;      ///< Egg slots owned.
    /// 0 until that tutorial has run.
    std::array<int, static_cast<int>(TutorialType::Tutorial_End)> TutorialData{};

    // From the tables, never saved.
    int MaxHeart = 0;
    int MaxMonsterInvenCount = 0;
    int MaxEggInvenCount = 0;
    int MaxWalkInvenMaxCount = 0;

private:
    std::array<int*, 15> RequiredFields();
    void StartNewGame();
    void ReadLoadedText();
};
