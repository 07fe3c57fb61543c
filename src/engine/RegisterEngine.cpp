#include "engine/RegisterEngine.h"

namespace sprout {

void RegisterEngine(TypeRegistry& types) {
  static_cast<void>(types);
}

}  // namespace sprout
