/*
 * Adds the assessment's loading, pending and result panels to the caller's type registry in one
 * call, keeping no state itself.
 */
#include "institute/assessment/RegisterAssessment.h"

#include "engine/fields/TypeRegistry.h"
#include "institute/assessment/AssessmentLoadingPanel.h"
#include "institute/assessment/EvaluationPendingPanel.h"
#include "institute/assessment/EvaluationResultPanel.h"

namespace sprout {

void RegisterAssessment(TypeRegistry& types) {
  types.Add<AssessmentLoadingPanel, EvaluationPendingPanel, EvaluationResultPanel>();
}

}  // namespace sprout
