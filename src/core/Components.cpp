/*
 * Adds the core component types to the engine's registry in one call, so that start-up code need
 * not know each of them.
 */
#include "core/Components.h"

#include "core/DontDestroy.h"
#include "core/IData.h"
#include "core/Placeholders.h"
#include "core/SoundManager.h"
#include "core/flow/SceneChangeManager.h"
#include "core/prologue/CutSceneManager.h"
#include "core/ui/FadeUIPopup.h"
#include "core/ui/UIScrollViewRecycle.h"

void RegisterCore(engine::Registry& registry) {
    registry.Add<DontDestroy, IData, UIPopup, FadeUIPopup, UIScrollViewRecycle>();
    registry.Add<SceneChangeManager, SoundManager, CutScene, CutSceneManager>();
}
