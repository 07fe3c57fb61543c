#include "ui/RegisterUi.h"

#include "ui/tween/RegisterTween.h"

namespace sprout {

void RegisterUi(TypeRegistry& types) {
  RegisterTween(types);
}

}  // namespace sprout
