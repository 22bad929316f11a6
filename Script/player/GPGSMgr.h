#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/core/Signal.h"
#include "Script/framework/Singleton.h"
#include "Script/player/PlayerTypes.h"

namespace Services {
class Interstitial;
struct Product;
struct Transaction;
}  // namespace Services

namespace VOzizevode {

/// The one gate to the platform's services: sign-in and achievements, the save store's set-up, advertisements, billing,
/// remote settings, analytics and the device. Results come back later, on the main loop, as scene messages to whichever
/// scene is current then.
class GPGSMgr final : public JMonoSingleton<GPGSMgr>, public ICommonMgr {
public:
    // Life, sign-in, achievements, the store and the device (gate/GPGSMgr.cpp)

    bool Initialize(Node* refParent) override;
    void Terminate() override { Release(); }

    /// Answers with INTRO_START_BUTTON_ON or INTRO_LOGIN_FAIL.
    void SignIn();
    /// Answers with UI_LOBBY_LOGIN; a failure is only logged.
    void LobbySignIn();
    /// Records it in the profile and in the device's preferences.
    void SetLoginType(LOGIN_TYPE type);
    /// What the game service calls itself, for the sign-in label.
    std::string GameServiceName() const;

    /// `progress` is a percentage. The outcome is only logged.
    void ReportAchievement(const std::string& id, double progress);
    void ShowAchievementsUI();
    void LoadAchievements();
    void LoadAchievementDescriptions();
    int GetNoOfStepsForCompletingAchievement(const std::string& id) const;

    void InitCloudService();
    /// Write and log "USER_DATA" directly, for trying out a store.
    void CloudSave();
    void CloudLoad();

    /// Sets CommonData's FIRST_LANGUAGE from the device.
    void GetCountryCode();
    /// From the first two letters of a language code; English for one that the game does not speak.
    void FirstLanguageSetting(std::string_view name);

    // Advertisements (gate/GPGSMgr.Ads.cpp)

    /// Requests a rewarded video unless one is loaded.
    void LoadAd();
    /// Shows a rewarded video. Each request is answered exactly once, never before it returns: by the purpose's reward
    /// message, or by `adMissed`. Asking again for the video that is on screen is no new request.
    void PlayFullAd(AD_VIEW_TYPE type);
    /// Shows an interstitial, then sends INGAME_END_AD_SUCCESS; at once when none is loaded.
    void PlayInterAd();
    /// From the moment a video is shown until its requester has been answered.
    bool IsAdShowing() const { return m_videoShowing; }
    /// The purpose of that video.
    AD_VIEW_TYPE AD_TYPE() const { return curADType; }
    /// The lobby clears it once it has granted a reward.
    void SetAD_TYPE(AD_VIEW_TYPE type) { curADType = type; }

    /// The video asked for with this purpose could not be shown, or was closed before its reward.
    Signal<AD_VIEW_TYPE> adMissed;

    // Billing (gate/GPGSMgr.Billing.cpp)

    /// Orders a ShopTable offer: UI_LOADING_POPUP_ON, the store's own sheet, UI_LOADING_POPUP_CLOSE. If it was paid,
    /// the gate grants and saves it, and then sends PURCHASE_SUCCESS with a `Purchase`. Ignored while an order is
    /// pending.
    void BuyItem(int id);
    bool IsPurchasePending() const { return m_purchasePending; }
    /// The price of a store identifier as the store writes it; "" while it is unknown.
    std::string GetLocalCost(const std::string& id) const;

    // Remote settings, web pages and analytics (gate/GPGSMgr.Remote.cpp)

    /// Answers with LOADING_FIREBASE_VERSION_CHECK_SUCCESS, or logs an error and calls `onUnavailable` with the status.
    void GpgVersionCheck(std::function<void(const std::string&)> onUnavailable = {});
    void RemoteConfigInit();
    /// Answers with LOADING_APP_VERSION_CHECK, however the fetch ends.
    void RemoteConfigFetch();
    void SetRemoteData();
    /// The newest published version.
    double GetVersionInfo() const;
    const std::string& GET_MARKET_ADD() const { return MarketAdd; }
    void goMarket();
    void OpenTerms();
    void OpenSupport();
    /// Asks for a rating, once in an installation.
    void StarPush();
    void SendFirebaseEvent(const std::string& Id);

    /// Exactly "false" closes the game.
    std::string AppIsOpen = "false";

    // Switches for developers

    /// The game counts as open whatever the remote settings say.
    bool IsTest = false;
    /// Requests test advertisements: for `testDevice` if it is set, else from the network's test unit.
    bool AdTest = false;
    std::string testDevice;

private:
    void OnEnable() override;
    void OnDisable() override;

    void SignInThen(const std::function<void()>& onSuccess, const std::function<void()>& onFailure);
    Routine ButtonOn();
    void TellOfLostSave();
    void OnKeyValueStoreDidSynchronise(bool success);

    void RewardAdInit();
    void HandleOnRewarded();
    void HandleOnAdClosed();
    Routine AdReward();
    Routine AdClosed();
    Routine AdRefused(AD_VIEW_TYPE type);
    void RequestInterstitialAd();
    void HandleOnInterstitialAdClosed();
    Routine InterAdEnd();

    void RequestBillingProducts();
    void OnDidFinishProductsRequest(const std::vector<Services::Product>& products, const std::string& error);
    void OnDidFinishTransaction(const Services::Transaction& transaction);

    struct Subscriptions {
        int store = 0;
        int products = 0;
        int transaction = 0;
    } m_subscriptions;
    bool m_toldOfLostSave = false;

    std::string adFullUnitId;
    std::string adInterUnitId;
    std::string MarketAdd;
    AD_VIEW_TYPE curADType = AD_VIEW_TYPE::NONE;
    bool m_videoShowing = false;
    std::shared_ptr<Services::Interstitial> interAd;

    std::map<std::string, std::string> _dicShopCost;
    bool m_purchasePending = false;
    std::set<std::string> m_grantedTransactions;
};

}  // namespace VOzizevode
