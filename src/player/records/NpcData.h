#pragma once

#include "player/records/Data.h"

/// The wait until Lisa may next pay one kind of visit.
class NpcData : public NS_GameData::Data {
public:
    NpcData(int type, int delay) : npcActiveType(type), npcActiveDelay(delay) {}

    using Data::Load;
    using Data::Save;
    void Save() { Save(Key(), GetSaveData()); }
    void Load(bool bCloud);
    void ConvertGameData() override;
    std::string GetSaveData() override;

    /// Starts the wait over.
    void Reset() { currentCount = npcActiveDelay; }
    /// One second passes.
    void TimeCount();
    /// So many seconds have passed.
    void SetTime(int second);

    int npcActiveType;
    int npcActiveDelay;
    int currentCount = 0;  ///< Seconds left; 0 is ready.
    std::string strNpcData;

private:
    std::string Key() const { return "NpcData_" + std::to_string(npcActiveType); }
};
