/*
 * Plays an advertisement network with a card of its own. Video and interstitial share that card,
 * which counts down and reports on closing whether the count had ended; only the video turns this
 * into a reward. Showing uses up what was loaded, so each showing needs a new Load. The Ads outage
 * fails a load and also hides one that had succeeded.
 */
#include "Services/local/LocalAdNetwork.h"

#include <cmath>

#include "Engine/core/Log.h"
#include "Engine/core/Time.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/Runtime.h"
#include "Engine/ui/Sprite.h"
#include "Services/local/Overlay.h"
#include "Services/local/ServiceTexts.h"

namespace Services {

using namespace Engine;

namespace {

// Both parameters are taken by value, because the coroutine runs on after ShowCard has returned.
Routine CountDown(Ref<Overlay> card, std::string endHint) {
    constexpr auto kSeconds = static_cast<float>(LocalAdNetwork::kCardSeconds);
    for (float left = kSeconds; left > 0; left -= Time::Delta()) {
        // Rounding up starts the count at 3 and never shows 0: 2.1 seconds left reads 3, and 0.4
        // reads 1.
        card->SetText("txt_AdCount", std::to_string(static_cast<int>(std::ceil(left))));
        card->Part("img_AdClock").GetComponent<Sprite>()->fillAmount = left / kSeconds;
        co_await NextFrame();
    }
    card->Part("Counting").SetActive(false);
    // This part's active state is also the record that the count has ended; ShowCard reads it on
    // closing.
    card->Part("Done").SetActive(true);
    card->SetText("txt_AdHint", endHint);
}

/// `closed` is called later, with whether the count had ended.
void ShowCard(const Platform& platform, bool offersReward, const std::function<void(bool)>& closed) {
    Overlay* card = Overlay::Open("AdCard");
    // Without a card the caller still gets its answer, as not watched, so a video gives no reward
    // but does end in `closed`.
    if (!card) return Post([closed] { closed(false); });

    card->SetText("txt_AdTitle", platform.text(ServiceText::AdTitle, 0));
    card->SetText("txt_AdNotice", platform.text(ServiceText::AdNotice, 0));
    card->SetText("txt_AdHint", offersReward ? platform.text(ServiceText::AdWaitForReward, 0) : "");
    const int endHint = offersReward ? ServiceText::AdRewardReady : ServiceText::AdCanBeClosed;
    card->StartRoutine(CountDown(card, platform.text(endHint, 0)));
    // The state is read when the button is pressed, not now.
    card->CloseOn("btn_AdClose", [done = Ref(&card->Part("Done")), closed] { closed(done->IsActiveSelf()); });
}

// The callbacks capture a bare `this`, so the object has to outlive them; LocalAdNetwork owns the
// single instance.
class LocalVideo final : public RewardedVideo {
public:
    explicit LocalVideo(const Platform& platform) : m_platform(platform) {}

    void Load(const AdRequest& request) override {
        Log::Info("Local advertisements: a video for {}", request.unit);
        Post([this] {
            // The outage is checked when the answer goes out, so one that began after the call to
            // Load still counts.
            m_loaded = !m_platform.outages.Has(Outage::Ads);
            (m_loaded ? loaded : failedToLoad).Emit();
        });
    }

    bool IsLoaded() const override { return m_loaded && !m_platform.outages.Has(Outage::Ads); }

    void Show() override {
        m_loaded = false;
        // Posted ahead of ShowCard, which may post the closing itself when no card opens.
        Post([this] {
            opening.Emit();
            started.Emit();
        });
        // The reward waits for the close, so that the game does not go on behind the card.
        ShowCard(m_platform, true, [this](bool watched) {
            if (watched) rewarded.Emit();
            closed.Emit();
        });
    }

private:
    const Platform& m_platform;
    bool m_loaded = false;
};

// The callbacks hold a shared pointer to the object, so it lives until they are done even if the
// game lets go of it. It must therefore be created by make_shared, as CreateInterstitial does.
class LocalInterstitial final : public Interstitial, public std::enable_shared_from_this<LocalInterstitial> {
public:
    explicit LocalInterstitial(const Platform& platform) : m_platform(platform) {}

    void Load() override {
        Post([self = shared_from_this()] { self->m_loaded = !self->m_platform.outages.Has(Outage::Ads); });
    }

    bool IsLoaded() const override { return m_loaded && !m_platform.outages.Has(Outage::Ads); }

    void Show() override {
        m_loaded = false;
        ShowCard(m_platform, false, [self = shared_from_this()](bool /*watched*/) { self->closed.Emit(); });
    }

private:
    const Platform& m_platform;
    bool m_loaded = false;
};

}  // namespace

LocalAdNetwork::LocalAdNetwork(const Platform& platform)
    : m_platform(platform), m_video(std::make_unique<LocalVideo>(platform)) {}

void LocalAdNetwork::Initialise(const std::string& appId) {
    Log::Info("Local advertisements: started for {}", appId);
}

std::shared_ptr<Interstitial> LocalAdNetwork::CreateInterstitial(const std::string& unit) {
    Log::Info("Local advertisements: an interstitial for {}", unit);
    return std::make_shared<LocalInterstitial>(m_platform);
}

}  // namespace Services
