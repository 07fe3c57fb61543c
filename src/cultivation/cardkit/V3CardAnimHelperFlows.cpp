/*
 * Plays the card flows as chains of awaited steps. A resolve flow clears the row, spawns the cards
 * face down, places them at the deal anchor, waits for the layout, then starts one sequence per
 * card, and these overlap. A sequence flips its card, reports its points and snapshot, wobbles it
 * and sends its value off as particles. Particle flights share a positive and a negative pool and
 * report progress to the plant through the bridge. Cards may vanish during a wait, so references
 * are tested again afterwards. Dismissal detaches cards from their row before they fall and
 * destroys them once the falls are over.
 */
#include <algorithm>
#include <cmath>

#include "cultivation/cardkit/CardEntity.h"
#include "cultivation/cardkit/CardMotion.h"
#include "cultivation/cardkit/CardMotionTarget.h"
#include "cultivation/cardkit/PlantV3CardFreeFallExit.h"
#include "cultivation/cardkit/PlantV3LabelHelper.h"
#include "cultivation/cardkit/V3CardAnimHelper.h"
#include "cultivation/engine/host/PlantV3AnimBridge.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Strings.h"
#include "engine/flow/Waits.h"
#include "engine/input/Input.h"
#include "engine/text/Label.h"
#include "framework/loop/GameUpdateMgr.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "ui/motion/FlyingParticleItem.h"
#include "ui/view/helpers/UIKit.h"

namespace sprout {
namespace {

// The label is optional; without one the flows run the same, just silently.
void ShowStatus(const Ref<Label>& statusText, std::string_view text) {
  if (statusText) statusText->SetText(text);
}

// Two decimals for the debug log: (3, 4.5) becomes "(3.00, 4.50)".
std::string Described(Vec2 point) {
  return fmt::format("({:.2f}, {:.2f})", point.x, point.y);
}

std::string Described(Vec3 point) {
  return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z);
}

// Puts the helper's deal anchor back when a flow that borrowed another ends, whether it ends well, fails or is
// abandoned.
class DealAnchorSwap {
 public:
  // The initialiser list saves the old anchor and offset before the body overwrites them, so that
  // order must stay.
  DealAnchorSwap(Ref<Node>& anchor, Vec2& offset, Ref<Node> borrowed, Vec2 borrowedOffset)
      : _anchor(anchor), _offset(offset), _savedAnchor(anchor), _savedOffset(offset) {
    _anchor = std::move(borrowed);
    _offset = borrowedOffset;
  }
  // A copy would put the old anchor back a second time, perhaps in the middle of another flow.
  DealAnchorSwap(const DealAnchorSwap&) = delete;
  DealAnchorSwap& operator=(const DealAnchorSwap&) = delete;
  ~DealAnchorSwap() {
    _anchor = _savedAnchor;
    _offset = _savedOffset;
  }

 private:
  // References to the helper's own fields, so the helper must outlive the swap.
  Ref<Node>& _anchor;
  Vec2& _offset;
  Ref<Node> _savedAnchor;
  Vec2 _savedOffset;
};

}  // namespace

// Resolve flows

Task<> V3CardAnimHelper::PlayResolvedCardsFlowAsync(Ref<CardMotionTarget> target, std::vector<PlantV3Card> cards,
                                                    std::vector<PlantV3Data> snapshots, bool waitForRevealClick,
                                                    std::string readyStatus, std::string resolvingStatus,
                                                    Ref<Label> statusText, SnapshotApply onSnapshotApply,
                                                    CardResolveStart onCardResolveStart, bool playDismissOnFinish,
                                                    std::string dismissingStatus) {
  // Returns before the row is cleared: with no cards to deal, whatever lies there stays.
  if (cards.empty() || !target) co_return;
  ClearCardsFromTarget(target);
  // false forces the copies face down even though the rules have counted these cards, so that the
  // flip has something to reveal.
  std::vector<Ref<CardEntity>> spawned = co_await SpawnCardsAsync(target, std::move(cards), false);
  // Must come before the layout, which moves the cards from where they lie now into the row.
  PrepareDealCards(target, spawned);
  ShowStatus(statusText, fmt::format("发卡中：{}张", spawned.size()));
  // The list is passed as a copy because it is needed again below, for resolving and for the
  // dismissal.
  co_await WaitForCardLayoutAsync(target, spawned, SeAudio::Gameplay_Deal_01);
  if (waitForRevealClick) {
    ShowStatus(statusText, readyStatus);
    co_await WaitForPhaseRevealClickAsync();
  } else {
    co_await Delay(ResolvePauseSeconds);
  }
  ShowStatus(statusText, resolvingStatus);
  // Snapshots are matched to cards by position, so both lists must be in the same order.
  co_await ResolveCardsStaggeredAsync(spawned, std::move(snapshots), statusText, onSnapshotApply, onCardResolveStart);
  if (playDismissOnFinish) {
    co_await PlayCardsFreeFallDismissAsync(target, spawned, statusText, std::move(dismissingStatus),
                                           /*relayoutRemaining=*/false);
  }
}

Task<> V3CardAnimHelper::PlayResolvedCardsFlowAsync(Ref<CardMotionTarget> target, std::vector<PlantV3Card> cards,
                                                    std::vector<PlantV3Data> snapshots, bool waitForRevealClick,
                                                    std::string readyStatus, std::string resolvingStatus,
                                                    Ref<Label> statusText, SnapshotApply onSnapshotApply,
                                                    Ref<Node> dealStartAnchor, Vec2 dealStartCardOffset,
                                                    CardResolveStart onCardResolveStart, bool playDismissOnFinish,
                                                    std::string dismissingStatus) {
  // Lives in this coroutine's frame until the inner flow has ended, so the deal reads the borrowed
  // anchor. The inner flow may return at once for an empty list; the anchor is put back then too.
  const DealAnchorSwap swap(_dealStartAnchor, _dealStartCardOffset, dealStartAnchor, dealStartCardOffset);
  co_await PlayResolvedCardsFlowAsync(target, std::move(cards), std::move(snapshots), waitForRevealClick,
                                      std::move(readyStatus), std::move(resolvingStatus), statusText, onSnapshotApply,
                                      onCardResolveStart, playDismissOnFinish, std::move(dismissingStatus));
}

// Starts the sequences without awaiting them one by one, so they overlap. At normal game speed
// card 0 flips from 0 to 0.24 s, while card 1 starts at 0.125 s and lands at about 0.365 s.
Task<> V3CardAnimHelper::ResolveCardsStaggeredAsync(std::vector<Ref<CardEntity>> cardEntities,
                                                    std::vector<PlantV3Data> snapshots, Ref<Label> statusText,
                                                    SnapshotApply onSnapshotApply,
                                                    CardResolveStart onCardResolveStart) {
  std::vector<Task<>> sequences;
  for (int index = 0; index < std::ssize(cardEntities); ++index) {
    // The index counts empty entries too, so a vanished card does not shift the snapshots: in [A,
    // empty, C], card C still gets snapshot 2.
    const Ref<CardEntity> entity = cardEntities[size_t(index)];
    if (!entity) continue;
    sequences.push_back(PlayCardFullSequenceAsync(entity, entity->GetData<PlantV3Card>(),
                                                  GetSnapshotAt(snapshots, index), statusText, onSnapshotApply,
                                                  onCardResolveStart));
    // Pauses only if a living card follows. In [A, empty, C] there is one pause after A and none
    // after C, so the end is not delayed for nothing.
    if (HasRemainingActiveCard(cardEntities, index + 1)) co_await Delay(CardResolveTriggerIntervalSeconds);
  }
  // The flow ends when the slowest sequence does, its particles included.
  co_await WhenAll(std::move(sequences));
}

Task<> V3CardAnimHelper::PlayCardFullSequenceAsync(Ref<CardEntity> entity, std::shared_ptr<PlantV3Card> cardData,
                                                   std::optional<PlantV3Data> snapshot, Ref<Label> statusText,
                                                   SnapshotApply onSnapshotApply, CardResolveStart onCardResolveStart) {
  // A card without data is skipped whole: no flip, no callbacks and no particles.
  if (!entity || !cardData) co_return;
  const int points = cardData->Points;
  ShowStatus(statusText, fmt::format("结算：{}卡 {}点", PlantV3LabelHelper::GetSuitLabel(cardData->Suit), points));
  co_await FlipCardAsync(entity);
  // A card cleared away meanwhile takes its part of the flow with it.
  if (!entity) co_return;
  // Taken before the wobble because the card may be gone after it; the particles can then still
  // start from where it lay.
  const Vec2 centre = GetCardCenterScreenPosition(entity);
  // The gain is announced before the stats change. Without snapshots the second callback still
  // runs, with nothing in it.
  onCardResolveStart(*cardData, points, GetCardTopHudScreenPosition(entity));
  onSnapshotApply(snapshot);
  co_await PlayCardWobbleAsync(entity, points);
  co_await PlayParticlesToPlantAsync(entity, points, centre, /*notifyPlantProgress=*/true);
}

// With three snapshots, index 1 gives the second, while 5 and -1 both give the third. The empty
// list is tested first because back() needs an element.
std::optional<PlantV3Data> V3CardAnimHelper::GetSnapshotAt(const std::vector<PlantV3Data>& snapshots, int index) {
  if (snapshots.empty()) return std::nullopt;
  if (index < 0 || index >= std::ssize(snapshots)) return snapshots.back();
  return snapshots[size_t(index)];
}

// A negative start counts as 0, and a start past the end finds nothing.
bool V3CardAnimHelper::HasRemainingActiveCard(const std::vector<Ref<CardEntity>>& cardEntities, int startIndex) {
  for (int index = std::max(startIndex, 0); index < std::ssize(cardEntities); ++index) {
    if (cardEntities[size_t(index)]) return true;
  }
  return false;
}

Task<> V3CardAnimHelper::WaitForPhaseRevealClickAsync() {
  co_await Delay(PhaseRevealClickDelaySeconds);
  // Tests before it waits, so a press in the very frame the delay ends counts.
  while (!IsPhaseRevealClickTriggered())
    co_await NextFrame();
  // Lets the frame of the tap pass, so that whatever polls for a press next does not answer to the
  // same one.
  co_await NextFrame();
}

bool V3CardAnimHelper::IsPhaseRevealClickTriggered() {
  // No position is tested: a press counts wherever it lands.
  return Input::Get().WasPointerPressed();
}

// Particles

Task<> V3CardAnimHelper::PlayParticlesToPlantAsync(Ref<CardEntity> entity, int delta, Vec2 startScreenPosition,
                                                   bool notifyPlantProgress) {
  // A card worth 0 sends nothing and plays no arrival sound.
  if (delta == 0) co_return;
  std::string source = entity ? entity->GetNode().Name() : std::string("Card");
  co_await PlayValueParticlesToPlantAsync(delta, startScreenPosition, std::nullopt, std::move(source),
                                          notifyPlantProgress);
  // Once per batch, after the flight. It also sounds when the flight ended at once because it
  // could not be shown.
  PlayBeanBatchArriveAudio();
}

Task<> V3CardAnimHelper::PlayValueParticlesToPlantAsync(int delta, Vec2 startScreenPosition,
                                                        std::optional<int> particleCountOverride,
                                                        std::string debugSource, bool notifyPlantProgress) {
  // No target is passed on, which makes the core look up the default one when the flight starts.
  co_await PlayValueParticlesCoreAsync(delta, startScreenPosition, std::nullopt, particleCountOverride,
                                       std::move(debugSource), notifyPlantProgress);
}

Task<> V3CardAnimHelper::PlayValueParticlesToScreenPositionAsync(int delta, Vec2 startScreenPosition,
                                                                 Vec2 targetScreenPosition,
                                                                 std::optional<int> particleCountOverride,
                                                                 std::string debugSource, bool notifyPlantProgress) {
  co_await PlayValueParticlesCoreAsync(delta, startScreenPosition, targetScreenPosition, particleCountOverride,
                                       std::move(debugSource), notifyPlantProgress);
}

Task<> V3CardAnimHelper::PlayValueParticlesCoreAsync(int delta, Vec2 startScreenPosition,
                                                     std::optional<Vec2> targetScreenPosition,
                                                     std::optional<int> particleCountOverride, std::string debugSource,
                                                     bool notifyPlantProgress) {
  // The override changes the number of particles, not their kind: the sign of delta still picks
  // pool and step. A delta of -3 sends three negative particles; with an override of 5 it sends
  // five, and 0 with an override counts as positive.
  const int count = particleCountOverride ? *particleCountOverride : std::abs(delta);
  if (count <= 0) co_return;
  const Ref<Node> parent = ResolveParticleRect();
  if (!parent) co_return;
  const Ref<Camera> camera = GetReferenceCamera(parent);
  const Vec2 targetScreen = targetScreenPosition ? *targetScreenPosition : GetPhaseParticleTargetScreenPosition();

  // A reference, not a copy, so that the test after the flight sees whether the pool still exists
  // then.
  std::optional<MiniGameObjectPool<FlyingParticleItem>>& pool = delta < 0 ? _negativePool : _positivePool;
  // Without a pool, a growth sound takes the place of the flight, and no progress is reported.
  if (!pool) {
    AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_PlantGrowth_Change_01);
    co_return;
  }
  const Ref<FlyingParticleItem> effect = SpawnEffect(*pool, parent, startScreenPosition);
  if (!effect) co_return;

  // Progress goes out one unit per particle: a delta of -3 without an override is reported as -1
  // three times.
  const int step = delta < 0 ? -1 : 1;
  // From screen to the parent's local plane and on to world space, so the target lies in the plane
  // in which the effect starts.
  const Vec2 targetLocal = UIKit::ScreenPosToRectLocalPos(targetScreen, *parent, camera, false);
  const Vec3 targetWorld = parent->LocalToWorld(Vec3(targetLocal, 0));
  if (_enableParticleDebugLog) {
    const Vec2 startLocal = UIKit::ScreenPosToRectLocalPos(startScreenPosition, *parent, camera, false);
    LogParticleDebug(debugSource, startScreenPosition, startLocal, targetScreen, targetLocal, parent, camera);
  }
  // Recalled by ClearPools, the effect is deactivated, which ends the flight; destroyed, it drops the callback and the
  // wait is abandoned. Either way nothing waits for ever.
  co_await WhenCalled([&](Callback<> done) {
    effect->Play(count, targetWorld, std::move(done));
    // Play clears the per-particle callback, so it is set afterwards.
    if (notifyPlantProgress && effect) {
      // step is captured by value because the callback runs in later frames, as particles arrive.
      effect->OnSingleParticleFinish = Callback<>(this, [this, step] {
        if (_animBridge) _animBridge->NotifyStatProgress(step);
      });
    }
  });
  // Both may have gone during the flight; an effect goes back only to a pool that still exists.
  if (pool && effect) pool->Destroy(effect);
}

Ref<FlyingParticleItem> V3CardAnimHelper::SpawnEffect(MiniGameObjectPool<FlyingParticleItem>& pool, Ref<Node> parent,
                                                      Vec2 screenPosition) {
  const Ref<FlyingParticleItem> effect = pool.Create(parent);
  if (!effect) return {};
  Node& node = effect->GetNode();
  // Set anew because a pooled effect may come back with the scale of an earlier use.
  node.SetLocalScale(Vec3(1));
  effect->SetVisualScale(_particleVisualScale);
  const Vec2 local = UIKit::ScreenPosToRectLocalPos(screenPosition, *parent, GetReferenceCamera(parent), false);
  node.SetLocalPosition(Vec3(local, 0));
  // Last among its siblings, the effect is drawn over them.
  node.SetAsLastSibling();
  // An inactive effect would not run, and its flight would never report its end. It goes back to
  // the pool, and the caller gets nothing and stops.
  if (!parent->IsActiveInHierarchy() || !node.IsActiveInHierarchy()) {
    pool.Destroy(effect);
    return {};
  }
  return effect;
}

// The particle root comes first, the panel is the fallback. Inactive ones are passed over, since
// effects below them could not play.
Ref<Node> V3CardAnimHelper::ResolveParticleRect() const {
  if (_particleRoot && _particleRoot->IsActiveInHierarchy()) return _particleRoot;
  if (_panelRect && _panelRect->IsActiveInHierarchy()) return _panelRect;
  return {};
}

Vec2 V3CardAnimHelper::GetPhaseParticleTargetScreenPosition() const {
  if (_particleTargetOverride) {
    // Uses the rectangle's centre, not the node's origin, which depends on the pivot: a local
    // rectangle from (0, 0) to (100, 40) gives (50, 20).
    const Vec3 centre = _particleTargetOverride->LocalToWorld(Vec3(_particleTargetOverride->LocalRect().Center(), 0));
    return UIKit::World3DToScreenPos(centre, GetReferenceCamera(_particleTargetOverride));
  }
  Vec2 plant(0);
  // plant holds a position only if the call succeeds; otherwise the middle of the screen is used,
  // (540, 960) on 1080 by 1920.
  if (_animBridge && _animBridge->TryGetPlantScreenPosition(_uiCamera, plant)) return plant;
  return Screen::Get().Size() * 0.5f;
}

void V3CardAnimHelper::LogParticleDebug(std::string_view debugSource, Vec2 startScreen, Vec2 startLocal,
                                        Vec2 targetScreen, Vec2 targetLocal, Ref<Node> particleRoot,
                                        Ref<Camera> camera) const {
  const bool blank = IsBlank(debugSource);
  const Ref<Canvas> canvas = particleRoot ? Canvas::RootOf(*particleRoot) : Ref<Canvas>();
  Log::Warning(
      "[V3CardAnimHelper][ParticleDebug] source={} startScreen={} startLocal={} targetScreen={} "
      "targetLocal={} particleRoot={} particleRootWorld={} canvasMode={} camera={}",
      blank ? std::string_view("unknown") : debugSource, Described(startScreen), Described(startLocal),
      Described(targetScreen), Described(targetLocal), particleRoot ? particleRoot->Name() : "null",
      particleRoot ? Described(particleRoot->WorldPosition()) : "null",
      canvas ? EnumName(canvas->Layer()) : std::string("null"), camera ? camera->GetNode().Name() : "null");
}

// Dismissal and transfer

Task<> V3CardAnimHelper::PlayCardsFreeFallDismissAsync(Ref<CardMotionTarget> target, Ref<Label> statusText,
                                                       std::string dismissingStatus,
                                                       std::optional<float> maxDurationOverride) {
  if (!target || target->Count() == 0) {
    // Even a row that counts no cards has its tracking cleared, so the next deal starts from an
    // empty row.
    if (target) target->ClearTrackingOnly();
    co_return;
  }
  co_await PlayCardsFreeFallDismissAsync(target, target->CardEntityList(), statusText, std::move(dismissingStatus),
                                         /*relayoutRemaining=*/false, maxDurationOverride);
}

Task<> V3CardAnimHelper::PlayCardsFreeFallDismissAsync(Ref<CardMotionTarget> target,
                                                       std::vector<Ref<CardEntity>> cardEntities, Ref<Label> statusText,
                                                       std::string dismissingStatus, bool relayoutRemaining,
                                                       std::optional<float> maxDurationOverride) {
  if (cardEntities.empty()) co_return;
  if (target) {
    // Compares counts, not cards, so the list must hold cards of this very row. If it is as long
    // as the row, the whole row is forgotten and relayoutRemaining plays no part; two cards out of
    // five are taken out singly.
    if (target->Count() == std::ssize(cardEntities)) {
      target->ClearTrackingOnly();
    } else {
      target->RemoveCardMotions(cardEntities, relayoutRemaining);
    }
  }
  co_await PlayDetachedCardsFreeFallDismissAsync(std::move(cardEntities), statusText, std::move(dismissingStatus),
                                                 maxDurationOverride);
}

Task<> V3CardAnimHelper::PlayDetachedCardsFreeFallDismissAsync(std::vector<Ref<CardEntity>> cardEntities,
                                                               Ref<Label> statusText, std::string dismissingStatus,
                                                               std::optional<float> maxDurationOverride) {
  if (cardEntities.empty()) co_return;
  // A blank text leaves the label as it was instead of wiping it.
  if (statusText && !IsBlank(dismissingStatus)) statusText->SetText(dismissingStatus);
  std::vector<Task<>> falls;
  for (const Ref<CardEntity>& card : cardEntities) {
    if (!card) continue;
    // Switched off first, or the row's motion could pull against the fall.
    if (card->CardMotion) card->CardMotion->SetEnabled(false);
    const Ref<PlantV3CardFreeFallExit> fall = card->GetComponent<PlantV3CardFreeFallExit>();
    // A card without this component does not fall, but it is still destroyed below with the
    // others.
    if (!fall) continue;
    if (maxDurationOverride) fall->SetMaxDuration(*maxDurationOverride);
    falls.push_back(fall->PlayAsync());
  }
  // Waits for the longest fall; cards that finish earlier stay in existence until then.
  if (!falls.empty()) co_await WhenAll(std::move(falls));
  for (const Ref<CardEntity>& card : cardEntities) {
    // Tested again because a card may have been destroyed during the falls, by ClearAllCards for
    // instance.
    if (!card) continue;
    // Before the destruction, while the reference still points to a living card.
    ForgetRuntimeCard(card);
    card->GetNode().Destroy();
  }
}

Task<> V3CardAnimHelper::AddExistingCardsToTargetAsync(Ref<CardMotionTarget> target,
                                                       std::vector<Ref<CardEntity>> cardEntities, bool resetCardScale) {
  if (!target || cardEntities.empty()) co_return;
  if (resetCardScale) ResetCardScales(cardEntities);
  // One positive time is enough: an AnimTime of 0 with an Interval of 0.05 still animates.
  const bool animated = target->AnimTime() > 0 || target->Interval() > 0;
  const std::shared_ptr<TaskHandler> layout = GameUpdateMgr::Instance()->CreateTask();
  // The handler is made first and its listener given to the row, so the await below ends when the
  // row calls it.
  target->AddCardMotions(cardEntities, animated, layout->ListenerAction());
  // The reset is repeated after the cards join and again after the layout, so that a scale set in
  // either step does not remain.
  if (resetCardScale) ResetCardScales(cardEntities);
  co_await layout->Task();
  if (resetCardScale) ResetCardScales(cardEntities);
}

void V3CardAnimHelper::ResetCardScales(const std::vector<Ref<CardEntity>>& cards) {
  for (const Ref<CardEntity>& card : cards) {
    if (card) card->GetNode().SetLocalScale(Vec3(1));
  }
}

}  // namespace sprout
