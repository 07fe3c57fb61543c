#pragma once

// Codes of the events that single classes exchange.
namespace sprout::EventCode {

inline constexpr int GAME_CAMERA_NEXT = 0;
inline constexpr int GAME_CAMERA_SHAKE = 1;
inline constexpr int GAME_CAMERA_CHANEG = 2;
inline constexpr int GAME_UI_SelectSeed = 1001;
inline constexpr int GAME_UI_PanelClose = 1002;
inline constexpr int GAME_OnCreateNews = 2001;

}  // namespace sprout::EventCode
