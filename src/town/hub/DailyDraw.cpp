/*
 * Compares year, month and day, so a draw at 23:59 is yesterday's two minutes later.
 */
#include "town/hub/DailyDraw.h"

#include "player/records/Attend_Data.h"

bool HasDrawnToday(const Attend_Data& board, platform::DateTime now) {
    return board.AttendYear == now.year() && board.AttendMonth == now.month() && board.AttendDay == now.day();
}
