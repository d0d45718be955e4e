/*
 * Checks what the battle screen shows by calling the hud and the effect manager directly, or by
 * tapping cards, and then looking up objects by the end of their path. The fixture recruits a team
 * with one fallen member before the battle scene loads, so the cards start in all their states.
 * Numbers and bursts come from pools of fixed size, and several tests check that each borrowed
 * object goes back. Two tests have few expectations of their own, because the driver itself fails
 * on missing assets or overflowing text.
 */
#include "DisplayTest.h"
#include "battle/effects/DamageEffect.h"
#include "battle/effects/EffectManager.h"
#include "battle/hud/IngameUIWnd.h"
#include "battle/popups/ResultUIWnd.h"
#include "battle/run/MapManager.h"
#include "data/GExcelTableManager.h"
#include "engine/ui/Panel.h"
#include "player/ConstUtil.h"

using engine::GameObject;

namespace {

class HudTest : public DisplayTest {
protected:
    /// Slots 0 and 1 stand, slot 2 is down and the others are empty.
    void SetUp() override {
        // The team has to be complete before LoadBattle, as the cards are checked without another
        // refresh.
        Start();
        Recruit(1, 1103).TranscendenceLv = 3;
        Monster_InvenData& fallen = Recruit(2, 1102);
        fallen.Hp = 0;
        fallen.Die = true;
        LoadBattle();
    }

    static IngameUIWnd& hud() { return IngameUIWnd::instance(); }
    static EffectManager& effects() { return EffectManager::instance(); }
    int ObjectCount() {
        int count = 0;
        // The flag takes hidden objects in as well, so idle pool members count and a newly created
        // one cannot go unnoticed.
        game().world().root().Visit(true, [&](GameObject&) { ++count; });
        return count;
    }
    std::vector<DamageEffect*> RisingNumbers() { return At("Game").GetComponentsInChildren<DamageEffect>(false); }
};

// The fallen member in slot 2 differs from an empty slot by its face and its cover, though both
// cards have the low height of 142.
TEST_F(HudTest, CardsTellTheStandingFromTheFallenAndTheEmpty) {
    struct Card {
        std::string path;
        float height;
        bool face, standing, cover;
        std::string star;
    };
    for (const Card& card :
         {Card{"TeamBox (0)", 168, true, true, false, ""}, Card{"TeamBox (1)", 168, true, true, false, "icon_star_b"},
          Card{"TeamBox (2)", 142, true, false, true, "icon_star_y"},
          Card{"TeamBox (3)", 142, false, false, false, ""}}) {
        SCOPED_TRACE(card.path);
        EXPECT_EQ(At<engine::Sprite>(card.path + "/boxBack").height(), card.height);
        EXPECT_EQ(Shown(card.path + "/monsterIcon"), card.face);
        EXPECT_EQ(Shown(card.path + "/HpGauge"), card.standing);
        EXPECT_EQ(Shown(card.path + "/SkillFrame"), card.standing);
        EXPECT_EQ(Shown(card.path + "/blindBox"), card.cover);
        EXPECT_EQ(Shown(card.path + "/Star") ? SpriteName(card.path + "/Star") : "", card.star);
    }
    EXPECT_FALSE(Shown("TeamBox (0)/TranscendenceLabel"));
    EXPECT_EQ(Text("TeamBox (1)/TranscendenceLabel"), "+3");

    // The card was covered a moment ago, so the refresh must take the cover away and not just skip
    // an empty slot.
    user().mTeamList[0].equipList[2] = kEmptySlot;
    hud().RefreshTeamUI();
    EXPECT_FALSE(Shown("TeamBox (2)/blindBox")) << "an emptied slot keeps no cover";
}

TEST_F(HudTest, OnlyAStandingMemberFiresItsSkillAndOnlyOnceTheCooldownIsOver) {
    MapManager::instance().eExploreType = ExploreType::Monster;
    game().Tap("ExploreButton/ExploreButton");
    // Long enough for the step to lead into the battle, which begins on cooldown: the tap that
    // follows fires nothing and the frame is hidden.
    game().Wait(5.2);
    game().Tap("TeamBox (0)");
    EXPECT_FALSE(Shown("SkillEffect"));
    EXPECT_FALSE(Shown("TeamBox (0)/SkillFrame"));

    user().currentSkillCoolTime = 0;
    // Neither the fallen nor the empty slot may fire, and neither may use up the cooldown. The
    // frame on card 1 proves that it is still ready.
    game().Tap("TeamBox (2)");
    game().Tap("TeamBox (3)");
    EXPECT_FALSE(Shown("SkillEffect"));
    EXPECT_TRUE(Shown("TeamBox (1)/SkillFrame"));

    game().Tap("TeamBox (0)");
    EXPECT_TRUE(Shown("SkillEffect"));
    // Card 0 fired, yet card 1 loses its frame too, because the team shares one cooldown.
    EXPECT_FALSE(Shown("TeamBox (1)/SkillFrame"));
}

TEST_F(HudTest, ASecondCutInChangesThePictureButEndsOnTheFirstOnesTime) {
    hud().ShowSkillEffect(1101, 1101, 1);
    game().Wait(1.5);
    hud().ShowSkillEffect(1103, 1103, 0);
    EXPECT_TRUE(Shown("MonsterImg_L"));
    EXPECT_FALSE(Shown("MonsterImg_R"));
    EXPECT_EQ(Text("SkillText"), ConstUtil::GetSkillName(1103));
    // This is 2.1 seconds after the first cut-in but 0.6 after the second, so the second did not
    // extend the time.
    game().Wait(0.6);
    EXPECT_FALSE(Shown("SkillEffect"));
}

TEST_F(HudTest, TheEnemysBarEasesWhileItsAttackGaugeFollowsAtOnce) {
    hud().ShowHpUIPopup(true);
    hud().UpdateHpGauge(50, 100);
    hud().UpdateAttackGauge(1, 4);
    const auto& hp = At<engine::Panel>("HpPanel");
    const auto& attack = At<engine::Panel>("AttackPanel");
    // A quarter of the time moves the clip by a quarter of the width, with no frame in between.
    EXPECT_FLOAT_EQ(attack.clipOffset.x, -attack.width() / 4);
    for (int frame = 0; frame < 10; ++frame) game().Step();
    // The bar closes about a tenth of the remaining gap in each frame: after ten frames 0.9 to the
    // power 10, or 0.35, is left and 0.65 is done.
    EXPECT_NEAR(hp.clipOffset.x / (-hp.width() / 2), 0.65, 0.01);
    EXPECT_EQ(Text("HpValue"), "50");

    // A maximum of 0 must not reach a division. The health bar then counts as empty and the attack
    // gauge as not yet started.
    hud().UpdateHpGauge(0, 0);
    hud().UpdateAttackGauge(0, 0);
    game().Wait(2);
    // The easing only approaches its end, hence the tolerance of one unit.
    EXPECT_NEAR(hp.clipOffset.x, -hp.width(), 1);
    EXPECT_EQ(attack.clipOffset.x, 0);
}

TEST_F(HudTest, AHitOnACardShowsItsKindAndBorrowsANumber) {
    hud().ShowTeamBoxDamage(0, 12, DamageType::Slide);
    EXPECT_TRUE(Shown("TeamBox (0)/Effect/Party_Damage_001"));
    // The second hit replaces the picture of the first, but both numbers stay up. Damage of 0
    // reads as a miss.
    hud().ShowTeamBoxDamage(0, 0, DamageType::UseItem);
    EXPECT_FALSE(Shown("TeamBox (0)/Effect/Party_Damage_001"));
    EXPECT_TRUE(Shown("TeamBox (0)/stateBox"));
    EXPECT_TRUE(game().IsVisible("\"12\""));
    EXPECT_TRUE(game().IsVisible("\"Miss\""));

    game().Wait(0.5);
    EXPECT_FALSE(Shown("TeamBox (0)/stateBox"));
    // The number hung under the card while it rose, so the card must have no child left once the
    // pool has it back.
    EXPECT_EQ(At("TeamBox (0)/DamageEffect").childCount(), 0);
    EXPECT_EQ(effects().damageEffectPoolList.idleCount(), EffectManager::kDamageNumbers);
}

TEST_F(HudTest, DryPoolsReuseTheirOldestEffectsAndCreateNothing) {
    const int objects = ObjectCount();
    hud().ShowTeamBoxDamage(0, 7777, DamageType::Touch);
    effects().ShowDamage(8888, DamageValueType::Critical);
    // Makes these two the oldest numbers, so the loop, which asks for as many as the pool holds,
    // has to take both.
    game().Wait(0.2);
    for (int hit = 1; hit <= EffectManager::kDamageNumbers; ++hit) {
        effects().ShowDamage(hit, DamageValueType::Normal);
        effects().ShowTouchEffect({}, false);
    }
    EXPECT_FALSE(game().IsVisible("\"7777\""));
    EXPECT_FALSE(game().IsVisible("\"8888\""));
    // The reused number must also drop its critical background, or a normal hit would look
    // critical.
    EXPECT_FALSE(game().IsVisible("CriticalBg"));
    EXPECT_EQ(ObjectCount(), objects);

    game().Wait(0.5);
    // A number borrowed by a card is back within half a second, as the test above shows. One that
    // kept its old clock would be gone here.
    EXPECT_EQ(std::ssize(RisingNumbers()), EffectManager::kDamageNumbers) << "a reused number has a whole life";
    game().Wait(0.6);
    EXPECT_THAT(RisingNumbers(), testing::IsEmpty());
    EXPECT_EQ(effects().damageEffectPoolList.idleCount(), EffectManager::kDamageNumbers);
    EXPECT_EQ(effects().touchEffectPoolList.idleCount(), EffectManager::kTouchBursts);
}

// The driver fails on a missing picture, sound or animation target.
TEST_F(HudTest, EveryEffectPlaysAndEachAttackToolHasItsOwn) {
    const std::array tools{"Item_Stone", "Item_Whip", "Item_Bomb", "Item_Shot", "Item_Laser", "Item_Cannon"};
    // Item 409 is no attack tool. The first check in the loop would catch it showing the first
    // picture.
    effects().ShowUseItemEffect(409);
    for (int i = 0; i < std::ssize(tools); ++i) {
        EXPECT_FALSE(Shown(tools[i]));
        // The ids run in the order of the array, from 403 for the first name to 408 for the last.
        effects().ShowUseItemEffect(403 + i);
        EXPECT_TRUE(Shown(tools[i]));
    }
    for (const char* group : {"EffectManager", "TeamBox (0)/Effect"}) {
        for (const auto& effect : At(group).children()) effect->Restart();
    }
    game().Wait(2);
}

// The driver fails on a label that overflows its box, too.
TEST_F(HudTest, EveryNameAndSkillFitsInBothLanguages) {
    hud().ShowHpUIPopup(true);
    for (const LanguageType language : {LanguageType::Korean, LanguageType::English}) {
        user().eLanguageType = language;
        for (const auto& [id, monster] : Tables().mMonsterTable.dicData()) {
            if (monster->IsWild) continue;
            hud().SetHpUIName(id);
            hud().ShowSkillEffect(id, monster->SkillID, monster->Direction);
            // The largest stack gives the longest count beside the name.
            ResultUIWnd::instance().ShowItemGetPopup(true, id, kMaxStack);
            game().Step();
        }
    }
}

TEST_F(HudTest, TheButterflyCirclesItsPathAndTheFlipBookPauses) {
    AddAsset("Decorations", R"(
        <Object name="Decorations">
          <Object name="Butterfly"><ButterFly path="110 0, -10 0"/></Object>
          <Object name="Twinkle"><Sprite/><StarEffect prefix="icon_type_" frames="2" frameTime="0.5" pause="1"/></Object>
        </Object>)");
    Build("Decorations");
    const GameObject& butterfly = At("Butterfly");
    const auto& twinkle = At<engine::Sprite>("Twinkle");
    // The flip-book shows its second frame from 0.5 to 1 second, pauses until 2 and then starts
    // over. The checks at 0.75, 1.5 and 2.3 seconds fall into these three stretches.
    game().Wait(0.75);
    EXPECT_NEAR(butterfly.position.x, 75, 4);
    EXPECT_FALSE(butterfly.mirrored);
    EXPECT_EQ(twinkle.spriteName(), "icon_type_2");
    game().Wait(0.75);
    // By 1.5 seconds the butterfly has turned at 110 and flies back, so its picture is mirrored.
    EXPECT_TRUE(butterfly.mirrored);
    EXPECT_FALSE(twinkle.enabled());
    game().Wait(0.8);
    EXPECT_FALSE(butterfly.mirrored);
    EXPECT_TRUE(twinkle.enabled());
    EXPECT_EQ(twinkle.spriteName(), "icon_type_1");
}

}  // namespace
