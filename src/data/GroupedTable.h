#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "data/OrderedIndex.h"
#include "data/TableData_Base.h"

/// A table in which a first key gathers rows, in file order, and a second key tells them apart.
/// `Try...` lookups miss silently, `Get...` lookups log the miss, `Require...` lookups throw.
template <class Row>
class GroupedTable final : public RowTable<Row> {
    using Base = TableData_Base;

public:
    using List = std::vector<const Row*>;

    /// (first key, list) pairs in the order of each key's first row.
    const OrderedIndex<int, List>& dicData() const { return mDicData; }
    /// The number of groups.
    int Count() const { return mDicData.size(); }

    bool IsValidData(int key, int subKey) const { return TryGetData(key, subKey) != nullptr; }

    /// The first row of the group with that second key.
    const Row* TryGetData(int key, int subKey) const {
        if (const List* group = TryGetDataListById(key)) {
            for (const Row* row : *group) {
                if (row->subKey() == subKey) return row;
            }
        }
        return nullptr;
    }

    const Row& Require(int key, int subKey) const {
        const Row* row = TryGetData(key, subKey);
        if (!row) {
            Base::ThrowMissingRow(Row::kTable, Base::DescribeKey(Row::kKeyColumn, key) + ", " +
                                                   Base::DescribeKey(Row::kSubKeyColumn, subKey));
        }
        return *row;
    }

    const Row* GetData(int key, int subKey) const {
        const Row* row = TryGetData(key, subKey);
        if (!row) LogPairMiss(key, subKey);
        return row;
    }
    bool GetData(int key, int subKey, const Row*& data) const { return (data = GetData(key, subKey)) != nullptr; }

    /// The stored list of a group.
    const List* TryGetDataListById(int key) const { return mDicData.find(key); }

    const List& RequireList(int key) const {
        const List* group = TryGetDataListById(key);
        if (!group) Base::ThrowMissingRow(Row::kTable, Base::DescribeKey(Row::kKeyColumn, key));
        return *group;
    }

    const List* GetDataListById(int key) const {
        const List* group = TryGetDataListById(key);
        if (!group) Base::LogMiss(Row::kTable, Row::kKeyColumn, key);
        return group;
    }

    /// Every row of the group with that second key, which may be none; nothing when there is no such group.
    std::optional<List> TryGetDataList(int key, int subKey) const {
        const List* group = TryGetDataListById(key);
        if (!group) return std::nullopt;
        List matches = *group;
        std::erase_if(matches, [&](const Row* row) { return row->subKey() != subKey; });
        return matches;
    }

    std::optional<List> GetDataList(int key, int subKey) const {
        auto matches = TryGetDataList(key, subKey);
        if (!matches) LogPairMiss(key, subKey);
        return matches;
    }

    /// Appends a row to a group of the index alone.
    void RegistData(int key, int /*subKey*/, Row data) {
        mDicData[key].push_back(&mRegistered.emplace_back(std::move(data)));
    }

    /// Ends the life of every list handed out.
    void Clear() override {
        mDicData.clear();
        mRegistered.clear();
    }

private:
    void Index(const Row& row) override { mDicData[row.key()].push_back(&row); }

    static void LogPairMiss(int key, int subKey) {
        Base::LogMiss(Row::kTable, Row::kKeyColumn, key, Row::kSubKeyColumn, subKey);
    }

    OrderedIndex<int, List> mDicData;
    std::deque<Row> mRegistered;
};
