#pragma once

#include "platform/DateTime.h"
#include "player/records/TextRecord.h"

/// The day of the last start, by the wall clock. Loading it on a later day runs the daily reset.
class GameLogin_Data : public TextRecord<GameLogin_Data> {
public:
    static constexpr const char* key = "GameLogin_Data";

    void ConvertGameData() override;
    std::string GetSaveData() override;

    platform::DateTime LastLoginTime;
};

/// How often the roulette was offered today.
class Roullette_Data : public TextRecord<Roullette_Data> {
public:
    static constexpr const char* key = "";

    void ConvertGameData() override;
    std::string GetSaveData() override;

    int roulletteSpinCount = 0;
};
