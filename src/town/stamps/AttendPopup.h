#pragma once

#include <array>
#include <vector>

#include "core/ui/UIPopup.h"

class AttendBoxItem;
class BingoBoxItem;
class IData;

/// The weekly stamp board: nine cells and six lines, each with a reward, and the stamps that the player holds.
class AttendPopup : public UIPopup {
public:
    static void Declare(engine::Handlers<AttendPopup>& handlers);
    void CreateUIObj() override;
    void ShowPopup() override;
    /// Redraws the days left and the stamps held.
    void RefreshUI();

    void GetStampButton();
    /// Selects a kind of stamp for placing, if the player holds one.
    void StampSealButton(const IData& kind);
    void StampButtonPress(const IData& kind);
    void StampCancelButton() { Select(0); }
    void ExitButton();

    // The rewards of one placement.
    void ClearReward();
    void AddRewardItem(int id, int amount);
    /// Closes the lines that are full, then grants, saves and shows all that the placement has earned.
    void CheckBingo();
    void ShowRewardItem();

    /// The kind selected for placing; 0 for none.
    int stampNum = 0;

private:
    void Select(int kind);

    std::array<engine::Ref<AttendBoxItem>, 9> mAttendBoxItemList;
    /// Those beside the rows, then those below the columns.
    std::array<engine::Ref<BingoBoxItem>, 6> mBingoBoxItemList;
    std::vector<int> mRewardItemList;
    std::vector<int> mRewardAmountList;
};
