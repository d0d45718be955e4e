#pragma once

// Short readers of the player's state, and the grant by item kind.
namespace ConstUtil {

/// Grants currency, hearts, tools, boxes and materials; any other kind is the caller's to grant.
void GetRewardItem(int rewardId, int rewardAmount);
/// The same grant as the shop pays it: `bonus` comes once on top of currency and hearts, and `bShop` marks currency
/// as bought.
void GetRewardItem(int rewardId, int rewardAmount, int bonus, bool bShop);

int GetUserRank();
int GetUserHeart();
int GetUserGold();
int GetUserVorna();
int GetUserAchieveMentPoint();
/// The chosen difficulty as the map rows number it, 1 to 3.
int GetDifficulty();

int GetAchieveItemData(int typeNum);
int GetAchieveUseItemData(int typeNum);
int GetAchieveEggData(int typeNum);
int GetAchieveMonsterData(int typeNum);

// One owned monster, by its index in the list; an index outside it throws `std::out_of_range`.
int GetMonsterLv(int id);
int GetHpValue(int id);
int GetMaxHpValue(int id);
/// The share of its hit points that is left; 1 for an index outside the list.
float GetHpPer(int invenId);
int GetTouchPowerValue(int id);
int GetTouchDefenseValue(int id);
int GetSwipePowerValue(int id);
int GetSwipeDefenseValue(int id);
int GetShakePowerValue(int id);
int GetShakeDefenseValue(int id);
/// A fraction, or with `bText` a percentage.
float GetCriticalChanceValue(int id, bool bText);
float GetCriticalDamageValue(int id, bool bText);
int GetTranscendenceValue(int id);
int GetSkillId(int id);
int GetSkillLv(int id);
int GetMonsterPrice(int invenId);

}  // namespace ConstUtil
