// The option page. It keeps nothing: it shows what the sound manager and the profile hold.

#include "Script/UI/UI_Lobby.h"
#include "Engine/ui/Label.h"
#include "Script/UI/Popup/lobby/UIPopup_Language.h"
#include "Script/UI/UIMgr.h"
#include "Script/framework/sound/SoundMgr.h"
#include "Script/player/CommonData.h"
#include "Script/player/GPGSMgr.h"
#include "Script/player/LocalText.h"
#include "Services/Version.h"

namespace VOzizevode {
namespace {

constexpr int kOnText = 900003000;
constexpr int kOffText = 900003001;

constexpr std::pair<std::string_view, int> kTexts[] = {
    {"txt_OptionTitle", 900000014}, {"txt_Term", 900000224},  {"txt_Customer", 900000225},
    {"txt_BGM", 900000218},         {"txt_EFF", 900000219},   {"txt_LanguageTitle", 900000220},
    {"txt_Language", 900000468},    {"txt_BGMOn", kOnText},   {"txt_BGMOff", kOffText},
    {"txt_EFFOn", kOnText},         {"txt_EFFOff", kOffText}, {"txt_GameCenter", 900003002},
};

constexpr Color kUnchosen{0.6F, 0.6F, 0.66F, 1};

// Stores the options and then synchronises. Both sound switches end here, so each tap is kept at
// once.
void SaveOptions() {
    CommonData::Instance().SaveOption();
    CommonData::Instance().SaveSynchronise();
}

}  // namespace

void UI_Lobby::RegisterOptionControls() {
    OnTap("btn_BGMOn", [this] { BGM_Sound(true); });
    OnTap("btn_BGMOff", [this] { BGM_Sound(false); });
    OnTap("btn_EFFOn", [this] { EFF_Sound(true); });
    OnTap("btn_EFFOff", [this] { EFF_Sound(false); });
    // Goes in as a plain function, without the lobby, since opening the language popup needs
    // nothing from it.
    OnTap("btn_Language", &LanguageChange);
    OnTap("btn_Term", [] { GPGSMgr::Instance().OpenTerms(); });
    OnTap("btn_Customer", [] { GPGSMgr::Instance().OpenSupport(); });
    OnClick("btn_GameCenter", [] { GPGSMgr::Instance().LobbySignIn(); });
    // The two wisps beside the title only chirp.
    OnTap("btn_UI_LEFT", [] {});
    OnTap("btn_UI_RIGHT", [] {});
}

void UI_Lobby::OptionDataSetting() {
    for (const auto& [label, text] : kTexts) SetLabelTxt(label, LocalText(text));
    // Sends the stored values through the same methods as the taps. Filling the page therefore
    // also starts or stops the lobby music and saves the options, besides setting the buttons.
    BGM_Sound(SoundMgr::Instance().BGM_SOUND);
    EFF_Sound(SoundMgr::Instance().EFFECT_SOUND);
    SetLabelTxt("txt_Version", fmt::format("v{}", Services::ApplicationVersion()));
    // The sign-in button is offered to guests only. GameCenterLogin hides it once the login type
    // has changed.
    UIObjectOnOff("btn_GameCenter", CommonData::Instance().LOGIN_TYPE == LOGIN_TYPE::GUEST);
}

// Serves both the two buttons and the first filling of the page. The sound manager holds the
// setting, and the display and the saved option follow it.
void UI_Lobby::BGM_Sound(bool on) {
    auto& sound = SoundMgr::Instance();
    sound.BGM_SOUND = on;
    if (on) {
        sound.PlayBgm(Bgm::Lobby);
    } else {
        sound.StopBgm();
    }
    ShowSwitch("BGM", on);
    SaveOptions();
}

void UI_Lobby::EFF_Sound(bool on) {
    auto& sound = SoundMgr::Instance();
    sound.EFFECT_SOUND = on;
    // Cuts off the effects that are still playing. Switching on starts nothing, unlike the music,
    // which has a track to begin.
    if (!on) sound.AllStopSFX();
    ShowSwitch("EFF", on);
    SaveOptions();
}

// The option is the middle part of the control names: "BGM" with on set gives btn_BGMOn the chosen
// image and btn_BGMOff the other one.
void UI_Lobby::ShowSwitch(std::string_view option, bool on) const {
    // The second value of each pair says whether that side is chosen. One is the opposite of the
    // other, so exactly one button stands out.
    for (const auto& [side, chosen] : {std::pair("On", on), std::pair("Off", !on)}) {
        SetButtonImg(fmt::format("btn_{}{}", option, side), chosen ? "green_botton2" : "Green_botton");
        // A side without a label is passed over, and its button still gets its image.
        if (Label* label = GetLabelTxt(fmt::format("txt_{}{}", option, side)))
            label->color = chosen ? kWhite : kUnchosen;
    }
}

void UI_Lobby::LanguageChange() {
    UIMgr::Instance().AddUIPopup<UIPopup_Language>();
}

// Records the login and takes the button away directly, without filling the whole page again,
// which would also restart the music and save the options.
void UI_Lobby::GameCenterLogin() {
    GPGSMgr::Instance().SetLoginType(LOGIN_TYPE::LOGIN);
    UIObjectOnOff("btn_GameCenter", false);
}

}  // namespace VOzizevode
