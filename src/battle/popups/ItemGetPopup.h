#pragma once

#include <vector>

#include "core/ui/Dialogs.h"
#include "core/ui/UIPopup.h"
#include "engine/scene/Registry.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// Shows what the player has gained, one item or several in turn, before a turning light. It grants nothing.
class ItemGetPopup : public UIPopup {
public:
    static void Declare(engine::Handlers<ItemGetPopup>& handlers);
    void CreateUIObj() override;

    using UIPopup::ShowPopup;
    void ShowPopup(int itemId, int count, bool bIsShowBack, ItemGetPopupType eItemGetPopupType);
    /// The two lists run in parallel; an empty one shows nothing.
    void ShowPopup(const std::vector<int>& itemIds, const std::vector<int>& counts, bool bIsShowBack,
                   ItemGetPopupType eItemGetPopupType);
    /// Hides the popup and goes on to what its type says.
    void ClosePopup() override;
    /// The confirm button and the back key: while a list has items still to come, brings on the next one at once,
    /// so that nothing granted goes unseen; after the last, closes.
    void Confirm();

    void Update() override;

private:
    void Open(bool bIsShowBack, ItemGetPopupType type, const char* sound);
    void ShowItem(int itemId, int count);
    /// Shows the list from item `first` on, one after another.
    engine::Routine ListRoutine(std::size_t first);

    engine::Ref<engine::Label> mTitleLabel;
    engine::Ref<engine::Label> mConfirmLabel;
    engine::Ref<engine::Sprite> mItemImg;
    engine::Ref<engine::GameObject> mItemFrame;  ///< Rounds off the square pictures of eggs and monsters.
    engine::Ref<engine::Label> mItemNameLabel;
    engine::Ref<engine::GameObject> mLightEffect;
    engine::Ref<engine::Sprite> mStarImg;
    engine::Ref<engine::GameObject> mBackImg;
    float zValue = 0;
    std::vector<int> mListIds;  ///< The list of the current show; empty for a single item.
    std::vector<int> mListCounts;
    std::size_t mListShown = 0;  ///< The item of the list on screen.
    engine::RoutineId mListRoutine{};
    ItemGetPopupType ePopupType = ItemGetPopupType::None;
};
