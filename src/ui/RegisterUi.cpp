/*
 * Passes one type registry to the eight UI modules in turn, so that callers need a single call. A
 * further module joins in by adding its own call here.
 */
#include "ui/RegisterUi.h"

#include "ui/cameras/RegisterCameras.h"
#include "ui/effects/RegisterEffects.h"
#include "ui/motion/RegisterMotion.h"
#include "ui/panels/RegisterPanels.h"
#include "ui/scroll/RegisterScroll.h"
#include "ui/tween/RegisterTween.h"
#include "ui/view/RegisterView.h"
#include "ui/widgets/RegisterWidgets.h"

namespace sprout {

void RegisterUi(TypeRegistry& types) {
  RegisterCameras(types);
  RegisterEffects(types);
  RegisterMotion(types);
  RegisterWidgets(types);
  RegisterPanels(types);
  RegisterScroll(types);
  RegisterTween(types);
  RegisterView(types);
}

}  // namespace sprout
