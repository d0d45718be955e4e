/*
 * Turns the weekly stamp board into text and back, and empties it once its reset date has come. A
 * load first reads the text into the fields, then compares the stored reset date with the steady
 * clock, so the reading has to come first. The check runs in ConvertGameData alone.
 */
#include "player/records/Attend_Data.h"

#include "engine/scene/World.h"
#include "platform/Device.h"
#include "player/records/RecordText.h"

namespace {

// The weekday counts from 0 for Sunday: Sunday gives 1 - 0 + 7 = 8, Monday 7 and Saturday 2. The
// result is never 0, so a board never resets on the day it is scheduled.
int DaysToReset(platform::DateTime now) {
    constexpr int kMonday = 1;
    constexpr int kDaysInWeek = 7;
    return kMonday - now.weekday() + kDaysInWeek;
}

void ReadGroup(std::string_view group, std::initializer_list<int*> targets) {
    const Fields fields(group);
    int position = 0;
    for (int* target : targets) *target = fields.Lenient(position++);
}

/// Reads cells or lines; a state that the board does not know reads as empty.
void ReadStates(std::string_view group, std::array<int, 9>& states, int highest) {
    const Fields fields(group);
    int position = 0;
    for (int& state : states) {
        state = fields.Lenient(position++);
        // The limit is 3 for cells and 4 for lines.
        if (state < 0 || state > highest) state = 0;
    }
}

}  // namespace

platform::DateTime NextBoardReset(platform::DateTime now) { return now.Date().AddDays(DaysToReset(now)); }

std::string Attend_Data::GetSaveData() {
    RecordWriter text;
    // The order of the entries here must match groups 0 to 4 in ReadLoadedText.
    text.Entry(attendDataArray).Entry(bingoDataArray).Entry({Stamp1Count, Stamp2Count, Stamp3Count});
    text.Entry({AttendYear, AttendMonth, AttendDay}).Entry({ResetYear, ResetMonth, ResetDay});
    return strSaveData = text.Take();
}

void Attend_Data::ConvertGameData() {
    const platform::DateTime now = engine::World::current().device().clock.SteadyNow();
    ReadLoadedText();
    if (strLoadData.empty()) LastDay = DaysToReset(now);

    // Year 0 means that no reset was scheduled yet, so the board gets a date but keeps its
    // contents.
    if (ResetYear == 0) {
        ScheduleReset(now);
    } else if (now >= SavedDate(ResetYear, ResetMonth, ResetDay, ResetHour, ResetMinute, ResetSecond)) {
        // Counts from now and not from the date that passed, so several missed weeks cause one
        // reset.
        ScheduleReset(now);
        ClearBoard();
    }
}

void Attend_Data::ReadLoadedText() {
    const Fields groups(strLoadData, kEntrySeparator);
    ReadStates(groups.Text(0), attendDataArray, kStampKinds);
    ReadStates(groups.Text(1), bingoDataArray, kStampKinds + 1);
    ReadGroup(groups.Text(2), {&Stamp1Count, &Stamp2Count, &Stamp3Count});
    ReadGroup(groups.Text(3), {&AttendYear, &AttendMonth, &AttendDay});
    ReadGroup(groups.Text(4), {&ResetYear, &ResetMonth, &ResetDay});
    // Throws for an impossible date.
    if (AttendYear != 0) SavedDate(AttendYear, AttendMonth, AttendDay, AttendHour, AttendMinute, AttendSecond);
}

void Attend_Data::ScheduleReset(platform::DateTime now) {
    const platform::DateTime reset = NextBoardReset(now);
    ResetYear = reset.year();
    ResetMonth = reset.month();
    ResetDay = reset.day();
}

// The date of the last draw is left alone.
void Attend_Data::ClearBoard() {
    attendDataArray = {};
    bingoDataArray = {};
    Stamp1Count = Stamp2Count = Stamp3Count = 0;
}
