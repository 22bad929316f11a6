// The rules that follow from the schemas and hold for every table.

#include <set>

#include "Tests/content/ContentCheck.h"
#include "Tests/support/TableRows.h"

namespace VOzizevode {
namespace {

/// Reads the files themselves, because a container drops a repeated id without a word.
void CheckIds(ContentCheck& check, const TableInfo& table, const std::vector<std::string>& fileNames) {
    for (const std::string& fileName : fileNames) {
        // Made anew for each file: an id is a repeat only within its own file, and world files may
        // share ids.
        std::set<int> seen;
        JTableFile file;
        ASSERT_TRUE(file.LoadXml(fileName));
        for (const XmlNode node : file.DataTable()->RowNodes()) {
            int id = 0;
            JTable::Fetch(node)->GetData(id, "index");
            // The whole-number division drops the place within the band and leaves the band's
            // number.
            check.Expect(id / TableInfo::kIdsPerBand == table.band, {table.name, id}, "index", "is outside its band");
            check.Expect(seen.insert(id).second, {table.name, id}, "index", "is used twice");
        }
    }
}

using IdsByTable = std::set<std::pair<std::string_view, int>>;

// Reports each slot on its own, so one column can give several faults.
void CheckLink(ContentCheck& check, ContentCheck::Place row, const Column& column, const IdsByTable& ids) {
    for (std::size_t slot = 0; slot < column.Size(); ++slot) {
        const int id = static_cast<int>(column.Number(slot));
        const auto holdsIt = [&](std::string_view table) { return ids.contains({table, id}); };
        // An id of 0 or less is no link. A column may lead to several tables, and a row in one of
        // them is enough.
        if (id <= 0 || std::ranges::any_of(column.Links(), holdsIt)) continue;
        check.Expect(false, row, column.name, fmt::format("links to the missing row {}", id));
    }
}

// Works in two passes. The ids of all tables are gathered first, since a link may lead to a table
// that comes later in the order.
void CheckLinks(ContentCheck& check) {
    IdsByTable ids;
    ForEachTable([&]<class Row>(const Row&) {
        for (const Row& row : AllRows<Row>()) ids.emplace(Row::kTable.name, row.m_nindex);
    });
    ForEachTable([&]<class Row>(const Row&) {
        // The columns are taken from a copy, which keeps the table's own row out of their reach.
        for (Row row : AllRows<Row>()) {
            for (const Column& column : row.Columns()) {
                if (!column.Links().empty()) CheckLink(check, row, column, ids);
            }
        }
    });
}

TEST_F(Content, IdsLieInTheirBandAndAreUsedOnce) {
    ForEachTable([&]<class Row>(const Row&) {
        // The world rows are spread over several files; another table has one file, which bears
        // its name.
        const bool isWorld = std::is_same_v<Row, WorldTable>;
        CheckIds(check, Row::kTable, isWorld ? WorldFiles() : std::vector{std::string(Row::kTable.name)});
    });
}

TEST_F(Content, LinksLeadToRows) {
    CheckLinks(check);
}

TEST_F(Content, TheCheckReportsABrokenLinkAndMissingAssets) {
    // The row must be in the table before CheckLinks runs. Its slot of 0 is passed over, and
    // 100999999 is the one link to be reported.
    const auto& deck = Testing::GiveRow(DeckTable{.m_nindex = 103000999, .m_nUnitIdx = {0, 100999999}});
    CheckLinks(check);
    check.ExpectEffect(deck, "Effect", "NoSuchEffect");
    check.ExpectSprite(deck, "Icon", "no_such_sprite");

    // The whole list is compared, in the order of the checks, so a broken link elsewhere in the
    // content fails this test too.
    EXPECT_EQ(check.TakeFaults(), (std::vector<std::string>{
                                      "DeckTable 103000999: UnitIdx links to the missing row 100999999",
                                      "DeckTable 103000999: Effect names the missing asset Prefabs/Effect/NoSuchEffect",
                                      "DeckTable 103000999: Icon names the missing sprite no_such_sprite",
                                  }));
}

}  // namespace
}  // namespace VOzizevode
