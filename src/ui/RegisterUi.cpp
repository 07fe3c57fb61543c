#include "ui/RegisterUi.h"

#include "ui/motion/RegisterMotion.h"
#include "ui/tween/RegisterTween.h"
#include "ui/view/RegisterView.h"

namespace sprout {

void RegisterUi(TypeRegistry& types) {
  RegisterMotion(types);
  RegisterTween(types);
  RegisterView(types);
}

}  // namespace sprout
