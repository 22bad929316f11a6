/*
 * Keeps a list of shares for each stat, where a share has a layer, a source id and a value.
 * Writers find or create the one share of a layer and source, and readers sum either a single
 * layer or all layers except DEFAULT. Each list stays sorted by layer, in the order of
 * `eStatusType`, and within a layer by first insertion. `FindOrAdd` maintains that order, and
 * `CopyCurrentToDefault` and `EffectiveValue` depend on it.
 */
#include "Script/units/stats/UnitStatusController.h"

#include <algorithm>
#include <span>

namespace VOzizevode {
namespace {

using Shares = std::span<const StatAttributeEntity>;

// Captures by copy, because the returned predicate outlives the parameters.
auto From(eStatusType type, int id) {
    return [=](const StatAttributeEntity& entry) { return entry.type == type && entry.ID == id; };
}

template <class Number>
Number SumOfLayer(Shares shares, eStatusType type) {
    Number sum = 0;
    for (const StatAttributeEntity& entry : shares) {
        // Each value is converted before it is added, so two shares of 1.6 give 2 as int but 3.2
        // as float.
        if (entry.type == type && entry.isApply) sum += static_cast<Number>(entry.value);
    }
    return sum;
}

template <class Number>
Number EffectiveValue(Shares shares, eStatusApplyType applyType) {
    Number sum = 0;
    for (size_t i = 0; i < shares.size(); ++i) {
        const StatAttributeEntity& entry = shares[i];
        // A share is superseded when its right neighbour is of the same layer, which works only
        // because layers are contiguous. With CURRENT 5 and SKILL shares -1 and -2, the sum is 2
        // normally and 3 with LAST_ONLY.
        const bool superseded = applyType == eStatusApplyType::LAST_ONLY &&
                                (entry.type == eStatusType::SKILL || entry.type == eStatusType::CONDITION) &&
                                i + 1 < shares.size() && shares[i + 1].type == entry.type;
        if (entry.type != eStatusType::DEFAULT && entry.isApply && !superseded) sum += static_cast<Number>(entry.value);
    }
    return sum;
}

}  // namespace

void UnitStatusController::InitStat() {
    for (Entries& entries : m_entries) entries.clear();
}

// Copies from DEFAULT to CURRENT, source by source. CURRENT shares whose source has no DEFAULT
// counterpart stay as they are.
void UnitStatusController::CopyCurrentToDefault() {
    for (size_t index = 0; index < m_entries.size(); ++index) {
        const Entries& entries = m_entries[index];
        // DEFAULT is the lowest layer and so comes first, which lets the loop stop at the first
        // other entry. New CURRENT entries go in behind, so `i` stays valid.
        for (size_t i = 0; i < entries.size() && entries[i].type == eStatusType::DEFAULT; ++i) {
            // A copy and not a reference, since `FindOrAdd` may insert into this same list and
            // move its elements.
            const StatAttributeEntity base = entries[i];
            FindOrAdd(eStatusType::CURRENT, static_cast<eStatAttr>(index), base.ID).value = base.value;
        }
    }
}

void UnitStatusController::ResetStat(eStatAttr attr) {
    EntriesOf(attr).clear();
}

void UnitStatusController::SetCurValueToMaxValue(eStatAttr attr) {
    const eStatAttr maximum = attr == eStatAttr::HP          ? eStatAttr::MAX_HP
                              : attr == eStatAttr::SHILED_HP ? eStatAttr::SHILED_MAX_HP
                                                             : attr;
    // Health and shield are filled from the CURRENT maximum, which includes changes made during
    // the run. Any other stat has no separate maximum and returns to its DEFAULT values.
    const eStatusType layer = maximum == attr ? eStatusType::DEFAULT : eStatusType::CURRENT;
    // Cleared first, so that a source which the maximum does not have leaves nothing behind and
    // the sums match exactly.
    std::erase_if(EntriesOf(attr), [](const StatAttributeEntity& entry) { return entry.type == eStatusType::CURRENT; });

    const Entries& source = EntriesOf(maximum);
    for (size_t i = 0; i < source.size(); ++i) {
        if (source[i].type != layer) continue;
        StatAttributeEntity copy = source[i];
        copy.type = eStatusType::CURRENT;
        FindOrAdd(copy.type, attr, copy.ID) = copy;
    }
}

void UnitStatusController::SetStat(eStatusType type, eStatAttr attr, float value, int id) {
    // Replaces the whole entry, so `isApply` and `value_bool` return to their defaults as well. An
    // existing entry keeps its place and does not become the latest of its layer.
    FindOrAdd(type, attr, id) = {.type = type, .ID = id, .value = value};
}

void UnitStatusController::SetStat(eStatusType type, eStatAttr attr, int value, int id) {
    SetStat(type, attr, static_cast<float>(value), id);
}

void UnitStatusController::SetStat(eStatusType type, eStatAttr attr, bool value, int id) {
    FindOrAdd(type, attr, id) = {.type = type, .ID = id, .value_bool = value};
}

// Adds to the source's own entry and switches it on again if it was suspended. Adding 5 and then
// -5 leaves an entry of value 0 in the list.
void UnitStatusController::AddStat(eStatusType type, eStatAttr attr, float value, int id) {
    StatAttributeEntity& entry = FindOrAdd(type, attr, id);
    entry.value += value;
    entry.isApply = true;
}

void UnitStatusController::AddStat(eStatusType type, eStatAttr attr, int value, int id) {
    AddStat(type, attr, static_cast<float>(value), id);
}

void UnitStatusController::RemoveStat(eStatusType type, eStatAttr attr, int id) {
    std::erase_if(EntriesOf(attr), From(type, id));
}

// Takes a source out of one layer for all stats at once; its shares in other layers stay.
void UnitStatusController::RemoveStat(eStatusType type, int id) {
    for (Entries& entries : m_entries) std::erase_if(entries, From(type, id));
}

void UnitStatusController::SetStatApply(eStatusType type, eStatAttr attr, int id, bool isApply) {
    // Looks first, because `FindOrAdd` alone would create an entry for an unknown source. The
    // value is kept while suspended.
    if (Find(type, attr, id)) FindOrAdd(type, attr, id).isApply = isApply;
}

int UnitStatusController::GetStat_Int(eStatusType type, eStatAttr attr, int id) const {
    return static_cast<int>(GetStat_Float(type, attr, id));
}

float UnitStatusController::GetStat_Float(eStatusType type, eStatAttr attr, int id) const {
    const StatAttributeEntity* entry = Find(type, attr, id);
    // The result is 0 for a missing entry, a suspended one and a true zero alike.
    return entry && entry->isApply ? entry->value : 0;
}

bool UnitStatusController::GetStat_Bool(eStatusType type, eStatAttr attr, int id) const {
    const StatAttributeEntity* entry = Find(type, attr, id);
    return entry && entry->value_bool;
}

int UnitStatusController::GetStat_Int(eStatusType type, eStatAttr attr) const {
    return SumOfLayer<int>(EntriesOf(attr), type);
}

float UnitStatusController::GetStat_Float(eStatusType type, eStatAttr attr) const {
    return SumOfLayer<float>(EntriesOf(attr), type);
}

int UnitStatusController::GetSumCurStat_Int(eStatAttr attr, eStatusApplyType applyType) const {
    return EffectiveValue<int>(EntriesOf(attr), applyType);
}

float UnitStatusController::GetSumCurStat_Float(eStatAttr attr, eStatusApplyType applyType) const {
    return EffectiveValue<float>(EntriesOf(attr), applyType);
}

const StatAttributeEntity* UnitStatusController::Find(eStatusType type, eStatAttr attr, int id) const {
    const Entries& entries = EntriesOf(attr);
    const auto found = std::ranges::find_if(entries, From(type, id));
    // Points into the list, so the result must not be kept across a call that adds or removes
    // entries.
    return found == entries.end() ? nullptr : &*found;
}

StatAttributeEntity& UnitStatusController::FindOrAdd(eStatusType type, eStatAttr attr, int id) {
    Entries& entries = EntriesOf(attr);
    if (const auto found = std::ranges::find_if(entries, From(type, id)); found != entries.end()) return *found;
    // Finds the position just behind the last entry of this layer, or where the layer would begin.
    // A CURRENT share thus lands before any SKILL share, however late it arrives. The returned
    // reference holds only until the list changes again.
    const auto endOfLayer = std::ranges::upper_bound(entries, type, {}, &StatAttributeEntity::type);
    return *entries.insert(endOfLayer, {.type = type, .ID = id});
}

}  // namespace VOzizevode
