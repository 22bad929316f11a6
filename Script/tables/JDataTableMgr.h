#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "Script/framework/Singleton.h"
#include "Script/tables/Containers.h"

namespace VOzizevode {

/// Owns the containers of all tables and loads them. A table answers only once it is registered: the version texts
/// from start-up until the loading scene, the forty global tables from then on, and the world table during a run.
/// Rows are fetched through JTableHelper and walked with AllRows().
class JDataTableMgr final : public JSingleton<JDataTableMgr>, public ICommonMgr {
public:
    /// Creates the global containers, empty and unregistered.
    bool Initialize(Node* refParent) override;
    void Terminate() override;

    /// Returns the number of tables whose file was missing or unreadable; these are registered empty.
    /// A bad row throws TableError, and then no table is registered.
    int LoadAll();
    void UnLoadAll();

    /// These two throw TableError at a bad row.
    bool LoadVersionStringTable();
    /// Adds to the rows that are there: unload one chapter's world before loading the next.
    bool LoadWorldTable(const std::string& sourceFileName);
    void UnLoadVersionTable();
    void UnLoadWorldTable();

    /// Null for a table that is not registered.
    CargoBase* GetTableByIndex(TABLEINDEX tableIndex) const;
    bool UnLoadTable(TABLEINDEX tableIndex);

    /// The registered container of that type, or null.
    template <class Container>
    const Container* FindEx() const {
        const auto entry = _dicTableInstance.find(&Container::Row::kTable);
        return entry == _dicTableInstance.end() ? nullptr : static_cast<const Container*>(entry->second);
    }

    /// Lets a table answer, with whatever rows it holds.
    template <class Row>
    ContainerBase<Row>& Register() {
        ContainerBase<Row>& container = ContainerOf<Row>();
        _dicTableInstance[&Row::kTable] = &container;
        return container;
    }

private:
    template <class Row>
    ContainerBase<Row>& ContainerOf() {
        std::unique_ptr<CargoBase>& container = m_containers[&Row::kTable];
        if (!container) container = std::make_unique<ContainerBase<Row>>();
        return static_cast<ContainerBase<Row>&>(*container);
    }

    std::unordered_map<const TableInfo*, std::unique_ptr<CargoBase>> m_containers;
    std::unordered_map<const TableInfo*, CargoBase*> _dicTableInstance;
    std::vector<CargoBase*> _listTableInstance;  ///< The registered global tables, by TABLEINDEX.
};

/// The row of a table that has this id, or null.
template <class Row>
const Row* FindRow(RowId id) {
    const auto* container = JDataTableMgr::Instance().FindEx<ContainerBase<Row>>();
    return container ? container->Find(id.value) : nullptr;
}

/// The rows of a table in the order of its file; none while it is not loaded.
template <class Row>
const std::deque<Row>& AllRows() {
    static const std::deque<Row> kNone;
    const auto* container = JDataTableMgr::Instance().FindEx<ContainerBase<Row>>();
    return container ? container->GetEnumrator() : kNone;
}

}  // namespace VOzizevode
