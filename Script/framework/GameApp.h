#pragma once

#include "Engine/scene/Behaviour.h"
#include "Script/framework/Prelude.h"

namespace VOzizevode {

/// The application, on the root of every manager. Its creation brings up what is needed before anything is shown; the
/// loading scene starts the other managers. A second one removes itself.
class GameApp final : public Behaviour {
public:
    Node* RootTransform() const { return &GetNode(); }

private:
    void OnCreate() override;
    void Start() override;
    void OnFocus(bool focused) override;
};

struct APP {
    /// Null before start-up.
    static GameApp* GetApp();
};

}  // namespace VOzizevode
