#include "plants/RegisterPlants.h"

#include "plants/appearance/RegisterAppearance.h"
#include "plants/model/RegisterPlantModel.h"
#include "plants/skills/RegisterSkills.h"
#include "plants/strategy/RegisterPlantStrategy.h"

namespace sprout {

void RegisterPlants(TypeRegistry& types) {
  RegisterPlantModel(types);
  RegisterAppearance(types);
  RegisterPlantStrategy(types);
  RegisterSkills(types);
}

}  // namespace sprout
