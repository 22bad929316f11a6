#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pugi {
struct xml_node_struct;
}

namespace VOzizevode {

/// A node of an open JTableFile, or null.
using XmlNode = pugi::xml_node_struct*;

/// A view on one node of a table file, with the readers of text columns. It must not outlive its JTableFile.
/// A column is the first child element of its name. Every reader throws TableError, naming the column.
class BaseData {
public:
    explicit BaseData(XmlNode node = nullptr) : _mainNode(node) {}

    /// Views another node; false when that has no children.
    bool Init(XmlNode node);

    /// `destSize` is the greatest length, in 16-bit units.
    void GetStringData(std::string& text, std::size_t destSize, const char* name) const;
    /// Reads 1 to `texts.size()` items; the slots after the last are left without a string.
    void GetArrayStringData(std::span<std::optional<std::string>> texts, std::size_t destSize, const char* name) const;

    /// All text below a node, as it stands.
    static std::string TextOf(XmlNode node);

protected:
    /// The trimmed text of a column.
    std::string _GetData(const char* name) const;
    /// The trimmed texts of the items of an array column, of which there must be `leastSize` to `arraySize`.
    std::vector<std::string> _GetArrayData(std::size_t leastSize, std::size_t arraySize, const char* name) const;

    XmlNode _mainNode;
};

}  // namespace VOzizevode
