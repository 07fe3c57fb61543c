/*
 * Hands the graphics components to the type registry in one call; a new component joins them by
 * being added to the template list.
 */
#include "engine/ui/graphics/RegisterGraphics.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/ui/graphics/AlphaGroup.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/graphics/Polyline.h"
#include "engine/ui/graphics/WorldSprite.h"

namespace sprout {

void RegisterGraphics(TypeRegistry& types) {
  types.Add<AlphaGroup, Canvas, Image, Mask, Polyline, RectMask, WorldSprite>();
}

}  // namespace sprout
