#pragma once

#include <string>

/// The attributes of the `data` element that a row is being built from; an absent one reads as zero or "".
class ColumnSource {
public:
    virtual void Read(const char* column, int& value) = 0;
    virtual void Read(const char* column, float& value) = 0;
    virtual void Read(const char* column, std::string& value) = 0;

protected:
    ~ColumnSource() = default;
};

/// Base of the row types, whose columns read themselves from the source while the row is constructed.
struct TableRow {
    /// Set only during construction by the table reader; a row made without one is all zeros.
    ColumnSource* columnSource = nullptr;

protected:
    template <class T>
    T ReadColumn(const char* column) const {
        T value{};
        if (columnSource) columnSource->Read(column, value);
        return value;
    }
};

/// Declares a column: a member that is filled from the attribute of the same name.
#define COLUMN(Type, Name) Type Name = ReadColumn<Type>(#Name)

/// Names the table of a row type and the column that identifies a row.
#define KEYED_TABLE(Table, KeyColumn)                     \
    static constexpr const char* kTable = #Table;         \
    static constexpr const char* kKeyColumn = #KeyColumn; \
    const auto& key() const { return KeyColumn; }

/// Names the table of a row type, the column that gathers rows and the one that tells a group's rows apart.
#define GROUPED_TABLE(Table, KeyColumn, SubKeyColumn)           \
    KEYED_TABLE(Table, KeyColumn)                               \
    static constexpr const char* kSubKeyColumn = #SubKeyColumn; \
    int subKey() const { return SubKeyColumn; }
