#include "app/RegisterGame.h"

#include "engine/RegisterEngine.h"
#include "framework/RegisterFramework.h"
#include "ui/RegisterUi.h"

namespace sprout {

void RegisterGame(TypeRegistry& types) {
  RegisterEngine(types);
  RegisterFramework(types);
  RegisterUi(types);
}

}  // namespace sprout
