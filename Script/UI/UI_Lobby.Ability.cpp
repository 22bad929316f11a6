// The ability page. An upgrade is drawn, paid for and saved at the press; the roulette only reveals it.

#include "Script/UI/UI_Lobby.h"
#include "Engine/core/Random.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/Sprite.h"
#include "Script/UI/Popup/UIPopup_Empty.h"
#include "Script/UI/UIMgr.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/framework/sound/SoundMgr.h"
#include "Script/lobby/collection/AbilityDisplay.h"
#include "Script/lobby/collection/VarurProgress.h"
#include "Script/player/CommonData.h"
#include "Script/player/LocalText.h"
#include "Script/tables/rows/AccountTables.h"
#include "Script/tables/rows/UnitTables.h"

namespace VOzizevode {
namespace {

constexpr int kTitleText = 900000013;
constexpr int kUpgradeText = 900000196;
constexpr int kUpgradeCountText = 900000376;

// The waits grow from 0.1 s to 0.38 s over 15 hops, 3.6 s in all, and the final stop adds 1 s.
constexpr int kHopCount = 15;
constexpr float kFirstHopSeconds = 0.1F;
constexpr float kHopSlowdown = 0.02F;
constexpr float kStopSeconds = 1;

constexpr Color kLockedIcon{0.55F, 0.55F, 0.8F, 0.6F};

std::string InSlot(std::string_view control, int slot) {
    return fmt::format("{}{}", control, slot);
}

// A slot is the position in AccountAbilities(), the order in which CharacterStatSetting fills the
// page. An unknown id gives the number of abilities, which is no slot.
int SlotOf(int abilityId) {
    const auto abilities = AccountAbilities();
    return static_cast<int>(std::ranges::find(abilities, abilityId, &CharacterGrowTable::m_nindex) - abilities.begin());
}

// The price depends on the total of all ability levels, not on the one that will rise. Null when
// the table has no row for it.
const AbilityPriceTable* NextPrice() {
    return JTableHelper::GetAbilityPriceTable(AbilityPriceId(CommonData::Instance().gameUserInfo->ABILITY_LEVEL));
}

/// Any position but `previous`, unless there is no other.
int NextHop(int previous, int count) {
    // Range leaves out its upper end, so with one position the draw below would have nothing to
    // choose from.
    if (count == 1) return 0;
    // With count 5 and previous 2 it draws 0 to 3 and turns a 2 into 4, which leaves 0, 1, 3 and 4
    // equally likely. If previous is 4, the draw cannot hit it.
    const int position = CosmeticRandom().Range(0, count - 1);
    return position == previous ? count - 1 : position;
}

}  // namespace

void UI_Lobby::CharacterStatSetting() {
    SetLabelTxt("txt_AbilityTitle", LocalText(kTitleText));
    SetLabelTxt("txt_AbilityUpgrade", LocalText(kUpgradeText));
    const auto abilities = AccountAbilities();
    if (abilities.empty()) return Log::Error("UI_LOBBY - CharacterStatSetting - JChapterTable null");

    UserInfo& user = *CommonData::Instance().gameUserInfo;
    // Both totals are summed anew in the loop, and ShowAbilityOffer reads them, so it comes last.
    user.ABILITY_LEVEL = user.MAX_ABILITY_LEVEL = 0;
    for (int slot = 0; slot < std::ssize(abilities); ++slot) {
        const CharacterGrowTable& ability = *abilities[slot];
        const int level = AbilityLevel(ability.m_nindex);
        user.ABILITY_LEVEL += level;
        user.MAX_ABILITY_LEVEL += ability.m_nMaxLevel;
        ShowAbility(ability, slot);
        if (level >= ability.m_nMaxLevel) continue;
        m_ability.lstAbilityData.push_back(
            {ability.m_nindex, ability.m_nMaxLevel, FindControl(InSlot("img_Select", slot))});
    }
    ShowAbilityOffer();
}

void UI_Lobby::ShowAbility(const CharacterGrowTable& ability, int slot) const {
    const int level = AbilityLevel(ability.m_nindex);
    const bool isOwned = level > 0;
    Sprite& icon = *GetSpriteImg(InSlot("img_AbilityIcon", slot));
    icon.SetSpriteName(ability.m_szIconName);
    icon.color = isOwned ? kWhite : kLockedIcon;
    SetSpriteImg(InSlot("img_Ability", slot), isOwned ? AbilityBackground(slot) : "gray_back_img");
    UIObjectOnOff(InSlot("img_Lock", slot), !isOwned);
    UIObjectOnOff(InSlot("img_AbilityMax", slot), level >= ability.m_nMaxLevel);
    // This also puts out the mark that the roulette leaves lit on the winner.
    UIObjectOnOff(InSlot("img_Select", slot), false);
    SetLabelTxt(InSlot("txt_Level", slot), isOwned ? LevelText(level) : "");
    if (!isOwned) {
        SetLabelTxt(InSlot("txt_Ability", slot), "");
    } else if (JTableHelper::GetLocalStringTable(ability.m_nLocalTableIndex)) {
        // Without its name the label keeps what it showed.
        SetLabelTxt(InSlot("txt_Ability", slot),
                    fmt::format("{} {}", LocalText(ability.m_nLocalTableIndex), BonusText(ability, slot)));
    }
}

void UI_Lobby::ShowAbilityOffer() const {
    const UserInfo& user = *CommonData::Instance().gameUserInfo;
    SetLabelTxt("txt_TotalUpgradeCount", fmt::format("{}{}", user.ABILITY_LEVEL, LocalText(kUpgradeCountText)));
    // Null at the top total and also when no price row exists; either way the button is hidden and
    // the cost keeps its text.
    const AbilityPriceTable* price = user.ABILITY_LEVEL < user.MAX_ABILITY_LEVEL ? NextPrice() : nullptr;
    if (price) SetLabelTxt("txt_UpgradeCost", fmt::format("x {}", price->m_nPrice));
    UIObjectOnOff("btn_AbilityUpgrade", price != nullptr);
    // With every ability at its top the button is hidden; it also ignores presses when none can rise any more.
    BtnOnOff("btn_AbilityUpgrade", !m_ability.lstAbilityData.empty());
}

void UI_Lobby::CharacterAbilityAniStart() {
    auto& profile = CommonData::Instance();
    const auto& candidates = m_ability.lstAbilityData;
    const AbilityPriceTable* price = NextPrice();
    // Paying comes last in the condition, so no gold goes when nothing can rise or no price is
    // known.
    if (candidates.empty() || !price || !profile.GoodsConsume(WealthType::GOLD, price->m_nPrice)) return;

    // This draw decides the result; the hops use CosmeticRandom() and cannot change it.
    const int StopNum = Random().Range(0, static_cast<int>(candidates.size()));
    ++profile.gameUserInfo->dicAbility[candidates[StopNum].idx];
    // Kept in step by hand with dicAbility, as the next price and the offer read this total.
    ++profile.gameUserInfo->ABILITY_LEVEL;
    profile.SaveAbility();
    profile.SaveSynchronise();
    StartRoutine(CharacterAbilityAni(StopNum));
}

// StopNum is an index into lstAbilityData, so that list must stay unchanged until AbilityOpen. The
// popup opened first holds the input, so that no second press starts another draw meanwhile.
Routine UI_Lobby::CharacterAbilityAni(int StopNum) {
    const Ref<UIPopup_Empty> blocker = UIMgr::Instance().AddUIPopup<UIPopup_Empty>();
    const auto& candidates = m_ability.lstAbilityData;
    const int count = static_cast<int>(candidates.size());

    int position = CosmeticRandom().Range(0, count);
    for (int hop = 0; hop < kHopCount; ++hop) {
        SoundMgr::Instance().PlaySFXUI(Sfx::RouletteHop);
        candidates[position].obj->SetActive(true);
        co_await Seconds(kFirstHopSeconds + kHopSlowdown * static_cast<float>(hop));
        candidates[position].obj->SetActive(false);
        position = NextHop(position, count);
    }
    candidates[StopNum].obj->SetActive(true);
    SoundMgr::Instance().PlaySFXUI(Sfx::ReelStop);
    co_await Seconds(kStopSeconds);

    UIMgr::Instance().RemovePopup(blocker);
    AbilityOpen(StopNum);
}

void UI_Lobby::AbilityOpen(int num) {
    auto& candidates = m_ability.lstAbilityData;
    // The id is copied because after the erase num points at another entry, or past the end.
    const int id = candidates.at(num).idx;
    const int slot = SlotOf(id);
    // The level was already raised at the press: with a maximum of 5, a rise from 4 to 5 takes the
    // ability out of later draws.
    if (AbilityLevel(id) >= candidates[num].MaxLevel) candidates.erase(candidates.begin() + num);
    ShowAbility(*JTableHelper::GetCharacterGrowTable(id), slot);
    // Comes after the erase, since an emptied list disables the button.
    ShowAbilityOffer();
    SceneMgr::Instance().SendSceneEvent(SceneMsgID::ABILITY_UPGRADE, id, slot);
}

}  // namespace VOzizevode
