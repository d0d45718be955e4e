#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/flow/Preferences.h"
#include "data/GameEnums.h"
#include "player/Limits.h"
#include "player/records/AchieveData.h"
#include "player/records/Attend_Data.h"
#include "player/records/DailyRecords.h"
#include "player/records/InvenData.h"
#include "player/records/InvenEntries.h"
#include "player/records/MonsterBook_Data.h"
#include "player/records/NpcData.h"
#include "player/records/UserData.h"

/// Everything about the player that a save holds.
struct SavedState {
    UserData mUserData;
    InvenData mInvenData;
    AchieveData mAchieveData;
    std::vector<Egg_InvenData> mEggInvenList;
    std::vector<Monster_InvenData> mMonsterInvenList;
    std::vector<Walk_InvenData> mWalkInvenList;
    std::vector<Material_InvenData> mMaterialInvenList;
    /// One stack for each use-item row, in table order, then any others. It only grows, so pointers into it last.
    std::deque<UseItem_InvenData> mUseItemInvenList;
    std::array<TeamData, kTeamCount> mTeamList;
    EquipItemData mEquipItemData;
    /// One for each decoration row, in table order.
    std::vector<DecoItem_InvenData> mDecoItemInvenList;
    /// One for each kind of visit, in table order.
    std::vector<NpcData> mNpcDataList;
    /// The three old-hatch slots, then the three new-hatch slots.
    std::vector<AutoHatch_Data> mAutoHatchDataList;
    Attend_Data mAttendData;
    Roullette_Data mRoulletteData;
    GameLogin_Data mGameLoginData;
    MonsterBook_Data mMonsterBookData;
};

/// The player's state. Screens change its fields and then call `Save(false)`; grants go through the add operations.
class User : public Utils::MonoSingleton<User>, public SavedState {
public:
    // Defined out of line, so that the records' code is compiled once.
    User();
    ~User() override;

    // Start, save and load.

    /// Loads the save, or starts a new game, and starts the clocks. `bLoad` may follow later, with the cloud's reply.
    void Init();
    void Load(bool bCloud);
    void LoadCallBack(const std::string& categoryName, bool isSuccess, const std::string& data);
    /// Saves on the device, and with `bCloud` also to a signed-in player's slot. Does nothing until `bLoad`.
    void Save(bool bCloud);
    void SaveCallBack(const std::string& categoryName, bool isSuccess);
    /// The whole save as the one text that the cloud slot holds.
    std::string GetCloudBlob();

    // Clocks.

    /// Catches up the time since the last save.
    void CheckTime();
    /// Stamps the save time, and the start of every newly filled auto-hatch slot.
    void LoadTime();
    /// Heals the walking monsters for so many minutes.
    void RecoveryMonster(int minute);
    void ResetHouseAd();

    // Grants. Each saves unless it says otherwise; a full list refuses silently.

    void AddGold(int gold, bool bShop);
    void AddVorna(int vorna, bool bShop);
    /// Hearts that time has earned (`bGetTime`) stop at the maximum; gifts pass it.
    void AddHeart(int heart, bool bGetTime);
    void UseHeart(int num);
    void AddMonster(int id);
    /// The starting monster: no capacity, counters or save.
    void AddMonster(int id, int lv);
    void AddEgg(int id);
    /// Adds the egg that breaking the wild egg `id` yields.
    void AddWildEgg(int id);
    /// Never refuses: what a stack cannot hold opens new ones. A count of 0 counts as 1.
    void AddMaterial(int id, int count);
    /// What the stack cannot hold is lost; see `CanHoldUseItem`.
    void AddUseItem(int id, int count);

    bool IsMonsterListFull() const { return std::ssize(mMonsterInvenList) >= mUserData.MonsterInvenCount; }
    bool IsEggListFull() const { return std::ssize(mEggInvenList) >= mUserData.EggInvenCount; }
    /// Whether `AddUseItem` would keep all of `count`.
    bool CanHoldUseItem(int id, int count) const;

    /// Removes a monster and moves the team slots and walkers above it down. No gold, counter or save.
    void SellMonster(int invenId);
    void TeamInvenSort(int invenId);
    void WalkInvenSort(int invenId);

    /// Recomputes the decorations' bonuses, and gives the monster book past rank 3. No save.
    void LoadDecoBuff();

    // Ranks.

    /// When the exp reaches the need, `LevelUp` follows a second later, or without `bLevelup` waits for a later call.
    void AddExp(int exp, bool bLevelup);
    /// The same with `NoAniLevelUp`.
    void HatchAddExp(int exp);
    /// Takes the next rank if the exp suffices, and shows it in place of the item-get popup.
    void LevelUp();
    /// The same, leaving the item-get popup open.
    void NoAniLevelUp();
    /// Takes the next rank for free, starting it with no exp.
    void ItemLevelUP();
    void SetNeedExp(int lv);
    int GetNeedExp() const { return needLevelUpExp; }

    void SetDungeon(int id) { currentDungeon = id; }
    int GetDungeon() const { return currentDungeon; }
    void SetRegion(RegionType eRegionType) { currentRegion = eRegionType; }
    RegionType GetRegion() const { return currentRegion; }
    void SetCurrentTeam(int teamNum) { currentTeam = teamNum; }
    int GetCurrentTeam() const { return currentTeam; }
    void SetDifficulty(int difficultyNum) { difficulty = difficultyNum; }
    int GetDifficulty() const { return difficulty; }
    HouseAdType GetHouseAdType() const { return currentHouseAdType; }
    bool& Option(OptionType option) { return bOption.at(static_cast<int>(option)); }

    void Awake() override;
    void OnApplicationPause(bool paused) override;

    static constexpr int heartFillTime = 300;
    static constexpr int houseAdFillTime = 100;

    // None of the following is saved.
    bool bIsPaused = false;
    HouseAdType currentHouseAdType = HouseAdType::None;
    int currentHouseAdTime = houseAdFillTime;
    RegionType currentRegion = RegionType::House;  ///< Where in the town the player is.
    int currentDungeon = 0;                        ///< The region of the next run.
    int currentTeam = 0;
    int difficulty = 0;  ///< 0 to 2.
    int needLevelUpExp = 0;
    /// Indexed by `OptionType`.
    std::array<bool, 3> bOption{true, true, true};
    LanguageType eLanguageType = LanguageType::English;

    // The battle's bonuses to the player's own attacks.
    int mBuffUserTouchPower = 0;
    int mBuffUserSwipePower = 0;
    int mBuffUserShakePower = 0;

    // The decorations' bonuses.
    float hatchBonusExp = 0;
    float hatchBonusGold = 0;
    float exploreBonusExp = 0;
    float exploreBonusGold = 0;
    float bonusSupplyExp = 0;
    int staminaBonusCoolTime = 0;  ///< Seconds off each heart.

    float skillCollTime = 0;         ///< The cooldown that the team's skills share.
    float currentSkillCoolTime = 0;  ///< What is left of it; may end just below 0.
    int useItemInvenMaxCount = 0;
    int materialInvenMaxCount = 0;

private:
    /// What a cloud reply turned out to be. `Unusable` was read, but holds no save that the game can play.
    enum class CloudSlot { Unread, Empty, Adopted, Unusable };
    /// What a rank-up does with an open item-get popup.
    enum class ItemGetPopup { Close, Keep };

    void BuildStartingState();
    void LoadRecords(bool bCloud);
    bool TryLoadFromDevice();
    bool TryLoadBlob(const std::string& blob);
    void RepairDeviceSave();
    CloudSlot ReadSlot(bool isSuccess, const std::string& data);
    bool AdoptFurtherSave(const std::string& blob);
    void FinishLoad();
    void AnnounceLoadedSave();

    void StartClocks();
    engine::Routine HeartRoutine();
    engine::Routine SkillCooldownRoutine();
    engine::Routine HouseAdRoutine();
    engine::Routine WalkerRecoveryRoutine();
    void TickHeart();
    void CatchUpHearts(int seconds);
    int SecondsPerHeart() const { return heartFillTime - staminaBonusCoolTime; }

    void KeepEgg(int eggId, int countedRegion);

    void GainExp(int exp, bool bLevelup, ItemGetPopup popup);
    engine::Routine RankUpRoutine(ItemGetPopup popup);
    void RankUpByExp(ItemGetPopup popup);
    void EnterNextRank(ItemGetPopup popup);

    bool mRankUpPending = false;
};
