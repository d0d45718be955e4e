#pragma once

#include <string>
#include <vector>

/// A message's buttons, and where its confirm leads.
enum class CommonPopupType { None, Shop, Team, AutoHatch, Warring };

/// What closing an item-get popup leads on to.
enum class ItemGetPopupType { None, Hatch, Rank, Explore, Achieve };

/// The popups that any floor may raise; the hub provides them. This base shows nothing.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    /// The current world's provider.
    static Dialogs& current();

    virtual void ShowCommonPopup(const std::string& /*key*/, CommonPopupType) {}
    /// A message that must reach the player whatever is on the screen, and leaves that screen as it is.
    virtual void ShowMessage(const std::string& key) { ShowCommonPopup(key, CommonPopupType::None); }
    virtual void ShowItemGetPopup(int /*itemId*/, int /*count*/, bool /*bIsBack*/, ItemGetPopupType) {}
    virtual void ShowItemGetPopup(const std::vector<int>& /*itemIds*/, const std::vector<int>& /*counts*/,
                                  bool /*bIsBack*/, ItemGetPopupType) {}
    virtual void CloseItemGetPopup() {}
    virtual void ShowRankUpPopup() {}
    virtual void ShowRoullettePopup() {}
    virtual void ShowLanguagePopup() {}
    /// `tutorial` is the number of a `TutorialType`.
    virtual void ShowTutorial(int /*tutorial*/) {}
    virtual void CloseUIWnd() {}
};

/// Shows the message of that locale key.
inline void Tell(const std::string& key, CommonPopupType type = CommonPopupType::None) {
    Dialogs::current().ShowCommonPopup(key, type);
}
