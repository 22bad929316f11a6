/*
 * Ties a manager's node to the application's tree and lets go of it again.
 */
#include "Script/framework/Singleton.h"

#include "Engine/core/Guard.h"

namespace VOzizevode {

bool MonoSingletonBase::Validate(Node* refParent) {
    if (!GetNode().IsAlive()) {
        Log::Error("{}Validate() gameObject is null", FullName(typeid(*this)));
        return false;
    }
    GetNode().SetParent(refParent);
    m_mainGameObject = &GetNode();
    return true;
}

void MonoSingletonBase::Release() {
    // Cleared first, so that Root gives null from here on, whenever the node itself goes.
    m_mainGameObject = nullptr;
    Destroy(&GetNode());
}

void MonoSingletonBase::SetHideFlags(HideFlags eFlag) {
    // Before Validate no node is recorded, and the flag is dropped without a word.
    if (m_mainGameObject) m_mainGameObject->hideFlags = eFlag;
}

std::string MonoSingletonBase::FullName(const std::type_info& type) {
    std::string name = TypeName(type);
    for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::")) name.replace(at, 2, ".");
    return name;
}

}  // namespace VOzizevode
