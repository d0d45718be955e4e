/*
 * Loads the tutorials from attributes, then shows one at a time: ShowTutorial opens the first
 * page, each TutorialClick swaps pages, and Finish records the progress and saves. bIsTutorial
 * marks the time between start and finish, and other classes read it too.
 */
#include "town/lisa/TutorialManager.h"

#include "engine/scene/Attributes.h"
#include "player/PlayerServices.h"
#include "player/User.h"
#include "town/hub/PopupUIWnd.h"

void TutorialManager::Declare(engine::Handlers<TutorialManager>& handlers) {
    handlers.Add("TutorialClick", &TutorialManager::TutorialClick);
}

void TutorialManager::Load(const engine::Attributes& attributes) {
    attributes.Read("backImg", backImg);
    attributes.ForEach("Tutorial", [this](const engine::Attributes& tutorial) {
        TutorialItem item;
        tutorial.ReadEnum(
            "type", item.eTutorialType,
            {"1", "Achieve", "Tool", "LevelUp", "Skill", "Team", "Egg", "Dungeon", "Ingame", "UseItem", "Walk"});
        const auto pages = tutorial.Get<engine::Ref<engine::GameObject>>("pages");
        // ShowTutorial takes the first page without checking, so an empty tutorial is refused
        // here.
        if (!pages || pages->childCount() == 0) tutorial.Fail("a tutorial needs a page");
        for (const auto& page : pages->children()) item.mTutorialObj.emplace_back(page.get());
        mTutorialItemList.push_back(item);
    });
    // The map points into the list, so it is filled only once the list is complete; adding an item
    // later could move the others and leave the pointers dangling. If a type appears twice, the
    // later one is used.
    for (const TutorialItem& item : mTutorialItemList) mTutorialDic[item.eTutorialType] = &item;
    attributes.ForEach("Picture", [this](const engine::Attributes& picture) {
        tutorialImgArray.push_back({picture.Get<engine::Ref<engine::Sprite>>("at"), picture.Get<std::string>("ko"),
                                    picture.Get<std::string>("en")});
    });
}

void TutorialManager::ShowTutorial(TutorialType type) {
    User& user = User::instance();
    // Progress above kDone counts as done too, as with the 2 that LisaPopup stores for the first
    // tutorial.
    if (bIsTutorial || user.mUserData.Tutorial(type) >= kDone) return;
    const auto found = mTutorialDic.find(type);
    if (found == mTutorialDic.end())
        return world().Miss("this scene has no tutorial " + std::to_string(static_cast<int>(type)));

    const bool english = user.eLanguageType == LanguageType::English;
    // Pictures are set again at each start, so a change of language takes effect with the next
    // tutorial. Languages other than English get tutorialSpriteKo.
    for (const Picture& picture : tutorialImgArray)
        picture.image->SetSprite(english ? picture.tutorialSpriteEn : picture.tutorialSpriteKo);
    if (type == TutorialType::Tutorial_Ingame) PlayerServices::current().FirstTimeExperience("explore_start");
    bIsTutorial = true;
    currentTutorialItem = found->second;
    currentNum = 0;
    backImg->SetActive(true);
    currentTutorialItem->mTutorialObj.front()->SetActive(true);
}

void TutorialManager::TutorialClick() {
    // Before the first tutorial currentTutorialItem is null, so a stray click must stop here.
    if (!bIsTutorial) return;
    const auto& pages = currentTutorialItem->mTutorialObj;
    pages[currentNum]->SetActive(false);
    // With three pages, the clicks take currentNum to 1, 2 and 3; at 3 there is no page left to
    // show, and the tutorial ends.
    if (++currentNum == pages.size()) return Finish();
    pages[currentNum]->SetActive(true);
}

void TutorialManager::Finish() {
    const TutorialType type = currentTutorialItem->eTutorialType;
    // Within this class progress is written only here, so a tutorial broken off part way stays
    // undone.
    User::instance().mUserData.Tutorial(type) = kDone;
    bIsTutorial = false;
    backImg->SetActive(false);
    if (type == TutorialType::Tutorial_1) PopupUIWnd::instance().ShowEndTutorialPopup();
    // The save follows the change of progress, so that it includes it.
    User::instance().Save(false);
}
