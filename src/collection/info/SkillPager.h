#pragma once

#include <string>
#include <vector>

#include "engine/scene/Registry.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

/// A skill's level, name and effects; an arrow turns between the first two effects.
///
/// Attributes: levelSize (the font size of the level's line), paged (false: all effects at once, and no arrow).
class SkillPager : public engine::Component {
public:
    static void Declare(engine::Handlers<SkillPager>& handlers);

    void Show(int skillId, int level);
    /// The level alone, of a skill that the player has not met.
    void ShowUnknown(int level);
    void SkillArrowButton();

    void Load(const engine::Attributes& attributes) override;

private:
    void Fill(int level, const std::string& name, const std::string& effects);
    void ShowPage(int page);

    engine::Ref<engine::Label> mLevel;
    engine::Ref<engine::Label> mName;
    engine::Ref<engine::Label> mEffect;
    engine::Ref<engine::Sprite> mArrow;
    int mLevelSize = 24;
    bool mPaged = true;
    std::vector<std::string> mSplitSkillExplain;
    int skillNum = 0;  ///< The page on show.
};
