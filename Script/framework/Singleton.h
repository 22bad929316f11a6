#pragma once

#include <memory>
#include <string>

#include "Engine/core/System.h"
#include "Engine/scene/Behaviour.h"
#include "Engine/scene/Node.h"
#include "Script/framework/Prelude.h"

namespace VOzizevode {

/// What every manager offers.
class ICommonMgr {
public:
    /// Makes the manager ready and hangs its node, if it has one, under `refParent`.
    virtual bool Initialize(Node* refParent) = 0;
    /// Undoes `Initialize` and releases the singleton.
    virtual void Terminate() = 0;

protected:
    ~ICommonMgr() = default;
};

/// A manager that is a plain object, made on first use. It ends with the runtime at the latest.
template <class T>
class JSingleton {
public:
    static T& Instance() {
        auto& instance = System<Slot>().instance;
        if (!instance) instance = std::make_unique<T>();
        return *instance;
    }

    /// The next `Instance` makes a new one. This one stays readable, so that its own `Terminate` can finish.
    void Release() {
        Slot& slot = System<Slot>();
        if (slot.instance) slot.released = std::move(slot.instance);
    }

private:
    struct Slot {
        std::unique_ptr<T> instance;
        std::unique_ptr<T> released;
    };
};

/// What the managers that live on a node share, whatever their class.
class MonoSingletonBase : public Behaviour {
public:
    /// The manager's node once it is validated, for it to hang its own children under; null before, and after release.
    Node* Root() const { return m_mainGameObject; }
    Node* RootTransform() const { return m_mainGameObject; }

    /// Hangs the manager's node under `refParent`. False, with an error line, when the node is gone.
    bool Validate(Node* refParent);
    /// Destroys the manager's node. The next `Instance` makes a new one.
    void Release();
    void SetHideFlags(HideFlags eFlag);

protected:
    /// "VOzizevode.SoundMgr".
    static std::string FullName(const std::type_info& type);

private:
    Ref<Node> m_mainGameObject;
};

/// A manager that is a behaviour on a node of its own, found or made on first use.
template <class T>
class JMonoSingleton : public MonoSingletonBase {
public:
    static T& Instance() {
        if (T* instance = s_instance) [[likely]]
            return *instance;
        return FindOrCreate();
    }

protected:
    /// Makes this the instance unless there is another.
    bool ClaimInstance() {
        if (!s_instance) s_instance = static_cast<T*>(this);
        return s_instance == this;
    }

private:
    static T& FindOrCreate() {
        T* instance = Node::FindComponentInScene<T>();
        if (!instance) instance = Node::Create(FullName(typeid(T)))->template AddComponent<T>();
        s_instance = instance;
        return *instance;
    }

    static inline Ref<T> s_instance;
};

/// Such a manager that also refuses a second of its kind: the newcomer destroys its own node.
template <class T>
class JMonoPersistSingleton : public JMonoSingleton<T> {
protected:
    void OnCreate() override {
        if (!this->ClaimInstance()) Destroy(&this->GetNode());
    }
};

}  // namespace VOzizevode
