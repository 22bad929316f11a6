#pragma once

#include <vector>

#include "Engine/core/Math.h"
#include "Engine/core/Object.h"

namespace Engine {

class Camera;
class Collider;

/// Finds out in each fixed step what has begun, continued and ceased to touch, and tells the `ContactListener`s. It
/// also tells them when the pointer rests on them, as the scene's first camera sees it.
class Contacts {
public:
    Contacts();

    /// A collider has been switched on.
    void Watch(Collider& collider);
    /// A character has run into something.
    void ReportTouch(Collider& character, Collider& other);

private:
    struct Trigger {
        Ref<Collider> collider;
        int serial;
        bool placed = false;
        Vec3 lastCenter = kZero;
    };
    struct Contact {
        std::pair<int, int> serials;
        Ref<Collider> first;  ///< the trigger, or for a collision the older collider
        Ref<Collider> second;
        float time = 0;  ///< how far along its way the trigger met the other
    };
    enum class Phase { Enter, Stay, Exit };

    void ReportPointer();
    void Step();
    void PlaceNewTriggers();
    void Sweep(Trigger& trigger);
    void KeepLastingCollisions();
    void Dispatch();
    static void Tell(Collider& collider, Collider& other, Phase phase);
    static bool IsCurrent(const Ref<Collider>& collider, int serial);

    Ref<Camera> m_camera;
    std::vector<Trigger> m_triggers;
    std::vector<Contact> m_found;     ///< since the last step
    std::vector<Contact> m_previous;  ///< sorted by their serials
    std::vector<Contact> m_current;   ///< sorted by their serials
    std::vector<Contact> m_inOrder;
};

}  // namespace Engine
