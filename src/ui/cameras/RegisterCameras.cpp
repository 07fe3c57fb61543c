#include "ui/cameras/RegisterCameras.h"

#include "engine/fields/TypeRegistry.h"
#include "ui/cameras/CameraGroup.h"

namespace sprout {

void RegisterCameras(TypeRegistry& types) {
  types.Add<CameraGroup>();
}

}  // namespace sprout
