/*
 * Reads settings that can change without a new build, opens outside pages, and asks for a store
 * rating. The remote values need their calls in order: defaults, fetch, then SetRemoteData, which
 * copies the active values into the members that the ads and the store link use. The readiness
 * check and the fetch answer later through callbacks, which move the loading scene on by scene
 * events.
 */
#include "Script/player/GPGSMgr.h"
#include "Script/UI/Popup/UIPopup_TwoButton.h"
#include "Script/UI/UIMgr.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/player/LocalText.h"
#include "Services/Platform.h"

namespace VOzizevode {

using Services::GetPlatform;

namespace {

constexpr int kRatingText = 900000480;
constexpr int kOkText = 900000396;
constexpr int kCancelText = 900000397;
constexpr const char* kAskedForRating = "STAR_PUSH";

}  // namespace

void GPGSMgr::GpgVersionCheck(std::function<void(const std::string&)> onUnavailable) {
    GetPlatform().remoteSettings->CheckReadiness([onUnavailable = std::move(onUnavailable)](const std::string& status) {
        // An empty status means that the service is ready; otherwise it is the reason, passed on
        // to `onUnavailable` if there is one.
        if (status.empty()) {
            SceneMgr::Instance().SendSceneEvent(SceneMsgID::LOADING_FIREBASE_VERSION_CHECK_SUCCESS);
            return;
        }
        Log::Error("The remote-settings service could not resolve all its dependencies: {}", status);
        if (onUnavailable) onUnavailable(status);
    });
}

void GPGSMgr::RemoteConfigInit() {
    const Services::ServiceSettings& settings = GetPlatform().settings;
    // These values answer for keys that no fetch has supplied, so a first start without a
    // connection still gets ad units, a store page and an open app.
    GetPlatform().remoteSettings->SetDefaults({
        {"Android_Version", "1"},
        {"admob_uid_google", settings.testVideoUnit},
        {"admob_uid_apple", settings.testVideoUnit},
        {"admob_inter_uid_apple", settings.testInterstitialUnit},
        {"admob_inter_uid_google", settings.testInterstitialUnit},
        {"market_adr_google", settings.storePage},
        {"market_adr_apple", settings.storePage},
        {"app_is_open", "true"},
    });
}

void GPGSMgr::RemoteConfigFetch() {
    GetPlatform().remoteSettings->Fetch([](bool succeeded) {
        Log::Info("RemoteConfigFetch - completed: true, cancelled: false, faulted: {}", !succeeded);
        // Runs after a failed fetch as well, and so does the message below: loading goes on with
        // the values at hand instead of stopping.
        GetPlatform().remoteSettings->Activate();
        SceneMgr::Instance().SendSceneEvent(SceneMsgID::LOADING_APP_VERSION_CHECK);
    });
}

// Overwrites the ad units and store page that Initialize took from the platform settings. An ad
// that is loaded already keeps its old unit; the new ids count from the next request.
void GPGSMgr::SetRemoteData() {
    const Services::RemoteSettings& remote = *GetPlatform().remoteSettings;
    // The state is kept as text, and a test build counts as open whatever the service says.
    AppIsOpen = IsTest ? "true" : remote.GetString("app_is_open");
    adFullUnitId = remote.GetString("admob_uid_google");
    MarketAdd = remote.GetString("market_adr_google");
    adInterUnitId = remote.GetString("admob_inter_uid_google");
}

double GPGSMgr::GetVersionInfo() const {
    return GetPlatform().remoteSettings->GetDouble("Android_Version");
}

void GPGSMgr::goMarket() {
    GetPlatform().device->OpenUrl(MarketAdd);
}

void GPGSMgr::OpenTerms() {
    GetPlatform().device->OpenUrl(GetPlatform().settings.termsPage);
}

void GPGSMgr::OpenSupport() {
    GetPlatform().device->OpenUrl(GetPlatform().settings.supportPage);
}

void GPGSMgr::StarPush() {
    Services::Preferences& preferences = *GetPlatform().preferences;
    if (preferences.GetInt(kAskedForRating) == 1) return;
    if (const auto prompt = UIMgr::Instance().AddUIPopup<UIPopup_TwoButton>()) {
        // Agreeing opens the store page, and the empty last argument leaves the other button
        // without an action.
        prompt->Setting("", LocalText(kRatingText), LocalText(kOkText), LocalText(kCancelText),
                        Bind(this, &GPGSMgr::goMarket), {});
    }
    // Stored without waiting for the answer, so a player who declines is not asked again.
    preferences.SetInt(kAskedForRating, 1);
}

void GPGSMgr::SendFirebaseEvent(const std::string& Id) {
    Log::Info("SendFirebaseEvent : {}", Id);
    GetPlatform().analytics->LogEvent(Id);
}

}  // namespace VOzizevode
