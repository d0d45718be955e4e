#pragma once

#include <deque>
#include <type_traits>

#include "data/OrderedIndex.h"
#include "data/TableData_Base.h"

/// A table in which a number or a text names one row; of rows with the same key the first counts.
/// `Try...` lookups miss silently, `Get...` lookups log the miss, `Require` throws.
template <class Row>
class KeyedTable final : public RowTable<Row> {
    using Base = TableData_Base;
    using Key = std::remove_cvref_t<decltype(Row().key())>;
    using Dictionary = OrderedIndex<Key, const Row*>;
    using KeyView = typename Dictionary::KeyView;

public:
    /// (key, row pointer) pairs in the order of each key's first row.
    const Dictionary& dicData() const { return mDicData; }
    /// The number of distinct keys.
    int Count() const { return mDicData.size(); }

    bool IsValidData(KeyView key) const { return mDicData.find(key) != nullptr; }

    const Row* TryGetData(KeyView key) const {
        const auto found = mDicData.find(key);
        return found ? *found : nullptr;
    }

    /// The row that the game cannot do without. Throws `TableError`, naming table and key, when it is missing.
    const Row& Require(KeyView key) const {
        const Row* row = TryGetData(key);
        if (!row) Base::ThrowMissingRow(Row::kTable, Base::DescribeKey(Row::kKeyColumn, key));
        return *row;
    }

    const Row* GetData(KeyView key) const {
        const Row* row = TryGetData(key);
        if (!row) Base::LogMiss(Row::kTable, Row::kKeyColumn, key);
        return row;
    }
    bool GetData(KeyView key, const Row*& data) const { return (data = GetData(key)) != nullptr; }

    const Row* TryGetDataByIndex(int index) const {
        return index >= 0 && index < Count() ? mDicData.entryAt(index).second : nullptr;
    }

    const Row* GetDataByIndex(int index) const {
        const Row* row = TryGetDataByIndex(index);
        if (!row) Base::LogIndexMiss(Row::kTable, index);
        return row;
    }
    bool GetDataByIndex(int index, const Row*& data) const { return (data = GetDataByIndex(index)) != nullptr; }

    /// Adds a row to the index alone. Throws `TableError` when the key is taken.
    void RegistData(KeyView key, Row data) {
        if (IsValidData(key)) {
            throw TableError(std::string(Row::kTable) + " table: already has " +
                             Base::DescribeKey(Row::kKeyColumn, key));
        }
        mDicData[key] = &mRegistered.emplace_back(std::move(data));
    }

    void Clear() override {
        mDicData.clear();
        mRegistered.clear();
    }

private:
    void Index(const Row& row) override {
        const Row*& entry = mDicData[row.key()];
        if (entry) {
            Base::LogRepeatedKey(Row::kTable, Base::KeyText(row.key()));
        } else {
            entry = &row;
        }
    }

    Dictionary mDicData;
    std::deque<Row> mRegistered;
};
