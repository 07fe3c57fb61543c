#include "cultivation/RegisterCultivation.h"

#include "cultivation/cardkit/RegisterCardKit.h"
#include "cultivation/engine/RegisterRunEngine.h"
#include "cultivation/reveals/RegisterReveals.h"
#include "cultivation/screens/archive/RegisterArchive.h"

namespace sprout {

void RegisterCultivation(TypeRegistry& types) {
  RegisterRunEngine(types);
  RegisterCardKit(types);
  RegisterReveals(types);
  RegisterArchive(types);
}

}  // namespace sprout
