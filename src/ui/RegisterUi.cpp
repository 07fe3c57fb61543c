#include "ui/RegisterUi.h"

#include "ui/motion/RegisterMotion.h"
#include "ui/tween/RegisterTween.h"

namespace sprout {

void RegisterUi(TypeRegistry& types) {
  RegisterMotion(types);
  RegisterTween(types);
}

}  // namespace sprout
