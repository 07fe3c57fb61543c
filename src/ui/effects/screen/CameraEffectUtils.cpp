#include "ui/effects/screen/CameraEffectUtils.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

void CameraEffectUtils::SetGameCamBlur(float /*target*/, float /*time*/, Callback<>, BlurEffectType) {
  NotBuilt();
}

void CameraEffectUtils::ClearAllEffect() {
  NotBuilt();
}

}  // namespace sprout
