#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

/// Small tables for a test, so that rebalancing the game breaks none of its rules' tests.
/// Write them into a folder and give that to the device as an asset override.
class FixtureTables {
public:
    /// Every table, without rows; a table that a fixture doesn't name is the shipped one.
    static FixtureTables Empty();
    /// Just enough of every table for a player to exist; FixtureTables.cpp lists the ids.
    static FixtureTables SmallGame();

    /// Appends a row: `Add("Item", "ItemID=1 ItemType=1 ItemName='Gold coin'")`.
    FixtureTables& Add(const std::string& table, const std::string& columns);
    /// Sets columns in every row that has all of `match`: `Set("Monster", "ItemID=1101", "Hp=5")`.
    FixtureTables& Set(const std::string& table, const std::string& match, const std::string& columns);
    FixtureTables& Clear(const std::string& table);

    void WriteTo(const std::filesystem::path& assetFolder) const;

private:
    using Row = std::map<std::string, std::string>;
    static Row ParseRow(const std::string& columns);

    std::map<std::string, std::vector<Row>> mTables;
};
