#include "framework/RegisterFramework.h"

namespace sprout {

void RegisterFramework(TypeRegistry& types) {
  static_cast<void>(types);
}

}  // namespace sprout
