#include "town/Components.h"

#include "town/house/Clock_UI.h"
#include "town/house/DecoItemButton.h"
#include "town/house/DecoUIManager.h"
#include "town/house/GameUIWnd.h"
#include "town/house/TownAd.h"
#include "town/house/TownMonster.h"
#include "town/house/TownMonsterManager.h"
#include "town/house/TownScroll.h"
#include "town/hub/MainUIWnd.h"
#include "town/hub/PopupUIWnd.h"
#include "town/hub/TopUIWnd.h"
#include "town/lisa/LisaNpc.h"
#include "town/lisa/LisaPopup.h"
#include "town/lisa/Spotlight.h"
#include "town/lisa/TutorialManager.h"
#include "town/popups/CommonPopup.h"
#include "town/popups/FlashLightUI.h"
#include "town/popups/RankUpPopup.h"
#include "town/settings/LanguagePopup.h"
#include "town/settings/OptionPopup.h"

void RegisterTown(engine::Registry& registry) {
    registry.Add<PopupUIWnd, TopUIWnd, MainUIWnd>();
    registry.Add<CommonPopup, RankUpPopup, FlashLightUI, OptionPopup, LanguagePopup>();
    registry.Add<GameUIWnd, TownScroll, Clock_UI, TownMonsterManager, TownMonster>();
    registry.Add<DecoUIManager, DecoItemButton, TownAd>();
    registry.Add<LisaNpc, LisaPopup, TutorialManager, Spotlight>();
}
