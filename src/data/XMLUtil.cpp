/*
 * Turns an XML table into rows by walking its elements and handing each one to a callback as a
 * source of columns. ForEachRow parses and checks the whole document first, then makes one
 * ElementColumns per element, from which the row under construction pulls its values by name. A
 * bad number, a missing text key or a broken document ends the load with a TableError, so no
 * partial table is returned.
 */
#include "data/XMLUtil.h"

#include <fmt/format.h>

#include <charconv>
#include <cstring>
#include <limits>
#include <pugixml.hpp>

#include "core/GLog.h"
#include "data/TableError.h"
#include "engine/scene/World.h"
#include "platform/Device.h"

namespace {

std::string_view Trimmed(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

/// Reads an optionally signed decimal number, whatever the user's locale.
template <class Number>
bool ParseDecimal(std::string_view text, Number& number) {
    const std::size_t signs = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    const char first = text.size() > signs ? text[signs] : '\0';
    // Refuses empty text, a lone sign and a doubled one such as "+-5", and keeps out the "inf" and
    // "nan" spellings that from_chars would take for a float.
    if ((first < '0' || first > '9') && first != '.') return false;
    if (text.starts_with('+')) text.remove_prefix(1);

    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Both tests count: "12.5" read as an int stops at the point without an error, while a number
    // out of range sets one although all its digits are consumed.
    return error == std::errc() && stop == end;
}

bool ParseFloat(std::string_view text, float& number) {
    using Limits = std::numeric_limits<float>;
    if (text == "INF" || text == "-INF") {
        number = text == "INF" ? Limits::infinity() : -Limits::infinity();
    } else if (text == "NaN") {
        number = Limits::quiet_NaN();
    } else {
        return ParseDecimal(text, number);
    }
    return true;
}

/// The columns of one `data` element.
class ElementColumns final : public ColumnSource {
public:
    ElementColumns(const char* table, int rowNumber, pugi::xml_node element)
        : mTable(table), mRowNumber(rowNumber), mElement(element) {}

    void Read(const char* column, int& value) override {
        const pugi::xml_attribute attribute = Find(column);
        // An absent attribute leaves the caller's zero, but one that is present and blank is
        // refused.
        if (attribute && !ParseDecimal(Trimmed(attribute.value()), value)) Refuse(attribute, "a whole number");
    }

    void Read(const char* column, float& value) override {
        const pugi::xml_attribute attribute = Find(column);
        if (attribute && !ParseFloat(Trimmed(attribute.value()), value)) Refuse(attribute, "a number");
    }

    void Read(const char* column, std::string& value) override { value = Find(column).value(); }

private:
    // Attributes mostly come in column order, so the search starts after the last hit.
    pugi::xml_attribute Find(const char* column) { return mElement.attribute(column, mNext); }

    [[noreturn]] void Refuse(pugi::xml_attribute attribute, const char* expected) const {
        throw TableError(fmt::format("{} table, row {}: {}=\"{}\" is not {}", mTable, mRowNumber, attribute.name(),
                                     attribute.value(), expected));
    }

    const char* mTable;
    int mRowNumber;
    pugi::xml_node mElement;
    // pugixml moves this past each hit and wraps round to the first attribute, so columns out of
    // order are still found.
    pugi::xml_attribute mNext;
};

int CountRows(pugi::xml_node rows) {
    const auto elements = rows.children("data");
    return static_cast<int>(std::distance(elements.begin(), elements.end()));
}

}  // namespace

std::string XMLUtil::ReadAsset(const std::string& name) {
    GLog::MustLog(name + " : 테이블 로딩");
    return engine::World::current().device().files.Read(fmt::format("DataTable/{0}Table.xml", name)).value_or("");
}

void XMLUtil::ForEachRow(const char* table, const char* requiredColumn, std::string text,
                         const std::function<void(ColumnSource&)>& onRow) {
    pugi::xml_document document;
    // Parses inside the buffer of `text`, which must therefore stay alive and unchanged while the
    // document is in use.
    const pugi::xml_parse_result parsed = document.load_buffer_inplace(text.data(), text.size());
    const pugi::xml_node root = document.document_element();
    const pugi::xml_node rows = root.child("Datas");
    // A failed parse keeps the elements up to the fault.
    if (!parsed)
        throw TableError(
            fmt::format("{0} table, near row {1} of {0}Table.xml: {2}", table, CountRows(rows), parsed.description()));
    // Names are compared as written, so a default namespace is refused; an empty Datas element
    // passes and yields no rows.
    if (std::strcmp(root.name(), "DataTable") != 0 || *root.attribute("xmlns").value() || !rows) {
        throw TableError(fmt::format("{0} table: {0}Table.xml should hold <DataTable><Datas>", table));
    }

    int rowNumber = 0;
    for (const pugi::xml_node element : rows.children("data")) {
        // New for each element, because the search position belongs to that element's attributes.
        ElementColumns columns(table, ++rowNumber, element);
        if (requiredColumn && !element.attribute(requiredColumn)) {
            throw TableError(fmt::format("{} table, row {}: no {}", table, rowNumber, requiredColumn));
        }
        onRow(columns);
    }
}
