// Lets a rule test give the game a few table rows of its own, so that no rebalancing breaks it:
//
//     GiveRow(UnitGradeTable{.m_nindex = 1, .m_nSummonCount = 3});  // fields in the order of the class
//     GiveRow<SkillTable>(2).m_nCoolTime = 5;                       // or set them afterwards
//
// A given row replaces a shipped one with its id, and stays when the shipped tables are loaded later. Ids need not lie
// in the table's band. The rows end with the test's runtime.
#pragma once

#include "Script/tables/JDataTableMgr.h"

namespace Testing {

template <VOzizevode::IContainer Row>
Row& GiveRow(Row row) {
    return VOzizevode::JDataTableMgr::Instance().Register<Row>().Put(std::move(row));
}

template <VOzizevode::IContainer Row>
Row& GiveRow(VOzizevode::RowId id) {
    return GiveRow(Row{.m_nindex = id.value});
}

/// Lets the shipped rows of some tables answer, such as the texts and the sounds, which no rule depends on.
template <VOzizevode::IContainer... Rows>
void LoadShippedRows() {
    (VOzizevode::CargoBase::LoadContainer(&VOzizevode::JDataTableMgr::Instance().Register<Rows>()), ...);
}

}  // namespace Testing
