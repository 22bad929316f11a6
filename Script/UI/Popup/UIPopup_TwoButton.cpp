/*
 * Asks a question and runs one of two callbacks. Setting stores texts, callbacks and flags; both
 * buttons and the back key then end in Answer, which decides whether the popup closes.
 */
#include "Script/UI/Popup/UIPopup_TwoButton.h"

#include "Engine/ui/Panel.h"
#include "Script/framework/sound/SoundIds.h"
#include "Script/framework/sound/SoundMgr.h"

namespace VOzizevode {

void UIPopup_TwoButton::Setting(std::string_view title, std::string_view info, std::string_view btn1,
                                std::string_view btn2, Callback first, Callback second, bool closesItself,
                                bool reversed) {
    reverse = reversed;
    autoClose = closesItself;
    SetLabelTxt("txt_Title", title);
    SetLabelTxt("txt_info", info);
    SetLabelTxt("txt_One", btn1);
    SetLabelTxt("txt_Two", btn2);
    ed1 = std::move(first);
    ed2 = std::move(second);
    NodeAt("Center/Ribbon").SetActive(!title.empty());
}

bool UIPopup_TwoButton::OnEnter() {
    RegisterControls();
    // One above the depth of the popup's root panel, so that the inner panel is drawn over it.
    ComponentAt<Panel>("Center/Panel").depth = UIROOT()->GetComponent<Panel>()->depth + 1;
    return true;
}

bool UIPopup_TwoButton::RegisterControls() {
    OnClick("btn_One", &UIPopup_TwoButton::btn_One_onClick);
    OnClick("btn_Two", &UIPopup_TwoButton::btn_Two_onClick);
    return true;
}

void UIPopup_TwoButton::btn_One_onClick() {
    SoundMgr::Instance().PlaySFXUI(Sfx::Click);
    Answer(ed1);
}

void UIPopup_TwoButton::btn_Two_onClick() {
    SoundMgr::Instance().PlaySFXUI(Sfx::Click);
    Answer(ed2);
}

void UIPopup_TwoButton::Close() {
    // Same as pressing the second button, or with `reverse` the first, but without the click
    // sound.
    Answer(reverse ? ed1 : ed2);
}

void UIPopup_TwoButton::Answer(const Callback& callback) {
    if (autoClose) ClosePopup();
    // An empty callback is allowed: the answer then does no more than close the popup, if
    // autoClose is set.
    if (callback) callback();
}

}  // namespace VOzizevode
