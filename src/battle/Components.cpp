/*
 * Makes the battle's component types known to the engine's registry, one call for each group: the
 * world map, the run and its fighters, input, the HUD, effects, and the result and other popups.
 */
#include "battle/Components.h"

#include "battle/combat/AllyMonster.h"
#include "battle/combat/Monster.h"
#include "battle/effects/ButterFly.h"
#include "battle/effects/DamageEffect.h"
#include "battle/effects/EffectManager.h"
#include "battle/effects/SkillEffectAni.h"
#include "battle/effects/SkillFrameAni.h"
#include "battle/effects/SlideTrail.h"
#include "battle/effects/StarEffect.h"
#include "battle/effects/TouchEffect.h"
#include "battle/hud/HpUIPopup.h"
#include "battle/hud/IngameUIWnd.h"
#include "battle/hud/ItemUIPopup.h"
#include "battle/hud/TeamUIPopup.h"
#include "battle/input/AutoAttackButton.h"
#include "battle/input/AutoPopup.h"
#include "battle/input/InGameAdItem.h"
#include "battle/popups/FailPopup.h"
#include "battle/popups/ItemGetPopup.h"
#include "battle/popups/PausePopup.h"
#include "battle/popups/ResultItem.h"
#include "battle/popups/ResultPopup.h"
#include "battle/popups/ResultUIWnd.h"
#include "battle/run/EggMonster.h"
#include "battle/run/IngameManager.h"
#include "battle/run/MapManager.h"
#include "battle/worldmap/DifficultyPopup.h"
#include "battle/worldmap/DungeonSelectUIWnd.h"
#include "battle/worldmap/NewWorldPopup.h"

// The types are template arguments, so a new component needs its header included above as well as
// a place in one of these lists. TeamBox relies on another header for its declaration, since its
// own is not included directly.
void RegisterBattle(engine::Registry& registry) {
    registry.Add<DungeonSelectUIWnd, DifficultyPopup, NewWorldPopup>();
    registry.Add<IngameManager, MapManager, Monster, AllyMonster, EggMonster>();
    registry.Add<AutoAttackButton, AutoPopup, InGameAdItem>();
    registry.Add<IngameUIWnd, TeamUIPopup, TeamBox, HpUIPopup, ItemUIPopup>();
    registry.Add<EffectManager, DamageEffect, TouchEffect, SlideTrail>();
    registry.Add<SkillEffectAni, SkillFrameAni, StarEffect, ButterFly>();
    registry.Add<ResultUIWnd, ResultPopup, ResultItem, FailPopup, PausePopup, ItemGetPopup>();
}
