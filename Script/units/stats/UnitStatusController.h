// A unit's numbers, kept as separate shares by source, so that a skill, an ability or a status effect can add its
// share and later take exactly that share away. Reading allocates nothing.
#pragma once

#include <array>
#include <vector>

#include "Script/units/stats/StatTypes.h"

namespace VOzizevode {

/// One source's share of one attribute. Whole numbers are kept as floats too.
struct StatAttributeEntity {
    eStatusType type;
    int ID;  ///< the source: 0, or the id of a skill or status effect
    float value = 0;
    bool value_bool = false;
    bool isApply = true;
};

class UnitStatusController {
public:
    int unitID = 0;  ///< the entity id of the owner

    void InitStat();
    void CopyStat(const UnitStatusController& from) { m_entries = from.m_entries; }
    /// Copies the DEFAULT shares into CURRENT.
    void CopyCurrentToDefault();
    /// Drops every share of the attribute, DEFAULT included.
    void ResetStat(eStatAttr attr);
    /// Refills the CURRENT health or shield from its maximum, and any other attribute from DEFAULT.
    void SetCurValueToMaxValue(eStatAttr attr);

    /// Replaces the source's share, which keeps its place in the order.
    void SetStat(eStatusType type, eStatAttr attr, float value, int id);
    void SetStat(eStatusType type, eStatAttr attr, int value, int id);
    void SetStat(eStatusType type, eStatAttr attr, bool value, int id);
    void AddStat(eStatusType type, eStatAttr attr, float value, int id);
    void AddStat(eStatusType type, eStatAttr attr, int value, int id);
    void RemoveStat(eStatusType type, eStatAttr attr, int id);
    /// Takes the source's share off every attribute.
    void RemoveStat(eStatusType type, int id);
    void SetStatApply(eStatusType type, eStatAttr attr, int id, bool isApply);

    /// One source's share.
    int GetStat_Int(eStatusType type, eStatAttr attr, int id) const;
    float GetStat_Float(eStatusType type, eStatAttr attr, int id) const;
    bool GetStat_Bool(eStatusType type, eStatAttr attr, int id) const;
    /// The sum of one layer. The integer forms truncate each share before adding it.
    int GetStat_Int(eStatusType type, eStatAttr attr) const;
    float GetStat_Float(eStatusType type, eStatAttr attr) const;
    /// The effective value: the sum of every layer but DEFAULT.
    int GetSumCurStat_Int(eStatAttr attr, eStatusApplyType applyType = eStatusApplyType::DEFAULT) const;
    float GetSumCurStat_Float(eStatAttr attr, eStatusApplyType applyType = eStatusApplyType::DEFAULT) const;

private:
    /// Sorted by layer, and within a layer in the order of arrival.
    using Entries = std::vector<StatAttributeEntity>;

    Entries& EntriesOf(eStatAttr attr) { return m_entries.at(static_cast<std::size_t>(attr)); }
    const Entries& EntriesOf(eStatAttr attr) const { return m_entries.at(static_cast<std::size_t>(attr)); }
    const StatAttributeEntity* Find(eStatusType type, eStatAttr attr, int id) const;
    StatAttributeEntity& FindOrAdd(eStatusType type, eStatAttr attr, int id);

    std::array<Entries, static_cast<std::size_t>(eStatAttr::MAX)> m_entries;
};

}  // namespace VOzizevode
