/*
 * Works out which share of the book's monsters the player has owned, and places the marker and the
 * gauge's clip by that percentage each time the popup is shown.
 */
#include "collection/info/MonsterBookUI.h"

#include <fmt/format.h>

#include "player/User.h"

using namespace engine;

namespace {

constexpr Vec2 kPosition{-65, 250};
// The marker and the gauge's clip with an empty book, and their steps for each percent.
constexpr Vec2 kMarkerStart{-195, 55};
constexpr Vec2 kMarkerStep{2, 0};
constexpr Vec2 kClipStart{-480, 0};
constexpr Vec2 kClipStep{4, 0};

}  // namespace

void MonsterBookUI::CreateUIObj() {
    if (!BeginSetUp()) return;
    Bind(mGaugePanel, "GaugePanel");
    Bind(mMarker, "IconPanel/Icon_1");
    Bind(mPercentLabel, "IconPanel/Icon_1/Label");
    Bind(mFullMarker, "IconPanel/Icon_2");
    Bind(mCountLabel, "CountLabel");
}

void MonsterBookUI::ShowPopup() {
    CreateUIObj();
    const MonsterBook_Data& book = User::instance().mMonsterBookData;
    const std::size_t owned = book.mGetMonsterIdList.size();
    const std::size_t total = book.mMonsterBookList.size();
    // Integer division rounds down, so 199 of 200 gives 99 and the full marker waits for a
    // complete book. An empty book list gives 0 instead of dividing by zero.
    const std::size_t percent = total > 0 ? owned * 100 / total : 0;

    mGo->position = kPosition;
    mPercentLabel->SetText(fmt::format("{}%", percent));
    mCountLabel->SetText(fmt::format("{}/{}", owned, total));
    mMarker->SetActive(percent < 100);
    mFullMarker->SetActive(percent >= 100);
    mMarker->SetSprite(percent >= 50 ? "icon_gauge3_1" : "icon_gauge3_2");
    // At 50 percent the marker stands at x = -195 + 100 = -95, and the clip below at -480 + 200 =
    // -280.
    mMarker->object().position = kMarkerStart + kMarkerStep * static_cast<float>(percent);
    mGaugePanel->clipOffset = kClipStart + kClipStep * static_cast<float>(percent);
    UIPopup::ShowPopup();
}
