/*
 * Opens a table file and keeps views on its parts. LoadXml clears the old views, fetches the text,
 * parses it, finds the named parts under the root and then views the root. The views point into
 * the document and the document into m_text, so both must stay in place while a view is in use.
 */
#include "Script/tables/file/JTableFile.h"

#include <pugixml.hpp>

#include "Engine/core/Log.h"
#include "Engine/core/Resources.h"
#include "Script/framework/Prelude.h"

namespace VOzizevode {

std::optional<std::string> PackagedTables(const std::string& path) {
    return Resources::ReadText(path, ".xml");
}

JTableFile::JTableFile() : m_document(std::make_unique<pugi::xml_document>()) {}

// Defined here because the header only declares xml_document, and unique_ptr needs the complete
// type to delete it.
JTableFile::~JTableFile() = default;

bool JTableFile::LoadXml(const std::string& strFileName, const TableBundle& bundle) {
    UnloadXml();
    const std::string path = "Table/" + strFileName;
    const bool leavesFolder = strFileName.find("..") != std::string::npos;
    std::optional<std::string> text = leavesFolder ? std::nullopt : bundle(path);
    if (!text) {
        Log::Error("Xml File Load Fail - {}", path);
        return false;
    }
    if (!Parse(path, std::move(*text))) return false;

    FindParts();
    if (SetMetaData()) return true;
    UnloadXml();
    return false;
}

bool JTableFile::SetMetaData() {
    return _mainTable.emplace().Init(_mainElement);
}

void JTableFile::UnloadXml() {
    // Only views and handles are dropped; the document and its text stay until the next Parse.
    _mainTable = _dataTable = _columTable = std::nullopt;
    _mainElement = _dataNode = _columNode = nullptr;
}

bool JTableFile::Parse(const std::string& path, std::string text) {
    // The default options drop comments and processing instructions; these flags keep them as
    // nodes, which is why RowNodes can list comments.
    constexpr unsigned kOptions = pugi::parse_default | pugi::parse_comments | pugi::parse_pi;
    m_text = std::move(text);
    const auto result = m_document->load_buffer_inplace(m_text.data(), m_text.size(), kOptions, pugi::encoding_utf8);
    if (!result) {
        Log::Error("{}: {} at byte {}", path, result.description(), result.offset);
        return false;
    }

    const pugi::xml_node root = m_document->document_element();
    // pugixml accepts several elements at the top level, so a second root has to be looked for
    // here.
    for (pugi::xml_node node = root.next_sibling(); node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element) continue;
        Log::Error("{}: more than one root element", path);
        return false;
    }
    _mainElement = root.internal_object();
    return true;
}

void JTableFile::FindParts() {
    _fileName = _lastUpdate = std::nullopt;
    // If a part occurs twice, the last one wins.
    for (const pugi::xml_node child : pugi::xml_node(_mainElement)) {
        const std::string_view name = child.name();
        const XmlNode node = child.internal_object();
        if (name == "file") {
            _fileName = BaseData::TextOf(node);
        } else if (name == "lastupdate") {
            _lastUpdate = BaseData::TextOf(node);
        } else if (name == "colums") {
            _columNode = node;
            _columTable.emplace(node);
        } else if (name == "data") {
            _dataNode = node;
            _dataTable.emplace(node);
        }
    }
}

}  // namespace VOzizevode
