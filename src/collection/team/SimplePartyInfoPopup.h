#pragma once

#include "collection/info/StatBlock.h"
#include "core/ui/UIPopup.h"

/// The team's figures under a candidate's quick info, each with what the candidate would add or take away.
class SimplePartyInfoPopup : public UIPopup {
public:
    void CreateUIObj() override;
    void ShowPopup() override;
    void StatInit();

private:
    engine::Ref<StatBlock> mStats;
};
