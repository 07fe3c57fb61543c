// The run screen's desk: it rises with every new board, the two other entry buttons fall away when a protocol is
// chosen, and it steps aside for the share picture of an evolved plant. Also the entry locks and what an unlock opens.
#include "cultivation/cardkit/PlantV3CardFreeFallExit.h"
#include "cultivation/engine/rules/PlantV3EnumUtility.h"
#include "cultivation/screens/hud/PlantV3ProtocolEntryLockController.h"
#include "cultivation/screens/run/PlantV3HostPanel.h"
#include "engine/flow/Waits.h"
#include "engine/ui/graphics/AlphaGroup.h"
#include "engine/ui/layout/LayoutRule.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"

namespace sprout {

// ---- The animation components ----

void PlantV3HostPanel::ConfigureBasilAnimation(BasilAnimBase& animation, bool isFlip, float duration) {
  // The settings are written into the component's own options, so they remain there for whatever
  // plays it next. Each play therefore sets both direction and duration.
  BasilTweenOptions& options = *animation.BasilAnimation().TweenOptions;
  options.IsFlip = isFlip;
  options.Duration = duration;
}

Task<> PlantV3HostPanel::PlayBasilAnimationAsync(Ref<BasilAnimBase> animation, bool isFlip, float duration) {
  if (!animation) co_return;
  ConfigureBasilAnimation(*animation, isFlip, duration);
  // A hidden animation is configured but not started, so the caller goes on at once instead of
  // waiting for an end that would have to come from an inactive node.
  if (!animation->GetNode().IsActiveInHierarchy()) co_return;
  co_await WhenCalled([animation](Callback<> done) { animation->StartAnim(done); });
}

bool PlantV3HostPanel::IsBasilAnimationPlaying(const Ref<BasilAnimBase>& animation) const {
  return animation && animation->GetNode().IsActiveInHierarchy() && animation->IsPlaying();
}

void PlantV3HostPanel::PlayUiShake(const Ref<ObjectShake>& shake, float duration, float scale) {
  if (!shake) return;
  // The rest position is taken anew for each shake, because the node may have been moved since the
  // last one and would otherwise be shaken around its old place.
  shake->RefreshStartPos();
  shake->ShakeFor(duration, scale);
}

// ---- Desk switches ----

Task<> PlantV3HostPanel::PlayDeskBgSwitchAnimationAsync(std::function<void()> switchView,
                                                        std::function<Task<>()> afterSwitchAsync) {
  // A switch of an earlier opening leaves the board of the reopened screen alone.
  const int opening = _openVersion;
  // The switch leaves out only the retract; the change of view and the rise below still play. A
  // flipped animation is the desk going down, an unflipped one the desk coming up.
  if (!SkipDeskBgRetractAnimation) {
    AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_Table_Retract_01, 1);
    co_await PlayBasilAnimationAsync(DeskBgAnim, true, RootEnterAnimDurationSeconds);
    if (opening != _openVersion) co_return;
  }
  // The view changes between retract and rise, while the desk is down, and the desk's position is
  // restored before it comes up again.
  if (switchView) switchView();
  RestoreDeskBgBoardPosition();
  if (afterSwitchAsync) {
    // The rise waits for this task, so anything given here finishes before the new board appears.
    co_await afterSwitchAsync();
    if (opening != _openVersion) co_return;
  }
  AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_Table_Rise_BoardGame_01, 1);
  co_await PlayBasilAnimationAsync(DeskBgAnim, false, RootEnterAnimDurationSeconds);
}

Task<> PlantV3HostPanel::PlayRootSwitchTransitionAsync(Ref<Node> exitRoot) {
  co_await PlayDeskBgSwitchAnimationAsync(
      [this, exitRoot] {
        // The old root is hidden before the refresh draws the new state; without a root to hide,
        // only the refresh takes place.
        if (exitRoot) exitRoot->SetActive(false);
        RefreshView();
      },
      nullptr);
}

Task<> PlantV3HostPanel::PlayProtocolSelectionTransitionAsync(Ref<Node> selectedButton, ProtocolType protocolType) {
  const int opening = _openVersion;
  // While this is set, ShouldShowProtocolPass answers false, so the pass bar stays away until the
  // new board is in place.
  _isProtocolEntrySelectionTransitionPending = true;
  // The chosen button stays in its colours too, until the entry goes, though the board is busy.
  if (const Ref<AlphaGroup> group = selectedButton ? selectedButton->GetComponent<AlphaGroup>() : Ref<AlphaGroup>()) {
    group->SetGrey(0);
  }
  // Whatever happens, the entry buttons go; but not from the board of a reopened screen.
  const auto release = [this, opening] {
    if (opening != _openVersion) return;
    _isProtocolEntrySelectionTransitionPending = false;
    if (protocolEntryRoot) protocolEntryRoot->SetActive(false);
  };
  try {
    co_await PlayProtocolEntryButtonsDropAsync(selectedButton);
    co_await NextFrame();
    // The drop and the extra frame take time in which the screen may have been reopened; its desk
    // must then not be switched by this selection.
    if (opening == _openVersion) {
      co_await PlayDeskBgSwitchAnimationAsync(
          [this] {
            // Cleared before RefreshView, so that the refresh already sees the selection as
            // finished and is free to offer the pass.
            _isProtocolEntrySelectionTransitionPending = false;
            if (protocolEntryRoot) protocolEntryRoot->SetActive(false);
            if (protocolRoot) protocolRoot->SetActive(false);
            RefreshView();
          },
          [this, protocolType] { return PlayTopInfoEnterToProtocolAsync(protocolType); });
    }
  } catch (...) {
    // The same clean-up runs after a failure and after a normal end. It only sets a flag and hides
    // a node, so repeating what the switch has already done changes nothing. The exception still
    // reaches the caller.
    release();
    throw;
  }
  release();
}

// ---- The entry buttons' fall ----

Task<> PlantV3HostPanel::PlayProtocolEntryButtonsDropAsync(Ref<Node> selectedButton) {
  std::vector<Task<>> tasks;
  AddProtocolEntryButtonDropTask(naturalEntryButton, selectedButton, tasks);
  AddProtocolEntryButtonDropTask(precisionEntryButton, selectedButton, tasks);
  AddProtocolEntryButtonDropTask(extremeEntryButton, selectedButton, tasks);
  // The list is empty when no other button is showing, and there is then nothing to wait for.
  // Otherwise the falls are awaited together, until the last one has ended.
  if (tasks.empty()) co_return;
  co_await WhenAll(std::move(tasks));
}

void PlantV3HostPanel::AddProtocolEntryButtonDropTask(const Ref<QButton>& button, const Ref<Node>& selectedButton,
                                                      std::vector<Task<>>& tasks) {
  // The chosen button is recognised by the address of its node and left out. If no button is
  // passed as chosen, every visible button falls.
  if (!button || &button->GetNode() == selectedButton.Get()) return;
  if (!button->GetNode().IsActiveInHierarchy()) return;
  tasks.push_back(PlayProtocolEntryButtonDropAsync(button));
}

Task<> PlantV3HostPanel::PlayProtocolEntryButtonDropAsync(Ref<QButton> button) {
  const Ref<PlantV3CardFreeFallExit> fall = button->GetComponent<PlantV3CardFreeFallExit>();
  // Without the fall component, or with the drop switched off, the button simply disappears at
  // once.
  if (!SkipProtocolEntryButtonDropAnimation && fall) {
    // The board is busy while it falls, which would grey it: it falls in its own colours, and still takes no tap.
    if (const Ref<AlphaGroup> group = button->GetNode().GetComponent<AlphaGroup>()) group->SetGrey(0);
    fall->SetMaxDuration(ProtocolEntryButtonDropDurationSeconds);
    co_await fall->PlayAsync();
  }
  // Tested again because the button may have gone during the fall. It is left inactive here and
  // comes back through RestoreButtonSnapshot.
  if (button) button->GetNode().SetActive(false);
}

// ---- Rest poses ----

void PlantV3HostPanel::CacheProtocolEntryButtonSnapshots() {
  // The poses are captured once only. Capturing again after a fall would record the fallen place
  // as the rest pose, and every later restore would bring the buttons back there.
  if (_hasProtocolEntryButtonSnapshots) return;
  _naturalEntryButtonSnapshot = CaptureButtonSnapshot(naturalEntryButton);
  _precisionEntryButtonSnapshot = CaptureButtonSnapshot(precisionEntryButton);
  _extremeEntryButtonSnapshot = CaptureButtonSnapshot(extremeEntryButton);
  _hasProtocolEntryButtonSnapshots = true;
}

PlantV3HostPanel::UiTransformSnapshot PlantV3HostPanel::CaptureButtonSnapshot(const Ref<QButton>& button) {
  // A missing button gives a default snapshot, which is never applied, because
  // RestoreButtonSnapshot leaves early for the same missing button.
  if (!button) return {};
  const Node& node = button->GetNode();
  return {.AnchoredPosition = node.AnchoredPosition(),
          .LocalRotation = node.LocalEulerAngles(),
          .LocalScale = node.LocalScale()};
}

void PlantV3HostPanel::RestoreButtonSnapshot(const Ref<QButton>& button, const UiTransformSnapshot& snapshot) {
  if (!button) return;
  Node& node = button->GetNode();
  node.SetAnchoredPosition(snapshot.AnchoredPosition);
  node.SetLocalEulerAngles(snapshot.LocalRotation);
  node.SetLocalScale(snapshot.LocalScale);
  // Putting the pose back is not enough after a drop, which also switched the node off.
  node.SetActive(true);
}

void PlantV3HostPanel::RestoreProtocolEntryButtonStates() {
  // Until the poses have been captured the snapshots hold only default values, and applying those
  // would displace the buttons.
  if (!_hasProtocolEntryButtonSnapshots) return;
  RestoreButtonSnapshot(naturalEntryButton, _naturalEntryButtonSnapshot);
  RestoreButtonSnapshot(precisionEntryButton, _precisionEntryButtonSnapshot);
  RestoreButtonSnapshot(extremeEntryButton, _extremeEntryButtonSnapshot);
}

// ---- The desk's offset for the share picture ----

void PlantV3HostPanel::CacheDeskBgRect() {
  if (_deskBgRect) return;
  if (!DeskBgAnim) return;
  _deskBgRect = &DeskBgAnim->GetNode();
  // The base position comes from the first lookup alone. If the node has to be looked up again
  // later, perhaps while it is moved aside, the stored base stays as it was.
  if (_hasDeskBgBaseAnchoredPosition) return;
  _deskBgBaseAnchoredPosition = _deskBgRect->AnchoredPosition();
  _deskBgRestoreAnchoredPosY = _deskBgBaseAnchoredPosition.y;
  _hasDeskBgBaseAnchoredPosition = true;
}

void PlantV3HostPanel::SetDeskBgFullEvolutionShareOffset(bool visible) {
  CacheDeskBgRect();
  if (!_deskBgRect) return;
  // Asking twice for the same state must do nothing. A second move would add the offset again and
  // store the moved height as the one to return to: with a height of 10 and an offset of 5, the
  // desk would come back to 15 instead of 10.
  if (visible == _isDeskBgOffsetActive) return;
  Vec2 position = _deskBgRect->AnchoredPosition();
  if (visible) {
    _deskBgRestoreAnchoredPosY = position.y;
    position.y += FullEvolutionShareDeskBgOffsetY;
  } else {
    // Only the height is put back; the horizontal position stays as it is now.
    position.y = _deskBgRestoreAnchoredPosY;
  }
  _deskBgRect->SetAnchoredPosition(position);
  _isDeskBgOffsetActive = visible;
  // The layout is rebuilt at once instead of on a later pass, so the picture is taken with the
  // desk already in its new place. The shake then takes that place as its start, or it would pull
  // the desk back to the old one.
  RebuildLayoutNow(*_deskBgRect);
  if (DeskBgShake) DeskBgShake->RefreshStartPos();
}

void PlantV3HostPanel::OnBeforeFullEvolutionShareCapture() {
  // Has to be followed by OnAfterFullEvolutionShareCapture, or the desk stays moved aside once the
  // picture is taken.
  SetDeskBgFullEvolutionShareOffset(true);
}

void PlantV3HostPanel::OnAfterFullEvolutionShareCapture() {
  SetDeskBgFullEvolutionShareOffset(false);
}

// ---- Entry locks ----

void PlantV3HostPanel::EnsureProtocolEntryLockControllers() {
  EnsureProtocolEntryLockController(naturalEntryLockController, ProtocolType::Natural);
  EnsureProtocolEntryLockController(precisionEntryLockController, ProtocolType::Precision);
  EnsureProtocolEntryLockController(extremeEntryLockController, ProtocolType::Extreme);
}

void PlantV3HostPanel::EnsureProtocolEntryLockController(const Ref<PlantV3ProtocolEntryLockController>& controller,
                                                         ProtocolType protocolType) {
  if (!controller) return;
  // Gold and ad unlocks get separate callbacks, though both end in HandleProtocolUnlocked and have
  // the same effect.
  controller->Init(protocolType, {this, &PlantV3HostPanel::OnProtocolUnlockedByGold},
                   {this, &PlantV3HostPanel::OnProtocolUnlockedByAd});
}

void PlantV3HostPanel::OnProtocolUnlockedByGold(ProtocolType protocolType) {
  HandleProtocolUnlocked(protocolType);
}

void PlantV3HostPanel::OnProtocolUnlockedByAd(ProtocolType protocolType) {
  HandleProtocolUnlocked(protocolType);
}

void PlantV3HostPanel::HandleProtocolUnlocked(ProtocolType protocolType) {
  // The refresh shows the unlocked entry behind the card before the card opens. The task that
  // follows is not awaited, so the caller is free again while the card is still open.
  RefreshView();
  OpenProtocolStrategyPanel(protocolType);
}

Task<> PlantV3HostPanel::OpenProtocolStrategyPanel(ProtocolType protocolType) {
  const std::string colour(PlantV3EnumUtility::ToLegacyColor(protocolType));
  // If the panel does not open there is nothing to wait for, and the refresh below follows at
  // once.
  if (UIManager::Instance()->OpenView(UIPanel::StrategyPanel, SW_ViewData(colour))) {
    co_await WaitUntil([] { return !UIManager::Instance()->IsOpenedView(UIPanel::StrategyPanel); });
  }
  // The player may have left the run screen behind the card.
  if (IsDestroyed()) co_return;
  // Set ahead of the refresh, since it is meant for the very next one.
  _playDeskRiseAudioOnNextRefresh = true;
  RefreshView();
}

// ---- Other handlers ----

const PlantV3ConfigData* PlantV3HostPanel::ResolveSettlementConfig() {
  // The result is never null. Without a host config, a single set of defaults is built on first
  // use and kept for the rest of the program, so the pointer stays valid and is shared by every
  // caller.
  if (const PlantV3ConfigData* config = _host->Config()) return config;
  static const PlantV3ConfigData defaults = [] {
    PlantV3ConfigData config;
    config.EnsureDefaults();
    return config;
  }();
  return &defaults;
}

void PlantV3HostPanel::OnTopInfoAnimComplete() {
  SetTopInfoTopVisible(false);
}

}  // namespace sprout
