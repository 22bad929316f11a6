/*
 * Books what the player gains and pays, and keeps it in the save. GrantPurchase() makes an offer's
 * draws and sends everything through Grant(), which raises balances, turns card goods into Varur
 * and then saves. GoodsConsume() and KeyConsume() take currency and keys away again. Packages,
 * gifts and free box times have records of their own, and their loading drops ids without a table
 * row and times that cannot be right.
 */
#include <charconv>

#include "Engine/core/Random.h"
#include "Engine/core/Time.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/player/CommonData.h"
#include "Script/player/save/SaveRecords.h"
#include "Script/tables/JDataTableMgr.h"
#include "Script/tables/rows/AccountTables.h"
#include "Script/tables/rows/ShopTables.h"
#include "Script/tables/rows/UnitTables.h"
#include "Services/Platform.h"

namespace VOzizevode {

namespace {

/// The goods that "GOODS_DATA" holds.
constexpr std::pair<WealthType, int CloudGoodsData::*> kStoredGoods[] = {
    {WealthType::RUBY, &CloudGoodsData::Dia},
    {WealthType::GOLD, &CloudGoodsData::Coin},
    {WealthType::KEY_GOLD, &CloudGoodsData::Gold_Key},
    {WealthType::KEY_PLATINUM, &CloudGoodsData::Platinum_Key},
    {WealthType::PIECE_NORMAL, &CloudGoodsData::Normal_Piece},
    {WealthType::PIECE_RARE, &CloudGoodsData::Rare_Piece},
    {WealthType::PIECE_EPIC, &CloudGoodsData::Epic_Piece},
    {WealthType::PIECE_LEGEND, &CloudGoodsData::Legendary_Piece},
    {WealthType::KEY_RESURRECTION, &CloudGoodsData::Resurrection_Key},
};

/// Goods that are cards of a grade become cards of Varur of that grade, all equally likely. None for other goods.
std::vector<int> DrawCards(WealthType type, int count) {
    // The empty result for other goods is what Grant() recognises as nothing to give.
    if (type < WealthType::CARD_RARE || type > WealthType::CARD_LEGEND) return {};
    // Relies on the card goods and the grades running in the same order: the type one after
    // CARD_RARE gives the grade one after RARE.
    const auto grade = static_cast<VARUR_GRADE>(ToInt(VARUR_GRADE::RARE) + ToInt(type) - ToInt(WealthType::CARD_RARE));
    std::vector<int> choice;
    for (const UnitBaseTable& unit : AllRows<UnitBaseTable>()) {
        if (unit.m_nCharacterType == CHARACTER_TYPE::VARUR && unit.Grade() == grade) choice.push_back(unit.m_nindex);
    }
    // When no Varur has the grade the list stays empty, so the draw below never picks from an
    // empty choice.
    std::vector<int> cards(choice.empty() ? 0 : count);
    // Each card is drawn on its own, so the same Varur can come up several times.
    for (int& card : cards) card = choice[Random().Range(0, static_cast<int>(choice.size()))];
    return cards;
}

// `Row` is the gift's table. Ids without a row there are dropped, and of a repeated id the first
// value stays.
template <class Row>
CommonData::IdFlags ReadGifts(const char* key) {
    const auto stored = ReadRecord<CloudGiftData>(key).value_or(CloudGiftData());
    CommonData::IdFlags taken;
    for (const auto& gift : stored._lstGift) {
        if (FindRow<Row>(gift.Id)) taken.emplace(gift.Id, gift.value);
    }
    return taken;
}

void WriteGifts(const char* key, const CommonData::IdFlags& taken) {
    CloudGiftData record;
    for (const auto& [id, value] : taken) record._lstGift.push_back({id, value});
    WriteRecord(key, std::move(record));
}

// Just the two single boxes have a free opening to remember; the others get null, which the
// callers check.
const char* FreeGachaKey(GACHA_BOX type) {
    if (type == GACHA_BOX::GOLD_BOX) return SaveKey::GoldFreeGacha;
    return type == GACHA_BOX::PLATINUM_BOX ? SaveKey::PlatinumFreeGacha : nullptr;
}

}  // namespace

// Balances and cards are changed first and saved together afterwards. The Varur already named in
// the reward and those drawn for card goods go into one list, so both are granted the same way.
void CommonData::Grant(const Reward& reward) {
    std::vector<int> cards = reward.varur;
    for (const auto& [type, amount] : reward.goods) {
        // Stamina is held back for the end of the function.
        if (type == WealthType::STAMINA) continue;
        // A null balance means that the goods are not counted on the account, so they are tried as
        // cards. The sum is formed in 64 bits, so it cannot overflow before InRange() limits it.
        if (int* balance = gameUserInfo->Balance(type)) {
            *balance = InRange(std::int64_t{*balance} + amount);
            continue;
        }
        const std::vector<int> drawn = DrawCards(type, amount);
        // Logged and passed over, so the rest of the reward is still given.
        if (drawn.empty()) Log::Error("CommonData - Grant() - nothing to give for the goods {}", ToInt(type));
        cards.insert(cards.end(), drawn.begin(), drawn.end());
    }
    for (const int unitId : cards) GrantVarur(unitId);

    SaveGoods();
    // The inventory is written just when cards were granted, while the goods are written every
    // time.
    if (!cards.empty()) SaveInven();
    SaveSynchronise();
    // Last, because it has the lobby redraw its balances.
    if (reward.goods.contains(WealthType::STAMINA)) StaminaAdd(reward.goods.at(WealthType::STAMINA));
}

// An unknown id is logged and gives a purchase without results; nothing is granted or saved.
Purchase CommonData::GrantPurchase(int shopId) {
    const ShopTable* offer = JTableHelper::GetShopTable(shopId);
    if (!offer) {
        Log::Error("CommonData - GrantPurchase() - shopId({}) - Table Null", shopId);
        return {shopId, {}};
    }

    // The draws are made once and kept, so the results returned to the caller are the same ones
    // that are granted below.
    Purchase purchase{shopId, GachaProcess(offer->m_nDropTableValue, offer->m_nDropTableIdx)};
    Reward reward;
    switch (offer->m_nGoodsType) {
        // For rubies and gold the kind of offer fixes the goods, and the first value is the
        // amount. Other offers name their goods in the index list, paired with the value list.
        case SHOP_TYPE::RUBY: reward.AddGoods(WealthType::RUBY, offer->m_nWealthValue[0]); break;
        case SHOP_TYPE::GOLD: reward.AddGoods(WealthType::GOLD, offer->m_nWealthValue[0]); break;
        default: reward.AddGoods(offer->m_nWealthIdx, offer->m_nWealthValue);
    }
    if (offer->m_nGoodsType == SHOP_TYPE::PACKAGE) {
        // IsOnOffer() looks for this entry, so the package leaves the shop, and packages that
        // require it may now appear.
        IsBuyPackage[shopId] = true;
        SavePackageShop();
    }
    Grant(reward.AddDraws(purchase.results));
    return purchase;
}

// Accepts gold and rubies alone; any other type counts as unpaid and is reported as lacking. The
// scene hears of either outcome, and the save runs in both.
bool CommonData::GoodsConsume(WealthType type, int count) {
    const bool isCurrency = type == WealthType::GOLD || type == WealthType::RUBY;
    // The type test comes first, so the balance is dereferenced for these two currencies alone.
    const bool paid = isCurrency && *gameUserInfo->Balance(type) >= count;
    if (paid) {
        *gameUserInfo->Balance(type) -= count;
        SceneMgr::Instance().SendSceneEvent(SceneMsgID::LOBBY_GOODS_INFO_RESET);
    } else {
        SceneMgr::Instance().SendSceneEvent(SceneMsgID::LOBBY_GOODS_LACKS, type);
    }
    SaveGoods();
    SaveSynchronise();
    return paid;
}

// Unlike GoodsConsume(), a refusal changes and saves nothing, and no scene event is sent either
// way. Having exactly `count` keys is enough.
bool CommonData::KeyConsume(WealthType key, int count) {
    const bool isKey =
        key == WealthType::KEY_GOLD || key == WealthType::KEY_PLATINUM || key == WealthType::KEY_RESURRECTION;
    if (!isKey || *gameUserInfo->Balance(key) < count) return false;
    *gameUserInfo->Balance(key) -= count;
    SaveGoods();
    SaveSynchronise();
    return true;
}

void CommonData::LoadGoods() {
    const auto stored = ReadRecord<CloudGoodsData>(SaveKey::Goods);
    // Without a record the present balances are written as the first one.
    if (!stored) return SaveGoods();
    // Each saved number passes through InRange() before it becomes a balance.
    for (const auto& [type, member] : kStoredGoods) *gameUserInfo->Balance(type) = InRange((*stored).*member);
}

void CommonData::SaveGoods() {
    CloudGoodsData record;
    for (const auto& [type, member] : kStoredGoods) record.*member = *gameUserInfo->Balance(type);
    WriteRecord(SaveKey::Goods, record);
}

// The ids of a kind are kept in table order, and OfferAt() counts its positions in that order.
// Clearing first keeps a repeated call from listing offers twice.
void CommonData::ShopDataSetting() {
    dicShop.clear();
    for (const ShopTable& offer : AllRows<ShopTable>()) dicShop[offer.m_nGoodsType].push_back(offer.m_nindex);
}

void CommonData::LoadPackageShop() {
    const auto stored = ReadRecord<CloudPackageData>(SaveKey::Package).value_or(CloudPackageData());
    for (const int id : stored._lstPackage) {
        if (JTableHelper::GetShopTable(id)) IsBuyPackage[id] = true;
    }
}

void CommonData::SavePackageShop() {
    CloudPackageData record;
    // An id in the map counts as bought whatever its flag, just as IsOnOffer() tests for presence.
    for (const auto& [id, bought] : IsBuyPackage) record._lstPackage.push_back(id);
    WriteRecord(SaveKey::Package, std::move(record));
}

bool CommonData::CanTakeGift(const LevelResultTable& gift) const {
    // Reaching the level exactly is enough, and an entry in the map marks the gift as taken
    // whatever its value.
    return gameUserInfo->USER_LEVEL >= gift.m_nLevel && !_dicAccountLevelGift.contains(gift.m_nindex);
}

bool CommonData::CanTakeGift(const LRRewardTable& gift) const {
    const auto [left, right] = gameUserInfo->selectStageCount;
    // Each gift counts one direction: a LEFT gift for 10 is earned with 10 left choices, however
    // many right ones there are.
    const bool earned = gift.m_nLRType == eSelectDirType::LEFT ? left >= gift.m_nLCount : right >= gift.m_nRCount;
    return earned && !_dicDirectionGift.contains(gift.m_nindex);
}

void CommonData::LoadAccountGift() {
    _dicAccountLevelGift = ReadGifts<LevelResultTable>(SaveKey::AccountGift);
}

void CommonData::SaveAccountGift() {
    WriteGifts(SaveKey::AccountGift, _dicAccountLevelGift);
}

void CommonData::LoadDirGift() {
    _dicDirectionGift = ReadGifts<LRRewardTable>(SaveKey::DirectionGift);
}

void CommonData::SaveDirGift() {
    WriteGifts(SaveKey::DirectionGift, _dicDirectionGift);
}

double CommonData::LoadFreeGachaTime(GACHA_BOX type) {
    const char* key = FreeGachaKey(type);
    const std::string text = key ? Services::GetPlatform().store->GetString(key).value_or("") : "";
    // No key or no saved text means 0, the value of a box not yet opened for free.
    if (text.empty()) return 0;

    // Far beyond any box's wait, and still a number of seconds that fits an int.
    constexpr double kLongestCredibleWait = 1e9;
    // The latest time accepted is the present in seconds plus that wait, so a saved time may lie
    // in the future but not absurdly far.
    const double latest = static_cast<double>(Time::WallTicks()) / Time::kTicksPerSecond + kLongestCredibleWait;
    double time = 0;
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, time);
    // The whole text must be one number: "12x" stops before its end and fails. The range test also
    // turns away "nan" and "inf", which from_chars can read.
    if (result.ec == std::errc() && result.ptr == end && time >= 0 && time <= latest) return time;
    // The unusable text is set aside and the box counts as never opened.
    SetAsideDamaged(key);
    return 0;
}

void CommonData::SaveFreeGachaTime(GACHA_BOX type, double time) {
    // The default format writes a double so that it reads back as the same value. A box without a
    // key stores nothing.
    if (const char* key = FreeGachaKey(type)) Services::GetPlatform().store->SetString(key, fmt::format("{}", time));
    SaveSynchronise();
}

}  // namespace VOzizevode
