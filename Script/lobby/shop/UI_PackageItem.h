#pragma once

#include "Engine/scene/Component.h"
#include "Script/framework/Prelude.h"

namespace VOzizevode {

/// The offer of one package on the shop page: what it holds and costs. The whole of it is a button that orders it.
class UI_PackageItem final : public Component {
public:
    void DataSetting(int idx);
    void Click();

private:
    int ShopIdx = 0;
};

}  // namespace VOzizevode
