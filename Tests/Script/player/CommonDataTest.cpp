/*
 * Checks how a player's profile is saved, loaded and changed: its JSON records, stamina, goods,
 * draws, chapter progress and red dots. A test typically adds table rows, stores a text or changes
 * the live profile, restarts, and then looks at the loaded values or at the JSON written back.
 * Rows have to be in place before the load, since saved ids are matched against the tables and
 * those without a row are dropped. Records are compared as whole texts, so the order of their
 * fields matters too. The messages that the profile sends are collected, which lets the tests
 * check what the screens are told and in which order.
 */
#include "Engine/core/Random.h"
#include "Engine/core/Time.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/framework/sound/SoundMgr.h"
#include "Script/player/LocalText.h"
#include "Script/tables/rows/AllTables.h"
#include "Tests/support/ProfileTest.h"

namespace VOzizevode {
namespace {

using Testing::GiveRow;
using Messages = std::vector<SceneMsgID>;
using enum STAGE_DIFFICULTY;

using SavedRecords = Testing::ProfileTest;

// The exact records of a fresh profile, which are also what a damaged record must fall back to.
// STAMINA_DATA is missing because it holds the current time and so has no fixed text.
const std::map<std::string, std::string> kNewProfile{
    {"OPTION_DATA", R"({"cur_language":4,"bgm_sound":true,"eff_sound":true})"},
    {"USER_DATA", R"({"Level":1,"Exp":0})"},
    {"GOODS_DATA", R"({"Dia":0,"Coin":0,"Gold_Key":0,"Platinum_Key":0,"Normal_Piece":0,"Rare_Piece":0,"Epic_Piece":0,)"
                   R"("Legendary_Piece":0})"},
    {"SELECT_COUNT_DATA", R"({"Left":0,"Right":0})"},
    {"CHAPTER_DATA", R"({"_difficulty":0,"_curChapterId":501106001,"_curNormalChapterId":501100001,)"
                     R"("_curHardChapterId":501103001,"_lstChapter":[{"Id":501106001,"LastStage":0,"IsOpen":true}],)"
                     R"("_lstNormalChapter":[{"Id":501100001,"LastStage":0,"IsOpen":true}],)"
                     R"("_lstHardChapter":[{"Id":501103001,"LastStage":0,"IsOpen":true}]})"},
    {"INVEN_DATA", R"({"_lstVarur":[{"unitId":11,"Level":1,"Count":0},{"unitId":12,"Level":1,"Count":0},)"
                   R"({"unitId":13,"Level":1,"Count":0},{"unitId":14,"Level":1,"Count":0},)"
                   R"({"unitId":15,"Level":1,"Count":0}]})"},
    {"DECK_DATA", R"({"curDeckNum":0,"dec0":[11,12,13,14,15],"dec1":[11,12,13,14,15],"dec2":[11,12,13,14,15]})"},
    {"PACKAGE_DATA", ""},
    {"ABILITY_DATA", ""},
    {"ACCOUNT_GIFT_DATA", ""},
    {"DIRECTION_GIFT_DATA", ""},
};

// Writes the live profile to the store record by record, so that a test can see what was really
// loaded. Stamina is not among them.
void SaveEverything(CommonData& profile) {
    for (const auto save :
         {&CommonData::SaveOption, &CommonData::SaveUserData, &CommonData::SaveGoods, &CommonData::SaveSelectCount,
          &CommonData::SavePackageShop, &CommonData::SaveAbility, &CommonData::SaveAccountGift,
          &CommonData::SaveDirGift, &CommonData::SaveChapter, &CommonData::SaveInven, &CommonData::SaveDeck}) {
        (profile.*save)();
    }
}

// Makes 1 and 2 valid ids for packages, gifts and abilities, so that saved entries with them
// survive loading. The maximum of 5 is what a too high ability level is cut to.
void GiveRowsForIds() {
    for (const int id : {1, 2}) {
        GiveRow<ShopTable>(id);
        GiveRow<LevelResultTable>(id);
        GiveRow<LRRewardTable>(id);
        GiveRow<CharacterGrowTable>(id).m_nMaxLevel = 5;
    }
}

TEST_F(SavedRecords, ANewProfileWritesItsDefaultsAndResetRemovesThem) {
    for (const auto& [key, json] : kNewProfile) EXPECT_EQ(Stored(key), json);
    EXPECT_EQ(Stored("STAMINA_DATA"), fmt::format(R"({{"StaminaConsumTime":{},"UserStamina":20}})", Time::WallTicks()));

    Profile().Reset();
    for (const auto& [key, json] : kNewProfile) EXPECT_EQ(Stored(key), "");
    EXPECT_EQ(Stored("STAMINA_DATA"), "");
    // Reset clears the store, yet the profile in memory still has its five starting varurs.
    EXPECT_EQ(User().dicInven.size(), 5U);
}

// Lists such as [2,1] are deliberately unsorted: their order must survive the round trip as well.
TEST_F(SavedRecords, EveryRecordComesBackAsItWasStored) {
    const std::map<std::string, std::string> records{
        {"OPTION_DATA", R"({"cur_language":13,"bgm_sound":false,"eff_sound":true})"},
        {"USER_DATA", R"({"Level":4,"Exp":350})"},
        {"GOODS_DATA", R"({"Dia":1,"Coin":2,"Gold_Key":3,"Platinum_Key":4,"Normal_Piece":5,"Rare_Piece":6,)"
                       R"("Epic_Piece":7,"Legendary_Piece":8,"Resurrection_Key":9})"},
        {"SELECT_COUNT_DATA", R"({"Left":3,"Right":1})"},
        {"PACKAGE_DATA", R"({"_lstPackage":[2,1]})"},
        {"ABILITY_DATA", R"({"_lstAbility":[{"Id":2,"level":3},{"Id":1,"level":1}]})"},
        {"ACCOUNT_GIFT_DATA", R"({"_lstGift":[{"Id":2,"value":true},{"Id":1,"value":true}]})"},
        {"DIRECTION_GIFT_DATA", R"({"_lstGift":[{"Id":1,"value":true}]})"},
        {"INVEN_DATA", R"({"_lstVarur":[{"unitId":16,"Level":3,"Count":7},{"unitId":11,"Level":1,"Count":0}]})"},
        {"DECK_DATA", R"({"curDeckNum":2,"dec0":[16,11],"dec1":[],"dec2":[11]})"},
    };
    GiveRowsForIds();
    GiveRow(UnitBaseTable{.m_nindex = 16, .m_nCharacterType = CHARACTER_TYPE::VARUR, .m_nUnitStatusIdx = 1});
    // Unit 16 is stored at level 3. The third entry of its status row names level-up row 3, from
    // which the cost 4 and the cooldown 9 are read.
    GiveRow(UnitStatusTable{.m_nindex = 1, .m_nStatusLevel = {0, 0, 3}});
    GiveRow(UnitLevelUpTable{.m_nindex = 3, .m_nSummonCost = 4, .m_nSummoncCoolTime = 9});
    for (const auto& [key, json] : records) Store(key, json);
    Restart();

    EXPECT_EQ(std::tuple(User().USER_DIA, User().USER_GOLD, User().KEY_RESURRECTION), std::tuple(1, 2, 9));
    EXPECT_EQ(User().GetVarurPieceCount(VARUR_GRADE::EPIC), 7);
    // The sum of the stored ability levels, 3 and 1.
    EXPECT_EQ(User().ABILITY_LEVEL, 4);
    EXPECT_FALSE(SoundMgr::Instance().BGM_SOUND);
    // The deck refers to the same object as the inventory, not to a copy of it, so a change to the
    // varur shows in both.
    EXPECT_EQ(User().GetDeckData(0, 0), User().FindVarur(16));
    EXPECT_EQ(std::tuple(User().FindVarur(16)->summonCost, User().FindVarur(16)->summonCoolTime), std::tuple(4, 9));

    // The store is emptied but the memory is not, so the texts compared below must have been
    // written from the loaded values.
    Profile().Reset();
    SaveEverything(Profile());
    for (const auto& [key, json] : records) EXPECT_EQ(Stored(key), json);
}

// Four kinds of damage are put into each of the eleven records in turn. The record must return to
// its default, the broken text must be kept under a name ending in ".damaged", and the stamina
// record beside it must load as usual.
TEST_F(SavedRecords, ADamagedValueIsSetAsideAndTheOthersLoad) {
    // Valid in form, but nested so deeply that a parser calling itself for each level could run
    // out of stack.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // Well-formed JSON whose fields have the wrong types. One text serves all records, since each
    // reads just the fields it knows.
    const std::string wrongTypes = R"({"cur_language":"x","Level":[],"Dia":null,"Left":true,"_lstChapter":[1],)"
                                   R"("_lstVarur":{},"dec0":["a"],"_lstPackage":3,"_lstAbility":[[]],"_lstGift":0})";
    for (const std::string& damage : {std::string(R"({"Level":4,"Ex)"), std::string("\xFF"), deep, wrongTypes}) {
        for (const auto& [key, json] : kNewProfile) {
            Store("STAMINA_DATA", R"({"UserStamina":77})");
            Store(key, damage);
            Restart();
            EXPECT_EQ(Stored(key), json);
            // Compared as a plain condition, so that a failure does not print 200,000 brackets.
            EXPECT_TRUE(Stored(key + ".damaged") == damage) << key;
            EXPECT_EQ(User().USER_STAMINA, 77);
        }
    }
    EXPECT_EQ(log.Count("USER_DATA.damaged"), 4);
}

// Numbers are cut to their limits, as level 1e99 is to 10 and experience -5 to 0, while the
// unknown language 16 becomes the default 4. Unknown ids are dropped, and of duplicates the first
// one counts: ability 1 keeps its level 99, cut to 5, and not the later 1. An ability without a
// level is dropped, whereas a varur without one starts at level 1.
TEST_F(SavedRecords, ValuesOutOfRangeAreBroughtIntoIt) {
    struct Case {
        std::string key, stored, loaded;
    };
    const Case cases[] = {
        {"OPTION_DATA", R"({"cur_language":16,"extra":1})",
         R"({"cur_language":4,"bgm_sound":false,"eff_sound":false})"},
        {"USER_DATA", R"({"Level":1e99,"Exp":-5})", R"({"Level":10,"Exp":0})"},
        {"SELECT_COUNT_DATA", R"({"Left":18446744073709551615})", R"({"Left":999999999,"Right":0})"},
        {"PACKAGE_DATA", R"({"_lstPackage":[1,1,9]})", R"({"_lstPackage":[1]})"},
        {"ABILITY_DATA", R"({"_lstAbility":[{"Id":1,"level":99},{"Id":1,"level":1},{"Id":2},{"Id":9,"level":1}]})",
         R"({"_lstAbility":[{"Id":1,"level":5}]})"},
        {"INVEN_DATA",
         R"({"_lstVarur":[{"unitId":11,"Count":-1},{"unitId":11,"Level":2},{"unitId":9},{"unitId":12,"Level":50}]})",
         R"({"_lstVarur":[{"unitId":11,"Level":1,"Count":0},{"unitId":12,"Level":10,"Count":0}]})"},
        {"INVEN_DATA", "{}", kNewProfile.at("INVEN_DATA")},
        {"DECK_DATA", R"({"curDeckNum":7,"dec0":[11,16,11,12,13,14]})",
         R"({"curDeckNum":2,"dec0":[11,12,13],"dec1":[],"dec2":[]})"},
        {"CHAPTER_DATA", R"({"_difficulty":-3,"_lstChapter":[{"LastStage":-1},{}]})", kNewProfile.at("CHAPTER_DATA")},
    };
    GiveRowsForIds();
    for (const Case& c : cases) {
        // Clears what the case before has left, so that the stored text is the one record that
        // differs from a new profile.
        Profile().Reset();
        Store(c.key, c.stored);
        Restart();
        SaveEverything(Profile());
        EXPECT_EQ(Stored(c.key), c.loaded);
    }
}

// StoredDeck is static and is called here without a restart, so it must read the store itself. A
// deck number of 7 is cut to the last deck, 2, which gives {14}. Without a record the five
// starting varurs are returned.
TEST_F(SavedRecords, TheStoredDeckIsTheCurrentOneOrTheStartingOne) {
    struct Case {
        std::string stored;
        std::vector<int> deck;
    };
    for (const Case& c :
         {Case{R"({"curDeckNum":1,"dec0":[11],"dec1":[13,12],"dec2":[]})", {13, 12}},
          Case{R"({"curDeckNum":7,"dec0":[11],"dec1":[],"dec2":[14]})", {14}}, Case{"", {11, 12, 13, 14, 15}}}) {
        SCOPED_TRACE(c.stored);
        Profile().Reset();
        Store("DECK_DATA", c.stored);
        EXPECT_EQ(CommonData::StoredDeck(), c.deck);
    }
}

// A time saved for the big gold box must not turn up as that of the small one, which still reads
// 0.
TEST_F(SavedRecords, OnlyTheSmallBoxesHaveAFreeTime) {
    const double moment = static_cast<double>(Time::WallTicks()) / Time::kTicksPerSecond + 86400;
    Profile().SaveFreeGachaTime(GACHA_BOX::PLATINUM_BOX, moment);
    Profile().SaveFreeGachaTime(GACHA_BOX::GOLD_BIG_BOX, moment);
    EXPECT_EQ(Profile().LoadFreeGachaTime(GACHA_BOX::PLATINUM_BOX), moment);
    EXPECT_EQ(Profile().LoadFreeGachaTime(GACHA_BOX::GOLD_BOX), 0);

    // Not a number, not finite, far out of range, and a number with something after it: each reads
    // as 0 and is set aside like a damaged record.
    for (const char* damage : {"soon", "nan", "1e300", "12x"}) {
        Store("GOLD_FREE_GACHA_TIME", damage);
        EXPECT_EQ(Profile().LoadFreeGachaTime(GACHA_BOX::GOLD_BOX), 0);
        EXPECT_EQ(Stored("GOLD_FREE_GACHA_TIME.damaged"), damage);
    }
}

// Placeholders go by number and not by position, so a translation may turn the order round: the
// same arguments give "2 of five" and "5の2". The chosen language takes effect without a restart,
// and a missing text is empty and logged.
TEST_F(SavedRecords, TextsFollowTheChosenLanguage) {
    auto& text = GiveRow<LocalStringTable>(1).m_szGlobalString;
    text[ToInt(LANGUAGE::ENGLISH)] = "{0} of {1}";
    text[ToInt(LANGUAGE::JAPAN)] = "{1}の{0}";
    EXPECT_EQ(LocalText(1, 2, "five"), "2 of five");
    Profile().CURR_LANGUAGE = LANGUAGE::JAPAN;
    EXPECT_EQ(LocalText(1, 2, 5), "5の2");
    EXPECT_EQ(LocalText(2), "");
    EXPECT_TRUE(log.TakeError("there is no text 2"));
}

using Stamina = Testing::ProfileTest;

// One charge takes 300 s and the cap is 20. After 1000 s three charges turn 10 into 13, and the
// 100 s left over count towards the next. With 2 per charge, 1799 s give five charges, which reach
// the cap, so the rest is discarded. A stored 25 above the cap is kept, and a stored time in the
// future gives nothing.
TEST_F(Stamina, CatchesUpForTheTimeAway) {
    struct Case {
        int stored, amount;
        std::int64_t awaySec;
        int expected, count;
    };
    // Puts the stored moment near tick zero. At 1000 per charge the gain exceeds an int, so it has
    // to be limited before it is narrowed. The last case goes further back still, to a negative
    // tick count.
    const std::int64_t sinceYearOne = Time::WallTicks() / Time::kTicksPerSecond;
    for (const Case c : {Case{10, 1, 1000, 13, 100},
                         {10, 2, 1799, 20, 0},
                         {10, 1, 600, 12, 0},
                         {25, 1, 1000, 25, 0},
                         {10, 1, -3600, 10, 0},
                         {0, 1000, sinceYearOne, 20, 0},
                         {10, 1, 900'000'000'000, 20, 0}}) {
        SCOPED_TRACE(c.awaySec);
        GiveRow(AccountTable{
            .m_nindex = ToInt(TABLE_IDX::ACCOUNT_TABLE), .m_nEnergyChargeSec = 300, .m_nEnergyChargeValue = c.amount});
        Store("STAMINA_DATA", fmt::format(R"({{"StaminaConsumTime":{},"UserStamina":{}}})",
                                          Time::WallTicks() - c.awaySec * Time::kTicksPerSecond, c.stored));
        Profile().StaminaInit();
        EXPECT_EQ(User().USER_STAMINA, c.expected);
        EXPECT_EQ(Profile().staminaTimeCount, c.count);
    }
}

// Three stamina come every 2 s. Spending 4 of 20 leaves 16, and five seconds in the game add
// nothing, not even on the return. In the lobby the first charge gives 19, and the second is cut
// from 22 to 20.
TEST_F(Stamina, RefillsOnlyInTheLobbyAndUpToTheCap) {
    GiveRow(
        AccountTable{.m_nindex = ToInt(TABLE_IDX::ACCOUNT_TABLE), .m_nEnergyChargeSec = 2, .m_nEnergyChargeValue = 3});
    Profile().StaminaInit();
    ASSERT_TRUE(Profile().StaminaConsume(4));
    SceneMgr::Instance().SetScene(SceneID::GAME, true);
    host.RunSeconds(5);
    EXPECT_EQ(User().USER_STAMINA, 16);

    SceneMgr::Instance().SetScene(SceneID::LOBBY, true);
    // Drops what was sent while spending and changing scenes, so that the two messages counted
    // below are those of the two charges. None may follow once the stamina is full.
    sent.clear();
    host.RunSeconds(2.5);
    EXPECT_EQ(User().USER_STAMINA, 19);
    host.RunSeconds(10);
    EXPECT_TRUE(Stored("STAMINA_DATA").ends_with(R"("UserStamina":20})"));
    EXPECT_EQ(TakeMessages(), Messages(2, SceneMsgID::LOBBY_GOODS_INFO_RESET));
}

// Asking for 21 of 20 is refused and opens the purchase popup; taking all 20 is allowed.
TEST_F(Stamina, IsSpentAddedAndFilledByALevel) {
    EXPECT_FALSE(Profile().StaminaConsume(21));
    EXPECT_TRUE(Profile().StaminaConsume(20));
    EXPECT_EQ(TakeMessages(), (Messages{SceneMsgID::LOBBY_STAMINA_BUY_POPUP_OPEN, SceneMsgID::LOBBY_GOODS_INFO_RESET}));

    // Level 3 raises the cap to 22, and the level-up fills the stamina up to it. Another 8 lift it
    // to 30, and a further level-up must not cut that back to the cap.
    User().USER_LEVEL = 3;
    Profile().AccountLevelUp();
    EXPECT_EQ(std::pair(User().USER_STAMINA, User().USER_MAX_STAMINA), std::pair(22, 22));
    Profile().StaminaAdd(8);
    Profile().AccountLevelUp();
    EXPECT_EQ(User().USER_STAMINA, 30);
}

using Goods = Testing::ProfileTest;

// The whole balance may be spent, down to 0. Keys are refused here although 50 are held, and the
// message about the shortage names the kind that was asked for.
TEST_F(Goods, OnlyGoldAndRubiesThatAreHeldCanBeSpent) {
    User().USER_GOLD = User().KEY_GOLD = 50;
    EXPECT_TRUE(Profile().GoodsConsume(WealthType::GOLD, 50));
    EXPECT_FALSE(Profile().GoodsConsume(WealthType::RUBY, 1));
    EXPECT_FALSE(Profile().GoodsConsume(WealthType::KEY_GOLD, 1));
    EXPECT_EQ(Param<WealthType>(sent.back().second), WealthType::KEY_GOLD);
    EXPECT_EQ(TakeMessages(), (Messages{SceneMsgID::LOBBY_GOODS_INFO_RESET, SceneMsgID::LOBBY_GOODS_LACKS,
                                        SceneMsgID::LOBBY_GOODS_LACKS}));
    // Shows that the spending was saved, and that the refused keys are all still there.
    Restart();
    EXPECT_EQ(std::pair(User().USER_GOLD, User().KEY_GOLD), std::pair(0, 50));
}

// The counterpart for keys: gold is refused although 5 are held. Unlike GoodsConsume, this sends
// no message, neither on success nor on refusal.
TEST_F(Goods, OnlyKeysThatAreHeldCanBeSpentAsKeys) {
    User().KEY_RESURRECTION = 2;
    User().USER_GOLD = 5;
    EXPECT_TRUE(Profile().KeyConsume(WealthType::KEY_RESURRECTION, 2));
    EXPECT_FALSE(Profile().KeyConsume(WealthType::KEY_RESURRECTION, 1));
    EXPECT_FALSE(Profile().KeyConsume(WealthType::GOLD, 1));
    EXPECT_TRUE(TakeMessages().empty());
    Restart();
    EXPECT_EQ(std::pair(User().KEY_RESURRECTION, User().USER_GOLD), std::pair(0, 5));
}

// The factor 2 applies to each amount, so the first kind ends at 2 and the last at 20. CARD_EPIC
// turns into cards of a varur of grade 3, here the added unit 17, and each varur that received a
// card gets a red dot.
TEST_F(Goods, AGrantGivesAndSavesEveryKind) {
    GiveRow(UnitBaseTable{.m_nindex = 17, .m_nGrade = 3, .m_nCharacterType = CHARACTER_TYPE::VARUR});
    const std::array kept{603000001, 603000002, 603000003, 603000004, 603000005,
                          603000006, 603000010, 603000011, 603000012, 603000013};
    const std::array amounts{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    User().USER_STAMINA = 0;
    Profile().Grant(Reward().AddGoods(kept, amounts, 2).AddGoods(WealthType::CARD_EPIC, 2).AddVarur(11).AddVarur(16));
    EXPECT_EQ(Profile().redDotData.VARUR_ICON, (std::set{11, 16, 17}));

    Restart();
    for (std::size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(*User().Balance(WealthType{kept[i]}), 2 * amounts[i]) << kept[i];
    // Unit 11 was already owned and gains a card, which its place in deck 1 shows too. Unit 16 is
    // new and starts at level 1 with its first card counted.
    EXPECT_EQ(User().GetDeckData(1, 0)->cardCount, 1);
    EXPECT_EQ(std::pair(User().FindVarur(16)->level, User().FindVarur(16)->cardCount), std::pair(1, 1));
    EXPECT_EQ(User().FindVarur(17)->cardCount, 2);

    // Too much to add to an int balance without care; the result must stop at kMaxAmount.
    Profile().Grant(Reward().AddGoods(WealthType::GOLD, INT_MAX));
    EXPECT_EQ(User().USER_GOLD, CommonData::kMaxAmount);
}

// Rates are shares of 10,000. Group 0 is passed over together with its 9000, and group 404 is
// rolled but does not exist, so it yields no result. Group 1 has 2000 for 11 and 12, about 1000
// each, because its list ends at the 0 and 13 is not drawn. Gold gets its 4000, and the remaining
// rolls give nothing.
TEST_F(Goods, ADrawFollowsTheWeightsAndSkipsWhatFindsNothing) {
    GiveRow(DropTable{1, {0, 1, 404}, {1}, {9000, 2000, 1000}, {4000}});
    GiveRow(UnitDropGroupTable{1, {11, 12, 0, 13}});
    GiveRow(WealthDropGroupTable{1, {ToInt(WealthType::GOLD)}, {70}});

    std::map<std::pair<int, int>, int> seen;
    for (const GachaData& result : GachaProcess(10'000, 1)) ++seen[{result.SelectIdx, result.Count}];
    ASSERT_EQ(seen.size(), 3U);
    EXPECT_NEAR((seen[{11, 1}]), 1000, 120);
    EXPECT_NEAR((seen[{12, 1}]), 1000, 120);
    EXPECT_NEAR((seen[{ToInt(WealthType::GOLD), 70}]), 4000, 200);
    EXPECT_TRUE(GachaProcess(3, 404).empty());
}

// A roll equal to a group's rate still belongs to that group: at kRateScale - 1 the highest
// possible roll gives 11, and the second group is not reached.
TEST_F(Goods, ADrawRollsFromZeroToJustBelowTheFullScale) {
    GiveRow(UnitDropGroupTable{1, {11}});
    GiveRow(UnitDropGroupTable{2, {12}});
    struct Case {
        int firstRate, roll, expected;
    };
    // A weight of 0 is reached by a roll of 0 alone; the other group has the rest.
    for (const auto c : {Case{0, 0, 11}, {0, 1, 12}, {kRateScale - 1, kRateScale - 1, 11}, {kRateScale - 1, 0, 11}}) {
        SCOPED_TRACE(testing::Message() << c.firstRate << " roll " << c.roll);
        GiveRow(DropTable{1, {1, 2}, {}, {c.firstRate, kRateScale - c.firstRate}, {}});
        // Picks a seed whose first roll is the wanted one, so the choice of the group has to be
        // the first use of the random numbers in a draw.
        Engine::Random().Seed(Testing::SeedRolling(0, kRateScale - 1, c.roll));
        const std::vector<GachaData> results = GachaProcess(1, 1);
        ASSERT_EQ(results.size(), 1U);
        EXPECT_EQ(results[0].SelectIdx, c.expected);
    }
}

// Together with the chapters that a new profile already has, EASY has three slots, NORMAL two and
// HARD one. Row 5 has a difficulty that does not exist.
class Chapters : public Testing::ProfileTest {
protected:
    static constexpr int kEasy2 = 2;
    static constexpr int kNormal2 = 3;
    static constexpr int kEasy3 = 4;

    Chapters() {
        for (const auto& [id, difficulty] :
             {std::pair(kEasy2, EASY), {kNormal2, NORMAL}, {kEasy3, EASY}, {5, STAGE_DIFFICULTY{7}}}) {
            GiveRow(ChapterTable{.m_nindex = id, .m_nStageCount = 5, .m_nModType = difficulty});
        }
        // The profile builds its chapter lists while loading, so it must load again after the rows
        // were added.
        Restart();
    }

    // Reading the current chapter goes through the chosen difficulty, and the choice stays changed
    // afterwards.
    static int CurrentOf(STAGE_DIFFICULTY difficulty) {
        Profile().DIFFICULTY = difficulty;
        return Profile().CURR_CHAPTER_ID();
    }
};

// Slot 1 is the second chapter of each difficulty. HARD has no second one, so its id is 0 until a
// request for an unknown chapter falls back to the first and makes that current.
TEST_F(Chapters, ShareSlotsAcrossDifficultiesAndFallBackToTheFirst) {
    Profile().SET_ALL_CHAPTER_ID(1);
    EXPECT_EQ(std::tuple(CurrentOf(EASY), CurrentOf(NORMAL)), std::tuple(kEasy2, kNormal2));
    EXPECT_EQ(CurrentOf(HARD), 0);
    EXPECT_FALSE(Profile().IsClearChapter(HARD));
    EXPECT_EQ(Profile().GetHardChapterInfo(0)->tbInfo->m_nindex, kFirstChapterIds[2]);
    EXPECT_EQ(CurrentOf(HARD), kFirstChapterIds[2]);

    // EASY has slots 0 to 2, so slot 3 leads back to the first chapter. Had row 5 been counted as
    // EASY, it would be found here.
    Profile().SET_ALL_CHAPTER_ID(3);
    EXPECT_EQ(CurrentOf(EASY), kFirstChapterIds[0]);
}

// Clearing all five stages makes the normal chapter count as cleared after the restart. The
// unknown id 404 opens nothing and does no harm to the other two.
TEST_F(Chapters, ProgressIsKeptAndMatchedByPosition) {
    Profile().OpenNextChapter(kEasy2, kNormal2, 404);
    Profile().GetNormalChapterInfo(kNormal2)->ClearStageCount = 5;
    Profile().SET_ALL_CHAPTER_ID(1);
    Profile().DIFFICULTY = NORMAL;
    Profile().SaveChapter();
    Restart();
    EXPECT_EQ(Profile().CURR_CHAPTER_ID(), kNormal2);
    EXPECT_TRUE(Profile().IsClearChapter(NORMAL));
    EXPECT_FALSE(Profile().IsClearChapter(EASY));
    EXPECT_TRUE(Profile().GetChapterInfo(kEasy2)->IsOpen);
    EXPECT_FALSE(Profile().GetChapterInfo(kEasy3)->IsOpen);

    // The third entry carries id 2, yet its progress goes to the third easy chapter, kEasy3: the
    // position counts and the id is ignored. The unknown current chapter becomes the first.
    Store("CHAPTER_DATA", R"({"_curChapterId":404,"_lstChapter":[{},{},{"Id":2,"LastStage":3,"IsOpen":true}]})");
    Restart();
    EXPECT_EQ(Profile().CURR_CHAPTER_ID(), kFirstChapterIds[0]);
    EXPECT_EQ(Profile().GetChapterInfo(kEasy3)->ClearStageCount, 3);
    EXPECT_FALSE(Profile().GetChapterInfo(kEasy2)->IsOpen);
}

using RedDots = Testing::ProfileTest;

// Reaching a condition exactly is enough: level 3 of 3, 5 left turns of 5 and 100 gold for a price
// of 100. The 8 right turns of 9 are not. Gifts already taken lose their dot.
TEST_F(RedDots, ShowWhatCanBeTakenOrAfforded) {
    GiveRow(LevelResultTable{.m_nindex = 1, .m_nLevel = 3});
    GiveRow(LRRewardTable{.m_nindex = 1, .m_nLRType = eSelectDirType::LEFT, .m_nLCount = 5});
    GiveRow(LRRewardTable{.m_nindex = 2, .m_nLRType = eSelectDirType::RIGHT, .m_nRCount = 9});
    GiveRow(AbilityPriceTable{.m_nindex = AbilityPriceId(0), .m_nPrice = 100});
    const auto dots = [] {
        // The dots are worked out afresh on each call; changing the profile alone does not move
        // them.
        Profile().RedDotInit();
        const RedDotData& d = Profile().redDotData;
        return std::vector{d.LEVEL_GIFT, d.CHAPTER_LEFT_GIFT, d.CHAPTER_RIGHT_GIFT, d.ABILITY_BASE, d.SHOP_BASE};
    };
    EXPECT_EQ(dots(), std::vector(5, false));

    User().USER_LEVEL = 3;
    User().selectStageCount = {5, 8};
    User().USER_GOLD = 100;
    Profile().CAN_FREE_PLATINUM_GACHA = true;
    EXPECT_EQ(dots(), (std::vector{true, true, false, true, true}));

    Profile().GetDicAccountLevelGift()[1] = Profile().GetDicDirectionGift()[1] = true;
    // The price of 100 was given for level 0, so at level 1 the same gold no longer lights the
    // dot.
    User().ABILITY_LEVEL = 1;
    Profile().CAN_FREE_PLATINUM_GACHA = false;
    EXPECT_EQ(dots(), std::vector(5, false));
}

// Each tab has a dot of its own, and the menu's dot stands for both. Seeing the card clears the
// deck tab but leaves the menu lit for the piece; the menu goes dark when the piece is seen as
// well.
TEST_F(RedDots, TheVarurMenuKeepsItsDotUntilBothTabsAreSeen) {
    const RedDotInfo card{REDDOT_MAIN_TYPE::VARUR, REDDOT_SUB_TYPE::VARUR_ICON, 11};
    const RedDotInfo piece{REDDOT_MAIN_TYPE::VARUR, REDDOT_SUB_TYPE::VARUR_PIECE, 12};
    const RedDotData& dots = Profile().redDotData;
    Profile().AddRedDot(card);
    Profile().AddRedDot(piece);
    Profile().RemoveRedDot(card);
    EXPECT_TRUE(dots.VARUR_BASE && dots.VARUR_EXCHANGE && !dots.VARUR_DECK);
    Profile().RemoveRedDot(piece);
    EXPECT_FALSE(dots.VARUR_BASE);
}

}  // namespace
}  // namespace VOzizevode
