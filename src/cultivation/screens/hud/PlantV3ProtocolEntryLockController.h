#pragma once

#include "cultivation/engine/progression/PlantV3ProtocolUnlockState.h"
#include "cultivation/engine/records/PlantV3Enums.h"
#include "engine/core/Callback.h"
#include "engine/flow/Task.h"
#include "ui/widgets/buttons/QButton.h"

namespace sprout {

class PlantV3CardFreeFallExit;

// The lock over one protocol's entry button on the run screen. While the account has not unlocked that protocol it
// covers the entry with a gold unlock button and, while the ad rule allows, an ad unlock button. It runs the two
// unlocks and tells the run screen which protocol was unlocked and how.
class PlantV3ProtocolEntryLockController : public Component {
 public:
  // Binds the buttons once, however often it is called, and refreshes.
  void Init(ProtocolType type, Callback<ProtocolType> onUnlockedByGold, Callback<ProtocolType> onUnlockedByAd);
  void Refresh();
  // False while one of the run screen's flows is busy.
  void SetInteractable(bool interactable);

  ProtocolType GetProtocolType() const { return protocolType; }
  int UnlockGoldCost() const { return unlockGoldCost; }
  bool IsUnlocked() const { return PlantV3ProtocolUnlockState::IsUnlocked(protocolType); }
  bool IsUnlocking() const { return _isUnlocking; }

  ProtocolType protocolType = ProtocolType::Natural;
  int unlockGoldCost = PlantV3ProtocolUnlockState::DefaultUnlockGoldCost;
  Ref<Node> maskRoot;
  Ref<QButton> lockButton;
  Ref<PlantV3CardFreeFallExit> lockButtonFreeFallExit;
  Ref<QButton> adLockButton;
  Ref<Node> upgradeHintRoot;
  Ref<Node> levelNumberRoot;

 protected:
  void OnDestroy() override;

 private:
  void OnGoldButtonClicked();
  void OnAdButtonClicked();
  Task<> UnlockByGoldAsync();
  void OnAdFinished(bool success);
  void Unbind();

  Callback<ProtocolType> _onUnlockedByGold;
  Callback<ProtocolType> _onUnlockedByAd;
  bool _isUnlocking = false;
  bool _isPlayingAd = false;
  bool _isInteractable = true;

  FIELDS_DERIVED(PlantV3ProtocolEntryLockController, Component, protocolType, unlockGoldCost, (maskRoot, Required),
                 (lockButton, Required), lockButtonFreeFallExit, adLockButton, upgradeHintRoot, levelNumberRoot)
};

}  // namespace sprout
