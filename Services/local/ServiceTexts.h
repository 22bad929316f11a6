#pragma once

namespace Services {

/// The ids of the texts on the local services' screens.
namespace ServiceText {

inline constexpr int AdTitle = 900001500;
inline constexpr int AdNotice = 900001501;
inline constexpr int AdWaitForReward = 900001502;
inline constexpr int AdRewardReady = 900001503;
inline constexpr int AdCanBeClosed = 900001504;
inline constexpr int PurchaseTitle = 900001510;
inline constexpr int PurchaseNotice = 900001511;
inline constexpr int PurchaseConfirm = 900001512;
inline constexpr int PurchaseCancel = 900001513;
inline constexpr int AchievementsTitle = 900001520;

}  // namespace ServiceText

}  // namespace Services
