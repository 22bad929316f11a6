/*
 * Collects faults in the data tables, so that one run can report many of them, and looks up the
 * assets that rows name. The checks for templates, effects and masks lead to ExpectResource, and
 * faults are recorded in Expect alone. Content loads the tables before the test body and reports
 * what `check` still holds afterwards; faults taken out earlier are not reported.
 */
#include "Tests/content/ContentCheck.h"

#include <algorithm>
#include <filesystem>
#include <numeric>

#include "Engine/core/Resources.h"

namespace VOzizevode {
namespace {

bool MeansNone(std::string_view name) {
    return name.empty() || name == "0";
}

/// The last part of a resource's path, as its file spells it.
std::string FileStem(const std::string& path, std::string_view extension) {
    return std::filesystem::path(Resources::FindFile(path, extension).value_or(path)).stem();
}

}  // namespace

bool ContentCheck::Expect(bool holds, Place row, std::string_view column, std::string_view fault) {
    if (!holds) m_faults.push_back(fmt::format("{} {}: {} {}", row.table, row.id, column, fault));
    return holds;
}

void ContentCheck::ExpectResource(Place row, std::string_view column, std::string_view folder, std::string_view name,
                                  std::string_view extension) {
    const std::string path = fmt::format("{}{}", folder, name);
    Expect(MeansNone(name) || Resources::Exists(path, extension), row, column, "names the missing asset " + path);
}

void ContentCheck::ExpectTemplate(Place row, std::string_view column, std::string_view folder, std::string_view name) {
    ExpectResource(row, column, folder, name, ".json");
}

void ContentCheck::ExpectEffect(Place row, std::string_view column, std::string_view name) {
    ExpectTemplate(row, column, "Prefabs/Effect/", name);
}

void ContentCheck::ExpectMask(Place row, std::string_view column, std::string_view name) {
    ExpectResource(row, column, "Prefabs/Animation/Mask/", name, ".json");
}

void ContentCheck::ExpectSprite(Place row, std::string_view column, std::string_view name) {
    if (MeansNone(name)) return;
    const bool isPortrait = name.find('/') != std::string_view::npos;
    // A name with a slash is a template's path and already holds its folder, so none is put in
    // front.
    if (isPortrait) return ExpectTemplate(row, column, "", name);

    // The whole stem must match, case included: "gold" does not find Gold.png.
    const auto isIt = [&](const std::string& path) { return FileStem(path, ".png") == name; };
    Expect(std::ranges::any_of(Resources::List("Sprites", ".png"), isIt), row, column,
           fmt::format("names the missing sprite {}", name));
}

void ContentCheck::ExpectNoCards(Place row, std::string_view column, std::span<const int> goods) {
    for (const int id : goods) {
        // Relies on the card grades having adjacent ids; both ends of the range are refused.
        Expect(id < ToInt(WealthType::CARD_RARE) || id > ToInt(WealthType::CARD_LEGEND), row, column,
               "must not name cards");
    }
}

void ContentCheck::ExpectFullScale(Place row, std::string_view column,
                                   std::initializer_list<std::span<const int>> lists) {
    int sum = 0;
    // Each list starts from the sum of those before it: {20, 30} and {50} give 100.
    for (const std::span<const int> weights : lists) sum = std::accumulate(weights.begin(), weights.end(), sum);
    Expect(sum == kRateScale, row, column, fmt::format("sums to {}, not {}", sum, kRateScale));
}

Content::Content() {
    JDataTableMgr& tables = JDataTableMgr::Instance();
    EXPECT_TRUE(tables.LoadVersionStringTable());
    EXPECT_EQ(tables.LoadAll(), 0);
    for (const std::string& world : WorldFiles()) EXPECT_TRUE(tables.LoadWorldTable(world));
}

// Runs after the test body, while `check` still exists, and turns each remaining fault into a
// failure of that test.
Content::~Content() {
    for (const std::string& fault : check.TakeFaults()) ADD_FAILURE() << fault;
}

std::vector<std::string> Content::WorldFiles() {
    std::vector<std::string> names;
    for (const std::string& path : Resources::List("Table", ".xml")) names.push_back(FileStem(path, ".xml"));
    // Any table file not erased here or below counts as a world, so a new global table must be
    // known to GlobalTables. Only the type of the lambda's argument is used.
    GlobalTables::ForEach([&]<class Row>(const Row&) { std::erase(names, Row::kTable.name); });
    std::erase(names, VersionLocalStringTable::kTable.name);
    return names;
}

}  // namespace VOzizevode
