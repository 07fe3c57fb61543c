#include "cultivation/RegisterCultivation.h"

#include "cultivation/cardkit/RegisterCardKit.h"
#include "cultivation/engine/RegisterRunEngine.h"
#include "cultivation/protocols/RegisterProtocolViews.h"
#include "cultivation/reveals/RegisterReveals.h"

namespace sprout {

void RegisterCultivation(TypeRegistry& types) {
  RegisterRunEngine(types);
  RegisterCardKit(types);
  RegisterProtocolViews(types);
  RegisterReveals(types);
}

}  // namespace sprout
