/*
 * Registers the town's components with the engine's registry in a single call. RegisterTown hands
 * the types over in small groups, roughly by area of the game. The headers are gathered here, so a
 * caller needs only the declaration of that call. A new component needs its header above and its
 * type in one of the groups.
 */
#include "town/Components.h"

#include "town/diary/AchievePopup.h"
#include "town/diary/AchieveScrollItem.h"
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
#include "town/roulette/RoullettePopup.h"
#include "town/settings/LanguagePopup.h"
#include "town/settings/OptionPopup.h"
#include "town/shop/BuyPopup.h"
#include "town/shop/ChanceNotiPopup.h"
#include "town/shop/ShopItem.h"
#include "town/shop/ShopPopup.h"
#include "town/stamps/AttendPopup.h"
#include "town/stamps/BoardSquares.h"
#include "town/stamps/StampPopup.h"
#include "town/tools/ToolPopup.h"
#include "town/tools/ToolScrollItem.h"
#include "town/tools/ToolTipPopup.h"
#include "town/tools/UseItemPopup.h"

void RegisterTown(engine::Registry& registry) {
    registry.Add<PopupUIWnd, TopUIWnd, MainUIWnd>();
    registry.Add<CommonPopup, RankUpPopup, FlashLightUI, OptionPopup, LanguagePopup>();
    registry.Add<GameUIWnd, TownScroll, Clock_UI, TownMonsterManager, TownMonster>();
    registry.Add<DecoUIManager, DecoItemButton, TownAd>();
    registry.Add<LisaNpc, LisaPopup, TutorialManager, Spotlight>();
    // ChanceNotiItem has no include under its own name; it is declared by one of the headers
    // above, as are AttendBoxItem, BingoBoxItem, RoulletteItem and UseScrollItem below.
    registry.Add<ShopPopup, ShopItem, BuyPopup, ChanceNotiPopup, ChanceNotiItem>();
    registry.Add<AttendPopup, AttendBoxItem, BingoBoxItem, StampPopup>();
    registry.Add<AchievePopup, AchieveScrollItem, RoullettePopup, RoulletteItem>();
    registry.Add<ToolPopup, ToolScrollItem, UseItemPopup, UseScrollItem, ToolTipPopup>();
}
