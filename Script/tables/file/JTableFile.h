#pragma once

#include <functional>
#include <memory>

#include "Script/tables/file/JTable.h"

namespace pugi {
class xml_document;
}

namespace VOzizevode {

/// Where table files come from: gives the text of a resource path such as "Table/DeckTable", if it has one.
using TableBundle = std::function<std::optional<std::string>(const std::string& path)>;

/// The table files that ship with the game.
std::optional<std::string> PackagedTables(const std::string& path);

/// One open table file: an XML document whose root holds the rows in "data", and may hold "file", "lastupdate" and
/// "colums". It owns the document that its views look at.
class JTableFile {
public:
    JTableFile();
    ~JTableFile();

    /// Opens "Table/" + `strFileName`. Logs and returns false when there is no such text or it is not XML; a name that
    /// would lead out of the folder is no such text.
    bool LoadXml(const std::string& strFileName, const TableBundle& bundle = PackagedTables);
    /// Views the root; false when it has no children.
    bool SetMetaData();
    void UnloadXml();

    XmlNode DataNode() const { return _dataNode; }
    XmlNode ColumnNode() const { return _columNode; }
    const std::optional<JTable>& DataTable() const { return _dataTable; }
    const std::optional<JTable>& ColumTable() const { return _columTable; }
    const std::optional<std::string>& FileName() const { return _fileName; }
    const std::optional<std::string>& LastUpdate() const { return _lastUpdate; }

private:
    bool Parse(const std::string& path, std::string text);
    void FindParts();

    std::string m_text;  ///< The document is parsed in place and points into this.
    std::unique_ptr<pugi::xml_document> m_document;
    std::optional<std::string> _fileName;
    std::optional<std::string> _lastUpdate;
    XmlNode _mainElement = nullptr;
    XmlNode _dataNode = nullptr;
    XmlNode _columNode = nullptr;
    std::optional<JTable> _mainTable;
    std::optional<JTable> _dataTable;
    std::optional<JTable> _columTable;
};

}  // namespace VOzizevode
