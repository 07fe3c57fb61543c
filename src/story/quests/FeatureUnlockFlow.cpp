#include "story/quests/FeatureUnlockFlow.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

bool FeatureUnlockFlow::IsFeatureUnlocked(std::string_view /*key*/) {
  NotBuilt();
  return false;
}

bool FeatureUnlockFlow::IsFeatureVisible(std::string_view /*key*/) {
  NotBuilt();
  return false;
}

bool FeatureUnlockFlow::TryGetDefinition(std::string_view /*key*/, FeatureUnlockDefinition& definition) {
  NotBuilt();
  definition = {};
  return false;
}

void FeatureUnlockFlow::PrepareFeatureIntro(std::string_view /*key*/) {
  NotBuilt();
}

}  // namespace sprout
