#pragma once

#include "Engine/scene/Component.h"

namespace Engine {

/// What panels and widgets have in common: they can be faded.
class Element : public Component {
public:
    /// Fades this and everything under its node.
    float alpha = 1;
};

}  // namespace Engine
