#pragma once

#include <array>

#include "player/records/Data.h"

/// Saves and loads the nine collections that `User` owns, each under its own key.
class InvenData : public NS_GameData::Data {
public:
    static constexpr const char* monsterKey = "MonsterInvenData";
    static constexpr const char* teamKey = "TeamInvenData";
    static constexpr const char* eggKey = "EggInvenData";
    static constexpr const char* materialKey = "MaterialInvenData";
    static constexpr const char* walkKey = "WalkInvenData";
    static constexpr const char* useItemKey = "UseItemInvenData";
    static constexpr const char* decoKey = "DecoInvenData";
    static constexpr const char* autoHatchKey = "AutoHatchInvenData";
    static constexpr const char* equipItemKey = "EquipItemKey";

    using Data::Load;
    using Data::Save;
    void Save();
    void Load(bool bCloud);
    /// An empty text leaves its collection in the starting state.
    void ConvertGameData() override;
    /// The nine texts as the cloud blob holds them.
    std::string GetSaveData() override;
    /// The nine texts in the order of the cloud blob.
    std::array<std::string*, 9> CloudTexts();

    const std::string& GetMonsterSaveData();
    const std::string& GetTeamSaveData();
    const std::string& GetEggSaveData();
    const std::string& GetMaterialSaveData();
    const std::string& GetWalkSaveData();
    const std::string& GetUseItemSaveData();
    const std::string& GetDecoSaveData();
    const std::string& GetAutoHatachSaveData();
    const std::string& GetEquipUseItemData();

    void SaveMonsterData() { Save(monsterKey, GetMonsterSaveData()); }
    void SaveEggData() { Save(eggKey, GetEggSaveData()); }
    void SaveMaterialData() { Save(materialKey, GetMaterialSaveData()); }
    void SaveDecoData() { Save(decoKey, GetDecoSaveData()); }
    void SaveTeamData() { Save(teamKey, GetTeamSaveData()); }
    void SaveUseItemData() { Save(useItemKey, GetUseItemSaveData()); }
    void SaveAutoHatchData() { Save(autoHatchKey, GetAutoHatachSaveData()); }
    void SaveWalkInvenData() { Save(walkKey, GetWalkSaveData()); }
    void SaveEquipUseItemData() { Save(equipItemKey, GetEquipUseItemData()); }

    // The text of each collection that was built or loaded last.
    std::string monsterData;
    std::string eggData;
    std::string materialData;
    std::string decoData;
    std::string teamData;
    std::string useItemData;
    std::string autoHatchData;
    std::string walkData;
    std::string equipItemData;

private:
    void MonsterDataLoad();
    void EggDataLoad();
    void MaterialLoad();
    void DecoLoad();
    void TeamLoad();
    void UseItemLoad();
    void AutoHatchLoad();
    void WalkLoad();
    void EquipItemLoad();
};
