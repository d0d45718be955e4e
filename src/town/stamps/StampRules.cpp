/*
 * Holds the rules of the stamp board apart from its display: reading a line's cells, judging a
 * line, counting the days left and recording a draw. ParseLineCells supplies the cell numbers that
 * LineState looks up on the board, and the result is the state stored for the line. Kinds and
 * cells both count from 1, with 0 meaning none, so every lookup subtracts 1 and checks the index.
 */
#include "town/stamps/StampRules.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "player/ConstUtil.h"
#include "player/Limits.h"
#include "player/records/Attend_Data.h"

namespace {

constexpr double kSecondsPerDay = 24 * 60 * 60;
constexpr std::array kStamps{"icon_stamp_01_Normal", "icon_stamp_02_Normal", "icon_stamp_03_Normal"};
constexpr std::array kPrints{ConstUtil::stampSpriteName1, ConstUtil::stampSpriteName2, ConstUtil::stampSpriteName3};
constexpr std::array kNames{ConstUtil::stampNameLocale1, ConstUtil::stampNameLocale2, ConstUtil::stampNameLocale3};

// Kind 0 and kinds past the last give an empty name instead of reading outside the array.
std::string OfKind(const auto& names, int kind) { return IsIndexOf(names, kind - 1) ? names[kind - 1] : ""; }

int WholeNumberOrZero(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    int number = 0;
    const char* end = text.data() + text.size();
    // The number counts only if it reaches the end of the text: "7" gives 7, but "7a" stops early
    // and gives 0. Empty or overflowing text leaves number at its initial 0.
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

}  // namespace

std::vector<int> ParseLineCells(std::string_view location) {
    std::vector<int> cells;
    // The limit is inclusive so that an empty part after a last comma still counts: "1,,3" gives
    // 1, 0, 3 and "1," gives 1, 0.
    for (std::size_t start = 0; !location.empty() && start <= location.size();) {
        const std::size_t comma = std::min(location.find(',', start), location.size());
        cells.push_back(WholeNumberOrZero(location.substr(start, comma - start)));
        start = comma + 1;
    }
    return cells;
}

int LineState(std::span<const int> board, std::span<const int> cells) {
    const auto stampOn = [&](int cell) { return IsIndexOf(board, cell - 1) ? board[cell - 1] : 0; };
    // Empty lists are turned away first, because all_of is true for them and front() needs an
    // element. A cell number off the board reads as unstamped and keeps the line open.
    if (cells.empty() || !std::ranges::all_of(cells, stampOn)) return kLineOpen;
    const int kind = stampOn(cells.front());
    const bool matching = std::ranges::all_of(cells, [&](int cell) { return stampOn(cell) == kind; });
    // Stamps 2, 2, 2 give 1 + 2 = 3, while 1, 2, 2 give plain kLineBingo.
    return matching ? kLineBingo + kind : kLineBingo;
}

int DaysUntilReset(const Attend_Data& board, platform::DateTime now) {
    // An invalid reset date falls back to now, which counts as 1 day. A reset 2.5 days ahead is
    // cut to 2 and gives 3.
    const auto reset = platform::DateTime::From(board.ResetYear, board.ResetMonth, board.ResetDay).value_or(now);
    // The board outlives its date until the game is next started, and that is no reason to count below 1.
    return std::max(static_cast<int>(reset.SecondsSince(now) / kSecondsPerDay), 0) + 1;
}

void RecordDraw(Attend_Data& board, int kind, platform::DateTime now) {
    board.LastStamp = kind;
    ++board.StampCount(kind);
    board.AttendYear = now.year();
    board.AttendMonth = now.month();
    board.AttendDay = now.day();
}

std::string StampSprite(int kind) { return OfKind(kStamps, kind); }
std::string StampPrintSprite(int kind) { return OfKind(kPrints, kind); }
std::string StampNameKey(int kind) { return OfKind(kNames, kind); }
