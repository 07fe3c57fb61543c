/*
 * Builds the list of page agents that AFKManager searches on each pass of its loop for the screen
 * to play.
 */
#include "idle/AFKPageAgents.h"

#include "idle/agents/ArchiveAFKPageAgent.h"
#include "idle/agents/AssessmentLoadingAFKPageAgent.h"
#include "idle/agents/EvaluationResultAFKPageAgent.h"
#include "idle/agents/HomeAFKPageAgent.h"
#include "idle/agents/PlantV3HostAFKPageAgent.h"

namespace sprout {

std::vector<std::shared_ptr<IAFKPageAgent>> CreateAFKPageAgents() {
  // The manager takes the first agent that can attach, so moving an entry changes which one wins
  // when two could.
  return {
      std::make_shared<EvaluationResultAFKPageAgent>(),
      std::make_shared<AssessmentLoadingAFKPageAgent>(),
      std::make_shared<PlantV3HostAFKPageAgent>(),
      std::make_shared<ArchiveAFKPageAgent>(),
      std::make_shared<HomeAFKPageAgent>(),
  };
}

}  // namespace sprout
