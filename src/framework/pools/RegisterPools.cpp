/*
 * Adds the pool's configuration asset and its ready-made component to the given type registry.
 */
#include "framework/pools/RegisterPools.h"

#include "engine/fields/TypeRegistry.h"
#include "framework/pools/GamePoolAbstract.h"
#include "framework/pools/GamePoolConfig.h"

namespace sprout {

void RegisterPools(TypeRegistry& types) {
  types.Add<GamePoolConfig, NonePoolObject>();
}

}  // namespace sprout
