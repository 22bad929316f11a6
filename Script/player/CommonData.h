#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Script/framework/Singleton.h"
#include "Script/player/ChapterInfo.h"
#include "Script/player/PlayerTypes.h"
#include "Script/player/Purchase.h"
#include "Script/player/RedDotData.h"
#include "Script/player/Reward.h"
#include "Script/player/UserInfo.h"
#include "Script/tables/JTableHelper.h"

namespace VOzizevode {

/// The player's profile: all that they own, have reached and have chosen. It is the only reader and writer of the
/// saved records. To change it, set the values, call the save operation of each record touched, then `SaveSynchronise`;
/// whatever is saved within one frame reaches the disk together or not at all.
class CommonData final : public JMonoPersistSingleton<CommonData>, public ICommonMgr {
public:
    /// An id counts as taken or bought when it is a key.
    using IdFlags = OrderedMap<int, bool>;
    /// By chapter id, in the order of the table.
    using Chapters = OrderedMap<int, ChapterInfo>;

    static constexpr int MAX_DECK_COUNT = UserInfo::kDeckCount;
    static constexpr int BATTLE_DECK_COUNT = UserInfo::kDeckSize;
    static constexpr int SETTING_DECK_COUNT = UserInfo::kDeckSize;
    static constexpr int AvaterCharacterID = kAvatarUnitId;
    /// No balance or count is loaded or granted beyond this, so that adding to one cannot overflow.
    static constexpr int kMaxAmount = 999'999'999;

    // Life (CommonData.cpp)

    /// Loads the options and lists the shop; needs the tables.
    bool Initialize(Node* refParent) override;
    void Terminate() override { Release(); }
    /// Builds the profile from the store, once in a run of the application. Values out of range are brought into it.
    void LoginDataSetting();
    /// Whether the picture is more than twice as tall as wide.
    bool GetIsIPhoneX() const { return IsIPhoneX; }

    /// The language of the texts: the chosen one, or the device's while none is chosen.
    LANGUAGE TextLanguage() const { return CURR_LANGUAGE == LANGUAGE::NONE ? FIRST_LANGUAGE : CURR_LANGUAGE; }
    void SetFirstLanguage(LANGUAGE language);

    /// Null until the profile is built.
    std::unique_ptr<UserInfo> gameUserInfo;
    /// Call `SaveOption` after a change; the fonts follow then.
    LANGUAGE CURR_LANGUAGE = LANGUAGE::NONE;
    /// The device's language.
    LANGUAGE FIRST_LANGUAGE = LANGUAGE::ENGLISH;
    /// Set through GPGSMgr::SetLoginType.
    VOzizevode::LOGIN_TYPE LOGIN_TYPE = VOzizevode::LOGIN_TYPE::NONE;
    /// What a popup of a run needs to be reopened after an advertisement: its event's id and its retry count.
    int EVENT_IDX = 0;
    int EVENT_RE_COUNT = 0;

    // Saving: each writes one record, and does not synchronise unless it says so

    void SaveOption();
    void SaveUserData();
    void SaveGoods();
    void SaveSelectCount();
    void SavePackageShop();
    void SaveAbility();
    void SaveAccountGift();
    void SaveDirGift();
    void SaveChapter();
    void SaveInven();
    void SaveDeck();
    void SaveSynchronise();
    /// Removes every saved record. The profile in memory stays as it is.
    void Reset();

    // Goods, gifts and the shop (CommonData.Goods.cpp)

    /// The one way in which the player gains goods and Varur cards. Adds them, raises the dots of the Varur, saves what
    /// changed and synchronises. A card of a Varur not yet owned brings it at level 1 with that one card.
    void Grant(const Reward& reward);
    /// Grants a ShopTable offer that has been paid for, with its draws, and records a package as bought.
    Purchase GrantPurchase(int shopId);
    /// Spends gold or rubies, saves and synchronises. Sends LOBBY_GOODS_INFO_RESET, or returns false and sends
    /// LOBBY_GOODS_LACKS with the WealthType.
    bool GoodsConsume(WealthType type, int count);
    /// Spends keys of one kind, saves and synchronises. Returns false, and changes nothing, when there are too few.
    bool KeyConsume(WealthType key, int count);
    IdFlags& GetDicAccountLevelGift() { return _dicAccountLevelGift; }
    IdFlags& GetDicDirectionGift() { return _dicDirectionGift; }
    /// Whether the gift is earned and not yet taken.
    bool CanTakeGift(const LevelResultTable& gift) const;
    bool CanTakeGift(const LRRewardTable& gift) const;
    /// The moment from which a box is free again, in seconds of the wall clock; 0 when it has never been opened.
    double LoadFreeGachaTime(GACHA_BOX type);
    /// Synchronises.
    void SaveFreeGachaTime(GACHA_BOX type, double time);

    /// The ShopTable ids of each kind of offer, in the order of the table.
    std::map<SHOP_TYPE, std::vector<int>> dicShop;
    IdFlags IsBuyPackage;
    bool CAN_FREE_GOLD_GACHA = false;
    bool CAN_FREE_PLATINUM_GACHA = false;
    /// Where the latest order came from. It decides how the result is shown, never what is granted.
    bool IS_RUBY = false;
    bool IS_BLACK_MARKET = false;
    int GOODS_IDX = 0;  ///< The pack's position in its `dicShop` list.
    int PACKAGE_IDX = 0;

    // Stamina (CommonData.Stamina.cpp): every change is saved and synchronised at once

    /// Loads the stamina and adds what has grown since it was last saved.
    void StaminaInit();
    /// Counts toward the next refill while the lobby is shown.
    void StaminaProcess();
    /// Sends LOBBY_GOODS_INFO_RESET, or returns false and sends LOBBY_STAMINA_BUY_POPUP_OPEN.
    bool StaminaConsume(int stamina);
    /// Also beyond the cap. Sends LOBBY_GOODS_INFO_RESET.
    void StaminaAdd(int value);
    /// Takes the cap of the present account level and fills up to it.
    void AccountLevelUp();
    void SaveStamina();

    int staminaTime = 0;       ///< Seconds for one refill.
    int staminaValue = 0;      ///< Stamina in one refill.
    int staminaTimeCount = 0;  ///< Whole seconds counted toward it.

    // Chapters (CommonData.Chapters.cpp)

    /// The current chapter of the selected difficulty.
    int CURR_CHAPTER_ID() const { return Progress(DIFFICULTY).currentId; }
    void SetCURR_CHAPTER_ID(int id) { Progress(DIFFICULTY).currentId = id; }
    /// Makes the chapters at that position current in all difficulties; the first ones if there is no such position.
    void SET_ALL_CHAPTER_ID(int hashNum);
    const Chapters& GetDicChapter(STAGE_DIFFICULTY difficulty = STAGE_DIFFICULTY::EASY) const {
        return Progress(difficulty).chapters;
    }
    const Chapters& GetDicNormalChapter() const { return GetDicChapter(STAGE_DIFFICULTY::NORMAL); }
    const Chapters& GetDicHardChapter() const { return GetDicChapter(STAGE_DIFFICULTY::HARD); }
    /// For an id that the difficulty lacks, its first chapter, which becomes the current one. Null only when the
    /// difficulty has no chapter at all.
    ChapterInfo* GetChapterInfo(int idx, STAGE_DIFFICULTY difficulty = STAGE_DIFFICULTY::EASY);
    ChapterInfo* GetNormalChapterInfo(int idx) { return GetChapterInfo(idx, STAGE_DIFFICULTY::NORMAL); }
    ChapterInfo* GetHardChapterInfo(int idx) { return GetChapterInfo(idx, STAGE_DIFFICULTY::HARD); }
    ChapterInfo* GetCurrentChapterInfo() { return GetChapterInfo(CURR_CHAPTER_ID(), DIFFICULTY); }
    /// Whether the current chapter of that difficulty has been played to its last floor.
    bool IsClearChapter(STAGE_DIFFICULTY difficulty) const;
    /// Ignores an id that its difficulty lacks.
    void OpenNextChapter(int easy, int normal, int hard);
    void CheatOpenChapter();

    STAGE_DIFFICULTY DIFFICULTY = STAGE_DIFFICULTY::EASY;
    /// The easy chapter that the last run opened, until the lobby has announced it; else 0.
    int NEW_CHAPTER_ID = 0;

    // Varur and decks (CommonData.Varur.cpp)

    bool IsInCurrentDeck(int unitId) const;
    /// The Varur ids of the deck that the lobby will open on, read from the save before the player's data is loaded:
    /// the current stored deck, or the starting one. Only a guess until then; it changes nothing.
    static std::vector<int> StoredDeck();

    int CURR_DECK_NUM = 0;

    // Red dots (CommonData.RedDots.cpp)

    /// Works out the dots anew. Those of Varur are only ever raised here.
    void RedDotInit();
    void AddRedDot(const RedDotInfo& info);
    /// Lowering the dot of one Varur lowers those of all.
    void RemoveRedDot(const RedDotInfo& info);
    bool LevelGiftRedDotCheck() const;
    bool DirectionGiftCheck(eSelectDirType dir) const;
    bool AbilityRedDotCheck() const;

    RedDotData redDotData;

private:
    struct DifficultyProgress {
        int currentId;
        int fallbackId;
        Chapters chapters{};
    };

    void Update() override { StaminaProcess(); }

    /// The nearest number from 0 to kMaxAmount.
    static int InRange(std::int64_t amount);

    void ChooseLetterForms() const;
    void ShopDataSetting();
    void IPhoneXCheck();
    void CreateUserInfo();
    void LoadOption();
    void LoadUserData();
    void LoadGoods();
    void LoadSelectCount();
    void LoadPackageShop();
    void LoadAbility();
    void LoadAccountGift();
    void LoadDirGift();
    void LoadChapter();
    void LoadInven();
    void LoadDeck();

    void GrantVarur(int unitId);
    void CatchUpStamina(int stored, double secondsAway);
    void ListChapters();
    DifficultyProgress& Progress(STAGE_DIFFICULTY difficulty) { return m_progress.at(ToInt(difficulty)); }
    const DifficultyProgress& Progress(STAGE_DIFFICULTY difficulty) const { return m_progress.at(ToInt(difficulty)); }
    void SetRedDot(const RedDotInfo& info, bool raised);

    bool IsUserDataInit = false;
    bool IsIPhoneX = false;
    IdFlags _dicAccountLevelGift;
    IdFlags _dicDirectionGift;
    bool IsStaminaInit = false;
    float staminaTimePivot = 0;  ///< Toward the next whole second.
    std::array<DifficultyProgress, kDifficultyCount> m_progress{{
        {kFirstChapterIds[0], kFirstChapterIds[0]},
        {kFirstChapterIds[1], kFirstChapterIds[1]},
        {kFirstChapterIds[2], kFirstChapterIds[2]},
    }};
    std::vector<ChapterHashData> _dicChapterHash;
};

}  // namespace VOzizevode
