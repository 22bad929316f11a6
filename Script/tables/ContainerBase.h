#pragma once

#include <deque>
#include <unordered_map>

#include "Script/tables/CargoBase.h"

namespace VOzizevode {

/// The rows of one table, by id and in the order of the file. A row stays at its address until Unload.
template <class T>
class ContainerBase final : public CargoBase {
public:
    using Row = T;

    /// Null when there is no such row.
    const T* Find(int index) const {
        const auto item = _dicItem.find(index);
        return item == _dicItem.end() ? nullptr : item->second;
    }

    bool Get(int index, const T*& value) const {
        value = Find(index);
        return value != nullptr;
    }

    /// The rows in the order in which their ids were first added.
    const std::deque<T>& GetEnumrator() const { return m_rows; }
    int Count() const { return static_cast<int>(m_rows.size()); }
    bool IsExistIndex(int index) const override { return _dicItem.contains(index); }
    std::string SourceFileName() const override { return std::string(T::kTable.name); }

    /// Files a row, over the one with its id if there is one.
    T& Put(T row) {
        T*& item = _dicItem[getidx(row)];
        if (!item) item = &m_rows.emplace_back();
        return *item = std::move(row);
    }

private:
    void AddRow(const JDataRow& row, SameId sameId) override {
        static_assert(IContainer<T>);
        T object;
        DoField(object, row);
        if (sameId == SameId::Replace || !IsExistIndex(getidx(object))) Put(std::move(object));
    }

    void ClearRows() override {
        _dicItem.clear();
        m_rows.clear();
    }

    std::deque<T> m_rows;
    std::unordered_map<int, T*> _dicItem;
};

}  // namespace VOzizevode
