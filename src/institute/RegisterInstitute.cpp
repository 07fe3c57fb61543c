/*
 * Registers the institute's types by handing one TypeRegistry to the assessment, expo, expo
 * screens, ranking and research parts in turn; it keeps no state itself.
 */
#include "institute/RegisterInstitute.h"

#include "institute/assessment/RegisterAssessment.h"
#include "institute/expo/RegisterExpo.h"
#include "institute/expo/screens/RegisterExpoScreens.h"
#include "institute/ranking/RegisterRanking.h"
#include "institute/research/RegisterResearch.h"

namespace sprout {

void RegisterInstitute(TypeRegistry& types) {
  RegisterAssessment(types);
  RegisterExpo(types);
  RegisterExpoScreens(types);
  RegisterRanking(types);
  RegisterResearch(types);
}

}  // namespace sprout
