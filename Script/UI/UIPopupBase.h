#pragma once

#include <any>

#include "Script/UI/UIBase.h"
#include "Script/framework/messages/SceneMsgID.h"

namespace VOzizevode {

/// The base of popups. `UIMgr::AddUIPopup` makes one each time it is opened, and it is destroyed when it is closed.
/// The root of its template must carry a panel.
class UIPopupBase : public UIBase {
public:
    /// Also lays the popup above everything that was shown before it.
    bool Initialize(std::string_view path, Node* parent) override;
    bool OnEnter() override;

    /// Closes this popup, also when another lies on top of it. A second call does nothing.
    virtual void ClosePopup();
    /// The back key, while this popup is the top one over the lobby. One that only holds the input ignores it.
    virtual void OnBackKey() {}

protected:
    explicit UIPopupBase(int depthStep = 0) : UIBase(depthStep) {}

    /// Closes this popup, and then reports the player's choice to the scene.
    void CloseAndSend(SceneMsgID msg, const std::any& param1 = {}, const std::any& param2 = {});
};

}  // namespace VOzizevode
