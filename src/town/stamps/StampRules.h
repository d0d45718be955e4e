#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DateTime.h"

class Attend_Data;

// The states of a line; above these, a state is the kind that filled the line, plus 1.
inline constexpr int kLineOpen = 0;
inline constexpr int kLineBingo = 1;

/// The cell numbers of "1,2,3"; a part that is no number counts as 0.
std::vector<int> ParseLineCells(std::string_view location);
/// The state that a line over these cells (numbered from 1) has earned on `board`.
int LineState(std::span<const int> board, std::span<const int> cells);
/// The days for which the board still stands, today included.
int DaysUntilReset(const Attend_Data& board, platform::DateTime now);
/// Adds a stamp of `kind` as the draw of the day of `now`.
void RecordDraw(Attend_Data& board, int kind, platform::DateTime now);

// The looks of a stamp of kind 1, 2 or 3.
std::string StampSprite(int kind);
/// The mark that it leaves on the board.
std::string StampPrintSprite(int kind);
std::string StampNameKey(int kind);
