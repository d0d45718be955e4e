/*
 * Opens a titled page from a prefab and adds its rows one by one from a second prefab. Open
 * returns null when the page cannot be shown, so callers check it before AddRow.
 */
#include "services/pages/ListPage.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

using engine::Label;
using engine::Sprite;

ListPage* ListPage::Open(engine::World& world, const std::string& titleKey) {
    auto* page = Show<ListPage>(world, "Prefabs/Services/ListPage");
    if (page) page->Child<Label>("Sheet/Ribbon/Title")->SetKey(titleKey);
    return page;
}

void ListPage::AddRow(const std::string& icon, const std::string& name, const std::string& value, bool highlighted) {
    // Hidden as soon as a row is added, so a page without records keeps this object as the prefab
    // has it.
    Child("Sheet/Empty")->SetActive(false);
    const engine::Ref<engine::GameObject> row =
        world().Instantiate("Prefabs/Services/ListRow", Child("Sheet/List/Rows"));
    // The highlight changes only the background of the row; the caller picks the icon separately.
    row->GetComponent<Sprite>()->SetSprite(highlighted ? "row_gold" : "row_gray");
    row->Find("Icon")->GetComponent<Sprite>()->SetSprite(icon);
    row->Find("Name")->GetComponent<Label>()->SetText(name);
    row->Find("Value")->GetComponent<Label>()->SetText(value);
}
