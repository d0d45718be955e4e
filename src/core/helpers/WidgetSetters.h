#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/helpers/Reports.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"

// Setters for widgets that may be missing. A form with a parent and a path looks the widget up first.
namespace GUtil {

inline constexpr engine::Color COL_WHITE{1, 1, 1};
inline constexpr engine::Color COL_GRAY{0.5f, 0.5f, 0.5f};
inline constexpr engine::Color COL_RED{1, 0, 0};

constexpr engine::Color AlphaColor(engine::Color col, float alpha) { return col.WithAlpha(alpha); }

void SetUILabelText(engine::Label* co, std::string_view text);
void SetUILabelText(GameObject* parent, std::string_view path, std::string_view value);
/// White or red.
void SetUILabelColor(engine::Label* co, bool enabled);
void SetUILabelColor(GameObject* parent, std::string_view path, engine::Color cColor);
/// Lets the label take its natural size, and gives the room that its text needs.
void AutoTextLineSize(engine::Label* text, int& width, int& height);

void SetUIToggleValue(engine::Toggle* co, bool value);
void SetUIToggleValue(GameObject* parent, std::string_view path, bool value);
bool GetUIToggleValue(const engine::Toggle* co);
bool GetUIToggleValue(GameObject* parent, std::string_view path);
/// The first that is on; 0 when none is.
int GetUIToggleIndex(const std::vector<engine::Ref<engine::Toggle>>& lstTgl);

void SetUISpriteSpr(engine::Sprite* co, std::string_view value);
void SetUISpriteSpr(GameObject* parent, std::string_view path, std::string_view value);
void SetUISpriteSpr(engine::Sprite* co, std::span<const std::string> lstText, int index);
/// Leaves a sprite alone whose object is called `sprName`. Sprites are found by name alone, whatever the atlas.
bool SetUISpriteAtlasSpr(engine::Sprite* spr, std::string_view atlasName, std::string_view sprName);
bool SetUISpriteAtlasSpr(GameObject* parent, std::string_view path, std::string_view atlasName,
                         std::string_view sprName);
void SetUISpriteFillAmount(engine::Sprite* co, float value);
void SetUISpriteFillAmount(GameObject* parent, std::string_view path, float value);
void SetUISpriteMakePixelPerfect(engine::Sprite* co);

void SetUITextureSize(engine::Sprite* tex, int width, int height);
/// The widget's own rectangle, by its bottom left corner.
void SetUITextureUVRect(engine::Sprite* tex, float x, float y, float width, float height);
/// The part of the picture that is shown.
void SetUITextureUVRect(engine::Sprite* tex, const engine::Rect& rect);

void SetUIButtonSprite(engine::Button* co, std::string_view sprName);
void SetUIButtonSprite(GameObject* parent, std::string_view path, std::string_view value);
void SetUIButtonAtlasSprite(engine::Button* btn, std::string_view atlasName, std::string_view sprName);
void SetUIButtonAtlasSprite(GameObject* parent, std::string_view path, std::string_view atlasName,
                            std::string_view sprName);
void SetUIButtonSpriteMakePixelPerfect(engine::Button* co);
/// The text of its first label.
void SetUIButtonLabel(engine::Button* co, std::string_view value);
/// The colour of all its labels, and whether it can be pressed.
void SetUIButtonLabel(engine::Button* co, engine::Color color, bool bEnabled);
/// White or grey labels, and another sprite if one is named.
void SetUIButtonEnable(engine::Button* btn, bool value, std::string_view sprName, bool bIgnoreChangeLabelUIEffect);

/// A handler's argument: a number, a flag or a member of an enumeration.
constexpr int MakeParameterValue(auto value) { return static_cast<int>(value); }
/// Adds a handler that the target's class has declared.
void SetUIButtonOnClickEvent(engine::Button* btn, Component* target, std::string_view funcName, int value = 0);
void UIButton_AddOnClickEvent(Component* mono, GameObject* goBtn, std::string_view funcName);

void SetUIPanelDepth(engine::Panel* panel, int depth);
/// By its centre.
void SetUIPanelRect(engine::Panel* panel, float x, float y, float width, float height);
void SetUIScrollViewResetPosition(engine::ScrollView* scrView, engine::Grid* grid);
/// 1 at the top and 0 at the bottom, or the other way round; -1 without a scroll view.
float GetUIScrollViewAmount(engine::ScrollView* scrollView, bool inverted);

}  // namespace GUtil
