/*
 * Gathers touching pairs between and during fixed steps and turns them into enter, stay and exit
 * calls. Characters' touches arrive through `ReportTouch`, while `Step` sweeps the triggers
 * itself; both fill `m_found`. `Step` then makes that list current, sorted and without duplicates,
 * and `Dispatch` compares it with the previous one. Serials identify a pair, so a collider that
 * was switched off and on again counts as a new one. Pointer reports take a separate path through
 * a ray cast.
 */
#include "Engine/physics/Contacts.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "Engine/core/Guard.h"
#include "Engine/core/System.h"
#include "Engine/input/Input.h"
#include "Engine/physics/Collider.h"
#include "Engine/physics/CollisionWorld.h"
#include "Engine/physics/ContactListener.h"
#include "Engine/render/Camera.h"
#include "Engine/render/Screen.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/Runtime.h"

namespace Engine {
namespace {

/// A trigger that goes farther than this in one step has been put somewhere else, and has not flown there.
constexpr float kLongestSweep = 4;
// `Gap` may return less than the real distance, so this floor keeps the advance from crawling. A
// way of 4 takes at most about 200 rounds, but an overlap shorter than this along the way can be
// stepped over.
constexpr float kShortestAdvance = 0.02F;
/// A collision lasts until the two are this far apart.
constexpr float kPartingGap = 0.02F;

/// The share of `way` after which `solid`, which ends it where it now is, first touches `other`.
std::optional<float> TimeOfImpact(Solid solid, Vec3 way, const Solid& other) {
    const Vec3 end = solid.center;
    const float length = glm::length(way);
    // Each round advances by the gap, which the solid cannot close sooner. With a way of length 2
    // and a first gap of 0.5, the next test is at time 0.25.
    for (float gone = 0;;) {
        // A way of length 0 gives time 1 at once, which avoids dividing by zero and tests only the
        // end.
        const float time = gone < length ? gone / length : 1;
        solid.center = end - way * (1 - time);
        const float gap = CollisionWorld::Gap(solid, other);
        if (gap <= 0) return time;
        // A gap wider than the rest of the way cannot close any more.
        if (time == 1 || gap > length - gone) return std::nullopt;
        gone += std::max(gap, kShortestAdvance);
    }
}

}  // namespace

Contacts::Contacts() {
    OnStage(FrameStage::WidgetEvents, [this] { ReportPointer(); });
    OnStage(FrameStage::Contacts, [this] { Step(); });
    OnStage(FrameStage::Layout, [this] { PlaceNewTriggers(); });
}

void Contacts::Watch(Collider& collider) {
    // The serial ties the entry to this period of activity; `Step` drops it once the two differ.
    if (collider.IsTrigger()) m_triggers.push_back({&collider, collider.m_serial});
}

void Contacts::ReportTouch(Collider& character, Collider& other) {
    if (!character.m_listener && !other.m_listener) return;
    Collider* first = &character;
    Collider* second = &other;
    // Older first, so that a pair has one key whichever side reports it: serials 9 and 4 become
    // {4, 9}.
    if (first->m_serial > second->m_serial) std::swap(first, second);
    m_found.push_back({{first->m_serial, second->m_serial}, first, second});
}

void Contacts::ReportPointer() {
    const Vec2 place = System<Input>().MousePosition() / Vec2(System<Screen>().Size());
    if (place != glm::clamp(place, 0.0F, 1.0F)) return;
    // The camera is kept between frames and looked up again only when it is gone or inactive.
    if (!m_camera || !m_camera->IsActive()) m_camera = Node::FindComponentInScene<Camera>();
    if (!m_camera) return;
    const auto hit = System<CollisionWorld>().Raycast(m_camera->ViewportPointToRay(place), m_camera->settings.farPlane);
    // Only the nearest collider counts, so one without a listener hides those behind it.
    if (hit && hit->collider->m_listener) hit->collider->m_listener->OnPointerOver();
}

void Contacts::Step() {
    System<CollisionWorld>().Sync();
    // Stale entries must go before the sweep, which dereferences each collider unchecked.
    std::erase_if(m_triggers, [](const Trigger& trigger) { return !IsCurrent(trigger.collider, trigger.serial); });
    // Both calls still read the last step's contacts from `m_current`, so they come before the
    // swaps.
    for (Trigger& trigger : m_triggers) Sweep(trigger);
    KeepLastingCollisions();

    m_previous.swap(m_current);
    m_current.swap(m_found);
    m_found.clear();
    // The binary searches need this order, and `unique` needs equal pairs side by side: a
    // collision can be both reported and kept.
    std::ranges::sort(m_current, {}, &Contact::serials);
    m_current.erase(std::ranges::unique(m_current, {}, &Contact::serials).begin(), m_current.end());
    Dispatch();
    PlaceNewTriggers();
}

/// A trigger's first way starts where its maker has put it, and not where it was made.
void Contacts::PlaceNewTriggers() {
    for (Trigger& trigger : m_triggers) {
        if (trigger.placed || !trigger.collider) continue;
        trigger.lastCenter = trigger.collider->WorldSolid().center;
        trigger.placed = true;
    }
}

void Contacts::Sweep(Trigger& trigger) {
    Collider& collider = *trigger.collider;
    const Solid& solid = collider.WorldSolid();
    // Stores the new centre while taking the old one, so each step's way begins where the last one
    // ended.
    Vec3 way = solid.center - std::exchange(trigger.lastCenter, solid.center);
    // Written as a negated `<=` so that a NaN length also ends up as no way at all.
    if (!std::exchange(trigger.placed, true) || !(glm::length(way) <= kLongestSweep)) way = kZero;

    CollisionWorld& world = System<CollisionWorld>();
    const Vec3 start = solid.center - way;
    const Vec3 extent = solid.Extent();
    // The box covers both ends of the way, grown by the solid's extent. The list is valid only
    // until the next query, so nothing in this loop may make one.
    for (Collider* other : world.Near(glm::min(start, solid.center) - extent, glm::max(start, solid.center) + extent)) {
        if ((!collider.m_listener && !other->m_listener) || !world.CanMeet(collider, *other)) continue;
        // The trigger's serial always comes first here, so two triggers that meet form two
        // contacts, one from each side.
        const std::pair serials(collider.m_serial, other->m_serial);
        // What it touched before counts only if it still does: the way out of something starts inside it.
        const bool known = std::ranges::binary_search(m_current, serials, {}, &Contact::serials);
        if (const auto time = TimeOfImpact(solid, known ? kZero : way, other->WorldSolid())) {
            // A known contact gets time 0 and so is told before anything the trigger has newly
            // met.
            m_found.push_back({serials, &collider, other, known ? 0 : *time});
        }
    }
}

void Contacts::KeepLastingCollisions() {
    for (const Contact& contact : m_current) {
        // Contacts of triggers are not carried over, because `Sweep` finds them afresh in each
        // step.
        if (!IsCurrent(contact.first, contact.serials.first) || contact.first->IsTrigger()) continue;
        if (!IsCurrent(contact.second, contact.serials.second)) continue;
        if (Separate(contact.first->WorldSolid(), contact.second->WorldSolid()).distance < kPartingGap) {
            m_found.push_back(contact);
        }
    }
}

void Contacts::Dispatch() {
    // Two triggers find each other, so each contact of theirs speaks to its first side only.
    const auto tellBoth = [](const Contact& contact, Phase phase) {
        // An exit needs only that both still exist, since being switched off may be its very
        // cause. It is asked again before the second side, because the first handler may have
        // destroyed either.
        const auto holds = [&] {
            if (phase == Phase::Exit) return contact.first && contact.second;
            return IsCurrent(contact.first, contact.serials.first) && IsCurrent(contact.second, contact.serials.second);
        };
        if (holds()) Tell(*contact.first, *contact.second, phase);
        if (holds() && !contact.second->IsTrigger()) Tell(*contact.second, *contact.first, phase);
    };
    const auto isIn = [](const std::vector<Contact>& list, const Contact& contact) {
        return std::ranges::binary_search(list, contact.serials, {}, &Contact::serials);
    };

    // Exits go out before any enter or stay.
    for (const Contact& contact : m_previous) {
        if (!isIn(m_current, contact)) tellBoth(contact, Phase::Exit);
    }
    // A copy is sorted, as `m_current` must stay in serial order for the searches. If trigger 7
    // meets 9 at 0.2 and 8 at 0.6, 9 is told first.
    m_inOrder = m_current;
    std::ranges::sort(m_inOrder, {}, [](const Contact& contact) {
        return std::tuple(contact.serials.first, contact.time, contact.serials.second);
    });
    for (const Contact& contact : m_inOrder) tellBoth(contact, isIn(m_previous, contact) ? Phase::Stay : Phase::Enter);
}

void Contacts::Tell(Collider& collider, Collider& other, Phase phase) {
    ContactListener* listener = collider.m_listener;
    if (!listener) return;
    Guarded(*listener, "a contact", [&] {
        if (collider.IsTrigger() || other.IsTrigger()) {
            switch (phase) {
                case Phase::Enter: return listener->OnTriggerEnter(other);
                case Phase::Stay: return listener->OnTriggerStay(other);
                case Phase::Exit: return listener->OnTriggerExit(other);
            }
        }
        // Computed anew for each side with the listener's collider first, so the normal points
        // away from the other for both.
        const Collision collision{other, Separate(collider.WorldSolid(), other.WorldSolid()).normal};
        switch (phase) {
            case Phase::Enter: return listener->OnCollisionEnter(collision);
            case Phase::Stay: return listener->OnCollisionStay(collision);
            case Phase::Exit: return listener->OnCollisionExit(collision);
        }
    });
}

/// False also for a collider that has been off since: it starts anew, under another serial.
bool Contacts::IsCurrent(const Ref<Collider>& collider, int serial) {
    return collider && collider->IsActive() && collider->m_serial == serial;
}

}  // namespace Engine
