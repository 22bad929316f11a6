#include "Script/UI/UIPopupBase.h"

#include "Engine/ui/Panel.h"
#include "Script/UI/UIMgr.h"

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

}  // namespace VOzizevode
