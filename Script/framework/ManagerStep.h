#pragma once

#include "Engine/scene/Node.h"
#include "Script/framework/Prelude.h"

namespace VOzizevode {

/// One step of start-up, with what the log says of it.
struct ManagerStep {
    bool (*initialize)(Node* root);
    const char* success;
    const char* failure;
    Log::Level failureLevel = Log::Level::Info;

    template <class Manager>
    static bool Initialize(Node* root) {
        return Manager::Instance().Initialize(root);
    }

    bool Run(Node* root) const {
        const bool done = initialize(root);
        Log::Write(done ? Log::Level::Info : failureLevel, done ? success : failure, {});
        return done;
    }
};

}  // namespace VOzizevode
