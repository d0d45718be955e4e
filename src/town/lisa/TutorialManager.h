#pragma once

#include <map>
#include <vector>

#include "core/MonoSingleton.h"
#include "data/GameEnums.h"
#include "engine/ui/Sprite.h"

/// The pages of one tutorial.
struct TutorialItem {
    TutorialType eTutorialType = TutorialType::Tutorial_1;
    std::vector<engine::Ref<engine::GameObject>> mTutorialObj;
};

/// Shows each tutorial once, page by page, over the screen that it teaches.
///
/// Attribute: backImg. It holds a <Tutorial type pages> for each tutorial, whose pages are the children of the object
/// at `pages`, and a <Picture at ko en> for each picture that differs by language.
class TutorialManager : public Utils::MonoSingleton<TutorialManager> {
public:
    /// A tutorial's progress after its last page.
    static constexpr int kDone = 1;

    static void Declare(engine::Handlers<TutorialManager>& handlers);
    void Load(const engine::Attributes& attributes) override;

    /// Starts a tutorial, unless it is done or another is on screen.
    void ShowTutorial(TutorialType type);
    /// Turns the page.
    void TutorialClick();

    bool bIsTutorial = false;

private:
    struct Picture {
        engine::Ref<engine::Sprite> image;
        std::string tutorialSpriteKo;
        std::string tutorialSpriteEn;
    };

    void Finish();

    std::vector<TutorialItem> mTutorialItemList;
    std::map<TutorialType, const TutorialItem*> mTutorialDic;
    std::vector<Picture> tutorialImgArray;
    engine::Ref<engine::GameObject> backImg;
    const TutorialItem* currentTutorialItem = nullptr;
    std::size_t currentNum = 0;
};
