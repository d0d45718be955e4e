/*
 * Changes labels, sprites, toggles, buttons, panels and scroll views, and skips the ones that are
 * not there. The forms with a parent and a path look the widget up and, except for the label
 * colour, hand it to the form that takes a pointer. Many of those pass the pointer through
 * Reported together with a text for the report, and go on only if it is not null; others skip a
 * null widget silently. No state is kept here: it lives in the widgets.
 */
#include "core/helpers/WidgetSetters.h"

#include "core/helpers/Lookup.h"
#include "core/ui/UIScrollViewRecycle.h"

using engine::Button;
using engine::Label;
using engine::Sprite;
using engine::Toggle;

namespace GUtil {
namespace {

constexpr auto kNoToggle = "No Toggle Obj";
constexpr auto kNoSprite = "No Sprite Obj";
constexpr auto kNoPanel = "No UIPanel";
constexpr int kRoomBelowText = 5;

// Looks on the button's own object, not below it. The pointer is not tested first, so a null
// button is handed on to the helpers as it is.
Sprite* SpriteOf(const Button* button) { return ComponentOf<Sprite>(ObjectOf(button)); }

}  // namespace

void SetUILabelText(Label* co, std::string_view text) {
    if (Reported(co, "No Label Obj", text)) co->SetText(text);
}

void SetUILabelText(GameObject* parent, std::string_view path, std::string_view value) {
    SetUILabelText(GetChild<Label>(parent, path), value);
}

void SetUILabelColor(Label* co, bool enabled) {
    // A missing label is passed over without a report here, unlike in SetUILabelText.
    if (co) co->color = enabled ? COL_WHITE : COL_RED;
}

void SetUILabelColor(GameObject* parent, std::string_view path, engine::Color cColor) {
    if (Label* label = GetChild<Label>(parent, path)) label->color = cColor;
}

void AutoTextLineSize(Label* text, int& width, int& height) {
    // Both results are set before the test, so a null label gives 0 by 0.
    width = height = 0;
    if (!text) return;
    // This comes first because the sizes read below are those of the label after the change.
    text->UseNaturalSize();
    const engine::Vec2 printed = text->printedSize();
    // At least 1, because the height below is divided by it.
    const int labelWidth = std::max(int(text->width()), 1);
    width = std::min(int(printed.x), labelWidth);
    // The whole-number division counts the extra lines. A print of 250 by 20 in a label of 100 by
    // 20 gives a width of 100 and a height of 20 + 2 * 20 + 5 = 65.
    height = int(printed.y) + int(printed.x) / labelWidth * int(text->height()) + kRoomBelowText;
}

void SetUIToggleValue(Toggle* co, bool value) {
    if (Reported(co, kNoToggle)) co->SetValue(value);
}

void SetUIToggleValue(GameObject* parent, std::string_view path, bool value) {
    SetUIToggleValue(GetChild<Toggle>(parent, path), value);
}

// A missing toggle reads as off.
bool GetUIToggleValue(const Toggle* co) { return Reported(co, kNoToggle) && co->value(); }
bool GetUIToggleValue(GameObject* parent, std::string_view path) {
    return GetUIToggleValue(GetChild<Toggle>(parent, path));
}

int GetUIToggleIndex(const std::vector<engine::Ref<Toggle>>& lstTgl) {
    // Null entries are skipped but keep their place: for a missing, an off and an on toggle the
    // result is 2. A result of 0 can mean either the first toggle or none.
    const auto on = std::ranges::find_if(lstTgl, [](const Toggle* toggle) { return toggle && toggle->value(); });
    return on == lstTgl.end() ? 0 : on - lstTgl.begin();
}

void SetUISpriteSpr(Sprite* co, std::string_view value) {
    if (Reported(co, kNoSprite, value)) co->SetSprite(value);
}

void SetUISpriteSpr(GameObject* parent, std::string_view path, std::string_view value) {
    SetUISpriteSpr(GetChild<Sprite>(parent, path), value);
}

void SetUISpriteSpr(Sprite* co, std::span<const std::string> lstText, int index) {
    // The index is tested before the list is read, so an empty list turns down every index.
    // std::ssize is signed, which keeps the comparison with an int free of wrap-around.
    if (index < 0 || index >= std::ssize(lstText)) return Err_NoObj("SetUISpriteSpr", std::to_string(index));
    SetUISpriteSpr(co, lstText[index]);
}

// True means that the sprite exists, even when its picture was left as it was. The atlas name goes
// into the report and has no part in the choice of picture.
bool SetUISpriteAtlasSpr(Sprite* spr, std::string_view atlasName, std::string_view sprName) {
    if (!Reported(spr, kNoSprite, atlasName, sprName)) return false;
    if (spr->object().name != sprName) spr->SetSprite(sprName);
    return true;
}

bool SetUISpriteAtlasSpr(GameObject* parent, std::string_view path, std::string_view atlasName,
                         std::string_view sprName) {
    return SetUISpriteAtlasSpr(GetChild<Sprite>(parent, path), atlasName, sprName);
}

void SetUISpriteFillAmount(Sprite* co, float value) {
    if (Reported(co, kNoSprite)) co->fillAmount = value;
}

void SetUISpriteFillAmount(GameObject* parent, std::string_view path, float value) {
    SetUISpriteFillAmount(GetChild<Sprite>(parent, path), value);
}

void SetUISpriteMakePixelPerfect(Sprite* co) {
    if (Reported(co, kNoSprite)) co->MakePixelPerfect();
}

void SetUITextureSize(Sprite* tex, int width, int height) {
    if (Reported(tex, "No UITexture")) tex->SetSize(engine::Vec2(width, height));
}

void SetUITextureUVRect(Sprite* tex, float x, float y, float width, float height) {
    if (!tex) return;
    // The size is set before rect() is read, because the position depends on the rectangle's new
    // corner. With a min of (-50, -20), a wanted corner of (0, 0) puts the object at (50, 20).
    tex->SetSize({width, height});
    tex->object().position = engine::Vec2{x, y} - tex->rect().min;
}

void SetUITextureUVRect(Sprite* tex, const engine::Rect& rect) {
    if (tex) tex->uvRect = rect;
}

void SetUIButtonSprite(Button* co, std::string_view sprName) {
    // It is the button that goes through Reported here; a button that has no sprite is skipped
    // silently.
    if (Sprite* sprite = SpriteOf(Reported(co, "SetUIButtonSprite", sprName))) sprite->SetSprite(sprName);
}

void SetUIButtonSprite(GameObject* parent, std::string_view path, std::string_view value) {
    SetUIButtonSprite(GetChild<Button>(parent, path), value);
}

// A button's sprite is its normal state, so it takes the name even where the sprite step passes it by.
void SetUIButtonAtlasSprite(Button* btn, std::string_view atlasName, std::string_view sprName) {
    // Here it is the sprite that goes through Reported, so a button without one is covered as
    // well.
    if (Sprite* sprite = Reported(SpriteOf(btn), "SetUIButtonSprite", atlasName, sprName)) sprite->SetSprite(sprName);
}

void SetUIButtonAtlasSprite(GameObject* parent, std::string_view path, std::string_view atlasName,
                            std::string_view sprName) {
    SetUIButtonAtlasSprite(GetChild<Button>(parent, path), atlasName, sprName);
}

void SetUIButtonSpriteMakePixelPerfect(Button* co) { SetUISpriteMakePixelPerfect(SpriteOf(co)); }

void SetUIButtonLabel(Button* co, std::string_view value) {
    if (Label* label = TryGetChild<Label>(ObjectOf(co), true)) label->SetText(value);
}

void SetUIButtonLabel(Button* co, engine::Color color, bool bEnabled) {
    if (!co) return;
    co->SetInteractable(bEnabled);
    // Reaches every label that the search below the button gives, where the text form sets a
    // single one.
    for (Label* label : co->object().GetComponentsInChildren<Label>()) label->color = color;
}

void SetUIButtonEnable(Button* btn, bool value, std::string_view sprName, bool) {
    SetUIButtonLabel(btn, value ? COL_WHITE : COL_GRAY, value);
    // An empty name keeps the present sprite. The null test keeps a missing button from reaching
    // the report in SetUIButtonSprite, so this setter stays silent about it.
    if (btn && !sprName.empty()) SetUIButtonSprite(btn, sprName);
}

void SetUIButtonOnClickEvent(Button* btn, Component* target, std::string_view funcName, int value) {
    // Handlers that the button already has are not removed here.
    if (btn && target) btn->onClick.Add(*target, funcName, value);
}

void UIButton_AddOnClickEvent(Component* mono, GameObject* goBtn, std::string_view funcName) {
    // The handler is added with the default argument 0. A missing button is reported along with
    // the object that was searched; a missing target is skipped silently.
    SetUIButtonOnClickEvent(Reported(ComponentOf<Button>(goBtn), goBtn, "버튼없슴"), mono, funcName);
}

void SetUIPanelDepth(engine::Panel* panel, int depth) {
    if (Reported(panel, kNoPanel)) panel->object().SetDepth(depth);
}

void SetUIPanelRect(engine::Panel* panel, float x, float y, float width, float height) {
    if (!Reported(panel, kNoPanel)) return;
    panel->clipCenter = {x, y};
    // UIScrollViewRecycle takes the number of rows it keeps from its panel's clipSize.
    panel->clipSize = {width, height};
}

void SetUIScrollViewResetPosition(engine::ScrollView* scrView, engine::Grid* grid) {
    if (scrView) scrView->ResetPosition();
    if (grid) grid->Reposition();
    // The view is reset again after the grid has been laid out, so that its final position follows
    // from the new layout.
    if (scrView) scrView->ResetPosition();
}

float GetUIScrollViewAmount(engine::ScrollView* scrollView, bool inverted) {
    // The result is otherwise between 0 and 1, so a caller can tell -1 apart. Content with no room
    // to scroll gives 1, or 0 when inverted.
    if (!scrollView || !scrollView->panel()) return -1;
    const float amount = ScrollAmount(scrollView->bounds(), scrollView->area()).y;
    return inverted ? 1 - amount : amount;
}

}  // namespace GUtil
