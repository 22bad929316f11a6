#pragma once

#include "Script/framework/Singleton.h"

namespace VOzizevode {

/// The framework's core: it marks the application's root and starts the entity-message bus.
class MainFrame final : public JSingleton<MainFrame> {
public:
    /// What the root is called from then on.
    static constexpr const char* kRootName = "MainFrameValid";

    bool Initialize(Node* refParent);
    void Terminate();
    bool IsValidFramework() const { return _bValidFramework; }

private:
    bool _bValidFramework = false;
};

}  // namespace VOzizevode
