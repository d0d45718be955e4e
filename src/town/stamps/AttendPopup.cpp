/*
 * Runs the stamp board: it shows the cells, lines and stamp counts, keeps the kind selected for
 * placing, and collects and pays the rewards of a placement. A stamp button sets stampNum through
 * Select, and the cell tapped next reads it in AttendBoxItem::Attend. That method calls back here
 * to clear the reward lists, add its own reward and run CheckBingo, which lets the lines add
 * theirs before everything is granted, saved and shown. The lasting state is the user's
 * Attend_Data, while the selection and the reward lists live in the popup.
 */
#include "town/stamps/AttendPopup.h"

#include <fmt/format.h>

#include "core/IData.h"
#include "core/SoundManager.h"
#include "data/TableError.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "platform/Device.h"
#include "player/ConstItem.h"
#include "player/ConstUtil.h"
#include "player/User.h"
#include "town/hub/DailyDraw.h"
#include "town/hub/PopupUIWnd.h"
#include "town/stamps/BoardSquares.h"
#include "town/stamps/StampRules.h"

namespace {

constexpr int kSide = 3;
constexpr float kEmptyStampAlpha = 0.45F;

bool HoldsStamp(int kind) {
    // The range is tested first, so that StampCount is not asked about kind 0 or a kind beyond the
    // last.
    return kind >= 1 && kind <= Attend_Data::kStampKinds && User::instance().mAttendData.StampCount(kind) > 0;
}

void SetSquares(const auto& squares, const TableData_AttendanceBingo::List* rows, AttendPopup& board) {
    // The row count must match exactly, because the loop below pairs squares and rows by index;
    // the check comes before any square of the list is touched.
    if (!rows || rows->size() != squares.size()) throw TableError("AttendanceBingo: needs nine cells and six lines");
    for (int i = 0; i < std::ssize(squares); ++i) squares[i]->SetBoxItem(*(*rows)[i], i, board);
}

}  // namespace

void AttendPopup::Declare(engine::Handlers<AttendPopup>& handlers) {
    handlers.Add("GetStampButton", &AttendPopup::GetStampButton);
    handlers.Add("StampSealButton", &AttendPopup::StampSealButton);
    handlers.Add("StampButtonPress", &AttendPopup::StampButtonPress);
    handlers.Add("StampCancelButton", &AttendPopup::StampCancelButton);
    handlers.Add("ExitButton", &AttendPopup::ExitButton);
}

void AttendPopup::CreateUIObj() {
    if (!BeginSetUp()) return;
    for (int i = 0; i < kSide * kSide; ++i) {
        Bind(mAttendBoxItemList[i], fmt::format("PopupBg/BingoTable/CenterBack/Grid/BoxItem ({})", i));
    }
    for (int i = 0; i < kSide; ++i) {
        Bind(mBingoBoxItemList[i], fmt::format("PopupBg/BingoTable/RightBack/BingoItem ({})", i));
        // Row markers take slots 0 to 2 and column markers 3 to 5, so the bottom marker 1 lands in
        // slot 4. The slot also picks the table row and the saved line state, so this order has to
        // agree with both.
        Bind(mBingoBoxItemList[kSide + i], fmt::format("PopupBg/BingoTable/BottomBack/BingoItem ({})", i));
    }
}

void AttendPopup::ShowPopup() {
    auto& lists = NS_ConstItem::ConstItem::instance();
    SetSquares(mAttendBoxItemList, lists.GetAttendanceBoxList(), *this);
    SetSquares(mBingoBoxItemList, lists.GetAttendanceBingoList(), *this);
    RefreshUI();
    // Drops a selection left from an earlier opening, which a tap on a cell would otherwise place.
    Select(0);
    UIPopup::ShowPopup();
}

void AttendPopup::RefreshUI() {
    Attend_Data& record = User::instance().mAttendData;
    platform::Clock& clock = world().device().clock;
    const int days = DaysUntilReset(record, clock.WallNow());
    Child<engine::Label>("PopupBg/Stamp/DayLabel")
        ->SetText(ConstUtil::FormatLocaleText("UI_Popup_Daily_Initialize", {days}));
    // The draw is tested against the steady clock, the same one by which StampPopup records it,
    // while the countdown above uses the wall clock.
    Child("PopupBg/BingoTable/BtnBingo/Ready")->SetActive(!HasDrawnToday(record, clock.SteadyNow()));

    for (int kind = 1; kind <= Attend_Data::kStampKinds; ++kind) {
        const std::string button = fmt::format("PopupBg/Stamp/Button ({})", kind - 1);
        const auto icon = Child<engine::Sprite>(button + "/Icon");
        icon->SetSprite(StampSprite(kind));
        icon->object().alpha = HoldsStamp(kind) ? 1 : kEmptyStampAlpha;
        Child<engine::Label>(button + "/ValueLabel")->SetText(fmt::format("X{}", record.StampCount(kind)));
    }
}

void AttendPopup::GetStampButton() { PopupUIWnd::instance().ShowStampPopup(); }

void AttendPopup::StampSealButton(const IData& kind) {
    // A tap on a kind that is not held leaves the present selection as it was.
    if (HoldsStamp(kind.iData())) Select(kind.iData());
}

void AttendPopup::StampButtonPress(const IData& kind) {
    SoundManager::instance().PlaySFX(HoldsStamp(kind.iData()) ? "Button" : "Button3");
}

void AttendPopup::ExitButton() { PopupUIWnd::instance().CloseUIWnd(); }

void AttendPopup::Select(int kind) {
    stampNum = kind;
    Child<engine::Sprite>("BingoBack/Hint/Icon")->SetSprite(StampSprite(kind));
    Child("BingoBack")->SetActive(kind != 0);
}

void AttendPopup::ClearReward() {
    // The two lists are parallel: entry i of one belongs to entry i of the other, so they are
    // cleared and extended together.
    mRewardItemList.clear();
    mRewardAmountList.clear();
}

void AttendPopup::AddRewardItem(int id, int amount) {
    mRewardItemList.push_back(id);
    mRewardAmountList.push_back(amount);
}

// The placed cell's reward is already listed when this runs, and each line that closes appends its
// own. The lists are not emptied here; the next placement must call ClearReward first, or the old
// rewards would be granted again.
void AttendPopup::CheckBingo() {
    for (BingoBoxItem* line : mBingoBoxItemList) line->CheckBingo();
    for (std::size_t i = 0; i < mRewardItemList.size(); ++i) {
        ConstUtil::GetRewardItem(mRewardItemList[i], mRewardAmountList[i]);
    }
    // One save after the loop covers the stamp, the line states and all the rewards together.
    User::instance().Save(false);
    ShowRewardItem();
}

void AttendPopup::ShowRewardItem() {
    if (mRewardItemList.empty()) return;
    PopupUIWnd::instance().ShowItemGetPopup(mRewardItemList, mRewardAmountList, true, ItemGetPopupType::None);
}
