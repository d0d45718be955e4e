#pragma once

#include <array>

#include "platform/DateTime.h"
#include "player/records/TextRecord.h"

/// The Monday on which a board in use at `now` resets. Weeks begin on Sunday, so from a Sunday that is 8 days off.
platform::DateTime NextBoardReset(platform::DateTime now);

/// The weekly stamp board; its dates follow the steady clock, and it resets only when it loads.
class Attend_Data : public TextRecord<Attend_Data> {
public:
    static constexpr const char* key = "AttendData";
    static constexpr int kStampKinds = 3;

    void ConvertGameData() override;
    std::string GetSaveData() override;

    /// The count of unplaced stamps of kind 1, 2 or 3.
    int& StampCount(int kind) { return kind == 1 ? Stamp1Count : kind == 2 ? Stamp2Count : Stamp3Count; }

    /// The cells: 0 empty, else the kind of stamp.
    std::array<int, 9> attendDataArray{};
    /// The lines, of which six are used: 0 open, 1 complete, 2 to 4 complete with stamps of kind 1 to 3 alone.
    std::array<int, 9> bingoDataArray{};
    int Stamp1Count = 0;
    int Stamp2Count = 0;
    int Stamp3Count = 0;
    int AttendYear = 0;  ///< The date of the last draw; year 0 before the first.
    int AttendMonth = 0;
    int AttendDay = 0;
    int ResetYear = 0;
    int ResetMonth = 0;
    int ResetDay = 0;

    // Not saved. Both dates stand for their midnight.
    static constexpr int AttendHour = 0, AttendMinute = 0, AttendSecond = 0;
    static constexpr int ResetHour = 0, ResetMinute = 0, ResetSecond = 0;
    int LastStamp = 0;  ///< The kind drawn last, which a second draw takes back.
    int LastDay = 0;    ///< Days from the making of a new board to its first reset.

private:
    void ReadLoadedText();
    void ScheduleReset(platform::DateTime now);
    void ClearBoard();
};
