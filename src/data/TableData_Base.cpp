/*
 * Builds the texts for failed lookups and repeated keys in the table templates. Tolerated cases go
 * to the device's log, which needs a current `World`; required rows that are missing become a
 * `TableError`.
 */
#include "data/TableData_Base.h"

#include <fmt/format.h>

#include "engine/scene/World.h"
#include "platform/Device.h"

namespace {

void Log(const std::string& line) { engine::World::current().device().system.Log(line); }

}  // namespace

// Column "Id" with key 7 gives `Id 7`; the text overload adds quotes.
std::string TableData_Base::DescribeKey(const char* column, int key) { return fmt::format("{} {}", column, key); }

std::string TableData_Base::DescribeKey(const char* column, std::string_view key) {
    return fmt::format("{} \"{}\"", column, key);
}

void TableData_Base::LogRepeatedKey(const char* table, const std::string& key) {
    Log(fmt::format("### 이미 존재하는 키[{}] : {}", table, key));
}

void TableData_Base::LogMiss(const char* table, const char* column, int key) {
    Log(fmt::format("TData:TData_{} is null, excelID({}): {}", table, column, key));
}

// The column goes unused, but keeps the call alike for both key types.
void TableData_Base::LogMiss(const char* table, const char* /*column*/, std::string_view key) {
    Log(fmt::format("TData:TData_{} is null, excel Key: {}", table, key));
}

void TableData_Base::LogMiss(const char* table, const char* column, int key, const char* subColumn, int subKey) {
    Log(fmt::format("TData:TData_{} is null, excelID({}): {}, {}: {}", table, column, key, subColumn, subKey));
}

void TableData_Base::LogIndexMiss(const char* table, int index) {
    Log(fmt::format("TData_{} is null, excel index: {}", table, index));
}

// `row` arrives already described, for a pair as two descriptions joined by a comma. Callers
// dereference their pointer right after this call, so it must never return.
void TableData_Base::ThrowMissingRow(const char* table, const std::string& row) {
    throw TableError(fmt::format("{} table: no row with {}", table, row));
}
