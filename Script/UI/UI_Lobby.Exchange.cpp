// The two exchanges: the spare cards of a Varur at its highest level for pieces, and pieces for a new card.

#include "Script/UI/UI_Lobby.h"
#include "Engine/ui/Label.h"
#include "Script/UI/Popup/collection/UIPopup_VarurResult.h"
#include "Script/UI/UIMgr.h"
#include "Script/lobby/collection/GradeLook.h"
#include "Script/player/CommonData.h"
#include "Script/player/LocalText.h"
#include "Script/tables/rows/AccountTables.h"
#include "Script/tables/rows/UnitTables.h"

namespace VOzizevode {
namespace {

constexpr int kDrawTitleText = 900000407;
constexpr int kPiecesHintText = 900003203;

constexpr Color kTooFew{1, 0.5F, 0.45F, 1};

int PiecesHeld(VARUR_GRADE grade) {
    return CommonData::Instance().gameUserInfo->GetVarurPieceCount(grade);
}

int DrawCost(VARUR_GRADE grade) {
    const AccountTable* row = JTableHelper::GetAccountTable(PieceExchangeId(grade));
    // Without a row the cost is the highest int, so a missing entry makes the draw too dear
    // instead of free.
    return row ? row->m_nPeiceChange : std::numeric_limits<int>::max();
}

}  // namespace

// With init the fixed texts and costs are written as well. Without it only the counts and the
// colours of the costs are renewed, which is enough after an exchange.
void UI_Lobby::ExchangeSetting(bool init) const {
    if (init) {
        SetLabelTxt("txt_PieceGachaTitle", LocalText(kDrawTitleText));
        SetLabelTxt("txt_PieceHint", LocalText(kPiecesHintText));
    }
    for (const VARUR_GRADE grade : kVarurGrades) {
        SetLabelTxt(fmt::format("txt_PieceCount{}", ToInt(grade)), fmt::format("x{}", PiecesHeld(grade)));
        Label& cost = *GetLabelTxt(fmt::format("txt_buttonPieceCount{}", ToInt(grade)));
        // With a cost of 50, holding 50 gives white and holding 49 gives the warning colour.
        // ExchangePiece refuses by the same comparison.
        cost.color = PiecesHeld(grade) >= DrawCost(grade) ? kWhite : kTooFew;
        if (!init) continue;
        cost.SetText(fmt::format("x{}", DrawCost(grade)));
        SetLabelTxt(fmt::format("txt_{}Gacha", LookOf(grade).controlName), LocalText(LookOf(grade).nameText));
    }
}

void UI_Lobby::ExchangePageDot() const {
    const auto& fresh = CommonData::Instance().redDotData.VARUR_PIECE;
    for (const VARUR_GRADE grade : kVarurGrades) {
        // The set holds the numbers of the goods, not of the grades, so the grade goes through
        // PieceOf first.
        UIObjectOnOff(fmt::format("img_{}Dot", LookOf(grade).controlName), fresh.contains(ToInt(PieceOf(grade))));
    }
}

void UI_Lobby::ExchangeCard(const UI_VarurListInfo& data) {
    auto& profile = CommonData::Instance();
    const auto varur = profile.gameUserInfo->FindVarur(data.tbdata->m_nindex);
    if (!varur) return;
    const WealthType piece = PieceOf(data.tbdata->Grade());
    // Read before the grant, because the popup is given the count from before the exchange along
    // with the cards turned in.
    const int piecesBefore = PiecesHeld(data.tbdata->Grade());
    // Takes the whole stack and leaves zero in one step. Each card becomes one piece, so 7 spare
    // cards give 7 pieces. The level is not checked here, so the caller has to offer this for the
    // right Varur.
    const int cards = std::exchange(varur->cardCount, 0);
    profile.SaveInven();
    profile.Grant(Reward().AddGoods(piece, cards));

    // A set, so exchanging the same grade twice still leaves one mark for its dot.
    profile.redDotData.VARUR_PIECE.insert(ToInt(piece));
    profile.redDotData.VARUR_EXCHANGE = true;
    UIObjectOnOff("img_ExchangeTabDot", true);
    ExchangePageDot();
    // Has to follow the grant, as it reads the new count from the profile.
    ExchangeSetting(false);
    InvenDataReset(data);

    if (const auto popup = UIMgr::Instance().AddUIPopup<UIPopup_VarurResult>()) {
        popup->DataSetting(piece, cards, data, piecesBefore);
        // Done only if the popup was created, so that a failed popup does not leave this part of
        // the lobby switched off.
        UIPartActive(POPUP_TYPE::ABILITY_RESULT, false);
    }
}

void UI_Lobby::ExchangePiece(VARUR_GRADE grade) {
    // Also turns away a grade without a price row, since DrawCost then gives the highest int.
    if (PiecesHeld(grade) < DrawCost(grade)) return;
    // Drawn first, so that a draw that finds nothing costs nothing.
    const std::vector<GachaData> results = GachaProcess(1, PieceDrawId(grade));
    if (results.empty()) return;

    CommonData::Instance().gameUserInfo->ConsumeVarurPieceCount(grade, DrawCost(grade));
    // The player is on the Varur page already, so its menu button does not begin to call.
    const bool hadMenuDot = FindControl("img_menuRedDot1")->IsActiveSelf();
    // Epic and higher grades are presented as a platinum box, lower ones as a gold box. There is
    // no shop row behind such a draw, hence the null.
    GachaResult(results, grade >= VARUR_GRADE::EPIC ? GACHA_BOX::PLATINUM_BOX : GACHA_BOX::GOLD_BOX, nullptr);
    // DrawsGranted, called through GachaResult, switches this dot on for a new Varur. Its earlier
    // state is put back here, so a dot that was already on stays on.
    UIObjectOnOff("img_menuRedDot1", hadMenuDot);
}

}  // namespace VOzizevode
