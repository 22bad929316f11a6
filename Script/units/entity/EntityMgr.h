#pragma once

#include <unordered_map>

#include "Script/framework/Singleton.h"
#include "Script/units/entity/BaseEntity.h"

namespace VOzizevode {

/// Finds the live entities by id. It never makes or ends one.
class EntityMgr final : public JMonoSingleton<EntityMgr>, public ICommonMgr {
public:
    bool Initialize(Node* refParent) override;
    void Terminate() override { Release(); }

    /// Throws for null, for an entity without a kind, and for an id that is taken.
    void RegisterEntity(BaseEntity* entity);
    BaseEntity* GetEntityFromID(int id) const;
    /// One that is not registered is ignored.
    void RemoveEntity(const BaseEntity* entity);
    void Reset() { m_EntityDic.clear(); }

private:
    std::unordered_map<int, Ref<BaseEntity>> m_EntityDic;
};

}  // namespace VOzizevode
