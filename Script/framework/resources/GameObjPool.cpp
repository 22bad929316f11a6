/*
 * Keeps waiting nodes in a vector used as a stack, switching them off on return and on again when
 * they are handed out.
 */
#include "Script/framework/resources/GameObjPool.h"

namespace VOzizevode {

void GameObjPool::Terminate() {
    for (Node* obj : std::exchange(_stacktPool, {})) Destroy(obj);
}

Node* GameObjPool::GetGameObject() {
    while (!_stacktPool.empty()) {
        Node* obj = _stacktPool.back();
        _stacktPool.pop_back();
        // A node destroyed while it waited leaves an empty reference, which is dropped.
        if (!obj) continue;
        obj->SetParent(nullptr);
        obj->SetActive(true);
        return obj;
    }
    return nullptr;
}

void GameObjPool::ReturnPool(Node* obj) {
    // A second entry would hand the same node to two users.
    if (std::find(_stacktPool.begin(), _stacktPool.end(), obj) != _stacktPool.end()) return;
    obj->SetActive(false);
    _stacktPool.emplace_back(obj);
}

}  // namespace VOzizevode
