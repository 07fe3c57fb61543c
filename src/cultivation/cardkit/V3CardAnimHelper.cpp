/*
 * Creates, deals, turns, wobbles and removes the run's cards, and holds the frame tweens, screen
 * positions and sounds that go with them. A deal runs from SpawnCardsAsync through
 * PrepareDealCards to WaitForCardLayoutAsync, where the row takes over the moving; a reveal is
 * FlipCardAsync followed by PlayCardWobbleAsync. _runtimeCards records the spawned cards so that
 * ClearAllCards can destroy them. Init supplies the cameras, anchors and pools and comes before
 * the other instance methods. An object may be destroyed while a task waits, so the tweens test
 * their Ref again after each frame.
 */
#include "cultivation/cardkit/V3CardAnimHelper.h"

#include <algorithm>
#include <cmath>

#include "cultivation/cardkit/CardEntity.h"
#include "cultivation/cardkit/CardMotion.h"
#include "cultivation/cardkit/CardMotionTarget.h"
#include "cultivation/cardkit/CardPainter.h"
#include "engine/assets/Layout.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/flow/Waits.h"
#include "engine/system/Random.h"
#include "engine/ui/graphics/AlphaGroup.h"
#include "framework/loop/GameUpdateMgr.h"
#include "game/startup/assets/AssetManager.h"
#include "game/startup/audio/AudioCode.h"
#include "game/startup/audio/AudioManager.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "ui/motion/FlyingParticleItem.h"
#include "ui/view/helpers/UIKit.h"

namespace sprout {
namespace {

// The two halves of a flip, 0.24 seconds together, measured in unscaled time by the tween.
constexpr float FlipOutSeconds = 0.11f;
constexpr float FlipInSeconds = 0.13f;

Vec3 WithY(Vec3 angles, float y) {
  // Tilt around x is dropped on purpose of the result: the angles that come out have x at 0, the
  // new y and the old z.
  return {0, y, angles.z};
}

}  // namespace

V3CardAnimHelper::V3CardAnimHelper() = default;

V3CardAnimHelper::~V3CardAnimHelper() = default;

void V3CardAnimHelper::Init(Ref<Camera> uiCamera, Ref<Node> panelRect, Ref<FlyingParticleItem> positiveParticleTemplate,
                            Ref<FlyingParticleItem> negativeParticleTemplate, Ref<Node> particleRoot,
                            Ref<Node> dealStartAnchor, Vec2 dealStartCardOffset,
                            std::shared_ptr<PlantV3AnimBridge> animBridge, bool enableParticleDebugLog,
                            float particleVisualScale) {
  _uiCamera = uiCamera;
  _panelRect = panelRect;
  _particleRoot = particleRoot;
  _dealStartAnchor = dealStartAnchor;
  _dealStartCardOffset = dealStartCardOffset;
  _animBridge = std::move(animBridge);
  _enableParticleDebugLog = enableParticleDebugLog;
  // A floor of 0.1 keeps a zero or negative scale from making the particles vanish or flip over.
  _particleVisualScale = std::max(particleVisualScale, 0.1f);
  // Without a template the pool is left as it was, unset on a first Init, which is why the other
  // methods test it before use.
  if (positiveParticleTemplate) {
    _positivePool.emplace().InitPool(positiveParticleTemplate, particleRoot, particleRoot);
  }
  if (negativeParticleTemplate) {
    _negativePool.emplace().InitPool(negativeParticleTemplate, particleRoot, particleRoot);
  }
  // Asks for the card template early, because SpawnCardsAsync does not wait for it to load.
  EnsureCardResource();
}

void V3CardAnimHelper::Dispose() {
  // The cards go before the layout they were made from is released.
  ClearAllCards();
  _cardResource.Release();
  if (_positivePool) _positivePool->ReleasePool();
  if (_negativePool) _negativePool->ReleasePool();
}

void V3CardAnimHelper::ClearAllCards() {
  for (auto card = _runtimeCards.rbegin(); card != _runtimeCards.rend(); ++card) {
    if (*card) (*card)->GetNode().Destroy();
  }
  _runtimeCards.clear();
}

void V3CardAnimHelper::ClearPools() {
  if (_positivePool) _positivePool->DestroyAll();
  if (_negativePool) _negativePool->DestroyAll();
}

void V3CardAnimHelper::ClearCardsFromTarget(Ref<CardMotionTarget> target) {
  if (!target) return;
  // A copy, so the loop does not depend on the row's own list while cards are being destroyed.
  const std::vector<Ref<CardEntity>> cards = target->CardEntityList();
  for (auto card = cards.rbegin(); card != cards.rend(); ++card) {
    if (!*card) continue;
    ForgetRuntimeCard(*card);
    (*card)->GetNode().Destroy();
  }
  // This also drops the row's pending callback, so a WaitForCardLayoutAsync still waiting on this
  // row does not resume.
  target->ClearTrackingOnly();
}

void V3CardAnimHelper::ForgetRuntimeCard(const Ref<CardEntity>& card) {
  std::erase(_runtimeCards, card);
}

void V3CardAnimHelper::EnsureCardResource() {
  // A request that has failed or has not finished yet is replaced by a new one; a loaded template
  // is kept.
  if (_cardResource.Status() == LoadStatus::Succeeded && _cardResource.Get<Layout>()) return;
  _cardResource = AssetManager::Instance()->LoadAssetRequest<Layout>(CardResourcePath);
}

// Cards

Task<std::vector<Ref<CardEntity>>> V3CardAnimHelper::SpawnCardsAsync(Ref<CardMotionTarget> target,
                                                                     std::vector<PlantV3Card> cards,
                                                                     std::optional<bool> forceFaceUp) {
  EnsureCardResource();
  std::vector<Ref<CardEntity>> spawned;
  const std::shared_ptr<Layout> resource = _cardResource.Get<Layout>();
  // Callers get an empty list here, the same result as for no cards, so the log entry is what
  // tells the two apart.
  if (!target || !resource) {
    Log::Error("[V3CardAnimHelper] 卡牌模板不可用: {}", CardResourcePath);
    co_return spawned;
  }
  for (const PlantV3Card& card : cards) {
    // The card becomes a child of the row now, but it joins the row's list and layout when
    // AddCardMotions takes it in.
    const Ref<Node> node = resource->Instantiate(&target->GetNode());
    node->SetName("PlantV3Card_" + std::to_string(card.CardId));
    const Ref<CardEntity> entity = node->GetComponent<CardEntity>();
    entity->CardMotion = node->GetComponent<CardMotion>();
    // The painter may sit on an inactive child, which the search has to include.
    entity->CardPainter = node->GetComponentInChildren<CardPainter>(Search::IncludeInactive);
    // The card object owns its copy, so that nothing the run does later changes what it shows.
    std::shared_ptr<PlantV3Card> copy = card.CloneCard();
    // With no value the card keeps the side it had; true or false turns the copy and leaves the
    // run's card alone.
    if (forceFaceUp) copy->SetFaceUp(*forceFaceUp);
    entity->Init(std::move(copy));
    entity->SetActiveState(true);
    _runtimeCards.push_back(entity);
    spawned.push_back(entity);
  }
  co_return spawned;
}

Vec3 V3CardAnimHelper::DealStartLocalPosition(const CardMotionTarget& target, int index) const {
  // The anchor and the row may belong to canvases with different cameras, so the position goes
  // through screen space: out with the anchor's camera, back with the row's. The anchor passed to
  // Init must be present.
  const Vec2 anchorScreen =
      UIKit::World3DToScreenPos(_dealStartAnchor->WorldPosition(), GetReferenceCamera(_dealStartAnchor));
  const Node& row = target.GetNode();
  const Vec2 local = UIKit::ScreenPosToRectLocalPos(anchorScreen, row, GetReferenceCamera(&row));
  // The offset grows with the index: with an offset of (4, -2), card 0 starts on the anchor and
  // card 2 at (8, -4) from it.
  return Vec3(local + _dealStartCardOffset * float(index), 0);
}

void V3CardAnimHelper::PrepareDealCards(Ref<CardMotionTarget> target, const std::vector<Ref<CardEntity>>& cards) {
  if (!target) return;
  for (int index = 0; index < std::ssize(cards); ++index) {
    const Ref<CardEntity>& card = cards[size_t(index)];
    if (!card) continue;
    Node& node = card->GetNode();
    // Has to happen before the row lays the cards out, since a move sets off from where the card
    // stands.
    node.SetLocalPosition(DealStartLocalPosition(*target, index));
    // The row measures width times scale, so a leftover scale would also shift the neighbours'
    // places.
    node.SetLocalScale(Vec3(1));
    node.SetLocalEulerAngles(Vec3(0));
    // Sync makes the cards leave one interval apart instead of together.
    if (card->CardMotion) card->CardMotion->MotionType = CardMotionGroup::MotionType::Sync;
  }
}

Task<> V3CardAnimHelper::WaitForCardLayoutAsync(Ref<CardMotionTarget> target, std::vector<Ref<CardEntity>> cards,
                                                SeAudio dealAudio) {
  // Both cases must end here: the row ignores an empty list without running its callback, and the
  // wait below would not end.
  if (cards.empty() || !target) co_return;
  if (dealAudio != SeAudio::None) AudioManagerExpend::PlaySoundEffect(dealAudio);
  // Should the row lay out again, be cleared or be disabled first, its callback is dropped and this wait with it.
  const std::shared_ptr<TaskHandler> layout = GameUpdateMgr::Instance()->CreateTask();
  // The row may call back inside this call, when none of its cards has a motion, so the handler
  // exists before the cards are handed over.
  target->AddCardMotions(std::move(cards), true, layout->ListenerAction());
  co_await layout->Task();
}

Task<std::vector<Ref<CardEntity>>> V3CardAnimHelper::AppendCardsWithDealAnimationAsync(
    Ref<CardMotionTarget> target, std::vector<PlantV3Card> cards, std::optional<bool> forceFaceUp) {
  if (!target || cards.empty()) co_return std::vector<Ref<CardEntity>>();
  std::vector<Ref<CardEntity>> spawned = co_await SpawnCardsAsync(target, std::move(cards), forceFaceUp);
  PrepareDealCards(target, spawned);
  // The list is copied into the wait, because it is still needed as the result. Should the layout
  // be dropped, the caller does not get that result.
  co_await WaitForCardLayoutAsync(target, spawned, SeAudio::Gameplay_Draw_02);
  co_return spawned;
}

Task<> V3CardAnimHelper::FlipCardAsync(Ref<CardEntity> entity) {
  if (!entity) co_return;
  AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_Flip_01);
  const Ref<Node> node = &entity->GetNode();
  // Starts from a straight card, even if an earlier turn was left half done.
  SetCardYRotation(*node, 0);
  // The easing speeds up towards the edge, and the second half slows down from there, so the two
  // halves read as one turn.
  co_await AnimateCardYRotationAsync(node, 0, 90, FlipOutSeconds, &EaseInCubic);
  // The card may have been destroyed during the first half.
  if (!entity) co_return;
  // Edge-on: the face takes the back's place.
  entity->SetCardState(CardDrawState::Normal);
  // The jump from 90 to -90 is not seen, as the card is edge-on at both. Going on from 90 to 180
  // would leave the face mirrored.
  SetCardYRotation(*node, -90);
  co_await AnimateCardYRotationAsync(node, -90, 0, FlipInSeconds, &EaseOutCubic);
  if (node) SetCardYRotation(*node, 0);
}

Task<> V3CardAnimHelper::PlayCardWobbleAsync(Ref<CardEntity> entity, int points) {
  if (!entity) co_return;
  // Points of 0 or 1 give 0 and 10 or more give 1, with the sign ignored; 4 points give 3 / 9,
  // about 0.33.
  const float strength = std::clamp((float(std::abs(points)) - 1) / 9, 0.0f, 1.0f);
  // The swing grows from 4.5 to 10 degrees and the beat from 0.1 to 0.15 seconds. The five legs
  // add up to 2.2 beats, so a wobble lasts 0.22 to 0.33 seconds.
  const float peak = 4.5f + 5.5f * strength;
  const float settle = peak / 2;
  const float beat = 0.1f + 0.05f * strength;
  const Ref<Node> node = &entity->GetNode();
  // Each leg begins at the angle where the one before ended, so the card does not jump. At full
  // strength the angles run 0, 10, -9, 5, -2.5, 0.
  co_await AnimateCardZRotationAsync(node, 0, peak, 0.4f * beat, &EaseOutCubic);
  co_await AnimateCardZRotationAsync(node, peak, -0.9f * peak, 0.6f * beat, &EaseInOutSine);
  co_await AnimateCardZRotationAsync(node, -0.9f * peak, settle, 0.45f * beat, &EaseOutCubic);
  co_await AnimateCardZRotationAsync(node, settle, -0.5f * settle, 0.4f * beat, &EaseInOutSine);
  co_await AnimateCardZRotationAsync(node, -0.5f * settle, 0, 0.35f * beat, &EaseOutCubic);
  if (node) SetCardZRotation(*node, 0);
}

Task<> V3CardAnimHelper::RevealCardAtAsync(Ref<CardMotionTarget> target, int cardIndex) {
  if (!target || cardIndex < 0 || cardIndex >= target->Count()) co_return;
  const Ref<CardEntity> entity = target->CardEntityList()[size_t(cardIndex)];
  if (!entity) co_return;
  // Held across the flip, so the points can still be read if the card object goes away meanwhile.
  const std::shared_ptr<PlantV3Card> card = entity->GetData<PlantV3Card>();
  if (!card) co_return;
  co_await FlipCardAsync(entity);
  co_await PlayCardWobbleAsync(entity, card->Points);
}

Task<> V3CardAnimHelper::RevealNewCardsByStateAsync(Ref<CardMotionTarget> target, std::vector<bool> previousStates,
                                                    std::vector<PlantV3Card> currentCards) {
  if (!target) co_return;
  // The row and its count are tested again on every round, since it may shrink or be destroyed
  // during a reveal.
  for (int index = 0; index < std::ssize(currentCards) && target && index < target->Count(); ++index) {
    // A position with no earlier state counts as closed. With earlier states open, closed and
    // three open cards now, the cards at 1 and 2 are revealed, one after the other.
    if (index < std::ssize(previousStates) && previousStates[size_t(index)]) continue;
    if (currentCards[size_t(index)].IsOpen()) co_await RevealCardAtAsync(target, index);
  }
}

Task<> V3CardAnimHelper::PlayOpenedCardsIntroAsync(Ref<CardMotionTarget> target) {
  if (!target) co_return;
  // A copy: the row may change while the cards wobble.
  const std::vector<Ref<CardEntity>> cards = target->CardEntityList();
  for (const Ref<CardEntity>& entity : cards) {
    if (!entity) continue;
    const std::shared_ptr<PlantV3Card> card = entity->GetData<PlantV3Card>();
    if (!card || !card->IsOpen()) continue;
    // A flip that was cut short could have left the card turned away, and the wobble keeps
    // whatever y it finds.
    SetCardYRotation(entity->GetNode(), 0);
    co_await PlayCardWobbleAsync(entity, card->Points);
  }
}

Task<> V3CardAnimHelper::PlayVisibleCardWobbleAsync(Ref<CardMotionTarget> target, int cardIndex) {
  // The same checks as in RevealCardAtAsync, but with no flip: this is for a card whose face
  // already shows.
  if (!target || cardIndex < 0 || cardIndex >= target->Count()) co_return;
  const Ref<CardEntity> entity = target->CardEntityList()[size_t(cardIndex)];
  if (!entity) co_return;
  const std::shared_ptr<PlantV3Card> card = entity->GetData<PlantV3Card>();
  if (!card) co_return;
  co_await PlayCardWobbleAsync(entity, card->Points);
}

// Gives the states in card order, the form RevealNewCardsByStateAsync takes as previousStates.
// Capture them before the cards change, or nothing will look newly opened.
std::vector<bool> V3CardAnimHelper::CaptureFaceUpStates(const std::vector<PlantV3Card>& cards) {
  std::vector<bool> states;
  states.reserve(cards.size());
  for (const PlantV3Card& card : cards)
    states.push_back(card.IsOpen());
  return states;
}

// Frame tweens

Task<> V3CardAnimHelper::AnimateRectStateAsync(Ref<Node> target, Ref<AlphaGroup> alphaGroup, Vec2 fromPosition,
                                               Vec2 toPosition, Vec3 fromScale, Vec3 toScale, float fromAlpha,
                                               float toAlpha, float duration, EaseFunc easeFunc) {
  if (!target) co_return;
  // Blends all three values by one share, which may leave the range 0 to 1 under a back easing.
  // The node's own z is read anew and kept, as the positions are flat.
  const auto show = [&](float share) {
    const float z = target->LocalPosition().z;
    target->SetLocalPosition(Vec3(fromPosition + share * (toPosition - fromPosition), z));
    target->SetLocalScale(fromScale + share * (toScale - fromScale));
    if (alphaGroup) alphaGroup->SetAlpha(fromAlpha + share * (toAlpha - fromAlpha));
  };
  float elapsed = 0;
  // A duration of 0 or less skips the loop and goes straight to the end state.
  while (duration > 0 && elapsed < duration) {
    // Unscaled time keeps the tween running while the game is paused or slowed. Time is added
    // before drawing, so the first frame already shows some progress.
    elapsed += Time::UnscaledDelta();
    const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
    // Without an easing function the share is linear.
    show(easeFunc ? easeFunc(t) : t);
    co_await NextFrame();
    if (!target) co_return;
  }
  // Sets the exact end values, whatever the easing returned for 1.
  show(1);
}

Task<> V3CardAnimHelper::AnimateScaleAsync(Ref<Node> target, Vec3 fromScale, Vec3 toScale, float duration,
                                           EaseFunc easeFunc) {
  if (!target) co_return;
  float elapsed = 0;
  while (duration > 0 && elapsed < duration) {
    elapsed += Time::UnscaledDelta();
    const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
    const float share = easeFunc ? easeFunc(t) : t;
    target->SetLocalScale(fromScale + share * (toScale - fromScale));
    co_await NextFrame();
    if (!target) co_return;
  }
  // Ends on the exact scale; a duration of 0 or less arrives here without waiting a frame.
  target->SetLocalScale(toScale);
}

Task<> V3CardAnimHelper::AnimateCardYRotationAsync(Ref<Node> target, float fromY, float toY, float duration,
                                                   EaseFunc easeFunc) {
  float elapsed = 0;
  // The target is tested here after each frame as well as at the start, so a missing node simply
  // ends the task.
  while (target && duration > 0 && elapsed < duration) {
    elapsed += Time::UnscaledDelta();
    const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
    SetCardYRotation(*target, fromY + (easeFunc ? easeFunc(t) : t) * (toY - fromY));
    co_await NextFrame();
  }
  if (target) SetCardYRotation(*target, toY);
}

Task<> V3CardAnimHelper::AnimateCardZRotationAsync(Ref<Node> target, float fromZ, float toZ, float duration,
                                                   EaseFunc easeFunc) {
  float elapsed = 0;
  while (target && duration > 0 && elapsed < duration) {
    elapsed += Time::UnscaledDelta();
    const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
    SetCardZRotation(*target, fromZ + (easeFunc ? easeFunc(t) : t) * (toZ - fromZ));
    co_await NextFrame();
  }
  if (target) SetCardZRotation(*target, toZ);
}

// Keeps z, so a flip does not undo a wobble's tilt; x becomes 0.
void V3CardAnimHelper::SetCardYRotation(Node& rect, float y) {
  rect.SetLocalEulerAngles(WithY(rect.LocalEulerAngles(), y));
}

// The counterpart of SetCardYRotation: y is kept and x becomes 0.
void V3CardAnimHelper::SetCardZRotation(Node& rect, float z) {
  rect.SetLocalEulerAngles(Vec3(0, rect.LocalEulerAngles().y, z));
}

float V3CardAnimHelper::EaseInCubic(float t) {
  // Slow start: half the time covers 0.125 of the way.
  return t * t * t;
}

float V3CardAnimHelper::EaseOutCubic(float t) {
  // EaseInCubic run backwards: half the time covers 0.875 of the way.
  const float rest = 1 - t;
  return 1 - rest * rest * rest;
}

float V3CardAnimHelper::EaseInOutSine(float t) {
  // Slow at both ends and exactly halfway at 0.5.
  return -(std::cos(Pi * t) - 1) / 2;
}

float V3CardAnimHelper::EaseOutBack(float t) {
  const float rest = t - 1;
  // Goes past the end and comes back: about 1.09 at t = 0.5, then 1 at t = 1.
  return 1 + 2.70158f * rest * rest * rest + 1.70158f * rest * rest;
}

float V3CardAnimHelper::EaseInBack(float t) {
  // Draws back before it sets off: about -0.09 at t = 0.5, then 1 at t = 1.
  return 2.70158f * t * t * t - 1.70158f * t * t;
}

// Screen positions

Ref<Camera> V3CardAnimHelper::GetReferenceCamera(Ref<Node> rect) const {
  if (!rect) return _uiCamera;
  const Ref<Canvas> canvas = Canvas::RootOf(*rect);
  if (!canvas) return _uiCamera;
  // An overlay canvas is drawn without a camera, so the empty Ref is the answer here and not a
  // failure. In the other cases the UI camera stands in when no canvas or canvas camera is found.
  if (canvas->Layer() == DrawLayer::Overlay) return {};
  if (const Ref<Camera> own = canvas->GetCamera()) return own;
  return _uiCamera;
}

Vec2 V3CardAnimHelper::GetCardCenterScreenPosition(Ref<CardEntity> entity) const {
  if (!entity) return Vec2(0);
  const Ref<Node> node = &entity->GetNode();
  const std::array<Vec3, 4> corners = node->WorldCorners();
  // Corners 0 and 2 are opposite, so their midpoint is the centre even when the card is tilted or
  // its pivot lies elsewhere.
  return UIKit::World3DToScreenPos((corners[0] + corners[2]) * 0.5f, GetReferenceCamera(node));
}

Vec2 V3CardAnimHelper::GetCardTopHudScreenPosition(Ref<CardEntity> entity) const {
  if (!entity) return Vec2(0);
  const Ref<Node> node = &entity->GetNode();
  const std::array<Vec3, 4> corners = node->WorldCorners();
  // Corners 1 and 2 span the top edge, so this follows the card's own top when it is tilted.
  const Vec2 topMiddle = UIKit::World3DToScreenPos((corners[1] + corners[2]) * 0.5f, GetReferenceCamera(node));
  // Only for show: a stream of its own, in this order.
  RandomStream random = Random::Fork();
  // The shift goes to either side but upwards alone, so texts for the same card spread out without
  // sliding down over it. The order of the two draws decides what the stream yields.
  const float across = random.Range(-CardGainHudRandomOffsetX, CardGainHudRandomOffsetX);
  const float up = random.Range(0.0f, CardGainHudRandomOffsetY);
  return topMiddle + Vec2(across, CardGainHudTopOffsetY + up);
}

// Sounds

void V3CardAnimHelper::PlaySoundWithDefaultVolume(std::string_view audioPath) {
  // Stays silent until the audio manager has started, so callers need no check of their own.
  if (!AudioManager::IsStarted()) return;
  AudioManager::Instance()->PlaySound(audioPath, AudioCode::GetAudioPathVolumeScale(audioPath), 0, false);
}

void V3CardAnimHelper::PlayChoiceButtonAudio() {
  PlaySoundWithDefaultVolume(V3ButtonChoiceAudioPath);
}

void V3CardAnimHelper::PlayEqualButtonAudio() {
  PlaySoundWithDefaultVolume(V3ButtonEqualAudioPath);
}

void V3CardAnimHelper::PlayEndFlipCashoutButtonAudio() {
  PlaySoundWithDefaultVolume(V3ButtonEndFlipCashoutAudioPath);
}

void V3CardAnimHelper::PlayBeanBatchArriveAudio() {
  // Choosing a sound draws from a forked stream, which keeps the choice out of the game's own
  // random sequence.
  RandomStream random = Random::Fork();
  PlaySoundWithDefaultVolume(BeanBatchArriveAudioPaths[size_t(random.Range(0, int(BeanBatchArriveAudioPaths.size())))]);
}

void V3CardAnimHelper::PlayPlantGrowthDeltaAudio(int delta) {
  // No change makes no sound. Otherwise the sign picks the positive or negative pair and the size
  // picks within it.
  if (delta == 0) return;
  // The threshold itself already counts as strong, in both directions.
  const bool strong = std::abs(delta) >= PlantGrowthStrongDeltaThreshold;
  if (delta > 0) {
    AudioManagerExpend::PlaySoundEffect(strong ? SeAudio::Gameplay_PlantGrowth_Positive_02
                                               : SeAudio::Gameplay_PlantGrowth_Positive_01);
  } else {
    AudioManagerExpend::PlaySoundEffect(strong ? SeAudio::Gameplay_PlantGrowth_Negative_02
                                               : SeAudio::Gameplay_PlantGrowth_Negative_01);
  }
}

}  // namespace sprout
