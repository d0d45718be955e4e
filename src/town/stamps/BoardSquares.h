#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class AttendPopup;
struct TData_AttendanceBingo;

/// What the cells and the line markers of the stamp board share: a reward, and room for a stamp over it.
class BoardSquare : public engine::Component {
public:
    int rewardId = 0;
    int rewardAmount = 0;

protected:
    void SetReward(const TData_AttendanceBingo& row, AttendPopup& board);
    /// Kind 0 is no stamp.
    void ShowStamp(int kind);
    /// Fades a reward that has been taken.
    void ShowTaken(bool taken);

    engine::Ref<AttendPopup> mBoard;
};

/// One cell of the stamp board.
class AttendBoxItem : public BoardSquare {
public:
    static void Declare(engine::Handlers<AttendBoxItem>& handlers);
    void SetBoxItem(const TData_AttendanceBingo& row, int index, AttendPopup& board);
    /// Places the selected stamp here, if there is one and the cell is empty.
    void Attend();

    int boxIndex = 0;
};

/// The marker of one line of the stamp board.
class BingoBoxItem : public BoardSquare {
public:
    void SetBoxItem(const TData_AttendanceBingo& row, int index, AttendPopup& board);
    /// Closes a line that has just been filled, and adds its reward to the board's list.
    void CheckBingo();
    void RefreshBingo();

    int arrayIndex = 0;
    /// The line's cells, numbered from 1.
    std::vector<int> mBingoList;
};
