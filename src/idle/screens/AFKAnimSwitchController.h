#pragma once

#include <memory>
#include <vector>

#include "engine/flow/Task.h"
#include "engine/scene/Component.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/AlphaGroup.h"
#include "ui/tween/BasilEaseAction.h"

namespace sprout {

class BasilTween;

// One item of the large window, which fades and rises in after the one before it.
struct LargeContentItemBinding {
  Ref<Node> RectTransform;
  Ref<AlphaGroup> CanvasGroup;

  FIELDS(LargeContentItemBinding, RectTransform, CanvasGroup)
};

// Switches the idle overlay's window between small and large: the frame resizes and moves, the old content vanishes at
// once and the new one fades and slides in, the large window's items one after another. Every transition has a
// version, so a newer request leaves an older one stale: its waits end, and it touches nothing afterwards.
class AFKAnimSwitchController : public Component {
 public:
  enum class WindowState { Small = 0, Large = 1 };

  void ExpandToLarge();
  void CollapseToSmall();
  void OnClickSmallToLargeButton() { ExpandToLarge(); }
  void OnClickLargeToSmallButton() { CollapseToSmall(); }
  // Towards the opposite of the state in effect: the one being reached while a transition runs.
  void ToggleWindow();
  void ApplySmallImmediate() { ApplyImmediate(WindowState::Small); }
  void ApplyLargeImmediate() { ApplyImmediate(WindowState::Large); }
  // The same without checking the references or initialising.
  void ApplyImmediateAndSyncState(WindowState state);

  // The state reached, or being reached.
  WindowState EffectiveState() const { return _isTransitioning ? _targetState : _currentState; }
  WindowState CurrentState() const { return _currentState; }
  bool IsTransitioning() const { return _isTransitioning; }
  bool HasInitialized() const { return _hasInitialized; }
  int TransitionVersion() const { return _transitionVersion; }

  // Settings.
  Ref<Node> Panel_Bg;
  Ref<AlphaGroup> Small_Content;
  Ref<AlphaGroup> Large_Content;
  Ref<Button> SmallToLargeButton;
  Ref<Button> LargeToSmallButton;
  Ref<Node> Mask;
  Vec2 SmallSizeDelta{340, 230};
  Vec2 SmallAnchoredPosition{200, -200};
  Vec2 LargeSizeDelta{420, 620};
  Vec2 LargeAnchoredPosition{0, 0};
  float PanelTweenDuration = 0.5f;
  float ContentFadeDelay = 0.3f;
  float ContentFadeDuration = 0.2f;
  float LargeContentEnterOffsetY = -30;
  BasilEaseMethod PanelEase = BasilEaseMethod::OutCubic;
  BasilEaseMethod ContentEase = BasilEaseMethod::OutCubic;
  bool InitializeAsSmall = true;
  float LargeContentItemDuration = 0.32f;
  float LargeContentItemStaggerDelay = 0.045f;
  float LargeContentItemEnterOffsetY = -22;
  std::vector<LargeContentItemBinding> LargeContentItems;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  bool HasReferences() const { return Panel_Bg && Small_Content && Large_Content; }
  void ApplyImmediate(WindowState state);
  void InitializeIfNeeded(WindowState initialState);
  void BindButtons();
  void UnbindButtons();
  void CacheContentBasePositions();
  void CacheLargeContentItemBasePositions();
  void ApplyStateImmediate(WindowState state);
  void KillActiveTweens();
  void Track(const std::shared_ptr<BasilTween>& tween);
  void Untrack(const std::shared_ptr<BasilTween>& tween);
  bool IsStale(int version) const { return version != _transitionVersion; }

  Task<> PlayTransitionAsync(WindowState target);
  Task<> PlayPanelTweenAsync(Vec2 size, Vec2 position, int version);
  Task<> PlayDelayedContentEnterAsync(Ref<AlphaGroup> content, float offsetY, int version);
  Task<> PlayContentEnterAsync(Ref<AlphaGroup> content, float offsetY, int version);
  Task<> PlayDelayedLargeEnterAsync(int version);
  Task<> PlayLargeRootSlideAsync(int version);
  Task<> PlayLargeItemsEnterAsync(int version);
  Task<> PlayDelayedItemEnterAsync(size_t index, int version);
  // Waits a frame at a time until both are done or the version has moved on.
  Task<> WaitTweensAsync(std::shared_ptr<BasilTween> first, std::shared_ptr<BasilTween> second, int version);

  std::vector<std::shared_ptr<BasilTween>> _activeTweens;
  WindowState _currentState = WindowState::Small;
  WindowState _targetState = WindowState::Small;
  bool _isTransitioning = false;
  int _transitionVersion = 0;
  bool _hasInitialized = false;
  bool _hasBoundButtons = false;
  Vec3 _smallContentBasePosition{0};
  Vec3 _largeContentBasePosition{0};
  bool _hasCachedContentBasePosition = false;
  std::vector<Vec3> _largeContentItemBasePositions;
  bool _hasCachedLargeContentItemBasePositions = false;

  FIELDS_DERIVED(AFKAnimSwitchController, Component, Panel_Bg, Small_Content, Large_Content, SmallToLargeButton,
                 LargeToSmallButton, Mask, SmallSizeDelta, SmallAnchoredPosition, LargeSizeDelta, LargeAnchoredPosition,
                 PanelTweenDuration, ContentFadeDelay, ContentFadeDuration, LargeContentEnterOffsetY, PanelEase,
                 ContentEase, InitializeAsSmall, LargeContentItemDuration, LargeContentItemStaggerDelay,
                 LargeContentItemEnterOffsetY, LargeContentItems)
};
ENUM_NAMES(AFKAnimSwitchController::WindowState, Small, Large)

}  // namespace sprout
