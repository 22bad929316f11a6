// What the collection does in states that taps hardly reach. The rest is played by Tests/play/collection-*.play.

#include "Engine/ui/Label.h"
#include "Script/UI/Popup/collection/UIPopup_VarurInfo.h"
#include "Script/UI/Popup/collection/UIPopup_VarurResult.h"
#include "Script/UI/UIMgr.h"
#include "Script/UI/UI_Lobby.h"
#include "Script/lobby/collection/AbilityDisplay.h"
#include "Script/tables/rows/AccountTables.h"
#include "Script/tables/rows/DropTables.h"
#include "Script/tables/rows/UnitTables.h"
#include "Tests/support/LobbyTest.h"

namespace VOzizevode {
namespace {

// All keys sort downward, and the remaining fields break ties. By GRADE, unit 2 (grade 4) and unit
// 4 (grade 2) lead; 3 and 1 share grade 1 and level 7, so mana 6 puts 3 before 1. By MANA, 4 and 3
// tie at 6 and grade 2 beats grade 1.
TEST(VarurOrder, GoesByItsKeyAndThenByGradeLevelAndMana) {
    const UnitBaseTable units[] = {{.m_nindex = 1, .m_nGrade = 1},
                                   {.m_nindex = 2, .m_nGrade = 4},
                                   {.m_nindex = 3, .m_nGrade = 1},
                                   {.m_nindex = 4, .m_nGrade = 2}};
    const std::pair<int, int> levelAndMana[] = {{7, 2}, {5, 3}, {7, 6}, {5, 6}};
    std::vector<UI_VarurListInfo> entries(std::size(units));
    for (size_t i = 0; i < entries.size(); ++i) {
        // The entries point into the local array of units, which must outlive them.
        entries[i].tbdata = &units[i];
        entries[i].udata = std::make_shared<UnitData>();
        std::tie(entries[i].udata->level, entries[i].udata->summonCost) = levelAndMana[i];
    }

    using enum VARUR_SORT_TYPE;
    const std::pair<VARUR_SORT_TYPE, std::vector<int>> cases[] = {
        {GRADE, {2, 4, 3, 1}}, {LEVEL, {3, 1, 2, 4}}, {MANA, {4, 3, 2, 1}}};
    for (const auto& [type, expected] : cases) {
        SortVarur(entries, type);
        std::vector<int> ids;
        for (const auto& entry : entries) ids.push_back(entry.tbdata->m_nindex);
        EXPECT_EQ(ids, expected);
    }
}

class Collection : public Testing::LobbyTest {
protected:
    static constexpr int kSolara = 100000118;

    // Solara is granted when the lobby already stands, so the list has to be reset before the
    // collection page is opened on it.
    Collection() {
        Profile().Grant(Reward().AddVarur(kSolara));
        UI_Lobby::Current()->ResetVarur();
        Play({"tap btn_menu1", "wait 1"});
    }
};

// Two taps on the sort button reorder the list, and the dot must move with Solara instead of
// staying at a position. It survives stays of about one second on the page; the last stay lasts
// three, and leaving after it clears the dot from the profile.
TEST_F(Collection, ADotFollowsItsVarurAndOutlastsAGlance) {
    Play({"tap btn_VarurSort", "tap btn_VarurSort", "expect visible InvenVarur/Solara/img_Dot",
          "expect hidden InvenVarur/Aegis/img_Dot", "tap btn_menu2", "wait 3", "tap btn_menu1", "wait 1",
          "expect visible InvenVarur/Solara/img_Dot", "tap btn_menu2", "wait 1", "tap btn_menu1", "wait 1",
          "expect visible InvenVarur/Solara/img_Dot", "wait 2", "tap btn_menu2", "wait 1"});
    EXPECT_TRUE(Profile().redDotData.VARUR_ICON.empty());
}

// The pager is moved to STAGE while the info popup is open. Pebble in the deck can then be tapped
// only if btn_Use brings the collection page back, and that tap completes the exchange for Solara.
TEST_F(Collection, ChangeModeBringsTheDeckBackIntoView) {
    Play({"tap InvenVarur/Solara", "wait 0.3", "tap btn_Upgrade"});
    UI_Lobby::Current()->PageCenterOn(UI_LOBBY_PAGE_TYPE::STAGE);
    Play({"wait 1", "tap UIPopup_VarurInfo/btn_Use", "wait 1.5", "tap VarurDeck/Pebble", "expect popups"});
    EXPECT_TRUE(Profile().IsInCurrentDeck(kSolara));
}

TEST_F(Collection, ADrawThatFindsNothingCostsNoPieces) {
    // With no unit groups the row still exists, but the draw has nothing to choose from. Tables
    // hand out const rows, hence the cast.
    const_cast<DropTable*>(JTableHelper::GetDropTable(PieceDrawId(VARUR_GRADE::RARE)))->m_nUnitGroupIdx = {};
    User().AddVarurPieceCount(VARUR_GRADE::RARE, 99);
    Play({"tap btn_ExchangeTab", "tap btn_RareGacha", "expect popups"});
    EXPECT_EQ(User().GetVarurPieceCount(VARUR_GRADE::RARE), 99);
}

TEST_F(Collection, TheRouletteHopsFifteenTimesAndStopsOnWhatWasSaved) {
    User().USER_GOLD = 100'000;
    Play({"tap btn_menu3", "wait 1", "tap btn_AbilityUpgrade"});
    std::vector<int> lit;
    // 270 steps of 0.0166 s watch the roulette for about 4.5 s, frame by frame, so that no short
    // hop is missed.
    for (int frame = 0; frame < 4.5 * 60; ++frame) {
        for (int slot = 0; slot < kAbilitySlotCount; ++slot) {
            const bool isLit = UI_Lobby::Current()->FindControl(fmt::format("img_Select{}", slot))->IsActiveSelf();
            // A slot that stays lit over several frames is recorded once, so the length of the
            // list counts the hops.
            if (isLit && (lit.empty() || lit.back() != slot)) lit.push_back(slot);
        }
        Play({"wait 0.0166"});
    }
    // The stop may fall on the last hop's slot.
    EXPECT_TRUE(lit.size() == 15 || lit.size() == 16) << lit.size();
    // The slot number is also the position in AccountAbilities, so the last lit slot leads to the
    // ability that must have been raised to level 1.
    EXPECT_EQ(AbilityLevel(AccountAbilities().at(lit.back())->m_nindex), 1);
}

// Kind 1 shows four stat lines, kinds 2 and 3 one, and the unknown kind 7 none. The rows are
// copies of Solara's that differ in m_nUIType, which leaves the shared table as it was.
TEST_F(Collection, ALevelUpFadesInTheStatLinesOfItsKind) {
    const UnitLevelUpTable& level = *JTableHelper::GetUnitLevel(kSolara, 1);
    const std::pair<int, int> kindAndLines[] = {{1, 4}, {2, 1}, {3, 1}, {7, 0}};
    std::vector<UnitBaseTable> rows(std::size(kindAndLines), *JTableHelper::GetUnitBaseTable(kSolara));
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto [kind, lines] = kindAndLines[i];
        SCOPED_TRACE(kind);
        rows[i].m_nUIType = kind;
        const auto popup = UIMgr::Instance().AddUIPopup<UIPopup_VarurResult>();
        popup->DataSetting({&rows[i], {}, {}, User().FindVarur(kSolara), {}}, level, level);
        Play({"until visible btn_Back 5"});
        for (int line = 0; line < 4; ++line) {
            EXPECT_EQ(popup->FindControl(fmt::format("txt_StatTitle{}", line))->IsActiveInHierarchy(), line < lines)
                << line;
        }
        // Without this, the next round's wait for btn_Back could be met by the popup of the round
        // before.
        UIMgr::Instance().RemovePopup(popup.Get());
    }
}

TEST_F(Collection, AnAbilityWithoutItsNameKeepsItsLabel) {
    auto& ability = const_cast<CharacterGrowTable&>(*AccountAbilities().front());
    ability.m_nLocalTableIndex = 7;
    User().dicAbility[ability.m_nindex] = 1;
    // Leaving for INTRO and coming back builds the lobby again, now with the changed row and the
    // ability at level 1. The level label must still be filled although the name comes out empty.
    SceneMgr::Instance().SetScene(SceneID::INTRO, true);
    SceneMgr::Instance().SetScene(SceneID::LOBBY, true);
    Play({"wait 1", "tap btn_menu3", "wait 1", "expect text txt_Level0 LEVEL 1"});
    EXPECT_EQ(UI_Lobby::Current()->GetLabelTxt("txt_Ability0")->Text(), "");
}

// The copied row points to a status row 7 that the tables lack. The popup still shows the title,
// but neither button may close it, open another popup or change the deck.
TEST_F(Collection, AVarurThatTheTablesDoNotDescribeOffersNothing) {
    UnitBaseTable row = *JTableHelper::GetUnitBaseTable(kSolara);
    row.m_nUnitStatusIdx = 7;
    const auto popup = UIMgr::Instance().AddUIPopup<UIPopup_VarurInfo>();
    // Read before DataSetting, so that the later comparison shows the description was left
    // untouched.
    const std::string description = popup->GetLabelTxt("txt_des")->Text();
    popup->DataSetting({&row, {}, {}, User().FindVarur(kSolara), {}});
    Play({"wait 0.5", "tap UIPopup_VarurInfo/btn_Use", "tap UIPopup_VarurInfo/btn_Upgrade",
          "expect popups UIPopup_VarurInfo", "expect text UIPopup_VarurInfo/txt_Title Solara"});
    EXPECT_EQ(popup->GetLabelTxt("txt_des")->Text(), description);
    EXPECT_FALSE(Profile().IsInCurrentDeck(kSolara));
}

}  // namespace
}  // namespace VOzizevode
