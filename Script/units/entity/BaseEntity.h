#pragma once

#include "Engine/core/Object.h"
#include "Script/framework/Prelude.h"
#include "Script/framework/messages/Telegram.h"
#include "Script/units/entity/EntityTypes.h"

namespace VOzizevode {

/// A unit or a projectile as the message bus sees it: an id and a kind. An entity is no part of the scene tree.
class BaseEntity : public Object, public IBaseEntity {
public:
    int ID() const { return m_ID; }
    ENTITY_TYPE EntityType() const { return m_eEntityType; }
    /// The creator calls this once, before it registers the entity.
    void SetEntityType(ENTITY_TYPE type, int id) {
        m_eEntityType = type;
        m_ID = id;
    }

    bool HandleMessage(const Telegram& /*telegram*/) override { return false; }
    virtual void OnUpdate() {}

private:
    int m_ID = -1;
    ENTITY_TYPE m_eEntityType = ENTITY_TYPE::UNDEFINED;
};

}  // namespace VOzizevode
