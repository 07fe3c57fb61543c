/*
 * Registers the plant module's types by handing one registry to six registration functions in
 * turn: model, appearance, strategy, skills, seeds and legacy crops.
 */
#include "plants/RegisterPlants.h"

#include "plants/appearance/RegisterAppearance.h"
#include "plants/legacy/RegisterLegacyCrops.h"
#include "plants/model/RegisterPlantModel.h"
#include "plants/seeds/RegisterSeeds.h"
#include "plants/skills/RegisterSkills.h"
#include "plants/strategy/RegisterPlantStrategy.h"

namespace sprout {

void RegisterPlants(TypeRegistry& types) {
  RegisterPlantModel(types);
  RegisterAppearance(types);
  RegisterPlantStrategy(types);
  RegisterSkills(types);
  RegisterSeeds(types);
  RegisterLegacyCrops(types);
}

}  // namespace sprout
