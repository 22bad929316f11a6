#pragma once

#include <string_view>

#include "Script/tables/file/JDataRow.h"

namespace VOzizevode {

/// A view on a node whose children are rows.
class JTable : public BaseData {
public:
    using BaseData::BaseData;

    /// Every child in the order of the file, comments and stray text too.
    std::vector<XmlNode> RowNodes() const;

    /// A view on a row; nothing for a null node. Throws TableError for a node without children.
    static std::optional<JDataRow> Fetch(XmlNode node);
    /// The first node of that name, depth first, `node` itself included; null when there is none.
    static XmlNode GetNode(XmlNode node, std::string_view name);
};

}  // namespace VOzizevode
