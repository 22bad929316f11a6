#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

/// The names that sheets give their rows, and the ids behind them. The rows that "@each" makes of one line may share
/// a key, which then stands for all of them in order.
class RowKeys {
public:
    /// Throws SourceError when another line of the table has the key.
    void Add(std::string_view table, const std::string& key, const std::string& place, int id);

    /// The ids of "Key", "Key.3" (the third of a shared key) or "SomeTable.Key", looked up in `tables` unless the name
    /// says its table. Empty when there is no such row; throws SourceError when several of the tables have one.
    std::span<const int> Find(std::string_view name, std::span<const std::string_view> tables) const;

private:
    struct Entry {
        std::string place;
        std::vector<int> ids;
    };

    std::span<const int> FindFullName(std::string_view fullName) const;

    std::map<std::string, Entry, std::less<>> m_entries;  ///< By "Table.Key".
};

}  // namespace Bake
