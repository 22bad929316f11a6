/*
 * Lists, opens and searches the nodes of a table file; the handles it gives out are valid only as
 * long as the document that holds them.
 */
#include "Script/tables/file/JTable.h"

#include <pugixml.hpp>

#include "Script/tables/file/TableError.h"

namespace VOzizevode {

std::vector<XmlNode> JTable::RowNodes() const {
    std::vector<XmlNode> nodes;
    for (const pugi::xml_node child : pugi::xml_node(_mainNode)) nodes.push_back(child.internal_object());
    return nodes;
}

std::optional<JDataRow> JTable::Fetch(XmlNode node) {
    if (!node) return std::nullopt;
    JDataRow row;
    // A comment or stray text listed by RowNodes has no children, so it throws here too.
    if (!row.Init(node)) throw TableError("the row has no columns");
    return row;
}

XmlNode JTable::GetNode(XmlNode node, std::string_view name) {
    const auto hasName = [&](pugi::xml_node candidate) { return candidate.name() == name; };
    const pugi::xml_node top(node);
    // find_node looks only below its start, so the node itself is tested first.
    return (hasName(top) ? top : top.find_node(hasName)).internal_object();
}

}  // namespace VOzizevode
