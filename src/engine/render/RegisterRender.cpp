/*
 * Enters the camera and the material in a registry of types, in one call.
 */
#include "engine/render/RegisterRender.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace sprout {

void RegisterRender(TypeRegistry& types) {
  types.Add<Camera, Material>();
}

}  // namespace sprout
