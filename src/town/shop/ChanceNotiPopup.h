#pragma once

#include <string>
#include <vector>

#include "core/ui/UIPopup.h"

struct TData_ChanceNoti;

/// One line of the odds: a box, something in it, and its chance.
class ChanceNotiItem : public engine::Component {
public:
    void SetItem(const TData_ChanceNoti& row);
    /// Shows the two names in the current language.
    void Refresh();

private:
    std::string mBoxKey;
    std::string mItemKey;
};

/// Lists the odds of everything that the boxes hold.
class ChanceNotiPopup : public UIPopup {
public:
    void ShowPopup() override;
    void Refresh();

private:
    void BuildRows();

    std::vector<engine::Ref<ChanceNotiItem>> mRows;
};
