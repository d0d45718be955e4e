/*
 * Gives short access to the state in the single User instance and pays out simple rewards. The
 * short GetRewardItem forwards to the long one, which looks up the item's kind and passes the
 * amount to the matching Add method of User. The monster readers share Owned, a checked access to
 * the monster list, and so fail in the same way on a bad index; GetHpPer tests the index
 * beforehand instead.
 */
#include "player/rules/Profile.h"

#include "data/ItemIds.h"
#include "player/User.h"
#include "player/rules/Lookups.h"

namespace ConstUtil {
namespace {

// The reference leads into the player's own list, so read from it at once and do not keep it
// across a change to that list.
const Monster_InvenData& Owned(int index) { return User::instance().mMonsterInvenList.at(index); }

}  // namespace

void GetRewardItem(int rewardId, int rewardAmount) { GetRewardItem(rewardId, rewardAmount, 0, false); }

void GetRewardItem(int rewardId, int rewardAmount, int bonus, bool bShop) {
    User& user = User::instance();
    // The sum stops at the limit of int instead of overflowing.
    const int withBonus = SaturatingAdd(rewardAmount, bonus);
    switch (GetItemType(rewardId)) {
        case ItemType::ItemType_Currency:
            // The kind alone does not tell which currency is meant, so the id decides. A currency
            // id other than these two grants nothing.
            if (rewardId == ItemIds::kGold) user.AddGold(withBonus, bShop);
            if (rewardId == ItemIds::kVorna) user.AddVorna(withBonus, bShop);
            break;
        case ItemType::ItemType_Stamina:
            user.AddHeart(withBonus, false);
            break;
        case ItemType::ItemType_UseItem:
        case ItemType::ItemType_Box:
            // Tools and boxes, like materials below, take the plain amount: with a bonus of 5, 10
            // boxes stay 10 while 10 gold become 15.
            user.AddUseItem(rewardId, rewardAmount);
            break;
        case ItemType::ItemType_Material:
        case ItemType::MaterialItem_AutoAttack:
            user.AddMaterial(rewardId, rewardAmount);
            break;
        default:
            break;
    }
}

int GetUserRank() { return User::instance().mUserData.Rank; }
int GetUserHeart() { return User::instance().mUserData.Heart; }
int GetUserGold() { return User::instance().mUserData.Gold; }
int GetUserVorna() { return User::instance().mUserData.Vorna; }
int GetUserAchieveMentPoint() { return User::instance().mUserData.AchievementPoint; }
// The stored difficulty counts from 0, the map rows from 1.
int GetDifficulty() { return User::instance().GetDifficulty() + 1; }

// In these four readers `typeNum` is the subscript as it stands; no range check is made here,
// unlike in the monster readers below.
int GetAchieveItemData(int typeNum) { return User::instance().mAchieveData.itemAchieveData[typeNum]; }
int GetAchieveUseItemData(int typeNum) { return User::instance().mAchieveData.useItemAchieveData[typeNum]; }
int GetAchieveEggData(int typeNum) { return User::instance().mAchieveData.eggAchieveData[typeNum]; }
int GetAchieveMonsterData(int typeNum) { return User::instance().mAchieveData.monsterAchieveData[typeNum]; }

int GetMonsterLv(int id) { return Owned(id).Lv; }
int GetHpValue(int id) { return Owned(id).Hp; }
int GetMaxHpValue(int id) { return Owned(id).MaxHp; }
int GetTouchPowerValue(int id) { return Owned(id).TouchPower; }
int GetTouchDefenseValue(int id) { return Owned(id).TouchDefense; }
int GetSwipePowerValue(int id) { return Owned(id).SwipePower; }
int GetSwipeDefenseValue(int id) { return Owned(id).SwipeDefense; }
int GetShakePowerValue(int id) { return Owned(id).ShakePower; }
int GetShakeDefenseValue(int id) { return Owned(id).ShakeDefense; }
// A stored 0.25 is returned as 25 with `bText`.
float GetCriticalChanceValue(int id, bool bText) { return Owned(id).CriChance * (bText ? 100.0f : 1.0f); }
float GetCriticalDamageValue(int id, bool bText) { return Owned(id).CriDamage * (bText ? 100.0f : 1.0f); }
int GetTranscendenceValue(int id) { return Owned(id).TranscendenceLv; }
int GetSkillId(int id) { return Owned(id).SkillId; }
int GetSkillLv(int id) { return Owned(id).SkillLv; }
int GetMonsterPrice(int invenId) { return Owned(invenId).Price; }

float GetHpPer(int invenId) {
    // The index test has to run before Owned, which would throw, and the MaxHp test keeps the
    // division below from dividing by zero.
    if (!IsIndexOf(User::instance().mMonsterInvenList, invenId) || Owned(invenId).MaxHp <= 0) return 1;
    // Both sides become float first, since 30 / 40 in integers would be 0 rather than 0.75.
    return static_cast<float>(Owned(invenId).Hp) / static_cast<float>(Owned(invenId).MaxHp);
}

}  // namespace ConstUtil
