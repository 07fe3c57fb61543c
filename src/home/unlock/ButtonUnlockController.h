#pragma once

#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "home/unlock/ButtonUnlockConfig.h"
#include "ui/view/events/SW_UIEventManager.h"

namespace sprout {

// Locks a feature's button until the conditions of its entry in the gating configuration hold: it swaps the sprites,
// shows the lock, perhaps disables the button, and explains on a click what is missing.
class ButtonUnlockController : public Component {
 public:
  bool IsUnlocked() const { return _isUnlocked; }
  // Resolves the entry and shows its state; only the first call does anything.
  void Initialize();
  void RefreshUnlockState();
  // Called by the button's owner; shows the lock tip while locked.
  void OnButtonClicked();
  std::string GetLockTipText() const;

  std::string ButtonId;
  // Used when the configuration has no entry of ButtonId.
  std::optional<ButtonUnlockEntry> OverrideEntry;
  // Each defaults to the one on this node; the lock to the image of a child named "Lock".
  Ref<Button> TargetButton;
  Ref<Image> TargetImage;
  Ref<Image> LockImage;

  Signal<bool> OnUnlockStateChanged;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void ResolveReferences();
  void ApplyState(bool unlocked);
  void OnUpdateView(const EventArg&) { RefreshUnlockState(); }
  const ButtonUnlockEntry* Entry() const;

  // The configuration's entry, or a copy of OverrideEntry.
  std::optional<ButtonUnlockEntry> _entry;
  bool _isUnlocked = true;
  bool _initialised = false;
  bool _started = false;

  FIELDS_DERIVED(ButtonUnlockController, Component, ButtonId, OverrideEntry, TargetButton, TargetImage, LockImage)
};

}  // namespace sprout
