/*
 * Connects the game to the platform's services: sign-in, achievements, the key-value store and the
 * device language. OnEnable subscribes to the store and billing signals, and Initialize sets the
 * ad units and starts the services. Sign-in from the intro and from the lobby share SignInThen and
 * differ in what they do with the outcome. The answers of the services come through callbacks,
 * which pass them on as scene events or write them to the log.
 */
#include "Script/player/GPGSMgr.h"

#include <algorithm>
#include <cctype>

#include "Script/UI/Popup/UIPopup_OneButton.h"
#include "Script/UI/UIMgr.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/player/CommonData.h"
#include "Script/player/LocalText.h"
#include "Script/player/save/SaveRecords.h"
#include "Services/Platform.h"

namespace VOzizevode {

using Services::GetPlatform;

namespace {

constexpr int kOkText = 900000396;
constexpr int kLostSaveTitleText = 900001530;
constexpr int kLostSaveText = 900001531;

// Builds the completion for both achievement lists. The label moves into the closure because the
// answer may come after this call has returned.
Services::GameService::ListCompletion LogList(std::string what) {
    return [what = std::move(what)](const std::vector<Services::Achievement>& list, const std::string& error) {
        if (error.empty()) return Log::Info("Successfully loaded {} list. Count={}.", what, list.size());
        Log::Warning("Couldn't load {} list with error = {}", what, error);
    };
}

}  // namespace

void GPGSMgr::OnEnable() {
    const Services::Platform& platform = GetPlatform();
    // The handles are kept because OnDisable needs them to remove these same subscriptions.
    m_subscriptions = {
        .store = platform.store->didSynchronise.Add(this, &GPGSMgr::OnKeyValueStoreDidSynchronise),
        .products = platform.billing->didFinishProductsRequest.Add(this, &GPGSMgr::OnDidFinishProductsRequest),
        .transaction = platform.billing->didFinishTransaction.Add(this, &GPGSMgr::OnDidFinishTransaction),
    };
}

void GPGSMgr::OnDisable() {
    const Services::Platform& platform = GetPlatform();
    platform.store->didSynchronise.Remove(m_subscriptions.store);
    platform.billing->didFinishProductsRequest.Remove(m_subscriptions.products);
    platform.billing->didFinishTransaction.Remove(m_subscriptions.transaction);
}

bool GPGSMgr::Initialize(Node* refParent) {
    // A refusal returns before a service is started or a member is set.
    if (!Validate(refParent)) return false;
    SetHideFlags(HideFlags::HideInHierarchy);

    Services::Platform& platform = GetPlatform();
    // Lets the platform's side ask for texts in the player's language; `number` fills the mark
    // {0}.
    platform.text = [](int textId, int number) { return LocalText(textId, number); };
    // The ad units must be set before RewardAdInit and RequestInterstitialAd below, which load
    // with them straight away.
    adFullUnitId = platform.settings.videoUnit;
    adInterUnitId = platform.settings.interstitialUnit;
    MarketAdd = platform.settings.storePage;

    InitCloudService();
    RewardAdInit();
    RequestInterstitialAd();
    RequestBillingProducts();
    return true;
}

void GPGSMgr::SignIn() {
    // The login type is stored before the start button is asked for, so it is in place when the
    // intro goes on.
    const auto onSuccess = [this] {
        SetLoginType(LOGIN_TYPE::LOGIN);
        StartRoutine(ButtonOn());
    };
    SignInThen(onSuccess, [] { SceneMgr::Instance().SendSceneEvent(SceneMsgID::INTRO_LOGIN_FAIL); });
}

// Unlike SignIn, this leaves the stored login type alone and lets a failure pass without a scene
// event.
void GPGSMgr::LobbySignIn() {
    SignInThen([] { SceneMgr::Instance().SendSceneEvent(SceneMsgID::UI_LOBBY_LOGIN); }, [] {});
}

// A player who is signed in already gets `onSuccess` before this returns; otherwise one of the two
// runs when the service answers. Callers must cope with both timings.
void GPGSMgr::SignInThen(const std::function<void()>& onSuccess, const std::function<void()>& onFailure) {
    Services::GameService& service = *GetPlatform().gameService;
    if (service.IsSignedIn()) {
        onSuccess();
        Log::Info("Sign-In Successfully Auto");
        return;
    }
    // Captures both functions by value: the parameters refer to the caller's temporaries, which
    // can be gone by the time of the answer. An empty error means success.
    service.SignIn(Bind(this, [onSuccess, onFailure](const std::string& error) {
        if (error.empty()) {
            onSuccess();
            Log::Info("Sign-In Successfully");
        } else {
            Log::Warning("Sign-In Failed with error {}", error);
            onFailure();
        }
    }));
}

Routine GPGSMgr::ButtonOn() {
    co_await EndOfFrame();
    SceneMgr::Instance().SendSceneEvent(SceneMsgID::INTRO_START_BUTTON_ON);
    // Follows the button event, so the notice comes up once the intro has been told to go on.
    TellOfLostSave();
}

void GPGSMgr::TellOfLostSave() {
    // The order matters: the flag is set just when a save really was set aside, and from then on
    // the notice is not shown again by this object.
    if (!GetPlatform().store->WasSetAside() || std::exchange(m_toldOfLostSave, true)) return;
    if (const auto notice = UIMgr::Instance().AddUIPopup<UIPopup_OneButton>()) {
        notice->DataSetting(true, LocalText(kLostSaveTitleText), LocalText(kLostSaveText), LocalText(kOkText));
    }
}

// Keeps the value in memory and the stored preference in step, so change the type through here.
void GPGSMgr::SetLoginType(LOGIN_TYPE type) {
    CommonData::Instance().LOGIN_TYPE = type;
    GetPlatform().preferences->SetInt("LOGIN_TYPE", ToInt(type));
}

std::string GPGSMgr::GameServiceName() const {
    return GetPlatform().gameService->Name();
}

void GPGSMgr::ReportAchievement(const std::string& id, double progress) {
    Log::Info("ReportAchievement");
    // The id is copied into the callback, which may run after the caller's string is gone.
    GetPlatform().gameService->ReportProgress(id, progress, [id](const std::string& error) {
        if (error.empty()) return Log::Info("ReportAchievement Success = ID :{}.", id);
        Log::Warning("ReportAchievement Error = ID :{} / Error : {}.", id, error);
    });
}

void GPGSMgr::ShowAchievementsUI() {
    GetPlatform().gameService->ShowAchievements([](const std::string& error) {
        Log::Info("Achievements view dismissed.");
        if (!error.empty()) Log::Warning("Error= {}.", error);
    });
}

void GPGSMgr::LoadAchievements() {
    GetPlatform().gameService->LoadAchievements(LogList("achievement"));
}

void GPGSMgr::LoadAchievementDescriptions() {
    GetPlatform().gameService->LoadAchievementDescriptions(LogList("achievement description"));
}

int GPGSMgr::GetNoOfStepsForCompletingAchievement(const std::string& id) const {
    return GetPlatform().gameService->StepsToComplete(id);
}

void GPGSMgr::InitCloudService() {
    GetPlatform().store->Initialise();
}

void GPGSMgr::OnKeyValueStoreDidSynchronise(bool success) {
    if (success) return Log::Info("Successfully synchronised in-memory keys and values.");
    Log::Warning("Failed to synchronise in-memory keys and values.");
}

void GPGSMgr::CloudSave() {
    CommonData::Instance().SaveUserData();
}

// Writes the stored level and experience to the log and leaves the profile in memory as it is.
void GPGSMgr::CloudLoad() {
    const auto stored = ReadRecord<CloudUserData>(SaveKey::User);
    if (!stored) return;
    Log::Info("LEVEL : {}", stored->Level);
    Log::Info("EXP : {}", stored->Exp);
}

void GPGSMgr::GetCountryCode() {
    const Services::Device& device = *GetPlatform().device;
    Log::Info("SYSTEM_LANGUAGE = [{}]", device.SystemLanguage());
    const std::string code = device.LanguageCode();
    // Without a usable code no first language is set here.
    if (code.size() < 2) return Log::Info("CODE = [NONE]");
    Log::Info("CODE = [{}]", code);
    FirstLanguageSetting(code);
}

// Takes the first two letters in lower case, so "EN-us" is looked up as "en". A code that is not
// listed falls back to English.
void GPGSMgr::FirstLanguageSetting(std::string_view name) {
    std::string code(name.substr(0, 2));
    // std::tolower is undefined for negative values, which a plain char can hold; hence the cast
    // to unsigned char.
    for (char& letter : code) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    const auto known = std::ranges::find(kLanguageCodes, code);
    CommonData::Instance().SetFirstLanguage(
        known == kLanguageCodes.end() ? LANGUAGE::ENGLISH : static_cast<LANGUAGE>(known - kLanguageCodes.begin()));
}

}  // namespace VOzizevode
