#pragma once

// The numbers of these enumerations stand in the tables and in saves: never renumber them.

enum class ItemType {
    ItemType_None,
    ItemType_Currency,
    ItemType_Stamina,
    ItemType_Quimbo,  ///< An egg.
    ItemType_Monster,
    ItemType_UseItem,
    ItemType_Material,
    ItemType_Box,
    ItemType_Exp,
    ItemType_Ads,
    ItemType_Deco,
    ItemType_Slot_Monster,
    ItemType_Slot_Egg,
    MaterialItem_AutoAttack,
    ItemType_End,
};

/// What using an item does; the first six are the battle tools.
enum class UseItemType {
    None,
    AttackTool,
    AttackSpeedTool,
    DamageReduction,
    HealItem,
    SkillColldownItem,
    DamagePreventionItem,
    AutoHatchBox,
    RankupItem,
    MonsterLevelupItem,
    Box,
    End,
};

/// The bonus that a decoration gives.
enum class DecoItemType {
    None,
    HatchBonusGold,
    HatchBonusExp,
    ExploreBonusGold,
    ExploreBonusExp,
    MonsterBonusSupplyExp,
    StaminaBonusCoolTime,
    MonsterBook,
};

/// A bundle gives all of its entries, a random box one drawn by weight.
enum class ItemBoxType { None, BundleBox, RandomBox };

enum class CraftRecipeType { SkillUpgrade, MonsterEvolution };

enum class AutoHatchType { None, OldHatch, NewHatch };

/// What the town offers for watching an ad.
enum class HouseAdType { None, Vorna, Box };

enum class RegionType { None, Grassland, Beach, Jungle, Sky, Ice, Volcano, House = 101, FrontYard = 102 };

/// The first six match the regions.
enum class MonsterType {
    None,
    Grassland_Monster,
    Beach_Monster,
    Jungle_Monster,
    Sky_Monster,
    Ice_Monster,
    Volcano_Monster,
    Angle_Monster,
    Devil_Monster,
    Underground_Monster,
};

/// How an attacker's type stands to the defender's; `Week` is the weak side.
enum class StrongType { None, Week, Strong, Same };

enum class DamageType { Touch, Slide, Shake, UseItem };

enum class AbnormalCategory { None, Damage, Buff, DeBuff, Abnormal_Friendly, Abnormal_Enemy };

enum class AbnormalType {
    AbnormalType_None,
    AbnormalType_Attack_Touch,
    AbnormalType_Attack_Slide,
    AbnormalType_Attack_Shake,
    AbnormalType_Attack_All,
    AbnormalType_Critical,
    AbnormalType_CriticalDamage,
    AbnormalType_AttackSpeed,
    AbnormalType_Defense_Touch,
    AbnormalType_Defense_Slide,
    AbnormalType_Defense_Shake,
    AbnormalType_Defense_All,
    AbnormalType_Dodge,
    AbnormalType_DamageReduction,
    AbnormalType_DamageReduction_Percent,
    AbnormalType_Manual_Attack_Touch,
    AbnormalType_Manual_Attack_Slide,
    AbnormalType_Manual_Attack_Shake,
    AbnormalType_Manual_Attack_All,
    AbnormalType_Heal,
    AbnormalType_Revival,
    AbnormalType_Cure,
    AbnormalType_Absorb,
    AbnormalType_PreventNextDamage,
    AbnormalType_Invincibility,
    AbnormalType_Stun,
    AbnormalType_Fear,
    AbnormalType_IncreaseCooldownTime,
    AbnormalType_PreventDamage,
};

/// The quantity that an achievement measures.
enum class AchievementType {
    AchievementType_None,
    AchievementType_Achieve_RankUp,
    AchievementType_Get_Currency,
    AchievementType_Get_Item,
    AchievementType_Get_Egg,
    AchievementType_Get_Monster,
    AchievementType_Get_EvolutionMonster,
    AchievementType_Get_UseItem,
    AchievementType_Use_Stamina,
    AchievementType_Use_Item,
    AchievementType_Use_UseItem,
    AchievementType_Hatch_Egg,
    AchievementType_Kill_Monster,
    AchievementType_Count_Explore,
    AchievementType_Count_Exploration,
    AchievementType_Count_MonsterLevelUp,
    AchievementType_Achieve_MonsterLevel,
    AchievementType_Count_MonsterSkillUp,
    AchievementType_Achieve_MonsterSKillLevel,
    AchievementType_Count_MonsterEvolution,
    AchievementType_Count_MonsterTranscendence,
    AchievementType_Achieve_ManualAttack_Touch,
    AchievementType_Achieve_ManualAttack_Slide,
    AchievementType_Achieve_ManualAttack_Shake,
    AchievementType_Count_BuySomething,
    AchievementType_Count_TalkLisa,
    AchievementType_Count_SellMonster,
    AchievementType_Achieve_MonsterWalk,
    AchievementType_AchievementPoint,
    Achievement_Daily_Get_Gold,
    Achievement_Daily_Get_Egg,
    Achievement_Daily_Get_Monster,
    Achievement_Daily_Use_Stamina,
    Achievement_Daily_Monster_Levelup,
};

enum class TutorialType {
    Tutorial_1,
    Tutorial_Achieve,
    Tutorial_Tool,
    Tutorial_LevelUp,
    Tutorial_Skill,
    Tutorial_Team,
    Tutorial_Egg,
    Tutorial_Dungeon,
    Tutorial_Ingame,
    Tutorial_UseItem,
    Tutorial_Walk,
    Tutorial_End,
};

/// The kinds of Lisa's visits.
enum class NPCActiveType { None, ItemType, SaleType, HelpType, AchieveType, End };
