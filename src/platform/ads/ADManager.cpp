/*
 * Gives the ad manager's entry points bodies that call NotBuilt and use none of their arguments,
 * so no callback is run from here. Instance goes on to return the shared singleton.
 */
#include "platform/ads/ADManager.h"

#include "engine/core/NotBuilt.h"
#include "framework/singletons/MgrMonoBase.h"

namespace sprout {

Ref<ADManager> ADManager::Instance() {
  NotBuilt();
  return SingletonMonoBase<ADManager>::Instance();
}

void ADManager::Init(Callback<>, std::string /*userId*/, std::shared_ptr<ADConfig>, std::shared_ptr<IAdController>,
                     std::vector<std::any>) {
  NotBuilt();
}

void ADManager::LoadAD(AD_Type) {
  NotBuilt();
}

void ADManager::AsyncPlayAD(AD_Type, const std::string&, Callback<bool>) {
  NotBuilt();
}

void ADManager::EnterAdScenario(AD_Type, const std::string&) {
  NotBuilt();
}

}  // namespace sprout
