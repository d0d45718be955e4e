#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/TableError.h"
#include "data/XMLUtil.h"

/// What the table manager needs of every container.
class TableData_Base {
public:
    virtual ~TableData_Base() = default;

    /// Fills the container from its asset; false, with nothing changed, when there is none.
    virtual bool Load(bool /*bBundle*/, bool /*bDirect*/) { return false; }
    /// Empties the index; the rows stay.
    virtual void Clear() {}
    /// Releases the index at the end of the game.
    virtual void Destroy() { Clear(); }

protected:
    static std::string KeyText(int key) { return std::to_string(key); }
    static std::string KeyText(std::string_view key) { return std::string(key); }
    static std::string DescribeKey(const char* column, int key);
    static std::string DescribeKey(const char* column, std::string_view key);

    static void LogRepeatedKey(const char* table, const std::string& key);
    static void LogMiss(const char* table, const char* column, int key);
    static void LogMiss(const char* table, const char* column, std::string_view key);
    static void LogMiss(const char* table, const char* column, int key, const char* subColumn, int subKey);
    static void LogIndexMiss(const char* table, int index);
    [[noreturn]] static void ThrowMissingRow(const char* table, const std::string& row);
};

/// The rows of one table in file order; a subclass indexes them.
template <class Row>
class RowTable : public TableData_Base {
public:
    /// Every row in file order, repeated keys included.
    std::vector<Row> arrayData;

    bool Load(bool bBundle, bool bDirect) override {
        auto rows = XMLUtil::Load<Row>(Row::kTable, bBundle, bDirect);
        if (rows) SetRows(std::move(*rows));
        return rows.has_value();
    }

    /// Replaces the rows and rebuilds the index.
    void SetRows(std::vector<Row> rows) {
        Clear();
        arrayData = std::move(rows);
        for (const Row& row : arrayData) Index(row);
    }

    /// The row at a 0-based position of the file. Throws `TableError` when the file is shorter.
    const Row& RequireAt(int position) const {
        if (position < 0 || position >= std::ssize(arrayData)) {
            ThrowMissingRow(Row::kTable, DescribeKey("position", position));
        }
        return arrayData[position];
    }

private:
    virtual void Index(const Row& row) = 0;
};
