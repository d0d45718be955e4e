/*
 * Keeps a wait as one number of seconds that is saved as plain text and counted down, by single
 * ticks or whole spans, no lower than zero.
 */
#include "player/records/NpcData.h"

#include "player/records/RecordText.h"

void NpcData::Load(bool bCloud) {
    if (ReadsStore(bCloud)) strNpcData = Load(Key(), "0");
    ConvertGameData();
}

void NpcData::ConvertGameData() {
    // An empty text leaves the count as it stands.
    if (!strNpcData.empty()) currentCount = Fields(strNpcData, kRecordSeparator).Strict(0);
}

std::string NpcData::GetSaveData() { return strSaveData = std::to_string(currentCount); }

void NpcData::TimeCount() {
    if (currentCount > 0) --currentCount;
}

void NpcData::SetTime(int second) { currentCount = currentCount > second ? currentCount - second : 0; }
