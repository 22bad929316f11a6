/*
 * Keeps the ids of named rows under "Table.Key" and finds them again by full or short name. Add()
 * must have run for the rows of all tables before Find() is used, or a key may be missed. The span
 * from Find() points into the stored ids, so a later Add() to the same key may invalidate it.
 */
#include "Tools/bake/tables/RowKeys.h"

#include <algorithm>
#include <cctype>

#include "Tools/bake/tables/SourceText.h"

namespace Bake {

void RowKeys::Add(std::string_view table, const std::string& key, const std::string& place, int id) {
    const auto isNamePart = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    // A dot would read as the separator in Table.Key.3, and a leading digit would make the formula
    // parser see a number. The key must not be empty, as front() needs a character.
    if (std::isdigit(static_cast<unsigned char>(key.front())) || !std::ranges::all_of(key, isNamePart)) {
        throw SourceError("the key \"{}\" must be letters, digits and _, and not start with a digit", key);
    }
    Entry& entry = m_entries[fmt::format("{}.{}", table, key)];
    if (!entry.ids.empty() && entry.place != place) throw SourceError("the key {} is taken by {}", key, entry.place);
    entry.place = place;
    entry.ids.push_back(id);
}

std::span<const int> RowKeys::Find(std::string_view name, std::span<const std::string_view> tables) const {
    std::span<const int> found = FindFullName(name);
    for (const std::string_view table : tables) {
        const std::span<const int> ids = FindFullName(fmt::format("{}.{}", table, name));
        if (ids.empty()) continue;
        if (!found.empty()) throw SourceError("several tables have a row {0}: write {1}.{0}", name, table);
        found = ids;
    }
    return found;
}

std::span<const int> RowKeys::FindFullName(std::string_view fullName) const {
    if (const auto entry = m_entries.find(fullName); entry != m_entries.end()) return entry->second.ids;

    const std::size_t dot = fullName.rfind('.');
    const auto shared = m_entries.find(fullName.substr(0, dot));
    if (shared == m_entries.end()) return {};
    const int position = ToInteger(fullName.substr(dot + 1));
    // With ids 101 and 102, position 2 gives the one id at offset 1, while 0 and 3 give no row.
    if (position < 1 || position > std::ssize(shared->second.ids)) return {};
    return std::span(shared->second.ids).subspan(position - 1, 1);
}

}  // namespace Bake
