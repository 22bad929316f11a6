#pragma once

#include <algorithm>
#include <vector>

#include "Engine/core/Object.h"

namespace Engine {

/// Objects in the order in which they were added, safe to change while it is walked. Destroyed objects drop out by
/// themselves; one added during a walk is first seen by the next.
template <class T>
class LiveList {
public:
    void Add(T* object) {
        if (m_items.size() == m_items.capacity()) Compact();
        m_items.emplace_back(object);
    }

    void Remove(const T* object) {
        const auto found = std::find(m_items.begin(), m_items.end(), object);
        if (found != m_items.end()) *found = nullptr;
    }

    template <class Visitor>
    void ForEach(Visitor&& visit) {
        const Walk walk(*this);
        for (std::size_t i = 0, count = m_items.size(); i < count; ++i) {
            if (T* object = m_items[i]) visit(*object);
        }
    }

private:
    struct Walk {
        explicit Walk(LiveList& walked) : list(walked) { ++list.m_walks; }
        ~Walk() {
            --list.m_walks;
            list.Compact();
        }
        LiveList& list;
    };

    void Compact() {
        if (m_walks == 0) std::erase_if(m_items, [](const Ref<T>& item) { return !item; });
    }

    std::vector<Ref<T>> m_items;
    int m_walks = 0;
};

}  // namespace Engine
