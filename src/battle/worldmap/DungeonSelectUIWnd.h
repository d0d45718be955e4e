#pragma once

#include <array>

#include "battle/worldmap/Regions.h"
#include "core/MonoSingleton.h"
#include "engine/Color.h"
#include "engine/scene/Registry.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class DifficultyPopup;
class IData;
class NewWorldPopup;

/// The world map, on which the player picks the region of the next run.
class DungeonSelectUIWnd : public Utils::MonoSingleton<DungeonSelectUIWnd> {
public:
    static void Declare(engine::Handlers<DungeonSelectUIWnd>& handlers);
    void Load(const engine::Attributes& attributes) override;
    void AwakeSelf() override;

    void Show(bool bShow);
    bool IsActive() const { return object().activeSelf(); }
    /// Closes the map with its difficulty popup, without bringing the town's menu back.
    void CloseAll();

    /// A region's button; `idata` holds the region's number.
    void DungeonButton(IData& idata);
    void ShowmDifficultyPopup();
    void CloseDifficultyPoup();
    /// Closes the topmost of the notice, the difficulty popup and the map.
    void DungeonBackButton();
    void ButtonPress();

private:
    void CreateUIObj();
    void AnnounceNewRegion();
    void SetDungeonLock();
    void SetPartsActive(bool active);

    engine::Ref<engine::GameObject> mGo;
    engine::Ref<engine::GameObject> bgObject;
    engine::Ref<engine::GameObject> dungeonButton;
    engine::Ref<engine::GameObject> dungeonBackButton;
    engine::Ref<engine::GameObject> backObj;
    engine::Ref<DifficultyPopup> mDifficultyPopup;
    engine::Ref<NewWorldPopup> mNewWorldPopup;
    std::array<engine::Ref<engine::GameObject>, kRegions.size()> mTile;
    std::array<engine::Ref<engine::Sprite>, kRegions.size()> mapButton;
    std::array<engine::Ref<engine::Label>, kRegions.size()> buttonLabel;
    engine::Color unLockColor;
    engine::Color unLockOutlineColor;
    engine::Color LockColor;
    engine::Color LockOutlineColor;
};
