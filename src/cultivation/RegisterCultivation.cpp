#include "cultivation/RegisterCultivation.h"

#include "cultivation/engine/RegisterRunEngine.h"

namespace sprout {

void RegisterCultivation(TypeRegistry& types) {
  RegisterRunEngine(types);
}

}  // namespace sprout
