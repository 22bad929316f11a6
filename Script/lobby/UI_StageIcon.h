#pragma once

#include "Engine/scene/Component.h"
#include "Script/framework/Prelude.h"
#include "Script/player/ChapterInfo.h"

namespace VOzizevode {

/// One row of the chapter list.
class UI_StageIcon final : public Component {
public:
    void SetData(const ChapterInfo& chapter);

private:
    void ButtonClick();

    ChapterInfo data;
};

}  // namespace VOzizevode
