#include "core/Components.h"

#include "core/DontDestroy.h"
#include "core/FadeUIPopup.h"
#include "core/IData.h"
#include "core/Placeholders.h"
#include "core/SceneChangeManager.h"
#include "core/SoundManager.h"
#include "core/UIScrollViewRecycle.h"
#include "core/prologue/CutSceneManager.h"

void RegisterCore(engine::Registry& registry) {
    registry.Add<DontDestroy, IData, UIPopup, FadeUIPopup, UIScrollViewRecycle>();
    registry.Add<SceneChangeManager, SoundManager, CutScene, CutSceneManager>();
}
