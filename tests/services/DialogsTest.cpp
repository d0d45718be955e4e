/*
 * Walks through the game's dialogs by tapping what is on the screen: the consent steps at the
 * first start, the update panel, the exit dialog and the review request. The device's language and
 * the stored "Language" flag are often set apart, so that a text or an address shows which of the
 * two it followed. Pages meant for the outside are read from the virtual device, which records
 * requests and opened addresses.
 */
#include <gmock/gmock.h>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "player/User.h"
#include "playtest/Town.h"
#include "services/dialogs/AccessTermsPopup.h"
#include "town/hub/PopupUIWnd.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DialogsTest : public testing::Test {
protected:
    platform::VirtualDevice& device() { return game.device(); }
    // Waits for the target and then 0.4 seconds more before tapping it.
    void Tap(std::string_view target) {
        game.Until(target);
        game.Wait(0.4);
        game.Tap(target);
    }

    playtest::Driver game{{.device = {}}};
};

class ConsentTest : public DialogsTest {
protected:
    // Valid only while the popup is in the world, as the search result is followed without a
    // check.
    AccessTermsPopup& popup() { return *game.world().FindComponent<AccessTermsPopup>(); }

    /// The all-check box and the two items' boxes, an x for each tick.
    std::string Boxes() {
        std::string boxes;
        for (const std::string item : {"CheckItem", "PA_Bg/CheckItem_1", "PA_Bg/CheckItem_2"}) {
            const auto box = popup().Child<engine::Sprite>("Popup/AccessPopup/" + item + "/CheckBox");
            boxes += box->spriteName() == "PA_check" ? 'x' : '-';
        }
        return boxes;
    }
    bool CanConfirm() { return popup().Child<engine::Collider>("Popup/AccessPopup/ConfirmButton")->enabled(); }
};

TEST_F(ConsentTest, TheBoxesAndTheConfirmButtonFollowTheTicks) {
    game.Start();
    // The taps build on one another, so their order matters. The second one completes the items
    // and ticks the all-check box by itself, the third takes that tick away again, and the last
    // three switch everything on, off and on.
    const std::pair<const char*, std::string> taps[] = {
        {"CheckItem_1", "-x-"}, {"CheckItem_2", "xxx"}, {"CheckItem_1", "--x"},
        {"CheckItem", "xxx"},   {"CheckItem", "---"},   {"CheckItem", "xxx"},
    };
    for (const auto& [item, boxes] : taps) {
        Tap(std::string(item) + "/CheckBox");
        EXPECT_EQ(Boxes(), boxes) << item;
        EXPECT_EQ(CanConfirm(), boxes == "xxx");
    }
    popup().ShowAccessUI();
    EXPECT_EQ(Boxes(), "---");
    EXPECT_FALSE(CanConfirm());
    // Called directly, past the disabled button: without the ticks it must not store the consent.
    popup().Confirm();
    EXPECT_FALSE(game.Flag("AccessTerms"));
}

TEST_F(ConsentTest, WithAHostItsPagesAreUsedInTheDevicesLanguage) {
    device().settings.termsHost = "https://maker.test";
    device().settings.gameId = "g 1";
    device().settings.termsCompanyId = "c";
    device().system.locale = {"ko", "FR"};
    // Stands for any address on that host. The first link must leave the page open, as the second
    // is tapped on the same page.
    device().http.Answer("https://maker.test", {200, "<a href=message:other>Stay</a><a href=message:CLOSE>Done</a>"});
    game.SetFlag("Language", "En");
    game.Start();
    Tap("ChildButton");
    Tap("\"Stay\"");
    Tap("\"Done\"");
    Tap("CheckItem_2/DetailButton");

    EXPECT_TRUE(game.IsVisible("\"이용약관\""));
    // The space in the game id is escaped as %20. The email form asks for the stored language, en,
    // while the terms page below asks for the device's, ko.
    EXPECT_EQ(device().http.requests.at(0).url,
              "https://maker.test/auth/agreement/sendMailForm?gID=g%201&cID=c&lang=en");
    EXPECT_THAT(device().system.openedUrls, ElementsAre("https://maker.test/auth/agreement/showTermsAndPrivacy"
                                                        "?gID=g%201&cID=c&lang=ko&termsType=1&buttonType=None"));
}

TEST_F(ConsentTest, TheAgeAndEmailStepsSpeakTheDevicesLanguage) {
    device().system.locale = {"ko", "DE"};
    game.SetFlag("Language", "En");
    game.Start();
    // The Korean reads "under 16", and the next text "no email is needed". The heading between
    // them still follows the stored English, so both languages are on the screen together.
    Tap("\"16세 미만\"");
    game.Until("\"이메일은 필요하지 않아요\"");
    EXPECT_TRUE(game.IsVisible("\"Email Verification\""));
    Tap("\"계속\"");
    EXPECT_TRUE(game.IsVisible("\"이용약관\""));
    Tap("CheckItem_1/DetailButton");
    game.Until("\"퀜들\"");
}

TEST_F(ConsentTest, LisaStepsAsideWhileATermsPageIsOpenAndComesBackAfter) {
    game.Start();
    game.Until("AccessTermsPopup/Lisa");
    // The plus turns each lambda into a plain function pointer; two lambdas have different types
    // and could not share this list.
    for (const auto close : {+[](playtest::Driver& game) { game.Back(); },
                             +[](playtest::Driver& game) { game.Tap("BrowserPage/Sheet/CloseButton"); }}) {
        Tap("CheckItem_2/DetailButton");
        game.Until("\"Privacy policy\"");
        EXPECT_FALSE(game.IsVisible("AccessTermsPopup/Lisa"));
        game.Wait(0.4);
        close(game);
        game.Until("AccessTermsPopup/Lisa");
        EXPECT_FALSE(game.IsVisible("BrowserPage"));
    }
    // After both ways of closing, the popup underneath must still take taps.
    Tap("CheckItem/CheckBox");
    EXPECT_TRUE(CanConfirm());
}

TEST_F(ConsentTest, AnEmailPageThatCannotLoadIsNoDeadEnd) {
    // No answer is set up for this host, so the page fails to load.
    device().settings.termsHost = "https://down.test";
    device().system.locale.country = "DE";
    game.Start();
    Tap("ChildButton");
    Tap("TermsButton");
    EXPECT_TRUE(game.IsVisible("\"Terms of use\""));
}

TEST_F(DialogsTest, TheUpdatePanelSpeaksTheStoredLanguageAndLeadsToTheStore) {
    device().settings.versionService = "https://maker.test";
    device().settings.storePage = "https://store.test/quendle";
    // Far above the running version, which brings up the panel.
    device().http.Answer("https://maker.test", {200, R"({"Version": 999999})"});
    device().system.locale.language = "ko";
    // Consent is given beforehand, so that its popup does not come up first.
    game.SetFlag("AccessTerms", "bConfirm");
    game.SetFlag("Language", "En");
    game.Start();
    Tap("\"Move Market\"");
    EXPECT_THAT(device().system.openedUrls, ElementsAre("https://store.test/quendle"));
}

TEST_F(DialogsTest, QuittingSavesWhatWasNotSavedYet) {
    StartInTown(game);
    game.Back();
    Tap("\"Stay\"");
    EXPECT_FALSE(game.IsVisible("ExitPopup"));

    game.Back();
    // Changed behind the game's back while the dialog is open, so nothing but the quit itself can
    // save it.
    User::instance().mEquipItemData.equip_2 = 3;
    User::instance().mUseItemInvenList[3].Count = 1;
    Tap("\"Quit\"");
    // Starting again makes sense only after a real stop, so the test ends here otherwise.
    ASSERT_FALSE(game.running());
    StartInTown(game);
    EXPECT_EQ(User::instance().mEquipItemData.equip_2, 3);
}

TEST_F(DialogsTest, TheExitDialogFollowsAChangeOfLanguageButtonsAndAll) {
    StartInTown(game);
    game.Back();
    game.Until("\"Stay\"");
    User::instance().eLanguageType = LanguageType::Korean;
    // The dialog is already open, so its texts must change in place. The Korean ones below mean
    // "continue" and "quit".
    game.world().Relocalize();
    game.Step();
    for (const char* text : {"\"계속하기\"", "\"종료\""}) EXPECT_TRUE(game.IsVisible(text)) << text;
    EXPECT_FALSE(game.IsVisible("\"Stay\""));
}

TEST_F(DialogsTest, ABundledStorePageCoversTheExitDialogAndTakesTheBackKey) {
    StartInTown(game);
    game.Back();
    Tap("Banner/Button");
    game.Until("\"Pelmwarden\"");
    // The button still exists under the page, but a covered target can't be tapped and the driver
    // throws.
    EXPECT_THROW(game.Tap("\"Quit\""), playtest::Failure);
    // One press closes the page alone; the dialog below must not take the same key.
    game.Back();
    EXPECT_FALSE(game.IsVisible("BrowserPage"));
    EXPECT_TRUE(game.IsVisible("ExitPopup"));
    EXPECT_THAT(device().system.openedUrls, IsEmpty());
}

TEST_F(DialogsTest, TheReviewRequestClosesAndOpensTheStore) {
    device().settings.storePage = "https://store.test/quendle";
    StartInTown(game);
    PopupUIWnd::instance().ShowReviewPopup();
    Tap("\"Later\"");
    EXPECT_THAT(device().system.openedUrls, IsEmpty());
    PopupUIWnd::instance().ShowReviewPopup();
    Tap("\"Review\"");
    EXPECT_FALSE(game.IsVisible("ReviewPopup"));
    EXPECT_THAT(device().system.openedUrls, ElementsAre("https://store.test/quendle"));
}

}  // namespace
