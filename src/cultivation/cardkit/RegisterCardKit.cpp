/*
 * Adds the card components to the registry the caller passes in. CardPainter is listed as well as
 * PlantV3CardPainter, since base and derived class are separate types.
 */
#include "cultivation/cardkit/RegisterCardKit.h"

#include "cultivation/cardkit/CardEntity.h"
#include "cultivation/cardkit/CardMotion.h"
#include "cultivation/cardkit/CardMotionTarget.h"
#include "cultivation/cardkit/PlantV3CardFreeFallExit.h"
#include "cultivation/cardkit/PlantV3CardPainter.h"
#include "engine/fields/TypeRegistry.h"

namespace sprout {

void RegisterCardKit(TypeRegistry& types) {
  types.Add<CardEntity, CardMotion, CardMotionTarget, CardPainter, PlantV3CardPainter, PlantV3CardFreeFallExit>();
}

}  // namespace sprout
