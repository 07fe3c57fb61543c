#include "app/RegisterGame.h"

#include "engine/RegisterEngine.h"
#include "framework/RegisterFramework.h"

namespace sprout {

void RegisterGame(TypeRegistry& types) {
  RegisterEngine(types);
  RegisterFramework(types);
}

}  // namespace sprout
