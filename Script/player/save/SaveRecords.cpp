/*
 * Turns the records of the save into JSON text in the platform's store and back. Each record type
 * has one Members overload that pairs every stored name with its field, and ToJson and FromJson
 * both walk it, so reading and writing share a single list. The two templates choose by type
 * between a plain value, a list and a record, and recurse until they reach plain values.
 * ReadRecord hands back a record only if all of it could be read; otherwise the stored text is set
 * aside under another key. WriteRecord replaces the whole value of its key.
 */
#include "Script/player/save/SaveRecords.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "Script/framework/Prelude.h"
#include "Services/Platform.h"

namespace VOzizevode {
namespace {

// The members of each record, for reading and for writing.

void Members(CloudOptionData& record, auto&& member) {
    // The string is the name in the save, apart from the field's own name. If it is changed, saves
    // already written lose that value: FromJson finds no member of the new name and leaves the
    // default.
    member("cur_language", record.cur_language);
    member("bgm_sound", record.bgm_sound);
    member("eff_sound", record.eff_sound);
}

void Members(CloudUserData& record, auto&& member) {
    member("Level", record.Level);
    member("Exp", record.Exp);
}

void Members(CloudGoodsData& record, auto&& member) {
    member("Dia", record.Dia);
    member("Coin", record.Coin);
    member("Gold_Key", record.Gold_Key);
    member("Platinum_Key", record.Platinum_Key);
    member("Normal_Piece", record.Normal_Piece);
    member("Rare_Piece", record.Rare_Piece);
    member("Epic_Piece", record.Epic_Piece);
    member("Legendary_Piece", record.Legendary_Piece);
    // WriteRecord erases this member by the same string when the count is not above 0, so the two
    // must be changed together.
    member("Resurrection_Key", record.Resurrection_Key);
}

void Members(CloudSelectCountData& record, auto&& member) {
    member("Left", record.Left);
    member("Right", record.Right);
}

void Members(CloudPackageData& record, auto&& member) {
    member("_lstPackage", record._lstPackage);
}

void Members(CloudAbilityData::AbilityData& record, auto&& member) {
    member("Id", record.Id);
    member("level", record.level);
}

void Members(CloudAbilityData& record, auto&& member) {
    member("_lstAbility", record._lstAbility);
}

void Members(CloudGiftData::GiftData& record, auto&& member) {
    member("Id", record.Id);
    member("value", record.value);
}

void Members(CloudGiftData& record, auto&& member) {
    member("_lstGift", record._lstGift);
}

void Members(CloudChapterData::ChapterData& record, auto&& member) {
    member("Id", record.Id);
    member("LastStage", record.LastStage);
    member("IsOpen", record.IsOpen);
}

void Members(CloudChapterData& record, auto&& member) {
    member("_difficulty", record._difficulty);
    member("_curChapterId", record._curChapterId);
    member("_curNormalChapterId", record._curNormalChapterId);
    member("_curHardChapterId", record._curHardChapterId);
    member("_lstChapter", record._lstChapter);
    member("_lstNormalChapter", record._lstNormalChapter);
    member("_lstHardChapter", record._lstHardChapter);
}

void Members(CloudInvenData::VarurData& record, auto&& member) {
    member("unitId", record.unitId);
    member("Level", record.Level);
    member("Count", record.Count);
}

void Members(CloudInvenData& record, auto&& member) {
    member("_lstVarur", record._lstVarur);
}

void Members(CloudDeckData& record, auto&& member) {
    member("curDeckNum", record.curDeckNum);
    member("dec0", record.dec0);
    member("dec1", record.dec1);
    member("dec2", record.dec2);
}

void Members(CloudStaminaData& record, auto&& member) {
    member("StaminaConsumTime", record.StaminaConsumTime);
    member("UserStamina", record.UserStamina);
}

// True for a type that can append an empty element, as the vectors can. The records cannot, and so
// fall through to their Members overload.
template <class T>
constexpr bool kIsList = requires(T list) {
    list.emplace_back();
};

// Takes a mutable reference although it only reads, because the Members overloads are shared with
// FromJson, which writes through them. A CloudUserData with Level 3 and Exp 40 becomes
// {"Level":3,"Exp":40}. The overloads must stand above this template: they are in an unnamed
// namespace, where argument-dependent lookup does not find later ones.
template <class T>
nlohmann::ordered_json ToJson(T& value) {
    if constexpr (std::is_integral_v<T>) {
        return value;
    } else if constexpr (kIsList<T>) {
        auto items = nlohmann::ordered_json::array();
        for (auto& item : value) items.push_back(ToJson(item));
        return items;
    } else {
        // The ordered kind of object keeps members as they were inserted, that is, in the order of
        // the calls in Members; the plain kind would sort them by name.
        auto object = nlohmann::ordered_json::object();
        Members(value, [&](const char* name, auto& field) { object[name] = ToJson(field); });
        return object;
    }
}

// Compares as a double first, because converting a number that does not fit the integer would not
// give a usable result. For an int, 3000000000 becomes 2147483647 and -3000000000 becomes
// -2147483648. The largest 64-bit value rounds up to 2^63 as a double, so the test must be >= to
// catch 2^63 itself. A fraction within the range is cut off: 2.9 becomes 2.
template <class Integer>
Integer Saturated(const nlohmann::json& number) {
    using Limits = std::numeric_limits<Integer>;
    const auto rough = number.get<double>();
    if (rough >= static_cast<double>(Limits::max())) return Limits::max();
    if (rough <= static_cast<double>(Limits::min())) return Limits::min();
    return number.get<Integer>();
}

/// False when a value has the wrong type.
template <class T>
bool FromJson(const nlohmann::json& json, T& value) {
    // Must come before the integral case, since bool is an integral type too and would otherwise
    // be read from numbers and refuse true and false.
    if constexpr (std::is_same_v<T, bool>) {
        if (json.is_boolean()) value = json.get<bool>();
        return json.is_boolean();
    } else if constexpr (std::is_integral_v<T>) {
        if (json.is_number()) value = Saturated<T>(json);
        return json.is_number();
    } else if constexpr (kIsList<T>) {
        // Appends an entry and reads into it, so the list has to be empty beforehand, as it is in
        // a new record. Reading stops at the first bad item, whose entry stays in the list;
        // ReadRecord then drops the whole record. An empty array is readable and gives an empty
        // list.
        const auto readItem = [&](const nlohmann::json& item) { return FromJson(item, value.emplace_back()); };
        return json.is_array() && std::all_of(json.begin(), json.end(), readItem);
    } else {
        bool readable = json.is_object();
        Members(value, [&](const char* name, auto& field) {
            // Members cannot be stopped halfway, so once a value has failed, this flag skips the
            // rest and keeps the failure. The test with contains has to precede the access,
            // because indexing a constant object by an absent name is undefined. A member that is
            // present but null counts as a wrong type.
            if (readable && json.contains(name)) readable = FromJson(json[name], field);
        });
        return readable;
    }
}

}  // namespace

template <class Record>
std::optional<Record> ReadRecord(const std::string& key) {
    const std::string text = Services::GetPlatform().store->GetString(key).value_or("");
    if (text.empty()) return std::nullopt;
    Record record;
    // With exceptions turned off, malformed text parses to a discarded value. That is not an
    // object, so FromJson refuses it and it takes the same path as a wrong type.
    if (FromJson(nlohmann::json::parse(text, nullptr, false), record)) return record;
    SetAsideDamaged(key);
    return std::nullopt;
}

template <class Record>
void WriteRecord(const std::string& key, Record record) {
    nlohmann::ordered_json json = ToJson(record);
    if constexpr (std::is_same_v<Record, CloudGoodsData>) {
        // A count of 0 or less is left out and comes back as the default 0.
        if (record.Resurrection_Key <= 0) json.erase("Resurrection_Key");
    }
    Services::GetPlatform().store->SetString(key, json.dump());
}

void SetAsideDamaged(const std::string& key) {
    Services::SaveStore& store = *Services::GetPlatform().store;
    Log::Warning("The saved {0} cannot be read. It is kept as {0}.damaged, and its defaults apply.", key);
    // Copies the raw text before the key is removed, so the text is under at least one key at each
    // step. Afterwards ReadRecord finds the key absent and returns nothing without warning again.
    store.SetString(key + ".damaged", store.GetString(key).value_or(""));
    store.RemoveKey(key);
}

// The template bodies are visible only in this source file, so a record type used elsewhere needs
// its pair of lines here, or the program does not link. Nested entry types need none, as they are
// reached through their lists.
template std::optional<CloudOptionData> ReadRecord(const std::string&);
template void WriteRecord(const std::string&, CloudOptionData);
template std::optional<CloudUserData> ReadRecord(const std::string&);
template void WriteRecord(const std::string&, CloudUserData);
template std::optional<CloudGoodsData> ReadRecord(const std::string&);
template void WriteRecord(const std::string&, CloudGoodsData);
template std::optional<CloudSelectCountData> ReadRecord(const std::string&);
template void WriteRecord(const std::string&, CloudSelectCountData);
template std::optional<CloudPackageData> ReadRecord(const std::string&);
template void WriteRecord(const std::string&, CloudPackageData);
template std::optional<CloudAbilityData> ReadRecord(const std::string&);
template void WriteRecord(const std::string&, CloudAbilityData);
template std::optional<CloudGiftData> ReadRecord(const std::string&);
template void WriteRecord(const std::string&, CloudGiftData);
template std::optional<CloudChapterData> ReadRecord(const std::string&);
template void WriteRecord(const std::string&, CloudChapterData);
template std::optional<CloudInvenData> ReadRecord(const std::string&);
template void WriteRecord(const std::string&, CloudInvenData);
template std::optional<CloudDeckData> ReadRecord(const std::string&);
template void WriteRecord(const std::string&, CloudDeckData);
template std::optional<CloudStaminaData> ReadRecord(const std::string&);
template void WriteRecord(const std::string&, CloudStaminaData);

}  // namespace VOzizevode
