/*
 * Checks the baker that turns the CSV and PO sources into the game's tables. Most tests pass small
 * sources as text, bake them to XML, load that through JDataTableMgr and look up rows with
 * JTableHelper, so the baker and the game's reader must agree on the format. The last test stays
 * with the baker and compares the wording of its errors.
 */
#include "Tools/bake/tables/TableBaker.h"

#include "Engine/core/Resources.h"
#include "Script/tables/JDataTableMgr.h"
#include "Script/tables/rows/AllTables.h"
#include "Tests/support/EngineTest.h"
#include "Tools/bake/tables/SourceText.h"

namespace VOzizevode {
namespace {

class TableBaker : public Testing::EngineTest {
protected:
    /// Bakes the sources and loads the result as the game does.
    static void BakeAndLoad(const Bake::TextFiles& sources) {
        for (const auto& [name, xml] : Bake::BakeTables(sources)) {
            // The resource is registered without its extension, so the part after the last dot is
            // cut off.
            Resources::AddText("Table/" + name.substr(0, name.rfind('.')), ".xml", xml);
        }
        // A failed ASSERT leaves just this helper; the calling test carries on.
        ASSERT_EQ(JDataTableMgr::Instance().LoadAll(), 0);
    }
};

TEST_F(TableBaker, OneLineMakesTheLevelsOfAUnit) {
    // The file in the other folder adds rows under the header and defaults of the main table, and
    // @each turns each of its lines into ten levels. Names such as Bo or Pip.3 stand for the index
    // of a row and may be used before that row appears.
    BakeAndLoad({
        {"UnitLevelUpTable.csv", "@each $L = 1..10\n@default Hp = $hp * 1.1 ^ ($L - 1), Atk = $Hp / 10\nkey,$hp"},
        {"more/UnitLevelUpTable.Cast.csv", "Pip,100,SummonCost=pick(min($L, 2), 3, 4)\nBo,50,Atk=1"},
        {"UnitStatusTable.csv", "key,StatusLevel\n@each key of UnitLevelUpTable\n,{key}"},
        {"UnitGradeTable.csv", "key,Hp\n@each $g = 1..3\nPip,$g"},
        {"UnitBaseTable.csv",
         "key,index,CharacterType,ResourceName  # note\n@default UnitStatusIdx = {key}\n"
         "Pip,100000001,BOSS_VARUR,\"a,\"\"<{key}\", \\\n GradeIndex=Pip.3||Pip.1,FirstTarget=Bo\n"
         "Bo,100000002"},
    });

    const UnitBaseTable& pip = *JTableHelper::GetUnitBaseTable(100000001);
    EXPECT_EQ(pip.m_nCharacterType, CHARACTER_TYPE::BOSS_VARUR);
    // Within quotes a comma is plain text, a doubled quote is one quote, and {key} is still filled
    // in.
    EXPECT_EQ(pip.m_szResourceName, "a,\"<Pip");
    EXPECT_EQ(pip.m_nFirstTarget, 100000002);
    // The gap between the two bars keeps its place in the array as 0.
    EXPECT_EQ(pip.m_nGradeIndex[1], 0);
    EXPECT_EQ(JTableHelper::GetUnitGradeTable(pip.m_nGradeIndex[0])->m_nHp, 3);
    EXPECT_EQ(JTableHelper::GetUnitGradeTable(pip.m_nGradeIndex[0])->m_nAliveSec, UnitGradeTable::kNoLifeTime);

    const UnitLevelUpTable& top = *JTableHelper::GetUnitLevel(100000001, 10);
    // At level 10 the health is 100 * 1.1 ^ 9 = 235.8, rounded to 236, and a tenth of it gives 24.
    // pick(min(10, 2), 3, 4) takes its second choice, 4.
    EXPECT_EQ(std::tuple(top.m_nHp, top.m_nAtk, top.m_nSummonCost), std::tuple(236, 24, 4));
    // A value on the line itself goes before the default formula.
    EXPECT_EQ(JTableHelper::GetUnitLevel(100000002, 1)->m_nAtk, 1);
    EXPECT_FALSE(JTableHelper::GetUnitLevel(100000002, 11));
}

TEST_F(TableBaker, EachWorldGetsAFileOfItsOwn) {
    BakeAndLoad({{"WorldTable.csv", "key,MPosX"},
                 {"WorldTable.Meadow.csv", "Line,[$i / 2 - 1]"},
                 {"WorldTable.Peak.csv", "Pair,-1|1"},
                 {"WaveTable.csv", "index,WorldIdx\n504000001,Line|Pair"}});
    ASSERT_TRUE(JDataTableMgr::Instance().LoadWorldTable("Meadow"));

    const auto& waves = JTableHelper::GetWaveTable(504000001)->m_nWorldIdx;
    // One bracketed formula fills the array with $i counting from 1: 1 / 2 - 1 = -0.5 at the first
    // place and 10 / 2 - 1 = 4 at the tenth.
    EXPECT_EQ(JTableHelper::GetWorldTable(waves[0])->m_fMPosX[0], -0.5F);
    EXPECT_EQ(JTableHelper::GetWorldTable(waves[0])->m_fMPosX[9], 4);
    // The wave may name a row of Peak, but that row is not there while Meadow is the world loaded.
    EXPECT_FALSE(JTableHelper::GetWorldTable(waves[1]));
}

TEST_F(TableBaker, AMissingTranslationFallsBackToEnglish) {
    BakeAndLoad(
        {{"Text/en.po", "msgid \"\"\nmsgstr \"Language: en\"\n# note\nmsgid \"900000001\"\nmsgstr \"A\\n\"\n\"&b\""},
         {"Text/de.po", "msgid \"900000001\"\nmsgstr \"Ä\""},
         {"Text/fr.po", "msgid \"900000001\"\nmsgstr \"\""}});
    const auto& texts = JTableHelper::GetLocalStringTable(900000001)->m_szGlobalString;
    EXPECT_EQ(texts[ToInt(LANGUAGE::GERMAN)], "Ä");
    // An empty translation counts as missing, just like a language without a file. The English
    // text is joined from two quoted pieces, and its line break and & must survive the XML.
    EXPECT_EQ(texts[ToInt(LANGUAGE::FRENCH)], "A\n&b");
    EXPECT_EQ(texts[ToInt(LANGUAGE::HINDI)], "A\n&b");
}

TEST_F(TableBaker, AMistakeIsReportedWithItsPlace) {
    struct Case {
        // The error is what follows the file name. Lines count from 1, header included; mistakes
        // that concern a whole file have no line number.
        const char *file, *text, *error;
    };
    const Case cases[] = {
        {"DeckTable.csv", "key,UnitIdx\nA,Nobody", ":2: UnitIdx: UnitBaseTable has no row Nobody"},
        {"DeckTable.csv", "key\nA,Units=1", ":2: the table has no column Units"},
        {"DeckTable.csv", "key\nA,1", ":2: the header has no column for \"1\""},
        {"DeckTable.csv", "key\nA\nA", ":3: the key A is taken by DeckTable.csv:2"},
        {"DwarfTable.csv", "key\nA,SlotGroupInx=1|2|3|4", ":2: SlotGroupInx: 4 items, but there is room for 3"},
        {"CampFireTable.csv", "key\nA,HPHeal=2.5", ":2: HPHeal: 2.5 is not a whole number"},
        {"AnimationTable.csv", "key\nA,FadeLength=1e39", ":2: FadeLength: 1e+39 is too large"},
        {"CampFireTable.csv", "key\nA,HPHeal=$HPHeal", ":2: HPHeal: $HPHeal depends on itself"},
        {"ShopTable.csv", "key\nA", ":2: a row of ShopTable needs an index"},
        {"Decks.csv", "", ": there is no table Decks"},
        {"en.po", "msgid \"1\"\nmsgstr \"a\"\nmsgid \"1\"\nmsgstr \"b\"", ":3: 1 is used twice"},
        {"de.po", "msgid \"1\"\nmsgstr \"a\"", ": 1 has no English text"},
    };
    for (const Case& c : cases) {
        try {
            Bake::BakeTables({{c.file, c.text}});
            // Reached only if the baker accepts the bad source, which must not pass silently.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const Bake::SourceError& error) {
            EXPECT_EQ(error.what(), std::string(c.file) + c.error);
        }
    }
}

}  // namespace
}  // namespace VOzizevode
