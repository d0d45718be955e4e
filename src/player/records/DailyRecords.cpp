/*
 * Keeps the day of the last start and the roulette count, and runs the daily reset when a login
 * date from an earlier day is loaded. The reset writes into other records of User, so those must
 * be loaded before the login date, or their own load would overwrite it.
 */
#include "player/records/DailyRecords.h"

#include "engine/scene/World.h"
#include "platform/Device.h"
#include "player/User.h"
#include "player/records/RecordText.h"

namespace {

/// Each field that is out of its range is taken from today.
platform::DateTime ReadLoginDate(std::string_view text, platform::DateTime now) {
    const Fields fields(text);
    const int year = fields.Lenient(0);
    const int month = fields.Lenient(1);
    const int day = fields.Lenient(2);
    return SavedDate(year >= 1000 ? year : now.year(), month >= 1 && month <= 12 ? month : now.month(),
                     day >= 1 && day <= 31 ? day : now.day());
}

}  // namespace

void GameLogin_Data::ConvertGameData() {
    const platform::DateTime now = engine::World::current().device().clock.WallNow();
    LastLoginTime = strLoadData.empty() ? now : ReadLoginDate(strLoadData, now);
    // Compares today's midnight with the last login. A new game, a second start on the same day
    // and a clock set back all stop here.
    if (now.Date() <= LastLoginTime) return;

    LastLoginTime = now;
    User::instance().mRoulletteData.roulletteSpinCount = 0;
    User::instance().mAchieveData.StartNewDay();
}

std::string GameLogin_Data::GetSaveData() {
    return strSaveData =
               RecordWriter().Entry({LastLoginTime.year(), LastLoginTime.month(), LastLoginTime.day()}).Take();
}

// Text that is no number counts as 0.
void Roullette_Data::ConvertGameData() { roulletteSpinCount = ParseInt(strLoadData).value_or(0); }

std::string Roullette_Data::GetSaveData() { return strSaveData = std::to_string(roulletteSpinCount); }
