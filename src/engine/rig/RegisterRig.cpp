/*
 * Enters the camera and noise types of the rig in the registry that the caller passes.
 */
#include "engine/rig/RegisterRig.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/rig/CameraRig.h"
#include "engine/rig/Impulse.h"
#include "engine/rig/VirtualCamera.h"

namespace sprout {

void RegisterRig(TypeRegistry& types) {
  types.Add<CameraRig, ImpulseSource, NoiseProfile, CameraNoise, VirtualCamera>();
}

}  // namespace sprout
