/*
 * Plays the look and sound of a run as its states begin, update and end. Idling shows the explore
 * button, and exploring starts the walk. The transition announces what the step found, pays gold
 * if it found nothing else, then fades to black and changes the scenery. It runs before an
 * encounter and again after it, and tells the two apart by the previous state in GameManager,
 * which must be set before the transition begins.
 */
#include "battle/run/IngameStates.h"

#include "battle/hud/IngameUIWnd.h"
#include "battle/run/GameManager.h"
#include "battle/run/Ingame_FSM.h"
#include "battle/run/MapManager.h"
#include "core/SoundManager.h"
#include "engine/scene/World.h"
#include "player/User.h"

namespace {

// Gold falls due after 1 second and the fade after 1.3; the scenery changes 0.5 later, at about
// 1.8. That has to stay below the 3 seconds after which IngameManager leaves the transition.
constexpr float kGoldTime = 1;
constexpr float kFadeTime = 1.3f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kMusicFadeOut = 2;
constexpr float kMusicFadeIn = 0.2f;

void PlayMusic(BgmType music) {
    SoundManager::instance().SetBGM(music);
    SoundManager::instance().PlayBGM(kMusicFadeIn, true);
}

void AnnounceStep() {
    IngameUIWnd& hud = IngameUIWnd::instance();
    switch (MapManager::instance().GetExploreType()) {
        case ExploreType::None:
            return hud.ShowCoinEffect();
        case ExploreType::Egg:
            return hud.ShowApearEggText(true);
        case ExploreType::Monster:
            hud.ShowApearMonsterText(true);
            // Only a monster step stops the music, because SetUpBattle starts another.
            return SoundManager::instance().StopBGM(kMusicFadeOut);
        case ExploreType::GiftBox:
            return hud.ShowApearItemText(true);
    }
}

void SetUpBattle() {
    MapManager::instance().ShowZone();
    MapManager::instance().SpawnMonster();
    IngameUIWnd::instance().ShowUseItemUI(true);
    User::instance().currentSkillCoolTime = User::instance().skillCollTime;
    PlayMusic(BgmType::Battle);
}

void SetUpEncounter() {
    MapManager& map = MapManager::instance();
    switch (map.GetExploreType()) {
        case ExploreType::None:
            return map.ShowRoad();
        case ExploreType::Egg:
            return map.SpawnEgg();
        case ExploreType::Monster:
            return SetUpBattle();
        case ExploreType::GiftBox:
            return map.SpawnItem();
    }
}

void ChangeScenery() {
    IngameUIWnd& hud = IngameUIWnd::instance();
    MapManager::instance().PlayIdleAni();
    hud.ShowApearMonsterText(false);
    hud.ShowApearEggText(false);
    hud.ShowApearItemText(false);

    const eBattleState from = GameManager::instance().GetPreviousState();
    if (from == eBattleState::Explore) return SetUpEncounter();
    MapManager::instance().ShowRoad();
    hud.ShowUseItemUI(false);
    const std::optional<BgmType> music = RegionMusic(User::instance().GetDungeon());
    // Only a battle changed the music, so only a battle needs the region's music back; a dungeon
    // without its own keeps what is playing.
    if (from == eBattleState::Battle && music) PlayMusic(*music);
}

}  // namespace

void Ingame_Idle::BeginState(const std::string&) { IngameUIWnd::instance().ShowExploreButton(true); }

void Ingame_Idle::EndState(const std::string&) { IngameUIWnd::instance().ShowExploreButton(false); }

void Ingame_Explore::BeginState(const std::string&) { MapManager::instance().PlayWalkAni(); }

void Ingame_Transition::BeginState(const std::string&) {
    if (GameManager::instance().GetPreviousState() == eBattleState::Explore) AnnounceStep();
    // Cleared on every entry, as a step can pass through this state twice.
    bCoin = bFade = bEnd = false;
    fTime = 0;
}

void Ingame_Transition::Update() {
    fTime += entity->world().deltaTime();
    if (bFade) {
        // The exchange is reached only once the time is up, and lets the change through a single
        // time.
        if (fTime > kFadeSeconds && !std::exchange(bEnd, true)) ChangeScenery();
        return;
    }
    // Tested before the fade, so a long frame that jumps from 0.9 to 1.4 still pays the gold.
    const bool goldDue = fTime > kGoldTime && !std::exchange(bCoin, true);
    if (goldDue && MapManager::instance().GetExploreType() == ExploreType::None) MapManager::instance().AddGold();
    if (fTime > kFadeTime) {
        bFade = true;
        IngameUIWnd::instance().FadeBlack(kFadeSeconds);
        fTime = 0;
    }
}
