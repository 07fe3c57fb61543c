/*
 * Registers the engine's types by handing one registry to each module's own function in turn. A
 * module that gains a type changes its own function; only a new module needs a line and an include
 * here.
 */
#include "engine/RegisterEngine.h"

#include "engine/animation/RegisterAnimation.h"
#include "engine/assets/RegisterAssets.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/render/RegisterRender.h"
#include "engine/rig/RegisterRig.h"
#include "engine/text/RegisterText.h"
#include "engine/ui/controls/RegisterControls.h"
#include "engine/ui/graphics/RegisterGraphics.h"
#include "engine/ui/layout/RegisterLayout.h"

namespace sprout {

void RegisterEngine(TypeRegistry& types) {
  RegisterAnimation(types);
  RegisterRender(types);
  RegisterRig(types);
  RegisterGraphics(types);
  RegisterAssets(types);
  RegisterText(types);
  RegisterLayout(types);
  RegisterControls(types);
  RegisterAudio(types);
}

}  // namespace sprout
