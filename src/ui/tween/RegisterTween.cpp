/*
 * Adds the nine single-property animation types, along with BasilAnimator and the step list
 * BasilAnimConfig, to the type registry that the caller passes in.
 */
#include "ui/tween/RegisterTween.h"

#include "engine/fields/TypeRegistry.h"
#include "ui/tween/BasilAnimator.h"

namespace sprout {

void RegisterTween(TypeRegistry& types) {
  types.Add<BasilAnimAnchoredPos, BasilAnimEuler, BasilAnimGraphicAlpha, BasilAnimGraphicColor, BasilAnimPosition,
            BasilAnimRendererColor, BasilAnimRotation, BasilAnimScale, BasilAnimSizeDelta>();
  types.Add<BasilAnimator, BasilAnimConfig>();
}

}  // namespace sprout
