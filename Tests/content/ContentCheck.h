#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "Script/tables/JDataTableMgr.h"
#include "Script/tables/rows/AllTables.h"
#include "Tests/support/EngineTest.h"

namespace VOzizevode {

/// Collects the faults of the loaded tables, each with its table, row and column.
class ContentCheck {
public:
    /// Which row a fault is in. Made from the row itself.
    struct Place {
        template <IContainer Row>
        Place(const Row& row) : table(Row::kTable.name), id(row.m_nindex) {}
        Place(std::string_view tableName, int rowId) : table(tableName), id(rowId) {}

        std::string_view table;
        int id;
    };

    /// Records a fault unless `holds`, which it returns.
    bool Expect(bool holds, Place row, std::string_view column, std::string_view fault);

    /// The rows from `first` to `last` exist, because the code names them.
    template <class Row>
    void ExpectRows(RowId first, RowId last) {
        for (int id = first.value; id <= last.value; ++id) {
            Expect(FindRow<Row>(id), {Row::kTable.name, id}, "index", "is named by the code and missing");
        }
    }
    template <class Row>
    void ExpectRow(RowId id) {
        ExpectRows<Row>(id, id);
    }

    // These pass for "" and "0", which stand for none.
    void ExpectResource(Place row, std::string_view column, std::string_view folder, std::string_view name,
                        std::string_view extension);
    void ExpectTemplate(Place row, std::string_view column, std::string_view folder, std::string_view name);
    void ExpectEffect(Place row, std::string_view column, std::string_view name);
    void ExpectMask(Place row, std::string_view column, std::string_view name);
    void ExpectSprite(Place row, std::string_view column, std::string_view name);

    /// The weights of all `lists` together sum to kRateScale.
    void ExpectFullScale(Place row, std::string_view column, std::initializer_list<std::span<const int>> lists);

    /// None of the goods is a card of some grade, which no screen of the lobby could name.
    void ExpectNoCards(Place row, std::string_view column, std::span<const int> goods);

    /// Hands over the faults so far.
    std::vector<std::string> TakeFaults() { return std::exchange(m_faults, {}); }

private:
    std::vector<std::string> m_faults;
};

/// The shipped tables, with the rows of every world in WorldTable. A test fails on each fault that `check` is left
/// with.
class Content : public Testing::EngineTest {
protected:
    Content();
    ~Content() override;

    /// The names of the baked world files.
    static std::vector<std::string> WorldFiles();

    ContentCheck check;
};

}  // namespace VOzizevode
