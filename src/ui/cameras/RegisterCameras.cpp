/*
 * Adds three camera types to the registry the caller passes in, keeping no state.
 */
#include "ui/cameras/RegisterCameras.h"

#include "engine/fields/TypeRegistry.h"
#include "ui/cameras/CameraController.h"
#include "ui/cameras/CameraGroup.h"

namespace sprout {

void RegisterCameras(TypeRegistry& types) {
  types.Add<CameraNode, CameraController, CameraGroup>();
}

}  // namespace sprout
