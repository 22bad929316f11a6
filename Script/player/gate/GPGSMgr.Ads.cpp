/*
 * Shows rewarded videos and interstitials and turns the ad network's callbacks into scene events.
 * PlayFullAd notes the purpose of a video in curADType; the reward takes it from there and sends
 * the matching message, and the closing reports a purpose that is still there through adMissed.
 * The reward, close and refusal routines wait for the end of the frame before they tell anyone. A
 * new ad is requested after each use, so that the next one can be ready.
 */
#include "Script/player/GPGSMgr.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Services/Platform.h"

namespace VOzizevode {

using Services::GetPlatform;

namespace {

// NONE has no message, so a reward whose purpose was already taken sends nothing.
std::optional<SceneMsgID> RewardMessage(AD_VIEW_TYPE purpose) {
    switch (purpose) {
        case AD_VIEW_TYPE::STAMINA: return SceneMsgID::LOBBY_STAMINA_BUY_AD_VIEW_SUCCESS;
        case AD_VIEW_TYPE::REVIVAL: return SceneMsgID::UI_INGAME_REVIVAL_ADMOB_SUCCESS;
        case AD_VIEW_TYPE::GACHA: return SceneMsgID::LOBBY_FREE_GACHA_AD_VIEW_SUCCESS;
        case AD_VIEW_TYPE::PLATINUM_GACHA: return SceneMsgID::LOBBY_FREE_PLATINUM_GACHA_AD_VIEW_SUCCESS;
        case AD_VIEW_TYPE::LEVEL_GIFT: return SceneMsgID::LOBBY_LEVEL_GIFT_AD_VIEW_SUCCESS;
        case AD_VIEW_TYPE::DIRECTION_GIFT: return SceneMsgID::LOBBY_DIRECTION_GIFT_AD_VIEW_SUCCESS;
        case AD_VIEW_TYPE::DWARF_RETRY: return SceneMsgID::INGAME_RETRY_DWARF_SHOP_SUCCESS;
        case AD_VIEW_TYPE::VARUR_LEVEL_RETRY: return SceneMsgID::INGAME_RETRY_VARUR_LEVELUP_SUCCESS;
        default: return std::nullopt;
    }
}

}  // namespace

void GPGSMgr::RewardAdInit() {
    Services::AdNetwork& network = *GetPlatform().ads;
    network.Initialise(GetPlatform().settings.adAppId);

    Services::RewardedVideo& ad = network.Video();
    ad.loaded.Add([] { Log::Info("HandleOnAdLoaded"); });
    // A load says nothing about the video on screen, whose purpose therefore stays.
    ad.failedToLoad.Add([] { Log::Info("HandleOnAdFailedToLoad"); });
    ad.opening.Add([] { Log::Info("HandleOnAdOpened"); });
    ad.started.Add([] { Log::Info("HandleOnStarted"); });
    ad.rewarded.Add(this, &GPGSMgr::HandleOnRewarded);
    ad.closed.Add(this, &GPGSMgr::HandleOnAdClosed);
    ad.leavingApplication.Add([] { Log::Info("HandleOnAdLeavingApplication"); });
    // Comes after the handlers are added, so they hear of the first load too.
    LoadAd();
}

void GPGSMgr::LoadAd() {
    Services::RewardedVideo& ad = GetPlatform().ads->Video();
    // Several paths ask for a load, and this makes the extra calls harmless once a video is ready.
    if (ad.IsLoaded()) return;
    if (!AdTest) return ad.Load({adFullUnitId});
    // In test mode without a test device the platform's test unit is requested; with one, the
    // usual unit is requested and the device id goes along.
    if (testDevice.empty()) return ad.Load({GetPlatform().settings.testVideoUnit});
    ad.Load({adFullUnitId, {"SIMULATOR", testDevice}});
}

void GPGSMgr::PlayFullAd(AD_VIEW_TYPE type) {
    // A second request for the same unrewarded purpose is dropped without a miss, as the running
    // video will settle it.
    if (m_videoShowing && type == curADType) return;
    Services::RewardedVideo& ad = GetPlatform().ads->Video();
    // Here curADType stays as it is, because it may belong to a video on screen. The refused
    // caller hears of it through adMissed.
    if (m_videoShowing || !ad.IsLoaded()) {
        LoadAd();
        StartRoutine(AdRefused(type));
        return;
    }
    // Set before Show, since the reward and close handlers depend on it.
    curADType = type;
    m_videoShowing = true;
    ad.Show();
}

void GPGSMgr::HandleOnRewarded() {
    Log::Info("HandleOnRewarded");
    StartRoutine(AdReward());
}

void GPGSMgr::HandleOnAdClosed() {
    Log::Info("HandleOnAdClosed");
    LoadAd();
    StartRoutine(AdClosed());
}

Routine GPGSMgr::AdReward() {
    co_await EndOfFrame();
    // Taking the purpose and clearing it in one step keeps AdClosed from reporting a rewarded
    // video as missed.
    if (const auto message = RewardMessage(std::exchange(curADType, AD_VIEW_TYPE::NONE))) {
        SceneMgr::Instance().SendSceneEvent(*message);
    }
    LoadAd();
}

// Routines go on in the order of their start, so a reward has taken the purpose by the time this looks at it.
Routine GPGSMgr::AdClosed() {
    co_await EndOfFrame();
    // Until this point PlayFullAd refuses other purposes, so curADType cannot be overwritten
    // before the next line reads it.
    m_videoShowing = false;
    const AD_VIEW_TYPE unrewarded = std::exchange(curADType, AD_VIEW_TYPE::NONE);
    if (unrewarded != AD_VIEW_TYPE::NONE) adMissed.Emit(unrewarded);
}

Routine GPGSMgr::AdRefused(AD_VIEW_TYPE type) {
    co_await EndOfFrame();
    adMissed.Emit(type);
}

void GPGSMgr::RequestInterstitialAd() {
    interAd = GetPlatform().ads->CreateInterstitial(adInterUnitId);
    interAd->Load();
    interAd->closed.Add(this, &GPGSMgr::HandleOnInterstitialAdClosed);
}

void GPGSMgr::PlayInterAd() {
    if (interAd && interAd->IsLoaded()) return interAd->Show();
    // With no ad to show, the end of the run is announced at once; otherwise the same event
    // follows the closing of the ad. The receiver gets its signal either way.
    SceneMgr::Instance().SendSceneEvent(SceneMsgID::INGAME_END_AD_SUCCESS);
}

void GPGSMgr::HandleOnInterstitialAdClosed() {
    Log::Info("HandleOnInterstitialAdClosed event received.");
    RequestInterstitialAd();
    StartRoutine(InterAdEnd());
}

Routine GPGSMgr::InterAdEnd() {
    co_await EndOfFrame();
    SceneMgr::Instance().SendSceneEvent(SceneMsgID::INGAME_END_AD_SUCCESS);
}

}  // namespace VOzizevode
