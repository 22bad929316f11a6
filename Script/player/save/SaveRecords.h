// The records of the save, as they are stored: each is one compact JSON object under its key, with the fields below
// as its members, by the same names and in the same order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace VOzizevode {

namespace SaveKey {
inline constexpr const char* Option = "OPTION_DATA";
inline constexpr const char* User = "USER_DATA";
inline constexpr const char* Goods = "GOODS_DATA";
inline constexpr const char* SelectCount = "SELECT_COUNT_DATA";
inline constexpr const char* Package = "PACKAGE_DATA";
inline constexpr const char* Ability = "ABILITY_DATA";
inline constexpr const char* AccountGift = "ACCOUNT_GIFT_DATA";
inline constexpr const char* DirectionGift = "DIRECTION_GIFT_DATA";
inline constexpr const char* Chapter = "CHAPTER_DATA";
inline constexpr const char* Inven = "INVEN_DATA";
inline constexpr const char* Deck = "DECK_DATA";
inline constexpr const char* Stamina = "STAMINA_DATA";
// These two hold a number, not a record.
inline constexpr const char* GoldFreeGacha = "GOLD_FREE_GACHA_TIME";
inline constexpr const char* PlatinumFreeGacha = "PLATINUM_FREE_GACHA_TIME";
}  // namespace SaveKey

struct CloudOptionData {
    int cur_language = 0;
    bool bgm_sound = false;
    bool eff_sound = false;
};

struct CloudUserData {
    int Level = 0;
    int Exp = 0;
};

struct CloudGoodsData {
    int Dia = 0;
    int Coin = 0;
    int Gold_Key = 0;
    int Platinum_Key = 0;
    int Normal_Piece = 0;
    int Rare_Piece = 0;
    int Epic_Piece = 0;
    int Legendary_Piece = 0;
    int Resurrection_Key = 0;  ///< Written only when above 0.
};

struct CloudSelectCountData {
    int Left = 0;
    int Right = 0;
};

struct CloudPackageData {
    std::vector<int> _lstPackage;
};

struct CloudAbilityData {
    struct AbilityData {
        int Id = 0;
        int level = 0;
    };
    std::vector<AbilityData> _lstAbility;
};

struct CloudGiftData {
    struct GiftData {
        int Id = 0;
        bool value = false;
    };
    std::vector<GiftData> _lstGift;
};

struct CloudChapterData {
    struct ChapterData {
        int Id = 0;  ///< For the reader's eye: entries are matched to chapters by position.
        int LastStage = 0;
        bool IsOpen = false;
    };
    int _difficulty = 0;
    int _curChapterId = 0;
    int _curNormalChapterId = 0;
    int _curHardChapterId = 0;
    std::vector<ChapterData> _lstChapter;
    std::vector<ChapterData> _lstNormalChapter;
    std::vector<ChapterData> _lstHardChapter;
};

struct CloudInvenData {
    struct VarurData {
        int unitId = 0;
        int Level = 0;
        int Count = 0;
    };
    std::vector<VarurData> _lstVarur;
};

/// Empty slots are left out.
struct CloudDeckData {
    int curDeckNum = 0;
    std::vector<int> dec0;
    std::vector<int> dec1;
    std::vector<int> dec2;
};

struct CloudStaminaData {
    std::int64_t StaminaConsumTime = 0;  ///< The wall clock's ticks when it was saved.
    int UserStamina = 0;
};

/// Nothing for a key that is absent or empty, and for a value that is not such a record, which is set aside. A member
/// that is missing stays as in a new record, one that is unknown is ignored, and a number too large for its field
/// becomes the largest that fits.
template <class Record>
std::optional<Record> ReadRecord(const std::string& key);

template <class Record>
void WriteRecord(const std::string& key, Record record);

/// Moves a value that cannot be read to its key plus ".damaged", and logs that.
void SetAsideDamaged(const std::string& key);

}  // namespace VOzizevode
