#pragma once

#include "player/records/Data.h"

/// A record that is one text under the key `Record::key`.
template <class Record>
class TextRecord : public NS_GameData::Data {
public:
    using Data::Load;
    using Data::Save;

    void Save() { Save(Record::key, GetSaveData()); }

    void Load(bool bCloud) {
        if (ReadsStore(bCloud)) strLoadData = Load(Record::key, "");
        ConvertGameData();
    }

    /// The text from the store or the cloud that `ConvertGameData` reads.
    std::string strLoadData;
};
