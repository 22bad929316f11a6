#pragma once

#include "Script/framework/scenes/Scene.h"

namespace VOzizevode {

/// The lobby. It keeps nothing itself: it is the hub of the lobby's messages, which open and close popups, ask the
/// platform for videos, bring its answers to the screen, and start a chapter.
///
/// | message | parameters |
/// |---|---|
/// | LOBBY_CHAPTER_SELECT | `int` chapter id, `int` slot |
/// | LOBBY_CHAPTER_OPEN_POPUP_OPEN, INGAME_ENTER | `int` chapter id |
/// | LOBBY_DIRECTION_GIFT_POPUP_OPEN | `eSelectDirType` |
/// | LOBBY_GOODS_LACKS | `WealthType` |
/// | ABILITY_UPGRADE | `int` ability id, `int` slot |
/// | VARUR_UPGRADE | `UI_VarurListInfo` |
/// | PURCHASE_SUCCESS | `Purchase` |
/// | REPORT_ACHIEVEMENT | `std::string` achievement id |
///
/// A message that lacks a parameter is ignored.
class LobbyScene final : public Scene {
public:
    SceneID GetSceneID() const override { return SceneID::LOBBY; }
    bool OnLoad() override;
    bool OnEnter() override;
    /// Always false.
    bool OnEvent(SceneMsgID uID, const std::any& param1, const std::any& param2) override;
};

}  // namespace VOzizevode
