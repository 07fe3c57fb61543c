#include "cultivation/screens/strategy/RegisterStrategyScreens.h"

#include "cultivation/screens/strategy/SkillAnim.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/Image.h"

namespace sprout {

void RegisterStrategyScreens(TypeRegistry& types) {
  types.Add<SkillAnim>();
}

}  // namespace sprout
