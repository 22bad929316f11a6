/*
 * Reads text columns from one XML node. A reader finds the column by name, trims its text, checks
 * the length or the number of items, and throws TableError when something does not fit. _GetData
 * and _GetArrayData do the finding and trimming, both for the readers here and for the number
 * readers of JDataRow.
 */
#include "Script/tables/file/BaseData.h"

#include <fmt/core.h>

#include <pugixml.hpp>

#include "Script/tables/file/TableError.h"
#include "Script/tables/file/TableNumber.h"
#include "Script/tables/rows/Column.h"

namespace VOzizevode {
namespace {

bool IsText(pugi::xml_node node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

bool IsElement(pugi::xml_node node) {
    return node.type() == pugi::node_element;
}

// child() matches by name alone, and a processing instruction has a name too, so the loop steps on
// until it meets an element.
pugi::xml_node FindColumn(XmlNode row, const char* name) {
    pugi::xml_node column = pugi::xml_node(row).child(name);
    while (column && !IsElement(column)) column = column.next_sibling(name);
    if (!column) throw TableError(fmt::format("column {} is missing", name));
    return column;
}

std::string TrimmedText(pugi::xml_node node) {
    const pugi::xml_node child = node.first_child();
    // Shortcut for a column with a single text child. Text split by a comment goes through TextOf,
    // which joins the pieces; an empty column gives an empty string.
    if (IsText(child) && !child.next_sibling()) return std::string(TrimTableText(child.value()));
    return std::string(TrimTableText(BaseData::TextOf(node.internal_object())));
}

void CheckLength(const std::string& text, std::size_t destSize, const char* name) {
    // UTF-8 needs at least one byte for each 16-bit unit, so a byte count within the limit settles
    // the matter. Three euro signs are 9 bytes but 3 units, and fit a limit of 5.
    if (text.size() <= destSize || Utf16Length(text) <= destSize) return;
    throw TableError(fmt::format("column {} is longer than {} characters", name, destSize));
}

}  // namespace

bool BaseData::Init(XmlNode node) {
    _mainNode = node;
    return !pugi::xml_node(node).first_child().empty();
}

void BaseData::GetStringData(std::string& text, std::size_t destSize, const char* name) const {
    text = _GetData(name);
    // The text is already stored when this throws, so after a failure the field holds the overlong
    // value.
    CheckLength(text, destSize, name);
}

void BaseData::GetArrayStringData(std::span<std::optional<std::string>> texts, std::size_t destSize,
                                  const char* name) const {
    std::vector<std::string> items = _GetArrayData(1, texts.size(), name);
    for (std::size_t slot = 0; slot < texts.size(); ++slot) {
        texts[slot].reset();
        if (slot >= items.size()) continue;
        CheckLength(items[slot], destSize, name);
        texts[slot] = std::move(items[slot]);
    }
}

std::string BaseData::TextOf(XmlNode node) {
    std::string text;
    // find_node walks without recursion, so no depth of nesting can exhaust the stack.
    pugi::xml_node(node).find_node([&](pugi::xml_node below) {
        if (IsText(below)) text += below.value();
        return false;
    });
    return text;
}

std::string BaseData::_GetData(const char* name) const {
    return TrimmedText(FindColumn(_mainNode, name));
}

std::vector<std::string> BaseData::_GetArrayData(std::size_t leastSize, std::size_t arraySize, const char* name) const {
    std::vector<std::string> items;
    items.reserve(arraySize);
    for (const pugi::xml_node item : FindColumn(_mainNode, name)) {
        // The parser keeps comments as nodes, so a comment inside an array column is refused here
        // as well. The item's name need only contain "value".
        if (!IsElement(item) || std::string_view(item.name()).find("value") == std::string_view::npos) {
            throw TableError(fmt::format("column {} holds something that is not a value", name));
        }
        items.push_back(TrimmedText(item));
    }
    if (items.size() < leastSize || items.size() > arraySize) {
        throw TableError(fmt::format("column {} has {} items for {} slots", name, items.size(), arraySize));
    }
    return items;
}

}  // namespace VOzizevode
