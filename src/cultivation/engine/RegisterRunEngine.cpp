/*
 * Hands one registry to the registration functions of autoskip, chips, config and progression in
 * turn, so that a single call covers the four folders.
 */
#include "cultivation/engine/RegisterRunEngine.h"

#include "cultivation/engine/autoskip/RegisterAutoSkip.h"
#include "cultivation/engine/chips/RegisterChips.h"
#include "cultivation/engine/config/RegisterRunConfig.h"
#include "cultivation/engine/progression/RegisterProgression.h"

namespace sprout {

void RegisterRunEngine(TypeRegistry& types) {
  RegisterAutoSkip(types);
  RegisterChips(types);
  RegisterRunConfig(types);
  RegisterProgression(types);
}

}  // namespace sprout
