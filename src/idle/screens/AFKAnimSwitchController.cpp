/*
 * Switches the robot's window between a small and a large layout, at once or with tweens. A
 * transition raises a version number, kills the running tweens and starts its steps with that
 * version; after each wait a step compares versions and quits if a newer change has taken over.
 * Rest positions are cached before entry offsets are applied, and both kinds of change finish
 * through ApplyStateImmediate, so an interrupted animation leaves no lasting shift.
 */
#include "idle/screens/AFKAnimSwitchController.h"

#include <cmath>

#include "engine/flow/Waits.h"
#include "ui/tween/BasilTween.h"

namespace sprout {
namespace {

// Room reserved up front, not a limit. Opening can track two panel tweens, one root slide and up
// to two tweens per item, so two items may already need 7 and the vector grows.
constexpr size_t TrackedTweensCapacity = 5;

std::shared_ptr<BasilTweenOptions> Options(float duration, BasilEaseMethod ease) {
  return BasilTweenOptions::Create(TweenType::Ui, duration, ease);
}

// Takes z from the local position so that the value fits a Vec3 tween. SetAnchoredPosition3 drops
// it again and leaves the node's depth alone.
Vec3 AnchoredPosition3(const Node& node) {
  const Vec2 position = node.AnchoredPosition();
  return {position.x, position.y, node.LocalPosition().z};
}

void SetAnchoredPosition3(Node& node, Vec3 position) {
  node.SetAnchoredPosition({position.x, position.y});
}

// Keeps opacity apart from touch, so that content can be shown while it still ignores input, as
// the large root does during its entrance with alpha 1 and live false.
void SetGroupState(AlphaGroup& group, float alpha, bool live) {
  group.SetAlpha(alpha);
  group.SetInteractable(live);
  group.SetBlocksTouches(live);
}

// Also switches the node itself, so hidden content is inactive and not merely transparent.
void SetCanvasGroupVisible(AlphaGroup& group, bool visible) {
  group.GetNode().SetActive(visible);
  SetGroupState(group, visible ? 1.0f : 0.0f, visible);
}

// A missing tween counts as done, which lets WaitTweensAsync take one tween, two or none.
bool IsDone(const std::shared_ptr<BasilTween>& tween, const std::shared_ptr<bool>& done) {
  return !tween || *done;
}

}  // namespace

void AFKAnimSwitchController::OnEnable() {
  // Runs its setup once; later enables keep the state the window had. Without references the flag
  // stays false, so the next enable tries again.
  if (_hasInitialized || !HasReferences()) return;
  const WindowState state = InitializeAsSmall ? WindowState::Small : WindowState::Large;
  ApplyStateImmediate(state);
  BindButtons();
  CacheContentBasePositions();
  CacheLargeContentItemBasePositions();
  _currentState = _targetState = state;
  _hasInitialized = true;
}

void AFKAnimSwitchController::OnDestroy() {
  // Makes the waiting steps stale before their tweens are killed, since a killed tween no longer
  // reports completion.
  ++_transitionVersion;
  UnbindButtons();
  KillActiveTweens();
}

// Records the state without applying it to the nodes. The caller must apply it or, as
// PlayTransitionAsync does, animate away from it.
void AFKAnimSwitchController::InitializeIfNeeded(WindowState initialState) {
  if (_hasInitialized) return;
  CacheContentBasePositions();
  CacheLargeContentItemBasePositions();
  BindButtons();
  _currentState = _targetState = initialState;
  _hasInitialized = true;
}

void AFKAnimSwitchController::BindButtons() {
  if (_hasBoundButtons) return;
  // Drops earlier subscriptions first, so that one click cannot run a handler twice.
  UnbindButtons();
  if (SmallToLargeButton) SmallToLargeButton->Clicked.Add(this, &AFKAnimSwitchController::OnClickSmallToLargeButton);
  if (LargeToSmallButton) LargeToSmallButton->Clicked.Add(this, &AFKAnimSwitchController::OnClickLargeToSmallButton);
  _hasBoundButtons = true;
}

void AFKAnimSwitchController::UnbindButtons() {
  if (SmallToLargeButton) SmallToLargeButton->Clicked.RemoveOwnedBy(this);
  if (LargeToSmallButton) LargeToSmallButton->Clicked.RemoveOwnedBy(this);
  _hasBoundButtons = false;
}

void AFKAnimSwitchController::CacheContentBasePositions() {
  // Needs both contents; if one is missing the flag stays false and a later call tries again. Once
  // cached, the positions are not read again, because a node in mid-entrance would give its
  // shifted place as its rest.
  if (_hasCachedContentBasePosition || !Small_Content || !Large_Content) return;
  _smallContentBasePosition = AnchoredPosition3(Small_Content->GetNode());
  _largeContentBasePosition = AnchoredPosition3(Large_Content->GetNode());
  _hasCachedContentBasePosition = true;
}

void AFKAnimSwitchController::CacheLargeContentItemBasePositions() {
  if (_hasCachedLargeContentItemBasePositions) return;
  _largeContentItemBasePositions.clear();
  for (const LargeContentItemBinding& item : LargeContentItems) {
    // An item without a rect still gets an entry, so that index i means the same item in both
    // lists. The cache is filled once, so LargeContentItems must not grow afterwards.
    _largeContentItemBasePositions.push_back(item.RectTransform ? AnchoredPosition3(*item.RectTransform) : Vec3(0));
  }
  _hasCachedLargeContentItemBasePositions = true;
}

// Writes the complete end state of one layout. It touches neither the version nor the tweens, so a
// caller must first make sure that no running tween will overwrite it.
void AFKAnimSwitchController::ApplyStateImmediate(WindowState state) {
  const bool large = state == WindowState::Large;
  if (Mask) Mask->SetActive(large);
  if (Panel_Bg) {
    Panel_Bg->SetSizeDelta(large ? LargeSizeDelta : SmallSizeDelta);
    Panel_Bg->SetAnchoredPosition(large ? LargeAnchoredPosition : SmallAnchoredPosition);
  }
  // Must come before the positions are written below, which would otherwise use unset values on
  // the first call.
  CacheContentBasePositions();
  CacheLargeContentItemBasePositions();
  if (Small_Content) {
    SetCanvasGroupVisible(*Small_Content, !large);
    SetAnchoredPosition3(Small_Content->GetNode(), _smallContentBasePosition);
  }
  if (Large_Content) {
    SetCanvasGroupVisible(*Large_Content, large);
    SetAnchoredPosition3(Large_Content->GetNode(), _largeContentBasePosition);
  }
  for (size_t i = 0; i < LargeContentItems.size(); ++i) {
    const LargeContentItemBinding& item = LargeContentItems[i];
    if (item.CanvasGroup) SetGroupState(*item.CanvasGroup, large ? 1.0f : 0.0f, large);
    if (item.RectTransform) SetAnchoredPosition3(*item.RectTransform, _largeContentItemBasePositions[i]);
  }
}

void AFKAnimSwitchController::KillActiveTweens() {
  // The list is moved out first, so the loop does not depend on the member list if that changes
  // during a kill.
  const std::vector<std::shared_ptr<BasilTween>> tweens = std::move(_activeTweens);
  _activeTweens.clear();
  // The move gave the buffer away, so the room is reserved again for the next transition.
  _activeTweens.reserve(TrackedTweensCapacity);
  for (const std::shared_ptr<BasilTween>& tween : tweens) {
    if (tween) tween->Kill();
  }
}

void AFKAnimSwitchController::Track(const std::shared_ptr<BasilTween>& tween) {
  if (tween) _activeTweens.push_back(tween);
}

void AFKAnimSwitchController::Untrack(const std::shared_ptr<BasilTween>& tween) {
  if (!tween) return;
  // Kills finished tweens as well. After KillActiveTweens this is a second kill of the same tween,
  // and the erase then finds nothing.
  tween->Kill();
  std::erase(_activeTweens, tween);
}

// On first use this initializes straight to the requested state, then applies it, cutting short a
// transition that is under way.
void AFKAnimSwitchController::ApplyImmediate(WindowState state) {
  if (!HasReferences()) return;
  InitializeIfNeeded(state);
  ApplyImmediateAndSyncState(state);
}

void AFKAnimSwitchController::ApplyImmediateAndSyncState(WindowState state) {
  // Must be raised along with the kill: a step waiting on a killed tween would otherwise wait on,
  // and one in its delay would start new tweens over the applied state.
  ++_transitionVersion;
  KillActiveTweens();
  ApplyStateImmediate(state);
  _currentState = _targetState = state;
  _isTransitioning = false;
}

void AFKAnimSwitchController::ExpandToLarge() {
  // The task is not kept, so the caller does not learn when the animation ends.
  PlayTransitionAsync(WindowState::Large);
}

void AFKAnimSwitchController::CollapseToSmall() {
  PlayTransitionAsync(WindowState::Small);
}

void AFKAnimSwitchController::ToggleWindow() {
  PlayTransitionAsync(EffectiveState() == WindowState::Large ? WindowState::Small : WindowState::Large);
}

// Everything up to the WhenAll runs without suspending, so flags, version and starting poses
// change together. A later call for the other state makes this one stale, and it then leaves the
// state to its successor.
Task<> AFKAnimSwitchController::PlayTransitionAsync(WindowState target) {
  const WindowState opposite = target == WindowState::Large ? WindowState::Small : WindowState::Large;
  // A first call starts from the opposite layout; otherwise the state would already equal the
  // target and nothing would play. For example, a first expand records Small and then animates to
  // Large.
  InitializeIfNeeded(opposite);
  if (EffectiveState() == target) co_return;
  _isTransitioning = true;
  _targetState = target;
  ++_transitionVersion;
  KillActiveTweens();
  // Taken after the increment, so it names this transition and no longer matches once another
  // begins.
  const int version = _transitionVersion;

  std::vector<Task<>> steps;
  if (target == WindowState::Large) {
    if (Mask) Mask->SetActive(true);
    if (Small_Content) SetCanvasGroupVisible(*Small_Content, false);
    if (Large_Content) {
      Large_Content->GetNode().SetActive(true);
      // Fully opaque but untouchable: the items fade in one by one, and the root only slides.
      SetGroupState(*Large_Content, 1, false);
    }
    for (size_t i = 0; i < LargeContentItems.size(); ++i) {
      const LargeContentItemBinding& item = LargeContentItems[i];
      // Hidden and shifted now, not just when each item's turn comes, because the root is already
      // visible and they would show during the delays.
      if (item.CanvasGroup) SetGroupState(*item.CanvasGroup, 0, false);
      if (item.RectTransform) {
        SetAnchoredPosition3(*item.RectTransform,
                             _largeContentItemBasePositions[i] + Vec3(0, LargeContentItemEnterOffsetY, 0));
      }
    }
    steps.push_back(PlayPanelTweenAsync(LargeSizeDelta, LargeAnchoredPosition, version));
    steps.push_back(PlayDelayedLargeEnterAsync(version));
  } else {
    if (Mask) Mask->SetActive(false);
    // The large content vanishes at once, so only the frame shrinks and the small content fades in
    // afterwards.
    if (Large_Content) SetCanvasGroupVisible(*Large_Content, false);
    steps.push_back(PlayPanelTweenAsync(SmallSizeDelta, SmallAnchoredPosition, version));
    steps.push_back(PlayDelayedContentEnterAsync(Small_Content, 0, version));
  }
  co_await WhenAll(std::move(steps));
  // A stale transition must not write its end state, since a newer one now owns the nodes and
  // flags.
  if (IsDestroyed() || IsStale(version)) co_return;
  // Lands exactly on the end values and makes the content touchable, including parts whose steps
  // had nothing to animate.
  ApplyStateImmediate(target);
  _isTransitioning = false;
  _currentState = _targetState = target;
}

Task<> AFKAnimSwitchController::WaitTweensAsync(std::shared_ptr<BasilTween> first, std::shared_ptr<BasilTween> second,
                                                int version) {
  // Killing a tween drops its completion, so only the version ends a wait for one that was killed.
  const auto firstDone = std::make_shared<bool>(false);
  const auto secondDone = std::make_shared<bool>(false);
  if (first) first->SetOnComplete({this, [firstDone] { *firstDone = true; }});
  if (second) second->SetOnComplete({this, [secondDone] { *secondDone = true; }});
  Track(first);
  Track(second);
  // Started only after the completions are set and the tweens tracked, so that neither an early
  // finish nor a kill is missed.
  if (first) first->Start(0);
  if (second) second->Start(0);
  // Polls once a frame until both are done, the version is stale or the controller is destroyed.
  // With two missing tweens it does not suspend at all.
  while (!IsDestroyed() && !IsStale(version) && !(IsDone(first, firstDone) && IsDone(second, secondDone))) {
    co_await NextFrame();
  }
  Untrack(first);
  Untrack(second);
}

Task<> AFKAnimSwitchController::PlayPanelTweenAsync(Vec2 size, Vec2 position, int version) {
  const Ref<Node> frame = Panel_Bg;
  if (!frame) co_return;
  // Starts from the frame's present size and place, so a reversal does not jump. If a collapse
  // begins when the width has reached 300 on its way to 500, it shrinks from 300.
  const Vec2 fromSize = frame->SizeDelta();
  const Vec2 fromPosition = frame->AnchoredPosition();
  auto resize = BasilTween::Create(Callback<Vec3>(this,
                                                  [frame](Vec3 value) {
                                                    if (frame) frame->SetSizeDelta({value.x, value.y});
                                                  }),
                                   Vec3(fromSize, 0), Vec3(size, 0), Options(PanelTweenDuration, PanelEase));
  auto move = BasilTween::Create(Callback<Vec3>(this,
                                                [frame](Vec3 value) {
                                                  if (frame) frame->SetAnchoredPosition({value.x, value.y});
                                                }),
                                 Vec3(fromPosition, 0), Vec3(position, 0), Options(PanelTweenDuration, PanelEase));
  co_await WaitTweensAsync(resize, move, version);
}

Task<> AFKAnimSwitchController::PlayDelayedContentEnterAsync(Ref<AlphaGroup> content, float offsetY, int version) {
  if (ContentFadeDelay > 0) co_await Delay(ContentFadeDelay);
  // Another transition may have begun during the delay; without this check, the old content would
  // appear over the new layout.
  if (IsDestroyed() || IsStale(version)) co_return;
  co_await PlayContentEnterAsync(content, offsetY, version);
}

Task<> AFKAnimSwitchController::PlayContentEnterAsync(Ref<AlphaGroup> content, float offsetY, int version) {
  if (!content) co_return;
  content->GetNode().SetActive(true);
  // The rest position is picked by identity: content other than Small_Content takes the large
  // one's.
  const Vec3 base = content == Small_Content ? _smallContentBasePosition : _largeContentBasePosition;
  SetGroupState(*content, 0, false);
  auto fade = BasilTween::Create(Callback<float>(this,
                                                 [content](float alpha) {
                                                   if (content) content->SetAlpha(alpha);
                                                 }),
                                 0.0f, 1.0f, Options(ContentFadeDuration, ContentEase));
  std::shared_ptr<BasilTween> slide;
  // With offset 0, which the collapse passes, no slide is made and only the fade is awaited.
  if (!Approximately(offsetY, 0)) {
    SetAnchoredPosition3(content->GetNode(), base + Vec3(0, offsetY, 0));
    slide = BasilTween::Create(Callback<Vec3>(this,
                                              [content](Vec3 value) {
                                                if (content) SetAnchoredPosition3(content->GetNode(), value);
                                              }),
                               base + Vec3(0, offsetY, 0), base, Options(ContentFadeDuration, ContentEase));
  }
  co_await WaitTweensAsync(fade, slide, version);
  if (IsDestroyed() || IsStale(version) || !content) co_return;
  // Touch is enabled only after the fade, and only if this transition still holds.
  SetGroupState(*content, 1, true);
  SetAnchoredPosition3(content->GetNode(), base);
}

Task<> AFKAnimSwitchController::PlayDelayedLargeEnterAsync(int version) {
  if (ContentFadeDelay > 0) co_await Delay(ContentFadeDelay);
  if (IsDestroyed() || IsStale(version)) co_return;
  std::vector<Task<>> steps;
  // The root's slide and the items' entrances share this one delay and then run side by side, so
  // an item's movement adds to the root's.
  steps.push_back(PlayLargeRootSlideAsync(version));
  steps.push_back(PlayLargeItemsEnterAsync(version));
  co_await WhenAll(std::move(steps));
}

Task<> AFKAnimSwitchController::PlayLargeRootSlideAsync(int version) {
  const Ref<AlphaGroup> root = Large_Content;
  if (!root) co_return;
  const Vec3 base = _largeContentBasePosition;
  // Without an offset there is nothing to animate; the root is put at rest and the step ends at
  // once.
  if (Approximately(LargeContentEnterOffsetY, 0)) {
    SetAnchoredPosition3(root->GetNode(), base);
    co_return;
  }
  const Vec3 start = base + Vec3(0, LargeContentEnterOffsetY, 0);
  SetAnchoredPosition3(root->GetNode(), start);
  auto slide = BasilTween::Create(Callback<Vec3>(this,
                                                 [root](Vec3 value) {
                                                   if (root) SetAnchoredPosition3(root->GetNode(), value);
                                                 }),
                                  start, base, Options(ContentFadeDuration, ContentEase));
  co_await WaitTweensAsync(slide, nullptr, version);
  if (IsDestroyed() || IsStale(version) || !root) co_return;
  SetAnchoredPosition3(root->GetNode(), base);
}

Task<> AFKAnimSwitchController::PlayLargeItemsEnterAsync(int version) {
  CacheLargeContentItemBasePositions();
  std::vector<Task<>> entrances;
  for (size_t i = 0; i < LargeContentItems.size(); ++i) {
    // Entrances overlap instead of queueing. With a fade delay of 0.1, a stagger of 0.05 and an
    // item duration of 0.2, the third of three items starts at 0.1 + 2 × 0.05 = 0.2 and ends at
    // about 0.4.
    entrances.push_back(PlayDelayedItemEnterAsync(i, version));
  }
  co_await WhenAll(std::move(entrances));
}

Task<> AFKAnimSwitchController::PlayDelayedItemEnterAsync(size_t index, int version) {
  // The delay grows with the index: at a stagger of 0.05, item 0 starts at once and item 3 after
  // 0.15.
  if (index >= 1 && LargeContentItemStaggerDelay > 0) co_await Delay(LargeContentItemStaggerDelay * float(index));
  if (IsDestroyed() || IsStale(version) || index >= LargeContentItems.size()) co_return;
  // Copied instead of referenced, because the coroutine suspends below and a reference would
  // dangle if the list were reallocated.
  const LargeContentItemBinding item = LargeContentItems[index];
  const Vec3 base = _largeContentItemBasePositions[index];
  const Vec3 start = base + Vec3(0, LargeContentItemEnterOffsetY, 0);
  if (item.CanvasGroup) SetGroupState(*item.CanvasGroup, 0, false);
  if (item.RectTransform) SetAnchoredPosition3(*item.RectTransform, start);
  std::shared_ptr<BasilTween> fade;
  if (item.CanvasGroup) {
    fade = BasilTween::Create(Callback<float>(this,
                                              [group = item.CanvasGroup](float alpha) {
                                                if (group) group->SetAlpha(alpha);
                                              }),
                              0.0f, 1.0f, Options(LargeContentItemDuration, ContentEase));
  }
  std::shared_ptr<BasilTween> rise;
  // An item may have a group, a rect, both or neither; a missing part gives no tween and is not
  // waited for.
  if (item.RectTransform && !Approximately(LargeContentItemEnterOffsetY, 0)) {
    rise = BasilTween::Create(Callback<Vec3>(this,
                                             [rect = item.RectTransform](Vec3 value) {
                                               if (rect) SetAnchoredPosition3(*rect, value);
                                             }),
                              start, base, Options(LargeContentItemDuration, ContentEase));
  }
  co_await WaitTweensAsync(fade, rise, version);
  if (IsDestroyed() || IsStale(version)) co_return;
  // Each item becomes touchable when its own entrance ends, but the root group stays closed until
  // the whole transition applies the end state.
  if (item.CanvasGroup) SetGroupState(*item.CanvasGroup, 1, true);
  if (item.RectTransform) SetAnchoredPosition3(*item.RectTransform, base);
}

}  // namespace sprout
