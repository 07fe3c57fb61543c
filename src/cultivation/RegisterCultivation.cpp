#include "cultivation/RegisterCultivation.h"

#include "cultivation/engine/RegisterRunEngine.h"
#include "cultivation/reveals/RegisterReveals.h"

namespace sprout {

void RegisterCultivation(TypeRegistry& types) {
  RegisterRunEngine(types);
  RegisterReveals(types);
}

}  // namespace sprout
