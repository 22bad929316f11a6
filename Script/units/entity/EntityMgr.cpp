/*
 * Keeps a map from id to entity. Kind and id must be set before registration, because both are
 * read there and the id becomes the key.
 */
#include "Script/units/entity/EntityMgr.h"

#include <stdexcept>

#include "Engine/core/Log.h"

namespace VOzizevode {

bool EntityMgr::Initialize(Node* refParent) {
    if (!Validate(refParent)) return false;
    SetHideFlags(HideFlags::HideInHierarchy);
    return true;
}

void EntityMgr::RegisterEntity(BaseEntity* entity) {
    if (!entity) throw std::invalid_argument("EntityMgr - RegisterEntity() - entity is null");
    if (entity->EntityType() == ENTITY_TYPE::UNDEFINED) throw std::logic_error("Entity Type is UNDEFINED");
    // An entry whose reference yields null counts as free and is overwritten below.
    if (GetEntityFromID(entity->ID())) throw std::logic_error("Entity instance already created");
    m_EntityDic[entity->ID()] = entity;
}

BaseEntity* EntityMgr::GetEntityFromID(int id) const {
    const auto found = m_EntityDic.find(id);
    return found == m_EntityDic.end() ? nullptr : found->second.Get();
}

void EntityMgr::RemoveEntity(const BaseEntity* entity) {
    if (!entity) return Log::Info("entity is Null");
    // Comparing pointers keeps an unregistered entity from evicting the one that holds the same
    // id.
    if (GetEntityFromID(entity->ID()) == entity) m_EntityDic.erase(entity->ID());
}

}  // namespace VOzizevode
