#include "bake/BakePlan.h"

#include "bake/TextSteps.h"
#include "bake/pictures/PictureStep.h"

namespace sprout {

BakePlan MakeBakePlan() {
  BakePlan plan;
  AddTextSteps(plan);
  AddPictureStep(plan);
  return plan;
}

}  // namespace sprout
