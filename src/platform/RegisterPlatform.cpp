/*
 * Makes the platform's own types known to the type registry it is given, and keeps no state of its
 * own.
 */
#include "platform/RegisterPlatform.h"

#include "engine/fields/TypeRegistry.h"
#include "platform/crash/CrashConfig.h"
#include "platform/device/AccelerationListener.h"
#include "platform/device/AndroidUtils.h"
#include "platform/taptap/TapTapShareBridge.h"

namespace sprout {

void RegisterPlatform(TypeRegistry& types) {
  types.Add<ToastView, CrashConfig, TapTapShareRunner, AccelerationListener>();
}

}  // namespace sprout
