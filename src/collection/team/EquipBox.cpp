/*
 * Shows one team slot as its monster's face or as an empty place, and turns a click into the start
 * of an edit.
 */
#include "collection/team/EquipBox.h"

#include "collection/CollectionHost.h"
#include "collection/team/EquipManager.h"
#include "player/ConstUtil.h"
#include "player/User.h"

using namespace engine;

void EquipBox::Declare(Handlers<EquipBox>& handlers) { handlers.Add("OnClickEquipBox", &EquipBox::OnClickEquipBox); }

void EquipBox::Load(const Attributes&) {
    Bind(mFace, "Face");
    Bind(mPlus, "Plus");
}

void EquipBox::SetBox(int slot, int invenId) {
    mEquipId = slot;
    currentInvenId = invenId;
    mPlus->SetActive(blank());
    mFace->SetActive(!blank());
    if (!blank()) mFace->Show(User::instance().mMonsterInvenList.at(invenId));
}

void EquipBox::OnClickEquipBox() {
    EquipManager& edit = EquipManager::instance();
    // Set before any popup opens, because the later equip and the team preview read the slot and
    // the monster from EquipManager.
    edit.currentEquipId = mEquipId;
    edit.currentInvenId = currentInvenId;
    if (blank()) return CollectionHost::current().ShowMonsterSelectPopup();

    // Only the first two captions and the last are filled; SimpleInfoPopup::SetButton leaves out a
    // button whose caption is empty.
    QuickInfoLabels labels{ConstUtil::GetLocaleText("UI_Public_ChangeMonster"),
                           ConstUtil::GetLocaleText("UI_Public_Information_Look")};
    labels.back() = ConstUtil::GetLocaleText("UI_Public_Button_Back");
    CollectionHost::current().ShowSimpleInfoPopup(InfoShowType::Team, currentInvenId, labels);
}
