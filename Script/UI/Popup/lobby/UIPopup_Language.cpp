/*
 * Offers one button per language, marks the current one and applies the choice. The position of a
 * button in kButtons is its LANGUAGE value, and both the marking and the tap handlers rely on that
 * order.
 */
#include "Script/UI/Popup/lobby/UIPopup_Language.h"

#include "Script/UI/UIMgr.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/player/CommonData.h"
#include "Script/player/LocalText.h"

namespace VOzizevode {
namespace {

constexpr int kTitleText = 900000220;

/// By LANGUAGE.
constexpr std::array<std::string_view, kLanguageCodes.size()> kButtons{
    "btn_German",     "btn_Russian", "btn_Vietnamese", "btn_Spanish", "btn_English", "btn_Italian",
    "btn_Indonesian", "btn_Japan",   "btn_Taiwanese",  "btn_Czech",   "btn_Thai",    "btn_Portuguese",
    "btn_French",     "btn_Korea",   "btn_Hungarian",  "btn_Hindi"};

}  // namespace

bool UIPopup_Language::OnEnter() {
    RegisterControls();
    SetLabelTxt("txt_Title", LocalText(kTitleText));
    SetButtonImg(kButtons.at(ToInt(CommonData::Instance().TextLanguage())), "green_botton2");
    return true;
}

bool UIPopup_Language::RegisterControls() {
    OnClick("btn_Close", [this] { ClosePopup(); });
    for (int i = 0; i < std::ssize(kButtons); ++i) {
        // The index is captured by value, as the handler runs long after the loop. Button 4,
        // btn_English, passes the LANGUAGE of value 4.
        OnTap(kButtons[i], [i] { ChangeLanguage(static_cast<LANGUAGE>(i)); });
    }
    return true;
}

void UIPopup_Language::ChangeLanguage(LANGUAGE language) {
    auto& profile = CommonData::Instance();
    // Stores the choice and compares it with the old one in a single step. Tapping the current
    // language saves nothing and just closes the popups.
    if (std::exchange(profile.CURR_LANGUAGE, language) != language) {
        profile.SaveOption();
        profile.SaveSynchronise();
        SceneMgr::Instance().SetScene(SceneID::INTRO);
    }
    UIMgr::Instance().PopAllUIPopup();
}

}  // namespace VOzizevode
