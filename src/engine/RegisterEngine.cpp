#include "engine/RegisterEngine.h"

#include "engine/render/RegisterRender.h"
#include "engine/ui/graphics/RegisterGraphics.h"

namespace sprout {

void RegisterEngine(TypeRegistry& types) {
  RegisterRender(types);
  RegisterGraphics(types);
}

}  // namespace sprout
