#pragma once

#include "Services/Platform.h"

namespace Services {

/// Stands in for an advertisement network with a full-screen card that says what it is and counts down. Closing a
/// video's card before the count has ended gives no reward.
class LocalAdNetwork final : public AdNetwork {
public:
    static constexpr int kCardSeconds = 3;

    explicit LocalAdNetwork(const Platform& platform);

    void Initialise(const std::string& appId) override;
    RewardedVideo& Video() override { return *m_video; }
    std::shared_ptr<Interstitial> CreateInterstitial(const std::string& unit) override;

private:
    const Platform& m_platform;
    std::unique_ptr<RewardedVideo> m_video;
};

}  // namespace Services
