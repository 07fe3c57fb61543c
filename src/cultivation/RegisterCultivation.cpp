#include "cultivation/RegisterCultivation.h"

#include "cultivation/cardkit/RegisterCardKit.h"
#include "cultivation/engine/RegisterRunEngine.h"
#include "cultivation/reveals/RegisterReveals.h"
#include "cultivation/screens/archive/RegisterArchive.h"
#include "cultivation/screens/guide/RegisterGuideScreens.h"

namespace sprout {

void RegisterCultivation(TypeRegistry& types) {
  RegisterRunEngine(types);
  RegisterCardKit(types);
  RegisterReveals(types);
  RegisterArchive(types);
  RegisterGuideScreens(types);
}

}  // namespace sprout
