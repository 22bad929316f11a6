#pragma once

/// The texts of the road from launch to the lobby.
namespace VOzizevode::Text {

// Version texts: the only ones there are until the tables have been loaded.
inline constexpr int UpdateTitle = 901000000;
inline constexpr int UpdateMessage = 901000001;
inline constexpr int Update = 901000002;
inline constexpr int UpdateExit = 901000003;

inline constexpr int TouchToStart = 900000000;
inline constexpr int TitleWarning = 900000460;

}  // namespace VOzizevode::Text
