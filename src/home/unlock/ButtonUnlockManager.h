#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/singletons/MgrBase.h"

namespace sprout {

class ButtonUnlockConfig;
class ButtonUnlockController;
struct ButtonUnlockEntry;
struct UnlockCondition;

// Knows the gating configuration, the checks that features register by name, and the gated buttons.
class ButtonUnlockManager : public MgrBase<ButtonUnlockManager> {
 public:
  // An absent or already registered one is ignored.
  void RegisterController(Ref<ButtonUnlockController> controller);
  void UnregisterController(const ButtonUnlockController* controller);
  // Null when the configuration has no entry of that id, or there is no configuration.
  const ButtonUnlockEntry* GetConfig(const std::string& buttonId) const;
  // Adds or replaces.
  void RegisterCustomCondition(const std::string& key, std::function<bool()> predicate);
  // False for a key that nobody registered.
  bool CheckCustomCondition(const std::string& key) const;
  // Refreshes the controllers that are active, newest first, and forgets destroyed ones.
  void RefreshAllButtons();

  static bool IsConditionMet(const UnlockCondition& condition);
  static bool AreConditionsMet(const ButtonUnlockEntry& entry);
  // What the player is told a condition needs.
  static std::string DescribeCondition(const UnlockCondition& condition);

 protected:
  void OnCreateMge() override;

 private:
  std::shared_ptr<const ButtonUnlockConfig> _config;
  std::map<std::string, std::function<bool()>, std::less<>> _customConditions;
  std::vector<Ref<ButtonUnlockController>> _controllers;
};

}  // namespace sprout
