#pragma once

#include "engine/host/Application.h"

// The pace of frames.
namespace sprout::GameQualitySettings {

// 0 is off.
inline void SetVSync(int state) {
  Application::Get().VerticalSync = state != 0;
}

// Also switches vertical sync off.
inline void SetFPS(int fps) {
  SetVSync(0);
  Application::Get().TargetFrameRate = fps;
}

}  // namespace sprout::GameQualitySettings
