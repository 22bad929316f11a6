/*
 * Starts the profile and handles its simpler records: options, account level, stage counts and
 * abilities. Initialize comes first and loads only what is needed before login; LoginDataSetting
 * then builds gameUserInfo once through CreateUserInfo. Each loader here limits what it reads to
 * valid values, and most write a first record when none is stored. InRange is the shared limit for
 * amounts, used by the stamina and Varur code as well.
 */
#include "Script/player/CommonData.h"

#include <algorithm>

#include "Engine/render/Screen.h"
#include "Engine/text/Fonts.h"
#include "Script/framework/sound/SoundMgr.h"
#include "Script/player/save/SaveRecords.h"
#include "Script/tables/rows/AccountTables.h"
#include "Script/tables/rows/UnitTables.h"
#include "Services/Platform.h"

namespace VOzizevode {

namespace {

// Compared with width divided by height: 1080 by 2400 gives 0.45 and counts as tall, 1080 by 1920
// gives 0.56 and does not.
constexpr float kTallAspect = 0.5F;

}  // namespace

bool CommonData::Initialize(Node* refParent) {
    if (!Validate(refParent)) return false;
    SetHideFlags(HideFlags::HideInHierarchy);
    LoadOption();
    ShopDataSetting();
    IPhoneXCheck();
    return true;
}

void CommonData::LoginDataSetting() {
    // Building again would replace the live UserInfo and lose whatever had not been saved.
    if (IsUserDataInit) return;
    CreateUserInfo();
    IsUserDataInit = true;
}

void CommonData::SaveSynchronise() {
    Services::GetPlatform().store->Synchronise();
}

void CommonData::Reset() {
    using namespace SaveKey;
    // A record survives a reset unless its key is listed here, so a new key has to be added. Later
    // saves write their records again from memory.
    for (const char* key : {Inven, Deck, Goods, User, Option, Ability, SelectCount, AccountGift, DirectionGift, Chapter,
                            Package, Stamina, GoldFreeGacha, PlatinumFreeGacha}) {
        Services::GetPlatform().store->RemoveKey(key);
    }
}

// Call this before LoadOption, which copies FIRST_LANGUAGE into CURR_LANGUAGE when no known
// language is stored. After that the texts follow it only while CURR_LANGUAGE is NONE.
void CommonData::SetFirstLanguage(LANGUAGE language) {
    FIRST_LANGUAGE = language;
    ChooseLetterForms();
}

void CommonData::ChooseLetterForms() const {
    const LANGUAGE language = TextLanguage();
    System<Fonts>().SetLanguage(language == LANGUAGE::TAIWANESE ? "zh-TW"
                                                                : std::string(kLanguageCodes[ToInt(language)]));
}

void CommonData::IPhoneXCheck() {
    IsIPhoneX = System<Screen>().Aspect() < kTallAspect;
    Log::Info("IPhoneX : {}", IsIPhoneX ? "True" : "False");
}

void CommonData::CreateUserInfo() {
    // The loaders write into this object, so it has to exist before the first of them. Stamina is
    // left to StaminaInit.
    gameUserInfo = std::make_unique<UserInfo>();
    LoadUserData();
    LoadGoods();
    LoadSelectCount();
    LoadPackageShop();
    LoadAbility();
    LoadAccountGift();
    LoadDirGift();
    LoadChapter();
    LoadInven();
    LoadDeck();
}

void CommonData::LoadOption() {
    const auto stored = ReadRecord<CloudOptionData>(SaveKey::Option);
    // The number is checked before the cast, so a value outside the enum falls back to the
    // device's language.
    const bool knownLanguage = stored && stored->cur_language >= 0 && stored->cur_language < ToInt(LANGUAGE::NONE);
    CURR_LANGUAGE = knownLanguage ? static_cast<LANGUAGE>(stored->cur_language) : FIRST_LANGUAGE;
    // Without a record both sounds are on.
    SoundMgr::Instance().BGM_SOUND = !stored || stored->bgm_sound;
    SoundMgr::Instance().EFFECT_SOUND = !stored || stored->eff_sound;
    ChooseLetterForms();
    if (!stored) SaveOption();
}

void CommonData::SaveOption() {
    const SoundMgr& sound = SoundMgr::Instance();
    WriteRecord(SaveKey::Option, CloudOptionData{ToInt(CURR_LANGUAGE), sound.BGM_SOUND, sound.EFFECT_SOUND});
    ChooseLetterForms();
}

void CommonData::LoadUserData() {
    const auto stored = ReadRecord<CloudUserData>(SaveKey::User);
    if (!stored) return SaveUserData();

    const AccountTable* settings = JTableHelper::GetAccountTable(TABLE_IDX::ACCOUNT_TABLE);
    // The upper bound is kept at 1 or more, as clamp needs ordered bounds. With a maximum of 50 a
    // saved level 60 becomes 50; without settings every level becomes 1.
    const int maxLevel = std::max(1, settings ? settings->m_nMaxLevel : 1);
    gameUserInfo->USER_LEVEL = std::clamp(stored->Level, 1, maxLevel);
    gameUserInfo->USER_EXP = InRange(stored->Exp);
}

void CommonData::SaveUserData() {
    WriteRecord(SaveKey::User, CloudUserData{gameUserInfo->USER_LEVEL, gameUserInfo->USER_EXP});
}

void CommonData::LoadSelectCount() {
    const auto stored = ReadRecord<CloudSelectCountData>(SaveKey::SelectCount);
    if (!stored) return SaveSelectCount();
    gameUserInfo->selectStageCount = {InRange(stored->Left), InRange(stored->Right)};
}

void CommonData::SaveSelectCount() {
    const auto [left, right] = gameUserInfo->selectStageCount;
    WriteRecord(SaveKey::SelectCount, CloudSelectCountData{left, right});
}

// ABILITY_LEVEL is the sum of the accepted levels. It is not stored itself, so it is rebuilt here.
void CommonData::LoadAbility() {
    const auto stored = ReadRecord<CloudAbilityData>(SaveKey::Ability).value_or(CloudAbilityData());
    for (const auto& ability : stored._lstAbility) {
        const CharacterGrowTable* row = JTableHelper::GetCharacterGrowTable(ability.Id);
        if (!row) continue;
        const int level = std::min({ability.level, row->m_nMaxLevel, int{CharacterGrowTable::eLevelValue}});
        // A repeated id fails to insert and is not counted: levels 3 and 5 for id 1 and 4 for id 2
        // give 7, not 12.
        if (level >= 1 && gameUserInfo->dicAbility.emplace(ability.Id, level).second)
            gameUserInfo->ABILITY_LEVEL += level;
    }
}

void CommonData::SaveAbility() {
    CloudAbilityData record;
    for (const auto& [id, level] : gameUserInfo->dicAbility) record._lstAbility.push_back({id, level});
    WriteRecord(SaveKey::Ability, std::move(record));
}

// Negative amounts become 0 and 1,000,000,005 becomes 999,999,999. The limit fits an int, so the
// cast loses nothing.
int CommonData::InRange(std::int64_t amount) {
    return static_cast<int>(std::clamp<std::int64_t>(amount, 0, kMaxAmount));
}

}  // namespace VOzizevode
