// The Varur page: its two tabs, the list of all Varur, and their red dots.

#include "Script/UI/UI_Lobby.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/Panel.h"
#include "Engine/ui/controls/ScrollView.h"
#include "Engine/ui/layout/GridLayout.h"
#include "Engine/ui/layout/TableLayout.h"
#include "Script/lobby/collection/GradeLook.h"
#include "Script/lobby/collection/UI_VarurIcon.h"
#include "Script/player/CommonData.h"
#include "Script/player/LocalText.h"
#include "Script/tables/JDataTableMgr.h"
#include "Script/tables/rows/UnitTables.h"

namespace VOzizevode {
namespace {

constexpr int kDeckTitleText = 900000197;
constexpr int kCollectionTitleText = 900000202;
constexpr int kFoundText = 900000204;
constexpr int kVarurTabText = 900000405;
constexpr int kExchangeTabText = 900000406;
constexpr int kPiecesTitleText = 900000408;
/// By VARUR_SORT_TYPE.
constexpr std::array<int, kVarurSortTypeCount> kSortTexts{900000199, 900000198, 900000200};

/// The menus of the first two rows fit on the page as it opens.
constexpr int kFirstCardToScroll = 10;
/// How far below the page's middle a card may stand with its longest menu in view.
constexpr float kMenuPivot = 80;
constexpr float kSpringStrength = 6;
/// After this long on the page, its new Varur count as seen.
constexpr float kViewSeconds = 2;

/// The player's own record of a Varur, or one of level 1 that stands in for it.
std::shared_ptr<UnitData> RecordOf(int unitId) {
    auto owned = CommonData::Instance().gameUserInfo->FindVarur(unitId);
    return owned ? owned : std::make_shared<UnitData>(unitId, 1, 0);
}

bool IsOwned(const UI_VarurListInfo& entry) {
    return CommonData::Instance().gameUserInfo->dicInven.contains(entry.tbdata->m_nindex);
}

/// The place of a scroll panel at which `target` stands `pivot` below the middle of its window.
Vec2 PlaceToShow(const Panel& panel, const Node& target, float pivot) {
    const Node& node = panel.GetNode();
    // The distance the panel must still move. With the window's middle at 0, a card at -300 and a
    // pivot of 80, it is 0 + 300 - 80 = 220, which brings the card to 80 below the middle.
    const float way = panel.Window().Center().y - node.InverseTransformPoint(target.Position()).y - pivot;
    return Vec2(node.LocalPosition()) + Vec2(0, way);
}

}  // namespace

void UI_Lobby::RegisterVarurControls() {
    OnTap("btn_VarurTab", [this] { InventoryTabSetting(UI_INVENTORY_TAB_TYPE::VARUR); });
    OnTap("btn_ExchangeTab", [this] { InventoryTabSetting(UI_INVENTORY_TAB_TYPE::EXCHANGE); });
    OnTap("btn_VarurSort", [this] {
        // The remainder turns the last sort type back into the first, so repeated taps go round
        // all of them.
        _curSortType = static_cast<VARUR_SORT_TYPE>((ToInt(_curSortType) + 1) % kVarurSortTypeCount);
        SortVarurList(_curSortType);
    });
    for (int deck = 0; deck < UserInfo::kDeckCount; ++deck) {
        OnTap(fmt::format("btn_Deck{}", deck), [this, deck] { DecButtonClick(deck); });
    }
    for (const VARUR_GRADE grade : kVarurGrades) {
        OnTap(fmt::format("btn_{}Gacha", LookOf(grade).controlName), [this, grade] { ExchangePiece(grade); });
    }
}

// The nodes and components are looked up first, because the calls after them work through
// `m_varur`. The cards must exist before they are sorted, and the tab is chosen last, when there
// is something to show or hide.
void UI_Lobby::VarurPageSetting() {
    const Node& body = *Page(UI_LOBBY_PAGE_TYPE::VARUR).Find("Body");
    const Node& table = *body.Find("Table");
    m_varur.VarurScrollPanel = body.GetComponent<Panel>();
    m_varur.VarurScrollCom = body.GetComponent<ScrollView>();
    m_varur.VarurPageTable = table.GetComponent<TableLayout>();
    m_varur.DeckGrid = table.Find("BattleDeck/BattleDeck/VarurDeck")->GetComponent<GridLayout>();
    m_varur.InventoryGrid = table.Find("VarurTitlebg/InvenVarur")->GetComponent<GridLayout>();
    m_varur.VarurPiece = table.Find("BattleDeck/VarurPiece");
    m_varur.PieceGacha = table.Find("VarurTitlebg/PieceGacha");
    m_varur.VarurChangeBody = table.Find("ChangeDeck");
    m_varur.ChangePivot = table.Find("ChangeDeck/Pivot");

    CreateDeckCards();
    MyDeckSetting();
    InventorySetting();
    ExchangeSetting(true);
    // `Initialize` renews `m_varur` but not this field, so the sort of an earlier visit is dropped
    // here.
    _curSortType = VARUR_SORT_TYPE::GRADE;
    // Also gives the collection cards their first data, as `SortVarurList` ends in
    // `ShowInventory`.
    SortVarurList(_curSortType);
    InventoryTabSetting(UI_INVENTORY_TAB_TYPE::VARUR);
}

void UI_Lobby::ShowChoice(std::string_view button, bool isChosen) const {
    SetButtonImg(button, isChosen ? "Varur_inventory_yellow_botton" : "Varur_inventory_brown_botton");
}

void UI_Lobby::InventoryTabSetting(UI_INVENTORY_TAB_TYPE type) {
    constexpr Color kUnchosen{0.75F, 0.75F, 0.75F, 1};
    const bool showsVarur = type == UI_INVENTORY_TAB_TYPE::VARUR;
    ShowChoice("btn_VarurTab", showsVarur);
    ShowChoice("btn_ExchangeTab", !showsVarur);
    GetLabelTxt("txt_VarurTab")->color = showsVarur ? kWhite : kUnchosen;
    GetLabelTxt("txt_ExchangeTab")->color = showsVarur ? kUnchosen : kWhite;
    SetLabelTxt("txt_BattleDeckTitle", LocalText(showsVarur ? kDeckTitleText : kPiecesTitleText));

    CloseCardMenus();
    // Hides the inner "BattleDeck" node with all it holds. `VarurPiece` hangs under the outer node
    // of the same name, which must stay active for the exchange tab.
    m_varur.DeckGrid->GetNode().Parent()->SetActive(showsVarur);
    m_varur.InventoryGrid->GetNode().SetActive(showsVarur);
    for (const auto* control : {"txt_StartTitle", "txt_StartCount", "btn_VarurSort"}) {
        UIObjectOnOff(control, showsVarur);
    }
    m_varur.VarurPiece->SetActive(!showsVarur);
    m_varur.PieceGacha->SetActive(!showsVarur);
    UIObjectOnOff("txt_PieceGachaTitle", !showsVarur);
    // Opening the tab is enough for its pieces to count as seen; there is no wait as for the
    // Varur. `VarurPiceDotClear` uses this when the page is left.
    if (!showsVarur) ViewExchange = true;

    // Must follow the switches above, so that the table is laid out for the parts that now show.
    m_varur.VarurPageTable->Reposition();
    // The exchange tab is far shorter than the collection: left where the collection was scrolled, it would show
    // nothing but its last row.
    m_varur.VarurScrollCom->SetProgress(0);
}

void UI_Lobby::InventorySetting() {
    SetLabelTxt("txt_VarurTab", LocalText(kVarurTabText));
    SetLabelTxt("txt_ExchangeTab", LocalText(kExchangeTabText));
    SetLabelTxt("txt_StartTitle", LocalText(kCollectionTitleText));

    // Makes one card for each Varur in the table, owned or not. The entries keep the address of
    // their row, so the rows must stay in place for as long as the list is used.
    for (const auto& unit : AllRows<UnitBaseTable>()) {
        if (unit.m_nCharacterType != CHARACTER_TYPE::VARUR) continue;
        UI_VarurIcon& card = UI_VarurIcon::Spawn(m_varur.InventoryGrid->GetNode());
        // The card is given both scroll views it lies in: the pager and the page's own list.
        card.dragScrollViewComponentSetting(ScrollCom, m_varur.VarurScrollCom);
        m_varur.lstInventory.push_back({&unit, &card.GetNode(), &card, RecordOf(unit.m_nindex), {}});
    }
    if (m_varur.lstInventory.empty()) Log::Error("UI_Lobby - InventorySetting - JChapterTable null");
}

void UI_Lobby::ShowInventory() {
    auto& entries = m_varur.lstInventory;
    for (int index = 0; index < std::ssize(entries); ++index) {
        UI_VarurListInfo& entry = entries[index];
        entry.udata = RecordOf(entry.tbdata->m_nindex);
        entry.com->SetInventoryData(entry, IsOwned(entry));
        // Maps the id to its place in the present order. `ListMove` and `InvenDataReset` rely on
        // it, so this method must run after every change of order.
        m_varur.dicInventoryHash[entry.tbdata->m_nindex] = index;
    }
    const auto owned = std::ranges::count_if(entries, IsOwned);
    SetLabelTxt("txt_StartCount", fmt::format("{} {}/{}", LocalText(kFoundText), owned, entries.size()));
    VarurPageDot();
}

void UI_Lobby::SortVarurList(VARUR_SORT_TYPE type) {
    SetLabelTxt("txt_VarurSort", LocalText(kSortTexts.at(ToInt(type))));
    // The sort works on a copy, and only the table rows are written back. The cards keep their
    // places in the grid and merely show another Varur: if one moves to the front, the first card
    // takes over its row. `ShowInventory` then renews records and index.
    std::vector sorted = m_varur.lstInventory;
    SortVarur(sorted, type);
    for (size_t i = 0; i < sorted.size(); ++i) m_varur.lstInventory[i].tbdata = sorted[i].tbdata;
    // An open menu would otherwise stay on a card that now shows a different Varur.
    CloseCardMenus();
    ShowInventory();
}

void UI_Lobby::ResetVarur() {
    // Redraws in the present order without sorting again, so a newly granted Varur keeps its place
    // until the next sort.
    ShowInventory();
    MyDeckSetting();
    ExchangeSetting(false);
}

void UI_Lobby::InvenDataReset(const UI_VarurListInfo& data) {
    for (const UI_VarurListInfo& entry : m_varur.lstMyDeck) {
        // Rows are compared by address. A Varur that is not in the shown deck simply matches
        // nothing here.
        if (entry.tbdata == data.tbdata) entry.com->SetMyDeckData(entry);
    }
    // The id must be in the index, so `ShowInventory` has to have run. The card is drawn as owned
    // without a check, which is for the caller to ensure.
    const UI_VarurListInfo& entry = m_varur.lstInventory.at(m_varur.dicInventoryHash.at(data.tbdata->m_nindex));
    entry.com->SetInventoryData(entry, true);
}

void UI_Lobby::CloseCardMenus() const {
    for (const auto& entry : m_varur.lstMyDeck) entry.com->CloseMenu();
    for (const auto& entry : m_varur.lstInventory) entry.com->CloseMenu();
}

void UI_Lobby::ListMove(int uid, const Node& tr) {
    const auto place = m_varur.dicInventoryHash.find(uid);
    // Positions 0 to 9 are left alone, and so is an id that is not in the collection; position 10
    // is the first that can scroll.
    if (place == m_varur.dicInventoryHash.end() || place->second < kFirstCardToScroll) return;
    const Panel& panel = *m_varur.VarurScrollPanel;
    // Scrolls only if the panel would have to move up or is exactly in place. With the middle at
    // 0, a card at -300 needs +220 and scrolls; one at -50 needs -30 and stays where it is.
    const bool isTooLow = PlaceToShow(panel, tr, kMenuPivot).y >= panel.GetNode().LocalPosition().y;
    if (isTooLow) ChangeCenterOn(tr, kMenuPivot);
}

void UI_Lobby::ChangeCenterOn(const Node& tr, float pivot) const {
    Panel& panel = *m_varur.VarurScrollPanel;
    panel.SpringTo(PlaceToShow(panel, tr, pivot), kSpringStrength);
}

void UI_Lobby::VarurPageDot() {
    const auto& fresh = CommonData::Instance().redDotData.VARUR_ICON;
    const auto mark = [&](const UI_VarurListInfo& entry) {
        // An entry without a table row gets its dot switched off.
        entry.com->RedDotSetting(entry.tbdata && fresh.contains(entry.tbdata->m_nindex));
    };
    std::ranges::for_each(m_varur.lstMyDeck, mark);
    std::ranges::for_each(m_varur.lstInventory, mark);
}

void UI_Lobby::OnVarurPageShown(bool isShown) {
    // Stops the earlier wait first, so that it cannot mark the Varur as seen after the player has
    // left, nor run beside a new one.
    m_varur.viewCheck.Stop();
    if (isShown) {
        m_varur.viewCheck = StartRoutine(VarurPageViewCheck());
        return;
    }
    CloseCardMenus();
    VarurPiceDotClear();
    VarurReddotClear();
}

Routine UI_Lobby::VarurPageViewCheck() {
    // Leaving after one second stops the routine here, so the flag stays false and the dots
    // remain. After three seconds the flag is set and `VarurReddotClear` puts them out.
    co_await Seconds(kViewSeconds);
    ViewVarur = true;
}

void UI_Lobby::VarurReddotClear() {
    // Resets the flag as it reads it, so the next visit has to earn it again.
    if (!std::exchange(ViewVarur, false)) return;
    ClearVarurDots(REDDOT_SUB_TYPE::VARUR_ICON);
    VarurPageDot();
}

void UI_Lobby::VarurPiceDotClear() {
    if (!std::exchange(ViewExchange, false)) return;
    ClearVarurDots(REDDOT_SUB_TYPE::VARUR_PIECE);
    ExchangePageDot();
}

void UI_Lobby::ClearVarurDots(REDDOT_SUB_TYPE kind) {
    auto& profile = CommonData::Instance();
    // The profile goes first, because the check of `VARUR_BASE` below needs the updated flags. The
    // menu's dot goes out only when that flag is no longer set.
    profile.RemoveRedDot({REDDOT_MAIN_TYPE::VARUR, kind});
    RedDotOff({REDDOT_MAIN_TYPE::VARUR, kind});
    if (!profile.redDotData.VARUR_BASE) UIObjectOnOff("img_menuRedDot1", false);
}

}  // namespace VOzizevode
