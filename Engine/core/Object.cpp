/*
 * Keeps every object in a numbered slot whose generation tells refs whether that object is alive,
 * destroyed but still in memory, or freed. The constructor takes a slot, `Adopt` hands over
 * ownership, `Destroy` marks the end and `FreeDestroyed` releases the memory. A slot returns to
 * the free list only in the destructor, so its number is not reused while the old object still
 * exists.
 */
#include "Engine/core/Object.h"

#include <stdexcept>

#include "Engine/core/Guard.h"

namespace Engine {
namespace {

// An empty handle has generation 0. The difference of 2 makes it neither alive nor readable, since
// readable allows at most 1.
constexpr std::uint32_t kEmptySlotGeneration = 2;

/// Outlives every runtime, so that a ref kept from an earlier one still reads as gone.
struct Slots {
    std::vector<std::uint32_t> generations{kEmptySlotGeneration};
    std::vector<std::unique_ptr<Object>> objects{1};
    std::vector<std::uint32_t> free;
    std::vector<std::uint32_t> destroyed;
};

Slots& TheSlots() {
    static Slots slots;
    return slots;
}

}  // namespace

const std::uint32_t* detail::g_generations = &kEmptySlotGeneration;

void detail::ThrowStaleRef() {
    throw std::logic_error("a Ref was used that is empty or whose object is gone");
}

Object::Object() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<std::uint32_t>(slots.objects.size()));
        slots.objects.emplace_back();
        slots.generations.push_back(0);
        // Growing the vector may move its data, and every liveness test reads through this
        // pointer.
        detail::g_generations = slots.generations.data();
    }
    m_handle = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
}

Object::~Object() {
    Slots& slots = TheSlots();
    // Computed from the handle, not counted up, so that an object freed without `Destroy`, as when
    // a derived constructor throws, also ends up two further. A life that began at 4 is 5 once
    // destroyed and 6 once freed.
    slots.generations[m_handle.slot] = m_handle.generation + 2;
    slots.free.push_back(m_handle.slot);
}

void ObjectTable::Adopt(std::unique_ptr<Object> object) {
    const std::uint32_t slot = object->m_handle.slot;
    TheSlots().objects[slot] = std::move(object);
}

void ObjectTable::Destroy(Object& object) {
    if (!object.IsAlive()) return;
    Slots& slots = TheSlots();
    // Comes before `OnDestroy`, so that a nested `Destroy` of the same object returns at once.
    ++slots.generations[object.m_handle.slot];
    slots.destroyed.push_back(object.m_handle.slot);
    Guarded(object, "OnDestroy", [&] { object.OnDestroy(); });
}

void ObjectTable::FreeDestroyed() {
    Slots& slots = TheSlots();
    // A destructor may destroy further objects, which lengthens the list.
    for (std::size_t i = 0; i < slots.destroyed.size(); ++i) slots.objects[slots.destroyed[i]].reset();
    slots.destroyed.clear();
}

void ObjectTable::AbandonAll() {
    Slots& slots = TheSlots();
    for (const auto& object : slots.objects) {
        if (!object || !object->IsAlive()) continue;
        ++slots.generations[object->m_handle.slot];
        slots.destroyed.push_back(object->m_handle.slot);
    }
}

std::size_t ObjectTable::LiveCount() {
    const Slots& slots = TheSlots();
    // Takes off slot 0, the free slots and those awaiting release: 6 slots with 1 free and 2
    // destroyed leave 2 live.
    return slots.objects.size() - 1 - slots.free.size() - slots.destroyed.size();
}

void Destroy(Object* object) {
    if (object) ObjectTable::Destroy(*object);
}

}  // namespace Engine
