/*
 * Sets a new popup's depth from a counter kept by the current screen, and passes closing on to
 * UIMgr and the player's choice to the scene.
 */
#include "Script/UI/UIPopupBase.h"

#include "Engine/ui/Panel.h"
#include "Script/UI/UIMgr.h"
#include "Script/framework/scenes/SceneMgr.h"

namespace VOzizevode {

bool UIPopupBase::Initialize(std::string_view path, Node* parent) {
    if (!UIBase::Initialize(path, parent)) {
        Log::Error("UIPopupBase Init fail!!");
        return false;
    }
    Panel* panel = UIROOT()->GetComponent<Panel>();
    if (!panel) {
        Log::Error("");
        return false;
    }
    if (UIBase* screen = UIMgr::Instance().CurrentUI()) {
        // Each LASTDEPTH read adds the screen's step. With a counter of 0 and a step of 1 this
        // reads 1 and stores 3, and the next read gives depth 4; the next popup gets 8.
        screen->SetLASTDEPTH(screen->LASTDEPTH() + 2);
        panel->depth = screen->LASTDEPTH();
    }
    return true;
}

bool UIPopupBase::OnEnter() {
    RegisterControls();
    return true;
}

void UIPopupBase::ClosePopup() {
    UIMgr::Instance().RemovePopup(this);
}

void UIPopupBase::CloseAndSend(SceneMsgID msg, const std::any& param1, const std::any& param2) {
    ClosePopup();
    SceneMgr::Instance().SendSceneEvent(msg, param1, param2);
}

}  // namespace VOzizevode
