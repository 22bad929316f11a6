#pragma once

#include <map>
#include <memory>
#include <string>

#include "Engine/scene/Template.h"
#include "Script/framework/Singleton.h"
#include "Script/framework/resources/GameObjPool.h"

namespace VOzizevode {

/// Turns a resource path into a live node. It keeps the templates that a scene has used, and pools of instances by
/// name; both are emptied when the scene is unloaded.
class ResourceMgr final : public JMonoSingleton<ResourceMgr>, public ICommonMgr {
public:
    bool Initialize(Node* refParent) override;
    void Terminate() override;

    /// An active instance without a parent, named after its template; null, without a log line, when there is no such
    /// template. One from a pool is as it was when it was returned, so the caller places it.
    Node* SpawnGameObject(std::string_view path);
    /// The same, hung under `parent` with the template's own pose as its local one.
    Node* SpawnGameObject(std::string_view path, Node* parent);
    /// Returns an instance to the pool of its name.
    void DestroyGameObject(Node* obj);
    /// The template at `path`, which is not kept for the scene; null when there is none.
    static std::shared_ptr<const Template> LoadResource(std::string_view path) { return Template::Load(path); }
    void Clear();

private:
    std::map<std::string, std::shared_ptr<const Template>, std::less<>> _dicPrefabsPool;
    std::map<std::string, GameObjPool> _dicGameObjectPool;
};

}  // namespace VOzizevode
