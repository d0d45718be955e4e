#pragma once

#include <vector>

#include "player/records/Monster_InvenData.h"
#include "player/records/TextRecord.h"

/// The kinds of monster ever owned, and the book's pages.
class MonsterBook_Data : public TextRecord<MonsterBook_Data> {
public:
    static constexpr const char* key = "MonsterBookData";

    void ConvertGameData() override;
    std::string GetSaveData() override;

    bool Has(int monsterId) const;
    /// Adds the kind unless it is in the book already.
    void Enter(int monsterId);

    /// Each id once, in the order first owned.
    std::vector<int> mGetMonsterIdList;
    /// One fully grown monster of each kind that can be owned, in table order; not saved.
    std::vector<Monster_InvenData> mMonsterBookList;

private:
    void BuildPages();
};
