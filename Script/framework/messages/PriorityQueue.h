/*
 * Keeps pairs in one vector laid out as a binary tree, with the children of index i at 2i + 1 and
 * 2i + 2 and the earliest priority at index 0. Adding appends a pair and lets it climb; removing
 * fills the gap with the last pair and lets that climb or sink. Both moves go through
 * `ComesAfter`, so the comparer alone decides the order. It must stay consistent while pairs are
 * in the queue.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace VOzizevode {

/// A binary min-heap of (priority, value) pairs. It is not stable: equal priorities come out in the order in which the
/// heap's moves leave them, and since that order decides which of two messages arrives first, the moves are our own.
template <class TPriority, class TValue>
class PriorityQueue {
public:
    using Pair = std::pair<TPriority, TValue>;
    /// Above 0 when the first priority comes after the second. Queues that share a comparer can be merged.
    using Comparer = std::shared_ptr<const std::function<int(const TPriority&, const TPriority&)>>;

    static Comparer MakeComparer(typename Comparer::element_type compare) {
        return std::make_shared<typename Comparer::element_type>(std::move(compare));
    }
    static Comparer DefaultComparer() {
        // One shared instance for each priority type, so that queues built with the default pass
        // the pointer check in `MergeQueues`.
        static const Comparer comparer = MakeComparer(std::greater<TPriority>());
        return comparer;
    }

    explicit PriorityQueue(Comparer comparer = DefaultComparer()) : m_ComParer(std::move(comparer)) {
        if (!m_ComParer) throw std::invalid_argument("PriorityQueue needs a comparer");
    }
    explicit PriorityQueue(std::size_t iCapacity, Comparer comparer = DefaultComparer())
        : PriorityQueue(std::move(comparer)) {
        m_BaseHeap.reserve(iCapacity);
    }
    explicit PriorityQueue(std::vector<Pair> data, Comparer comparer = DefaultComparer())
        : PriorityQueue(std::move(comparer)) {
        m_BaseHeap = std::move(data);
        // Builds the heap from the last parent back to the root, so that both subtrees are heaps
        // before their parent sinks. With five pairs it visits indices 1 and 0; 2 to 4 are leaves.
        // With none or one it does nothing.
        for (std::size_t i = Count() / 2; i-- > 0;) HeapingFromBeginningToEnd(i);
    }

    static PriorityQueue MergeQueues(const PriorityQueue& pq1, const PriorityQueue& pq2) {
        // Compares the pointers, not the behaviour: two comparers made separately from the same
        // function do not match.
        if (pq1.m_ComParer != pq2.m_ComParer) {
            throw std::logic_error("PriorityQueue to be merged must have equal comparers!!");
        }
        return MergeQueues(pq1, pq2, pq1.m_ComParer);
    }
    static PriorityQueue MergeQueues(const PriorityQueue& pq1, const PriorityQueue& pq2, Comparer comparer) {
        std::vector<Pair> pairs = pq1.m_BaseHeap;
        // Joining two heaps end to end does not give a heap; the constructor below restores the
        // order. Both sources stay as they were.
        pairs.insert(pairs.end(), pq2.begin(), pq2.end());
        return PriorityQueue(std::move(pairs), std::move(comparer));
    }

    void Enqueue(TPriority priority, TValue value) { Add({std::move(priority), std::move(value)}); }
    void Add(Pair pair) {
        m_BaseHeap.push_back(std::move(pair));
        HeapingFromEndToBeginning(Count() - 1);
    }

    /// These four throw when the queue is empty.
    const Pair& Peek() const {
        if (IsEmpty()) throw std::logic_error("PriorityQueue is empty!!");
        return m_BaseHeap.front();
    }
    const TValue& PeekValue() const { return Peek().second; }
    Pair Dequeue() {
        // A copy, because `Peek` refers to the slot that `RemoveAt` overwrites. On an empty queue
        // `Peek` throws before anything changes.
        Pair root = Peek();
        RemoveAt(0);
        return root;
    }
    TValue DequeueValue() { return Dequeue().second; }

    bool Contains(const Pair& pair) const { return std::find(begin(), end(), pair) != end(); }
    bool Remove(const Pair& pair) {
        // Scans the whole vector and needs both priority and value to be equal. Of several
        // matches, the first in heap order goes.
        const auto found = std::find(begin(), end(), pair);
        if (found == end()) return false;
        RemoveAt(found - begin());
        return true;
    }
    void Clear() { m_BaseHeap.clear(); }

    std::size_t Count() const { return m_BaseHeap.size(); }
    bool IsEmpty() const { return m_BaseHeap.empty(); }
    bool IsReadOnly() const { return false; }

    /// In the heap's order, not by priority.
    auto begin() const { return m_BaseHeap.begin(); }
    auto end() const { return m_BaseHeap.end(); }
    void CopyTo(std::span<Pair> array, std::size_t iArrayIndex) const {
        if (iArrayIndex + Count() > array.size()) throw std::out_of_range("PriorityQueue does not fit the array");
        std::copy(begin(), end(), array.begin() + iArrayIndex);
    }

private:
    bool ComesAfter(std::size_t a, std::size_t b) const {
        return (*m_ComParer)(m_BaseHeap[a].first, m_BaseHeap[b].first) > 0;
    }

    void RemoveAt(std::size_t i) {
        std::swap(m_BaseHeap[i], m_BaseHeap.back());
        m_BaseHeap.pop_back();
        // The moved pair may come from another branch and be earlier than its new parent. In 1,
        // 10, 2, 11, 12, 3, removing the 11 puts 3 below 10, so it must climb. Only a pair that
        // did not climb can need to sink. When the last slot itself was removed, nothing is left
        // to move.
        if (i < Count() && HeapingFromEndToBeginning(i) == i) HeapingFromBeginningToEnd(i);
    }

    /// Returns where the pair came to rest.
    std::size_t HeapingFromEndToBeginning(std::size_t iPos) {
        while (iPos > 0) {
            const std::size_t parent = (iPos - 1) / 2;
            // Stops on a tie as well, so a new pair stays below an ancestor of equal priority.
            // Changing this changes the order of equal messages.
            if (!ComesAfter(parent, iPos)) break;
            std::swap(m_BaseHeap[parent], m_BaseHeap[iPos]);
            iPos = parent;
        }
        return iPos;
    }

    void HeapingFromBeginningToEnd(std::size_t iPos) {
        while (true) {
            std::size_t least = iPos;
            for (const std::size_t child : {2 * iPos + 1, 2 * iPos + 2}) {
                // The second child is compared with the winner so far, so on a tie between the
                // children the first one rises.
                if (child < Count() && ComesAfter(least, child)) least = child;
            }
            if (least == iPos) return;
            std::swap(m_BaseHeap[least], m_BaseHeap[iPos]);
            iPos = least;
        }
    }

    std::vector<Pair> m_BaseHeap;
    Comparer m_ComParer;
};

}  // namespace VOzizevode
