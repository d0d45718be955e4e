#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/TableRow.h"

/// Reads table documents: `<DataTable><Datas><data Column="value"/>...</Datas></DataTable>`.
class XMLUtil {
public:
    /// The rows of the asset "DataTable/<name>Table", or nothing when it is missing or empty.
    /// The game has no bundles, so `bBundle` finds nothing. Throws `TableError` when the asset is malformed.
    template <class Row>
    static std::optional<std::vector<Row>> Load(const std::string& name, bool bBundle, bool /*bDirect*/) {
        std::string text = bBundle ? std::string() : ReadAsset(name);
        if (text.empty()) return std::nullopt;
        return Parse<Row>(std::move(text));
    }

    /// The rows of a document in file order. Throws `TableError` when it is malformed.
    template <class Row>
    static std::vector<Row> Parse(std::string text) {
        constexpr bool hasTextKey = std::is_same_v<decltype(Row().key()), const std::string&>;
        std::vector<Row> rows;
        ForEachRow(Row::kTable, hasTextKey ? Row::kKeyColumn : nullptr, std::move(text), [&](ColumnSource& source) {
            rows.push_back(Row{{&source}});
            rows.back().columnSource = nullptr;
        });
        return rows;
    }

private:
    static std::string ReadAsset(const std::string& name);
    static void ForEachRow(const char* table, const char* requiredColumn, std::string text,
                           const std::function<void(ColumnSource&)>& onRow);
};
