#pragma once

#include "engine/core/Callback.h"
#include "framework/singletons/MgrBase.h"

namespace sprout {

// A set of flags.
enum class BlurEffectType { Blur = 2, Gray = 4 };

constexpr BlurEffectType operator|(BlurEffectType left, BlurEffectType right) {
  return BlurEffectType(int(left) | int(right));
}

// Switches the full-screen effects on and off.
class CameraEffectUtils : public MgrBase<CameraEffectUtils> {
 public:
  void SetGameCamBlur(float target, float time, Callback<> callback, BlurEffectType flags);
  void ClearAllEffect();

 protected:
  void OnCreateMge() override {}
};

}  // namespace sprout
