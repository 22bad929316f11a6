/*
 * Creates, loads, registers and empties the table containers, going through the global ones by row
 * type. Loading fills a container, while registering makes it visible to lookups. Unloading frees
 * the rows but leaves the registration, so a lookup then finds an empty table.
 */
#include "Script/tables/JDataTableMgr.h"

#include "Script/tables/rows/AllTables.h"

namespace VOzizevode {

// Compares the totals only; the order has to be kept by hand.
static_assert(GlobalTables::kCount == ToInt(TABLEINDEX::eTableType_Max));

bool JDataTableMgr::Initialize(Node* /*refParent*/) {
    GlobalTables::ForEach([&]<class Row>(const Row&) { ContainerOf<Row>(); });
    return true;
}

void JDataTableMgr::Terminate() {
    UnLoadAll();
    _dicTableInstance.clear();
    _listTableInstance.clear();
    Release();
}

int JDataTableMgr::LoadAll() {
    int failed = 0;
    GlobalTables::ForEach([&]<class Row>(const Row&) {
        if (!CargoBase::LoadContainer(&ContainerOf<Row>())) ++failed;
    });
    // Registration waits until every table has been read, so a throw above leaves it untouched.
    // The list is emptied first, so that a second call fills it from position 0 again.
    _listTableInstance.clear();
    GlobalTables::ForEach([&]<class Row>(const Row&) { _listTableInstance.push_back(&Register<Row>()); });
    return failed;
}

void JDataTableMgr::UnLoadAll() {
    GlobalTables::ForEach([&]<class Row>(const Row&) { ContainerOf<Row>().Unload(); });
}

bool JDataTableMgr::LoadVersionStringTable() {
    if (!CargoBase::LoadContainer(&ContainerOf<VersionLocalStringTable>())) return false;
    Register<VersionLocalStringTable>();
    return true;
}

bool JDataTableMgr::LoadWorldTable(const std::string& sourceFileName) {
    if (!CargoBase::LoadContainer(&ContainerOf<WorldTable>(), sourceFileName)) return false;
    Register<WorldTable>();
    return true;
}

void JDataTableMgr::UnLoadVersionTable() {
    ContainerOf<VersionLocalStringTable>().Unload();
}

void JDataTableMgr::UnLoadWorldTable() {
    ContainerOf<WorldTable>().Unload();
}

CargoBase* JDataTableMgr::GetTableByIndex(TABLEINDEX tableIndex) const {
    const auto position = static_cast<std::size_t>(tableIndex);
    // A value outside the list, or any value before LoadAll, gives null.
    return position < _listTableInstance.size() ? _listTableInstance[position] : nullptr;
}

bool JDataTableMgr::UnLoadTable(TABLEINDEX tableIndex) {
    CargoBase* container = GetTableByIndex(tableIndex);
    if (container) container->Unload();
    return container != nullptr;
}

}  // namespace VOzizevode
