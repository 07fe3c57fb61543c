#include "cultivation/RegisterCultivation.h"

#include "cultivation/engine/RegisterRunEngine.h"
#include "cultivation/reveals/RegisterReveals.h"
#include "cultivation/upgrade/RegisterUpgrade.h"

namespace sprout {

void RegisterCultivation(TypeRegistry& types) {
  RegisterRunEngine(types);
  RegisterReveals(types);
  RegisterUpgrade(types);
}

}  // namespace sprout
