#pragma once

#include "Script/UI/UIBase.h"

namespace VOzizevode {

/// What lies behind the company's film.
class UI_CI final : public UIBase {
public:
    UI_CI() : UIBase(1) {}
};

}  // namespace VOzizevode
