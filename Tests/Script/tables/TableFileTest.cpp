/*
 * Checks how table text becomes typed rows, from single numbers over whole XML files to the
 * registry that answers lookups by id. The file tests build their XML with small helpers and hand
 * it to the container through a bundle, while the registry tests put theirs among the resources.
 * Two kinds of failure are kept apart throughout: a file that cannot be read as a table makes the
 * load return false and logs an error, whereas a bad row inside a readable file throws TableError.
 */
#include "Engine/core/Random.h"
#include "Engine/core/Resources.h"
#include "Script/tables/JDataTableMgr.h"
#include "Script/tables/TextFormat.h"
#include "Script/tables/file/TableError.h"
#include "Script/tables/file/TableNumber.h"
#include "Script/tables/rows/AllTables.h"
#include "Tests/support/EngineTest.h"

namespace VOzizevode {
namespace {

/// One column of each kind.
struct Sample {
    static constexpr TableInfo kTable{"Sample"};

    int m_nindex = 0;
    float real = 0;
    std::string text;
    std::array<int, 2> ints{};
    Texts<3> texts{};

    std::vector<Column> Columns() {
        return {Column("index", m_nindex), Column("Real", real), Column("Text", text).Short(), Column("Ints", ints),
                Column("Texts", texts)};
    }
};

/// `first` stands before the usual columns, so that a column in it is the one that is read.
std::string Row(int id, std::string_view first = "") {
    // Ints needs exactly its two items, but Texts may have fewer than its three, as long as there
    // is at least one. The usual columns therefore leave two slots of Texts unset.
    return fmt::format(
        "<row>{}<Text>t</Text><Real>0.5</Real><Ints><value>1</value><value>2</value></Ints>"
        "<Texts><value>a</value></Texts><index>{}</index></row>\n",
        first, id);
}

std::string File(std::string_view rows) {
    return fmt::format("<table>\n<data>\n{}</data>\n</table>", rows);
}

std::string TextOf(std::string_view letter, int count) {
    std::string text = "<Text>";
    while (count-- > 0) text += letter;
    return text + "</Text>";
}

// The bundle ignores the name it is asked for and hands out a copy of the same text each time, so
// a load that fails because of its name cannot be blamed on the content.
TableBundle Holding(std::string xml) {
    return [xml = std::move(xml)](const std::string&) { return std::optional(xml); };
}

class TableFile : public Testing::EngineTest {
protected:
    bool Load(std::string xml) { return table.Load("Sample", Holding(std::move(xml))); }

    // A load that merely returns false also ends in "no error", since nothing is thrown then.
    std::string ErrorOf(std::string xml) {
        try {
            Load(std::move(xml));
        } catch (const TableError& error) {
            return error.what();
        }
        return "no error";
    }

    ContainerBase<Sample> table;
};

TEST(TableNumber, ReadsThePermissiveSyntax) {
    // A minus may stand before, behind or as brackets, but just once. Fractions and exponents pass
    // if the value is whole. The sign counts before the range is checked, so 2,147,483,648 in
    // brackets fits as INT_MIN, while the same digits without brackets are refused below.
    const std::pair<const char*, int> ints[] = {
        {" 42 ", 42},    {"-7", -7}, {"7-", -7},    {"(7)", -7}, {"+7", 7},
        {"1,000", 1000}, {"2.0", 2}, {"2e3", 2000}, {"3.", 3},   {"(2,147,483,648)", INT_MIN}};
    for (const auto& [text, value] : ints) EXPECT_EQ(ParseTableInt(text), value) << text;
    for (const char* text :
         {"2.5", "25e-1", "2147483648", "1e400", "x", "1x", "--7", "-7-", "(-7)", ".", "-", ",1", "1e"}) {
        EXPECT_EQ(ParseTableInt(text), std::nullopt) << text;
    }

    // Too small and too large are treated differently: 1e-60 becomes 0, but 1e60 is refused and
    // not turned into infinity.
    const std::pair<const char*, float> floats[] = {
        {"0.5", 0.5F}, {".5-", -0.5F}, {"1,000.25", 1000.25F}, {"1e-60", 0}};
    for (const auto& [text, value] : floats) EXPECT_EQ(ParseTableFloat(text), value) << text;
    for (const char* text : {"inf", "nan", "1e60", "0.5,5", "0x10"})
        EXPECT_EQ(ParseTableFloat(text), std::nullopt) << text;
}

TEST(TextFormat, FillsMarksInAnyOrderAndLeavesTheRest) {
    // Mark 1 is filled with the text "{0}", which stays as it is: inserted text is not searched
    // for marks again. A mark without an argument, a mark that is no number and an open brace are
    // kept too.
    EXPECT_EQ(FormatText("{1} {0}{0} {2} {x} {", 7, "{0}"), "{0} 77 {2} {x} {");
}

TEST_F(TableFile, ReadsEveryKindOfColumn) {
    // Unknown elements such as Other are passed over. Text gathers the characters from nested
    // tags, entities and CDATA, drops the comment and trims the ends. An item's tag need only
    // contain "value", so value1 and myvalue both fill a slot.
    ASSERT_TRUE(
        Load(File(Row(1,
                      "<Other/><Text> a<b>&amp;</b><![CDATA[<c]]><!--no--> </Text><Real> </Real>"
                      "<Ints> <value1/> <myvalue>9</myvalue> </Ints><Texts><value/><value> b </value></Texts>"))));
    const Sample& row = *table.Find(1);
    EXPECT_EQ(row.text, "a&<c");
    EXPECT_EQ(row.real, 0);
    EXPECT_EQ(row.ints, (std::array{0, 9}));
    // An empty item is an empty text, but a slot without an item stays nullopt, so the two can be
    // told apart.
    EXPECT_EQ(row.texts, (Texts<3>{"", "b", std::nullopt}));
}

TEST_F(TableFile, CountsLengthsIn16BitUnits) {
    // The limit is 100 units, neither bytes nor characters. The first sign takes one unit, so 100
    // of them fit; the emoji takes two, so 50 fill the limit and 51 make 102.
    EXPECT_TRUE(Load(File(Row(1, TextOf("語", 100)) + Row(2, TextOf("😀", 50)))));
    EXPECT_THROW(Load(File(Row(3, TextOf("x", 101)))), TableError);
    EXPECT_THROW(Load(File(Row(3, TextOf("😀", 51)))), TableError);
}

TEST_F(TableFile, ABadRowEndsTheLoadAndIsNamed) {
    // Even a comment between two rows counts as a row, one without columns. Rows are numbered from
    // one by their place in the file, which is why the bad one is row 2 here, whatever its id.
    const std::pair<std::string, std::string> cases[] = {
        {"<!-- note -->", "the row has no columns"},
        {"<row><index>2</index></row>", "column Real is missing"},
        {Row(2, "<index>2.5</index>"), "column index is not a whole number of 32 bits"},
        {Row(2, "<Ints><value/></Ints>"), "column Ints has 1 items for 2 slots"},
        {Row(2, "<Ints><value/><item/></Ints>"), "column Ints holds something that is not a value"},
        {Row(2, "<Texts/>"), "column Texts has 0 items for 3 slots"},
        {Row(2, "<Texts><value/><value/><value/><value/></Texts>"), "column Texts has 4 items for 3 slots"},
    };
    for (const auto& [row, error] : cases) {
        EXPECT_EQ(ErrorOf(File(Row(1) + row + Row(3))), "Table/Sample, row 2: " + error);
        // The row before the bad one stays in the table and the row after it is not read. Later
        // rounds add nothing, because id 1 is taken by then, and a broken load leaves no entry in
        // the list of files.
        EXPECT_EQ(table.Count(), 1);
        EXPECT_TRUE(table.GetLoadFiles().empty());
    }
}

TEST_F(TableFile, AnUnreadableFileIsLoggedAndAddsNothing) {
    const std::pair<std::string, const char*> cases[] = {{"<table><data>", "Table/Sample: "},
                                                         {File(Row(1)) + "<second/>", "root"},
                                                         {"<table><file/></table>", "no Data"}};
    for (const auto& [xml, error] : cases) {
        EXPECT_FALSE(Load(xml));
        EXPECT_TRUE(log.TakeError(error)) << xml;
    }
    // The bundle would hand out a good file here, so it is the name leading out of the folder that
    // is refused.
    EXPECT_FALSE(table.Load("../Sample", Holding(File(Row(1)))));
    EXPECT_TRUE(log.TakeError("Xml File Load Fail - Table/../Sample"));
    EXPECT_TRUE(log.TakeError("ContainerBase Load xml file error!!"));
    EXPECT_EQ(table.Count(), 0);
}

TEST_F(TableFile, TheFirstRowOfAnIdWinsAndRowsKeepTheFileOrder) {
    // The second row 9 of this file and the one in the next file are both dropped, while 7 goes to
    // the end.
    Load("<t><file>f</file><data>" + Row(9, "<Real>1</Real>") + Row(5) + Row(9, "<Real>2</Real>") + "</data></t>");
    const Sample* nine = table.Find(9);
    Load(File(Row(9, "<Real>3</Real>") + Row(7)));

    std::vector<int> ids;
    for (const Sample& row : table.GetEnumrator()) ids.push_back(row.m_nindex);
    EXPECT_EQ(ids, (std::vector{9, 5, 7}));
    EXPECT_EQ(nine->real, 1);
    ASSERT_EQ(table.GetLoadFiles().size(), 2U);
    EXPECT_EQ(table.GetLoadFiles()[0]._fileName, "f");
    EXPECT_EQ(table.GetLoadFiles()[1]._fileName, std::nullopt);

    table.ReLoad("Sample", Holding(File(Row(9, "<Real>4</Real>"))));
    // The old pointer sees the new value: a reload writes into the row that is there already, so
    // whoever holds a row keeps a valid pointer across it.
    EXPECT_EQ(nine->real, 4);
}

TEST_F(TableFile, NoBrokenFileCrashesTheLoader) {
    const std::string original = File(Row(1) + Row(2) + Row(3));
    const std::string_view scraps[] = {"<",  ">",     "</",   "&#", "<!--",   "<![CDATA[",
                                       "<?", "9e999", "\xF0", "(",  "<value>"};
    // The fixed seed makes each run damage the file in the same ways, so a failure can be
    // repeated.
    RandomGenerator random(5);
    const auto below = [&](std::size_t limit) { return random.Range(0, static_cast<int>(limit)); };
    int loaded = 0;
    int raised = 0;
    for (int round = 0; round < 4000; ++round) {
        std::string xml = original;
        const int at = below(xml.size());
        // The four kinds of damage take turns: the text is cut off, one byte is replaced, up to 39
        // bytes are removed, or a scrap of syntax is put in.
        switch (round % 4) {
            case 0: xml.resize(at); break;
            case 1: xml[at] = static_cast<char>(below(256)); break;
            case 2: xml.erase(at, below(40)); break;
            default: xml.insert(at, scraps[below(std::size(scraps))]);
        }
        try {
            if (Load(xml))
                ++loaded;
            else
                EXPECT_TRUE(log.TakeError("")) << xml;
        } catch (const TableError&) {
            ++raised;
        }
        // Without this the ids of one round would still be taken in the next, and its rows would
        // be dropped as duplicates.
        table.Unload();
    }
    // Both outcomes must occur, or the damage would be too mild or too heavy to test anything.
    EXPECT_GT(loaded, 0);
    EXPECT_GT(raised, 0);

    std::string deep = "x";
    for (const char* tag : {"<a>", "</a>"}) {
        std::string run;
        for (int level = 0; level < 200'000; ++level) run += tag;
        // Opening tags go before the x and closing tags behind it, which nests it 200,000 deep. A
        // reader that called itself for each level would be likely to run out of stack.
        deep = tag[1] == '/' ? deep + run : run + deep;
    }
    ASSERT_TRUE(Load(File(Row(1, "<Text>" + deep + "</Text>"))));
    EXPECT_EQ(table.Find(1)->text, "x");
}

class TableRegistry : public Testing::EngineTest {
protected:
    static void AddWorld(std::string_view name, int id, int monster) {
        std::string zeros;
        // The count starts at 1 because the row below writes the first slot itself. Array columns
        // of numbers must be filled to the last slot, so the rest get empty items, which read as
        // 0.
        for (int slot = 1; slot < WorldTable::eMonsterID; ++slot) zeros += "<value/>";
        Resources::AddText(fmt::format("Table/{}", name), ".xml",
                           File(fmt::format("<row><index>{0}</index><MonsterID><value>{1}</value>{2}</MonsterID>"
                                            "<MPosX><value/>{2}</MPosX><MPosY><value/>{2}</MPosY></row>",
                                            id, monster, zeros)));
    }

    JDataTableMgr& tables = JDataTableMgr::Instance();
};

TEST_F(TableRegistry, TablesAnswerOnlyWhileTheyAreLoaded) {
    tables.Initialize(nullptr);
    ASSERT_TRUE(tables.LoadVersionStringTable());
    EXPECT_TRUE(JTableHelper::GetVersionLocalStringTable(VersionTextId::Title));
    EXPECT_FALSE(JTableHelper::GetAccountTable(TABLE_IDX::ACCOUNT_TABLE));

    tables.UnLoadVersionTable();
    // The result is the number of tables that failed, so 0 is success. The version texts are not
    // among those loaded here and stay unavailable after their own unload.
    EXPECT_EQ(tables.LoadAll(), 0);
    EXPECT_FALSE(JTableHelper::GetVersionLocalStringTable(VersionTextId::Title));
    EXPECT_EQ(JTableHelper::GetAccountLevelTable(AccountLevelId(5))->m_nAccountLevel, 5);

    EXPECT_TRUE(tables.UnLoadTable(TABLEINDEX::eTableType_AccountLevelTable));
    EXPECT_TRUE(AllRows<AccountLevelTable>().empty());
}

TEST_F(TableRegistry, AnUnreadableTableIsCountedAndTheOthersAnswer) {
    Resources::AddText("Table/SkillGroupTable", ".xml", "<table><file/></table>");
    EXPECT_EQ(tables.LoadAll(), 1);
    EXPECT_TRUE(log.TakeError("no Data"));
    // The table whose file was unreadable is still registered, and the failure does not keep the
    // others from answering.
    EXPECT_TRUE(tables.FindEx<JSkillGroupTable>());
    EXPECT_TRUE(JTableHelper::GetWealthTable(WealthType::GOLD));
}

TEST_F(TableRegistry, ABadRowLeavesEveryTableUnregistered) {
    Resources::AddText("Table/ShopTable", ".xml", File("<row/>"));
    EXPECT_THROW(tables.LoadAll(), TableError);
    // In contrast to an unreadable file, a bad row ends the whole load, and even tables with good
    // files do not answer.
    EXPECT_FALSE(JTableHelper::GetWealthTable(WealthType::GOLD));
}

TEST_F(TableRegistry, AWorldsRowsStayUntilItIsUnloaded) {
    AddWorld("A", 1, 11);
    AddWorld("B", 1, 22);
    EXPECT_FALSE(tables.LoadWorldTable("Nowhere"));
    EXPECT_TRUE(log.TakeError("Xml File Load Fail - Table/Nowhere") && log.TakeError("Load xml file error"));
    EXPECT_FALSE(tables.FindEx<JWorldTable>());

    EXPECT_TRUE(tables.LoadWorldTable("A") && tables.LoadWorldTable("B"));
    // Both worlds use id 1 and share one table, so A's row wins until the table is unloaded.
    // Loading B without unloading first would leave A's monster in place.
    EXPECT_EQ(JTableHelper::GetWorldTable(1)->m_nMonsterID[0], 11);
    tables.UnLoadWorldTable();
    EXPECT_FALSE(JTableHelper::GetWorldTable(1));
    tables.LoadWorldTable("B");
    EXPECT_EQ(JTableHelper::GetWorldTable(1)->m_nMonsterID[0], 22);
}

}  // namespace
}  // namespace VOzizevode
