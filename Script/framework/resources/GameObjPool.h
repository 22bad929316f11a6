#pragma once

#include <vector>

#include "Engine/scene/Node.h"
#include "Script/framework/Prelude.h"

namespace VOzizevode {

/// Inactive instances of one template, waiting to be used again; last in, first out.
class GameObjPool {
public:
    /// Destroys the waiting instances.
    void Terminate();
    /// An instance, active and without a parent, or null when none waits.
    Node* GetGameObject();
    /// Does nothing for an instance that already waits here.
    void ReturnPool(Node* obj);

private:
    std::vector<Ref<Node>> _stacktPool;
};

}  // namespace VOzizevode
