#include "cultivation/engine/RegisterRunEngine.h"

#include "cultivation/engine/config/RegisterRunConfig.h"

namespace sprout {

void RegisterRunEngine(TypeRegistry& types) {
  RegisterRunConfig(types);
}

}  // namespace sprout
