#include "platform/device/VibratorImp.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

void VibratorImp::Vibrator_Normal(float /*duration*/, int /*scale*/) {
  NotBuilt();
}

void VibratorImp::StartVibrator(int /*ms*/) {
  NotBuilt();
}

}  // namespace sprout
