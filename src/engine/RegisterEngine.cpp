#include "engine/RegisterEngine.h"

#include "engine/animation/RegisterAnimation.h"
#include "engine/assets/RegisterAssets.h"
#include "engine/render/RegisterRender.h"
#include "engine/ui/graphics/RegisterGraphics.h"

namespace sprout {

void RegisterEngine(TypeRegistry& types) {
  RegisterAnimation(types);
  RegisterRender(types);
  RegisterGraphics(types);
  RegisterAssets(types);
}

}  // namespace sprout
