#include "engine/RegisterEngine.h"

#include "engine/effects/RegisterEffects.h"
#include "engine/render/RegisterRender.h"
#include "engine/ui/graphics/RegisterGraphics.h"

namespace sprout {

void RegisterEngine(TypeRegistry& types) {
  RegisterEffects(types);
  RegisterRender(types);
  RegisterGraphics(types);
}

}  // namespace sprout
