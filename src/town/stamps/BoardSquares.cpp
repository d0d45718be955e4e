/*
 * Draws the squares of the stamp board and carries out the placing of a stamp. A tap on a cell
 * runs Attend, which writes the stamp into the user's record, queues the cell's reward on the
 * board and asks the board to check its lines. Each BingoBoxItem then works out its state from the
 * same record and queues its reward if it has just closed. SetBoxItem must have run before either,
 * since it supplies the index, the reward and the board.
 */
#include "town/stamps/BoardSquares.h"

#include "data/rows/TownRows.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "player/ConstUtil.h"
#include "player/User.h"
#include "town/stamps/AttendPopup.h"
#include "town/stamps/StampRules.h"

namespace {
constexpr float kTakenAlpha = 0.25F;
constexpr engine::Vec2 kGreatIconPosition{-5, 27};
constexpr int kGreatFactor = 2;
}  // namespace

void BoardSquare::SetReward(const TData_AttendanceBingo& row, AttendPopup& board) {
    mBoard = &board;
    rewardId = row.RewardItemID;
    rewardAmount = row.RewardItemAmount;
    Child<engine::Sprite>("IconImg")->SetSprite(ConstUtil::GetItemSprite(rewardId));
    Child<engine::Label>("IconImg/Amount")->SetText("x" + ConstUtil::GetThousandCommaText(rewardAmount));
}

void BoardSquare::ShowStamp(int kind) {
    const auto stamp = Child<engine::Sprite>("Stamp");
    stamp->SetSprite(StampPrintSprite(kind));
    stamp->SetActive(kind > 0);
}

void BoardSquare::ShowTaken(bool taken) {
    Child("IconImg")->alpha = taken ? kTakenAlpha : 1;
    Child("IconImg/Amount")->SetActive(!taken);
}

void AttendBoxItem::Declare(engine::Handlers<AttendBoxItem>& handlers) {
    handlers.Add("Attend", &AttendBoxItem::Attend);
}

void AttendBoxItem::SetBoxItem(const TData_AttendanceBingo& row, int index, AttendPopup& board) {
    boxIndex = index;
    SetReward(row, board);
    const int kind = User::instance().mAttendData.attendDataArray.at(boxIndex);
    ShowStamp(kind);
    ShowTaken(kind != 0);
}

void AttendBoxItem::Attend() {
    Attend_Data& record = User::instance().mAttendData;
    int& cell = record.attendDataArray.at(boxIndex);
    // A filled cell cannot be overwritten, and nothing happens without a selection, so no stamp is
    // spent in either case.
    if (cell != 0 || mBoard->stampNum == 0) return;

    mBoard->ClearReward();
    // The kind is copied before StampCancelButton resets stampNum to 0, and the count is lowered
    // before RefreshUI so that the new number is drawn. The cell must also be filled before
    // CheckBingo reads the board.
    cell = mBoard->stampNum;
    --record.StampCount(cell);
    ShowStamp(cell);
    ShowTaken(true);
    mBoard->RefreshUI();
    mBoard->StampCancelButton();
    mBoard->AddRewardItem(rewardId, rewardAmount);
    mBoard->CheckBingo();
}

void BingoBoxItem::SetBoxItem(const TData_AttendanceBingo& row, int index, AttendPopup& board) {
    arrayIndex = index;
    SetReward(row, board);
    // The cells are parsed on the first call and kept, so later calls do not read the row's
    // Location again.
    if (mBingoList.empty()) mBingoList = ParseLineCells(row.Location);
    RefreshBingo();
}

void BingoBoxItem::CheckBingo() {
    Attend_Data& record = User::instance().mAttendData;
    int& state = record.bingoDataArray.at(arrayIndex);
    // A closed line is passed over, which is what keeps its reward from being paid again with
    // later stamps.
    if (state != kLineOpen) return;
    state = LineState(record.attendDataArray, mBingoList);
    if (state == kLineOpen) return;
    // A line of one single kind pays double: an amount of 50 becomes 100, while a mixed line pays
    // 50.
    mBoard->AddRewardItem(rewardId, state == kLineBingo ? rewardAmount : rewardAmount * kGreatFactor);
    RefreshBingo();
}

void BingoBoxItem::RefreshBingo() {
    const int state = User::instance().mAttendData.bingoDataArray.at(arrayIndex);
    const bool great = state > kLineBingo;
    // Above kLineBingo the state holds the kind plus 1, so state 3 shows the print of kind 2; a
    // mixed line, state 1, shows none.
    ShowStamp(great ? state - kLineBingo : 0);
    ShowTaken(state != kLineOpen);

    const auto result = Child<engine::Sprite>("BingoIcon");
    result->SetSprite(great ? "icon_stamp_Great" : "icon_stamp_Bingo");
    result->MakePixelPerfect();
    result->object().position = great ? kGreatIconPosition : engine::Vec2{};
    result->SetActive(state != kLineOpen);
}
