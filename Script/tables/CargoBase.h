#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/core/Routine.h"
#include "Script/framework/Prelude.h"
#include "Script/tables/file/JTableFile.h"

namespace VOzizevode {

/// The container of one table, whatever its row class: this half reads the files, ContainerBase keeps the rows.
class CargoBase {
public:
    /// A file that has been loaded.
    struct LoadFile {
        std::string _sourceFileName;             ///< As given to Load.
        std::optional<std::string> _fileName;    ///< The text of its "file" element.
        std::optional<std::string> _lastUpdate;  ///< The text of its "lastupdate" element.
    };

    virtual ~CargoBase() = default;

    /// Adds the rows of "Table/" + `fileName`; of several rows with one id, the one that was there first stays.
    /// Logs and returns false when the file is missing, is not XML or has no data. Throws TableError at a bad row,
    /// keeping the rows before it.
    bool Load(const std::string& fileName, const TableBundle& bundle = PackagedTables);
    /// Like Load, but a row whose id is present fills that row object anew.
    bool ReLoad(const std::string& fileName, const TableBundle& bundle = PackagedTables);
    /// Loads from a bundle on the next frame. The container must outlive the routine.
    Routine LoadAsync(TableBundle bundle, std::string fileName);
    /// Frees every row: pointers to them dangle from here on.
    void Unload();

    virtual std::string SourceFileName() const = 0;
    virtual bool IsExistIndex(int index) const = 0;
    const std::vector<LoadFile>& GetLoadFiles() const { return _loadFiles; }

    /// These three fail for a null container.
    static bool LoadContainer(CargoBase* container);
    static bool LoadContainer(CargoBase* container, const std::string& sourceFileName);
    static Routine LoadContainerAsync(CargoBase* container, TableBundle bundle);

protected:
    enum class SameId { KeepFirst, Replace };

    virtual void AddRow(const JDataRow& row, SameId sameId) = 0;
    virtual void ClearRows() = 0;

private:
    std::optional<LoadFile> ReadRows(const std::string& fileName, const TableBundle& bundle, SameId sameId);

    std::vector<LoadFile> _loadFiles;
};

}  // namespace VOzizevode
