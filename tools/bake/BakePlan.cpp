#include "bake/BakePlan.h"

namespace sprout {

BakePlan MakeBakePlan() {
  BakePlan plan;
  return plan;
}

}  // namespace sprout
