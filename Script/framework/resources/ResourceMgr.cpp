/*
 * Loads templates by path and keeps them, and reuses returned instances before making new ones. A
 * returned node is hung under the manager and pooled by its name, which the next spawn looks up
 * through the template's name.
 */
#include "Script/framework/resources/ResourceMgr.h"

namespace VOzizevode {

bool ResourceMgr::Initialize(Node* refParent) {
    if (!Validate(refParent)) return false;
    SetHideFlags(HideFlags::HideInHierarchy);
    Clear();
    return true;
}

void ResourceMgr::Terminate() {
    Clear();
    Release();
}

Node* ResourceMgr::SpawnGameObject(std::string_view path) {
    return SpawnGameObject(path, nullptr);
}

Node* ResourceMgr::SpawnGameObject(std::string_view path, Node* parent) {
    auto cached = _dicPrefabsPool.find(path);
    if (cached == _dicPrefabsPool.end()) {
        auto loaded = LoadResource(path);
        if (!loaded) return nullptr;
        // A template loaded just now goes straight to `Instantiate`; the pool is searched only
        // when the template was already kept.
        cached = _dicPrefabsPool.emplace(path, std::move(loaded)).first;
    } else if (const auto pool = _dicGameObjectPool.find(cached->second->Name()); pool != _dicGameObjectPool.end()) {
        if (Node* pooled = pool->second.GetGameObject()) {
            pooled->SetParent(parent, Keep::LocalPose);
            return pooled;
        }
    }
    Node* fresh = cached->second->Instantiate(parent);
    fresh->SetActive(true);
    return fresh;
}

void ResourceMgr::DestroyGameObject(Node* obj) {
    if (!obj || !obj->IsAlive()) return;
    obj->SetParent(&GetNode());
    // The node must still bear its template's name, or later spawns will not find it.
    _dicGameObjectPool[obj->name].ReturnPool(obj);
}

void ResourceMgr::Clear() {
    // Destroys only the waiting instances; those in use are left alone.
    for (auto& [name, pool] : std::exchange(_dicGameObjectPool, {})) pool.Terminate();
    _dicPrefabsPool.clear();
}

}  // namespace VOzizevode
