/*
 * Reads table files into whatever container derives from this class, and keeps a record of the
 * files read. Load and ReLoad share ReadRows and differ in what happens to a row whose id is
 * present; the derived class settles that in AddRow. A record is added only after the whole file
 * has been read, so one that throws midway leaves rows but no record.
 */
#include "Script/tables/CargoBase.h"

#include <algorithm>

#include "Engine/core/Log.h"
#include "Script/tables/file/TableError.h"

namespace VOzizevode {

bool CargoBase::Load(const std::string& fileName, const TableBundle& bundle) {
    const std::optional<LoadFile> file = ReadRows(fileName, bundle, SameId::KeepFirst);
    if (file) _loadFiles.push_back(*file);
    return file.has_value();
}

bool CargoBase::ReLoad(const std::string& fileName, const TableBundle& bundle) {
    const std::optional<LoadFile> file = ReadRows(fileName, bundle, SameId::Replace);
    // The new record goes in front of the older one for the same file, which stays, or at the end
    // if there is none.
    if (file) _loadFiles.insert(std::ranges::find(_loadFiles, fileName, &LoadFile::_sourceFileName), *file);
    return file.has_value();
}

// Bundle and name are taken by value, because the routine is still running after the caller's own
// copies may be gone.
Routine CargoBase::LoadAsync(TableBundle bundle, std::string fileName) {
    co_await NextFrame();
    Load(fileName, bundle);
}

void CargoBase::Unload() {
    _loadFiles.clear();
    ClearRows();
}

bool CargoBase::LoadContainer(CargoBase* container) {
    return container && container->Load(container->SourceFileName());
}

bool CargoBase::LoadContainer(CargoBase* container, const std::string& sourceFileName) {
    return container && container->Load(sourceFileName);
}

Routine CargoBase::LoadContainerAsync(CargoBase* container, TableBundle bundle) {
    if (!container) {
        Log::Error("ContainerBase - LoadContainer - container is null");
        co_return;
    }
    co_await NextFrame();
    container->Load(container->SourceFileName(), bundle);
}

std::optional<CargoBase::LoadFile> CargoBase::ReadRows(const std::string& fileName, const TableBundle& bundle,
                                                       SameId sameId) {
    JTableFile file;
    if (!file.LoadXml(fileName, bundle)) {
        Log::Error("ContainerBase Load xml file error!!");
        return std::nullopt;
    }
    if (!file.DataTable()) {
        Log::Error("no Data");
        return std::nullopt;
    }

    int rowNumber = 0;
    try {
        for (const XmlNode node : file.DataTable()->RowNodes()) {
            // Counted before the row is parsed, so the error names the bad row itself, starting
            // from 1.
            ++rowNumber;
            AddRow(*JTable::Fetch(node), sameId);
        }
    } catch (const TableError& error) {
        throw TableError(fmt::format("Table/{}, row {}: {}", fileName, rowNumber, error.what()));
    }
    return LoadFile{fileName, file.FileName(), file.LastUpdate()};
}

}  // namespace VOzizevode
