/*
 * Converts the nine collections owned by User to text and back. Each Get method builds a text from
 * the live collection and keeps it in a member string; each load method parses that same string
 * into the collection. The strings are filled either from the store or by a cloud reply through
 * CloudTexts, and ConvertGameData then handles both alike. Writer and reader of a collection share
 * a field order that existing saves depend on.
 */
#include "player/records/InvenData.h"

#include <fmt/format.h>

#include "data/GExcelTableManager.h"
#include "player/User.h"
#include "player/records/RecordText.h"

namespace {

/// The numbers with which a monster's entry begins.
constexpr std::array kMonsterNumbers = {
    &Monster_InvenData::Id,           &Monster_InvenData::Lv,           &Monster_InvenData::SkillLv,
    &Monster_InvenData::MaxHp,        &Monster_InvenData::Hp,           &Monster_InvenData::Exp,
    &Monster_InvenData::TouchPower,   &Monster_InvenData::TouchDefense, &Monster_InvenData::SwipePower,
    &Monster_InvenData::SwipeDefense, &Monster_InvenData::ShakePower,   &Monster_InvenData::ShakeDefense,
};

/// Replaces `list` with what `read` makes of each entry of `text`, unless that is empty.
void ReadList(const std::string& text, auto& list, auto read) {
    // Returning before the clear is what keeps the starting contents of a new game.
    if (text.empty()) return;
    list.clear();
    for (const std::string_view entry : Fields(text, kEntrySeparator)) list.push_back(read(Fields(entry)));
}

}  // namespace

void InvenData::Save() {
    SaveMonsterData();
    SaveEggData();
    SaveMaterialData();
    SaveDecoData();
    SaveTeamData();
    SaveUseItemData();
    SaveAutoHatchData();
    SaveWalkInvenData();
    SaveEquipUseItemData();
}

void InvenData::Load(bool bCloud) {
    // When the store is not read, the nine strings are used as they stand, so the cloud texts must
    // be in place before this call.
    if (ReadsStore(bCloud)) {
        monsterData = Load(monsterKey, "");
        eggData = Load(eggKey, "");
        materialData = Load(materialKey, "");
        decoData = Load(decoKey, "");
        teamData = Load(teamKey, "");
        useItemData = Load(useItemKey, "");
        autoHatchData = Load(autoHatchKey, "");
        walkData = Load(walkKey, "");
        equipItemData = Load(equipItemKey, "");
    }
    ConvertGameData();
}

void InvenData::ConvertGameData() {
    MonsterDataLoad();
    EggDataLoad();
    MaterialLoad();
    DecoLoad();
    TeamLoad();
    UseItemLoad();
    AutoHatchLoad();
    WalkLoad();
    EquipItemLoad();
}

std::string InvenData::GetSaveData() {
    // The views point into the member strings, which outlive this call, and each Get method writes
    // a different one. The order must match CloudTexts, as position alone tells the texts apart in
    // the blob.
    const std::array<std::string_view, 9> texts = {
        GetMonsterSaveData(), GetTeamSaveData(), GetEggSaveData(),        GetMaterialSaveData(), GetWalkSaveData(),
        GetUseItemSaveData(), GetDecoSaveData(), GetAutoHatachSaveData(), GetEquipUseItemData()};
    return strSaveData = fmt::to_string(fmt::join(texts, std::string(1, kRecordSeparator)));
}

// Writing through these pointers changes only the texts; the collections follow when
// ConvertGameData runs.
std::array<std::string*, 9> InvenData::CloudTexts() {
    return {&monsterData, &teamData, &eggData,       &materialData, &walkData,
            &useItemData, &decoData, &autoHatchData, &equipItemData};
}

const std::string& InvenData::GetMonsterSaveData() {
    RecordWriter text;
    for (const Monster_InvenData& monster : User::instance().mMonsterInvenList) {
        // Opens an entry without fields, which the calls below then fill: twelve numbers, the Die
        // flag and the transcendence level.
        text.Entry({});
        for (const auto number : kMonsterNumbers) text.Field(monster.*number);
        text.Flag(monster.Die).Field(monster.TranscendenceLv);
    }
    return monsterData = text.Take();
}

void InvenData::MonsterDataLoad() {
    ReadList(monsterData, User::instance().mMonsterInvenList, [](const Fields& fields) {
        Monster_InvenData monster;
        int position = 0;
        // Reading walks the same table as writing, so the two cannot drift apart. Inserting a
        // number anywhere in the table would still shift the later fields of existing saves.
        for (const auto number : kMonsterNumbers) monster.*number = fields.Lenient(position++);
        // Any other text, a missing field included, means that the monster is not dead.
        monster.Die = fields.Text(position++) == "True";
        monster.TranscendenceLv = fields.Lenient(position);
        // Nothing can be worked out for a lower level, for which RepairLoadedState turns the save down.
        if (monster.Lv >= 1) monster.LoadTableData();
        return monster;
    });
}

const std::string& InvenData::GetTeamSaveData() {
    RecordWriter text;
    for (const TeamData& team : User::instance().mTeamList) text.Entry(team.equipList);
    return teamData = text.Take();
}

// Unlike the lists, the teams have a fixed number. Each is emptied before it is read, so a team
// without a group in the text ends up empty, and groups beyond kTeamCount are ignored.
void InvenData::TeamLoad() {
    if (teamData.empty()) return;
    const Fields groups(teamData, kEntrySeparator);
    for (int group = 0; group < kTeamCount; ++group) {
        TeamData& team = User::instance().mTeamList[group] = {};
        if (!groups.Has(group)) continue;
        const Fields slots(groups.Text(group));
        // The fallback has to be kEmptySlot, because 0 is the index of the first monster.
        for (int slot = 0; slot < kTeamSize; ++slot) team.equipList[slot] = slots.Lenient(slot, kEmptySlot);
    }
}

const std::string& InvenData::GetEggSaveData() {
    RecordWriter text;
    for (const Egg_InvenData& egg : User::instance().mEggInvenList) text.Entry({egg.Id, egg.Hp});
    return eggData = text.Take();
}

// Only the id and the hit points are saved. Region and star come from the table, and an egg whose
// id has no row is kept with 0 for both.
void InvenData::EggDataLoad() {
    ReadList(eggData, User::instance().mEggInvenList, [](const Fields& fields) {
        Egg_InvenData egg{.Id = fields.Lenient(0), .Hp = fields.Lenient(1)};
        if (const TData_Quimbo* row = Tables().mQuimboTable.TryGetData(egg.Id)) {
            egg.Region = row->QuimboType;
            egg.Star = row->IsSpecialMark;
        }
        return egg;
    });
}

const std::string& InvenData::GetMaterialSaveData() {
    RecordWriter text;
    for (const Material_InvenData& stack : User::instance().mMaterialInvenList) text.Entry({stack.Id, stack.Count});
    return materialData = text.Take();
}

// The position is not saved but numbered afresh from 0 in the order of the entries, so the third
// stack gets InvenNum 2.
void InvenData::MaterialLoad() {
    int position = 0;
    ReadList(materialData, User::instance().mMaterialInvenList, [&](const Fields& fields) {
        return Material_InvenData{position++, fields.Lenient(0), fields.Lenient(1)};
    });
}

const std::string& InvenData::GetWalkSaveData() {
    RecordWriter text;
    for (const Walk_InvenData& walker : User::instance().mWalkInvenList) {
        text.Entry({walker.invenId, static_cast<int>(walker.regionType)});
    }
    return walkData = text.Take();
}

void InvenData::WalkLoad() {
    ReadList(walkData, User::instance().mWalkInvenList, [](const Fields& fields) {
        return Walk_InvenData{fields.Lenient(0), static_cast<RegionType>(fields.Lenient(1))};
    });
}

// The position is saved along with the stack here, while the screen that lists it is left out,
// since Create takes that from the table.
const std::string& InvenData::GetUseItemSaveData() {
    RecordWriter text;
    for (const UseItem_InvenData& stack : User::instance().mUseItemInvenList) {
        text.Entry({stack.InvenNum, stack.Id, stack.Count});
    }
    return useItemData = text.Take();
}

void InvenData::UseItemLoad() {
    ReadList(useItemData, User::instance().mUseItemInvenList, [](const Fields& fields) {
        return UseItem_InvenData::Create(fields.Lenient(0), fields.Lenient(1), fields.Lenient(2));
    });
}

// Writes one flat row of counts without ids. A count belongs to a decoration by position only, so
// changing the order of the list would hand saved counts to other decorations.
const std::string& InvenData::GetDecoSaveData() {
    RecordWriter text;
    for (const DecoItem_InvenData& decoration : User::instance().mDecoItemInvenList) text.Field(decoration.count);
    return decoData = text.Take();
}

// Fills the existing list instead of rebuilding it, so the decorations must already be there. With
// more decorations than counts, the later ones keep the count they had; surplus counts are
// ignored.
void InvenData::DecoLoad() {
    if (decoData.empty()) return;
    const Fields counts(decoData);
    int position = 0;
    for (DecoItem_InvenData& decoration : User::instance().mDecoItemInvenList) {
        decoration.count = counts.Lenient(position++, decoration.count);
        decoration.Load();
    }
}

const std::string& InvenData::GetAutoHatachSaveData() {
    RecordWriter text;
    for (const AutoHatch_Data& slot : User::instance().mAutoHatchDataList) {
        text.Entry({slot.Id, static_cast<int>(slot.HatchType), slot.Year, slot.Month, slot.Day, slot.Hour, slot.Minute,
                    slot.Second, slot.useAddCount});
    }
    return autoHatchData = text.Take();
}

// The slots exist beforehand with their types set. Entries are matched to them by position, and
// reading stops at whichever runs out first.
void InvenData::AutoHatchLoad() {
    if (autoHatchData.empty()) return;
    const Fields entries(autoHatchData, kEntrySeparator);
    auto& slots = User::instance().mAutoHatchDataList;
    for (int i = 0; entries.Has(i) && IsIndexOf(slots, i); ++i) {
        const Fields fields(entries.Text(i));
        AutoHatch_Data& slot = slots[i];
        slot.Id = fields.Lenient(0);
        // Field 1 is the hatch type, which the slot's position has settled already.
        int position = 2;
        for (int* field :
             {&slot.Year, &slot.Month, &slot.Day, &slot.Hour, &slot.Minute, &slot.Second, &slot.useAddCount}) {
            *field = fields.Lenient(position++);
        }
        // The call is made for its check alone and the result is dropped. A free slot, or one
        // whose hatch has no start time yet, holds no date to check.
        if (slot.Id != 0 && slot.Year != 0) slot.StampedTime();  // Throws for an impossible date.
    }
}

const std::string& InvenData::GetEquipUseItemData() {
    const EquipItemData& slots = User::instance().mEquipItemData;
    return equipItemData = RecordWriter().Entry({slots.equip_1, slots.equip_2}).Take();
}

// Both slots are emptied before the text is looked at, so here an empty text clears what was
// equipped.
void InvenData::EquipItemLoad() {
    EquipItemData& slots = User::instance().mEquipItemData = {};
    if (equipItemData.empty()) return;
    const Fields fields(equipItemData);
    slots = {fields.Lenient(0), fields.Lenient(1, kEmptySlot)};
}
