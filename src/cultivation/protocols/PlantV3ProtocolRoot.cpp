/*
 * Fronts the three protocol views, so that the run screen deals with one object. Clicks travel up:
 * BindViewEvents re-emits each view's signal as one of the root's own. Calls travel down:
 * presentations, refreshes and position queries go to the view of the protocol concerned. The root
 * itself holds the desk backgrounds' base look, the card rows' base alphas and the flag for the
 * shake at a Precision total of 21. The views must be set before Init, and Init must come before
 * the restore methods, which depend on what it caches.
 */
#include "cultivation/protocols/PlantV3ProtocolRoot.h"

#include <algorithm>
#include <stdexcept>

#include "cultivation/cardkit/CardMotionTarget.h"
#include "cultivation/protocols/ExtremeProtocolView.h"
#include "cultivation/protocols/NaturalProtocolView.h"
#include "cultivation/protocols/PrecisionProtocolView.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "game/startup/assets/SpriteCacheManager.h"

namespace sprout {

namespace {

// A missing row gives a null image, so callers need only test the image.
Ref<Image> RowImage(const Ref<CardMotionTarget>& row) {
  return row ? row->GetComponent<Image>() : Ref<Image>();
}

std::shared_ptr<Sprite> DeskSprite(std::string_view path) {
  return SpriteCacheManager::Instance()->Get(path, true);
}

}  // namespace

void PlantV3ProtocolRoot::Init(std::shared_ptr<V3CardAnimHelper> cardHelper) {
  CacheBackgroundDefaults();
  extremeView->Init(cardHelper);
  naturalView->Init(cardHelper);
  precisionView->Init(cardHelper);
  CacheCardTargetImageAlphas();
  RestoreCardTargetImageAlphas();
  SetAllInfoTextsActive(true);
  RestoreBackgroundImmediate();
  BindViewEvents();
  // The flag is cleared together with the shake, so the two don't disagree after a repeated Init.
  _isPrecisionTwentyOnePlayerShakeActive = false;
  precisionView->StopPlayerCardJellyShake();
}

void PlantV3ProtocolRoot::BindViewEvents() {
  // Init may run again on the same views. Without this guard each further run would add a second
  // set of handlers, and one click would be reported twice.
  if (_eventsBound) return;
  // `this` is registered as the owner, which is the key UnbindViewEvents uses to remove these
  // handlers and leave those of others alone.
  extremeView->OnHigherClicked.Add(this, [this] { OnExtremeHigherClicked.Emit(); });
  extremeView->OnLowerClicked.Add(this, [this] { OnExtremeLowerClicked.Emit(); });
  extremeView->OnCashOutClicked.Add(this, [this] { OnExtremeCashOutClicked.Emit(); });
  naturalView->OnLeftInspectClicked.Add(this, [this] { OnNaturalLeftInspectClicked.Emit(); });
  naturalView->OnRightInspectClicked.Add(this, [this] { OnNaturalRightInspectClicked.Emit(); });
  naturalView->OnPredictionClicked.Add(
      this, [this](NaturalPrediction prediction) { OnNaturalPredictionClicked.Emit(prediction); });
  precisionView->OnHitClicked.Add(this, [this] { OnPrecisionHitClicked.Emit(); });
  precisionView->OnStandClicked.Add(this, [this] { OnPrecisionStandClicked.Emit(); });
  _eventsBound = true;
}

void PlantV3ProtocolRoot::UnbindViewEvents() {
  if (!_eventsBound) return;
  // The views are tested here, unlike in most other methods, because this runs during destruction,
  // when a view may already be gone.
  if (extremeView) {
    extremeView->OnHigherClicked.RemoveOwnedBy(this);
    extremeView->OnLowerClicked.RemoveOwnedBy(this);
    extremeView->OnCashOutClicked.RemoveOwnedBy(this);
  }
  if (naturalView) {
    naturalView->OnLeftInspectClicked.RemoveOwnedBy(this);
    naturalView->OnRightInspectClicked.RemoveOwnedBy(this);
    naturalView->OnPredictionClicked.RemoveOwnedBy(this);
  }
  if (precisionView) {
    precisionView->OnHitClicked.RemoveOwnedBy(this);
    precisionView->OnStandClicked.RemoveOwnedBy(this);
  }
  // Clearing the flag lets a later BindViewEvents connect the views again.
  _eventsBound = false;
}

void PlantV3ProtocolRoot::OnDestroy() {
  // The views are disconnected first, so that no click can reach the root's signals while their
  // listeners are being dropped.
  UnbindViewEvents();
  OnExtremeHigherClicked.Clear();
  OnExtremeLowerClicked.Clear();
  OnExtremeCashOutClicked.Clear();
  OnNaturalLeftInspectClicked.Clear();
  OnNaturalRightInspectClicked.Clear();
  OnNaturalPredictionClicked.Clear();
  OnPrecisionHitClicked.Clear();
  OnPrecisionStandClicked.Clear();
}

// Visibility and input.

void PlantV3ProtocolRoot::SetActive(bool active) {
  GetNode().SetActive(active);
}

void PlantV3ProtocolRoot::HideAllViews() {
  extremeView->SetActive(false);
  naturalView->SetActive(false);
  precisionView->SetActive(false);
}

// Sets all three views on each call, so at most one is left visible and no separate hiding is
// needed. With protocolActive false, or with None selected, all are hidden.
void PlantV3ProtocolRoot::SetActiveProtocol(ProtocolType selectedProtocol, bool protocolActive) {
  extremeView->SetActive(protocolActive && selectedProtocol == ProtocolType::Extreme);
  naturalView->SetActive(protocolActive && selectedProtocol == ProtocolType::Natural);
  precisionView->SetActive(protocolActive && selectedProtocol == ProtocolType::Precision);
}

void PlantV3ProtocolRoot::SetInteractable(bool interactable) {
  extremeView->SetInteractable(interactable);
  naturalView->SetInteractable(interactable);
  precisionView->SetInteractable(interactable);
}

void PlantV3ProtocolRoot::SetAllInfoTextsActive(bool active) {
  extremeView->SetInfoTextsActive(active);
  naturalView->SetInfoTextsActive(active);
  // Precision's info texts stay off whatever is asked, so `active` reaches only the other two
  // views.
  precisionView->SetInfoTextsActive(false);
}

void PlantV3ProtocolRoot::SetInfoTextsActive(ProtocolType protocolType, bool active) {
  switch (protocolType) {
    case ProtocolType::Natural:
      naturalView->SetInfoTextsActive(active);
      break;
    case ProtocolType::Precision:
      // Ignores `active` too, in step with SetAllInfoTextsActive.
      precisionView->SetInfoTextsActive(false);
      break;
    case ProtocolType::Extreme:
      extremeView->SetInfoTextsActive(active);
      break;
    case ProtocolType::None:
      break;
  }
}

// Desk backgrounds.

bool PlantV3ProtocolRoot::HasSeparateCardBackground() const {
  // Both fields may refer to the same image. It then counts as one, because a second write would
  // put the card background's colour over the colour just set for the desk.
  return protocolCardBackgroundImage && protocolCardBackgroundImage.GetObject() != protocolBackgroundImage.GetObject();
}

// Only the colours are read from the images. The base sprite is the normal desk, whatever sprite
// the images hold at this moment, so a repeated Init during the phase 2 desk still restores the
// normal one.
void PlantV3ProtocolRoot::CacheBackgroundDefaults() {
  if (protocolBackgroundImage) _protocolBackgroundBaseColor = protocolBackgroundImage->GetColor();
  if (protocolCardBackgroundImage) _protocolCardBackgroundBaseColor = protocolCardBackgroundImage->GetColor();
  const std::shared_ptr<Sprite> normal = DeskSprite(NormalDeskBackgroundPath);
  _protocolBackgroundBaseSprite = normal;
  _protocolCardBackgroundBaseSprite = normal;
}

// Brings back the full cached colour, tint included, whereas ApplyDeskSprite keeps only its alpha.
void PlantV3ProtocolRoot::RestoreBackgroundImmediate() {
  if (protocolBackgroundImage) {
    protocolBackgroundImage->SetSprite(_protocolBackgroundBaseSprite);
    protocolBackgroundImage->SetColor(_protocolBackgroundBaseColor);
  }
  if (HasSeparateCardBackground()) {
    protocolCardBackgroundImage->SetSprite(_protocolCardBackgroundBaseSprite);
    protocolCardBackgroundImage->SetColor(_protocolCardBackgroundBaseColor);
  }
}

void PlantV3ProtocolRoot::ApplyDeskSprite(const std::shared_ptr<Sprite>& sprite) {
  if (protocolBackgroundImage) {
    protocolBackgroundImage->SetSprite(sprite);
    // Shows the sprite untinted but as transparent as the layout had it: a base colour of 0.8,
    // 0.8, 0.8 with alpha 0.9 becomes white with alpha 0.9.
    protocolBackgroundImage->SetColor(Color::White().WithAlpha(_protocolBackgroundBaseColor.a));
  }
  if (HasSeparateCardBackground()) {
    protocolCardBackgroundImage->SetSprite(sprite);
    protocolCardBackgroundImage->SetColor(Color::White().WithAlpha(_protocolCardBackgroundBaseColor.a));
  }
}

void PlantV3ProtocolRoot::ApplyProtocolBackground(ProtocolType protocolType) {
  // Every protocol uses the normal desk, so the type makes no difference. The cast marks the
  // parameter as deliberately unused.
  static_cast<void>(protocolType);
  RestoreNormalDeskBackground();
}

void PlantV3ProtocolRoot::RestoreNormalDeskBackground() {
  ApplyDeskSprite(DeskSprite(NormalDeskBackgroundPath));
}

void PlantV3ProtocolRoot::RefreshDeskBackground(const std::shared_ptr<PlantV3RunData>& runData,
                                                bool shouldShowProtocolDesk, bool shouldShowPhase2Desk) {
  // A protocol desk needs run data and a chosen protocol besides the request. If both desks are
  // asked for while the selection is None, this is false and the phase 2 desk is shown; with
  // Natural selected, the normal desk wins.
  const bool protocolDesk = runData && shouldShowProtocolDesk && runData->SelectedProtocol != ProtocolType::None;
  if (protocolDesk || !shouldShowPhase2Desk) {
    RestoreNormalDeskBackground();
  } else {
    ApplyDeskSprite(DeskSprite(Phase2TigerBackgroundPath));
  }
}

// Card rows.

void PlantV3ProtocolRoot::CollectCardTargets(ProtocolType protocolType,
                                             std::vector<Ref<CardMotionTarget>>* targets) const {
  // A null list is ignored; otherwise its old content is dropped first, so callers can reuse one
  // vector. None leaves it empty.
  if (!targets) return;
  targets->clear();
  // Leaves out missing rows and repeats. If both sides of a view shared one row, it would be
  // listed once and not be handled twice by the callers.
  const auto add = [targets](const Ref<CardMotionTarget>& row) {
    if (row && std::ranges::find(*targets, row) == targets->end()) targets->push_back(row);
  };
  switch (protocolType) {
    case ProtocolType::Natural:
      add(naturalView->LeftCardTarget());
      add(naturalView->RightCardTarget());
      break;
    case ProtocolType::Precision:
      add(precisionView->PlayerCardTarget());
      add(precisionView->DealerCardTarget());
      break;
    case ProtocolType::Extreme:
      add(extremeView->CardTarget());
      break;
    case ProtocolType::None:
      break;
  }
}

void PlantV3ProtocolRoot::CacheCardTargetImageAlphas() {
  // Starts from nothing, so rows that have since been replaced in a view don't linger in the
  // cache.
  _cardTargetImageBaseAlphas.clear();
  std::vector<Ref<CardMotionTarget>> rows;
  for (const ProtocolType protocol : {ProtocolType::Extreme, ProtocolType::Natural, ProtocolType::Precision}) {
    // `rows` is reused for each protocol, which works because CollectCardTargets empties it first.
    CollectCardTargets(protocol, &rows);
    for (const Ref<CardMotionTarget>& row : rows) {
      const Ref<Image> image = RowImage(row);
      if (!image) continue;
      // The cache is a plain list of pairs searched by row. A row shared by two protocols keeps a
      // single entry, so restoring writes its alpha once.
      const auto known =
          std::ranges::find(_cardTargetImageBaseAlphas, row, &decltype(_cardTargetImageBaseAlphas)::value_type::first);
      if (known != _cardTargetImageBaseAlphas.end()) {
        known->second = image->GetColor().a;
      } else {
        _cardTargetImageBaseAlphas.emplace_back(row, image->GetColor().a);
      }
    }
  }
}

void PlantV3ProtocolRoot::RestoreCardTargetImageAlphas() {
  for (const auto& [row, alpha] : _cardTargetImageBaseAlphas) {
    // Only the alpha is put back; the image keeps its present colour. The image is fetched afresh,
    // and a row that no longer has one is skipped.
    if (const Ref<Image> image = RowImage(row)) image->SetColor(image->GetColor().WithAlpha(alpha));
  }
}

void PlantV3ProtocolRoot::RestoreCardTargetImageAlphas(const std::vector<Ref<CardMotionTarget>>& targets) {
  for (const Ref<CardMotionTarget>& row : targets) {
    const auto known =
        std::ranges::find(_cardTargetImageBaseAlphas, row, &decltype(_cardTargetImageBaseAlphas)::value_type::first);
    // A row that wasn't there when the alphas were cached has no known base, so it is left as it
    // is.
    if (known == _cardTargetImageBaseAlphas.end()) continue;
    if (const Ref<Image> image = RowImage(row)) image->SetColor(image->GetColor().WithAlpha(known->second));
  }
}

// Leaves the cache alone, so that either RestoreCardTargetImageAlphas can undo the change. A row
// at base alpha 0.8 that is set to 0 here returns to 0.8.
void PlantV3ProtocolRoot::SetCardTargetImageAlphas(const std::vector<Ref<CardMotionTarget>>& targets, float alpha) {
  for (const Ref<CardMotionTarget>& row : targets) {
    if (const Ref<Image> image = RowImage(row)) image->SetColor(image->GetColor().WithAlpha(alpha));
  }
}

void PlantV3ProtocolRoot::ClearCards() {
  extremeView->ClearCards();
  naturalView->ClearCards();
  precisionView->ClearCards();
}

// Presentations.

Task<> PlantV3ProtocolRoot::ShowNaturalEnterAsync(std::shared_ptr<ProtocolResult> result,
                                                  std::shared_ptr<PlantV3RunData> runData) {
  // Like the other presentations below, this is a plain function that returns the view's own task.
  // The arguments are moved on, so the root keeps no hold on the result or the run data while the
  // task runs.
  return naturalView->ShowEnterAsync(std::move(result), std::move(runData));
}

Task<> PlantV3ProtocolRoot::ShowNaturalInspectAsync(std::shared_ptr<PlantV3RunData> runData,
                                                    std::vector<bool> prevLeftStates,
                                                    std::vector<bool> prevRightStates) {
  return naturalView->ShowInspectAsync(std::move(runData), std::move(prevLeftStates), std::move(prevRightStates));
}

Task<> PlantV3ProtocolRoot::ShowNaturalPredictionResultAsync(std::shared_ptr<ProtocolResult> result,
                                                             std::shared_ptr<PlantV3RunData> runData,
                                                             std::vector<bool> prevLeftStates,
                                                             std::vector<bool> prevRightStates) {
  return naturalView->ShowPredictionResultAsync(std::move(result), std::move(runData), std::move(prevLeftStates),
                                                std::move(prevRightStates));
}

Task<> PlantV3ProtocolRoot::ShowPrecisionEnterAsync(std::shared_ptr<ProtocolResult> result,
                                                    std::shared_ptr<PlantV3RunData> runData) {
  return precisionView->ShowEnterAsync(std::move(result), std::move(runData));
}

Task<> PlantV3ProtocolRoot::ShowPrecisionHitResultAsync(std::shared_ptr<ProtocolResult> result,
                                                        std::shared_ptr<PlantV3RunData> runData,
                                                        int previousPlayerCount, std::vector<bool> prevDealerStates) {
  return precisionView->ShowHitResultAsync(std::move(result), std::move(runData), previousPlayerCount,
                                           std::move(prevDealerStates));
}

Task<> PlantV3ProtocolRoot::ShowPrecisionStandResultAsync(std::shared_ptr<ProtocolResult> result,
                                                          std::shared_ptr<PlantV3RunData> runData,
                                                          std::vector<bool> prevDealerStates) {
  return precisionView->ShowStandResultAsync(std::move(result), std::move(runData), std::move(prevDealerStates));
}

Task<> PlantV3ProtocolRoot::ShowExtremeEnterAsync(std::shared_ptr<ProtocolResult> result,
                                                  std::shared_ptr<PlantV3RunData> runData) {
  return extremeView->ShowEnterAsync(std::move(result), std::move(runData));
}

Task<> PlantV3ProtocolRoot::ShowExtremeGuessResultAsync(std::shared_ptr<ProtocolResult> result,
                                                        std::shared_ptr<PlantV3RunData> runData, int previousIndex) {
  return extremeView->ShowGuessResultAsync(std::move(result), std::move(runData), previousIndex);
}

Task<> PlantV3ProtocolRoot::ShowExtremeCashOutAsync(std::shared_ptr<ProtocolResult> result,
                                                    std::shared_ptr<PlantV3RunData> runData) {
  return extremeView->ShowCashOutAsync(std::move(result), std::move(runData));
}

// Refresh and recovery.

void PlantV3ProtocolRoot::RefreshDisplay(ProtocolType protocolType, const std::shared_ptr<PlantV3RunData>& runData,
                                         const std::shared_ptr<ProtocolResult>& result,
                                         const PlantV3ConfigData* config) {
  switch (protocolType) {
    case ProtocolType::Natural:
      naturalView->RefreshDisplay(runData, result, config);
      break;
    case ProtocolType::Precision:
      precisionView->RefreshDisplay(runData, result, config);
      break;
    case ProtocolType::Extreme:
      extremeView->RefreshDisplay(runData, result, config);
      break;
    case ProtocolType::None:
      break;
  }
}

Task<> PlantV3ProtocolRoot::RestoreForRecovery(std::shared_ptr<PlantV3RunData> runData,
                                               const PlantV3ConfigData* config) {
  // Without run data no view is touched and the task is an empty one, as it is when the selection
  // is None.
  if (!runData) return {};
  // Taken before the layout starts, so RefreshDisplay gets the result that was stored at the time
  // of the call.
  const std::shared_ptr<ProtocolResult> stored = runData->ProtocolResult;
  // The layout starts first and the buttons are drawn while it runs, as they would be without waiting for it.
  Task<> layout;
  switch (runData->SelectedProtocol) {
    case ProtocolType::Natural:
      // Only the chosen view is switched on. The others are not hidden here; SetActiveProtocol or
      // HideAllViews does that.
      naturalView->SetActive(true);
      layout = naturalView->RestoreForRecovery(runData);
      // `config` is passed only to this direct call and not to the layout task, so the layout
      // doesn't depend on how long the caller keeps it alive.
      naturalView->RefreshDisplay(runData, stored, config);
      break;
    case ProtocolType::Precision:
      precisionView->SetActive(true);
      layout = precisionView->RestoreForRecovery(runData);
      precisionView->RefreshDisplay(runData, stored, config);
      break;
    case ProtocolType::Extreme:
      extremeView->SetActive(true);
      layout = extremeView->RestoreForRecovery(runData);
      extremeView->RefreshDisplay(runData, stored, config);
      break;
    case ProtocolType::None:
      break;
  }
  return layout;
}

// The Precision hand's shake.

void PlantV3ProtocolRoot::StartPrecisionPlayerCardJellyShake(float intensity) {
  precisionView->StartPlayerCardJellyShake(intensity);
}

void PlantV3ProtocolRoot::StopPrecisionPlayerCardJellyShake() {
  precisionView->StopPlayerCardJellyShake();
}

// Adds the points as the cards carry them, with no card counted in two ways: 10, 4 and 7 make 21.
// A null list counts as an empty hand.
int PlantV3ProtocolRoot::GetPrecisionPlayerTotal(const std::vector<PlantV3Card>* playerCards) {
  if (!playerCards) return 0;
  int total = 0;
  for (const PlantV3Card& card : *playerCards)
    total += card.Points;
  return total;
}

// The one test for both starting and keeping the shake, so the two can't drift apart. Run data is
// checked first because the other conditions read from it. An unfinished Precision hand in the
// protocol phase must stand at exactly 21.
bool PlantV3ProtocolRoot::KeepsTwentyOneShake(const std::shared_ptr<PlantV3RunData>& runData, bool protocolActive) {
  return runData && protocolActive && runData->CurrentPhase == PlantV3Phase::Protocol && !runData->PrecisionFinished &&
         runData->SelectedProtocol == ProtocolType::Precision &&
         GetPrecisionPlayerTotal(&runData->PrecisionPlayerCards) == PrecisionTwentyOne;
}

void PlantV3ProtocolRoot::TryStartPrecisionTwentyOnePlayerShakeAfterHit(const std::shared_ptr<PlantV3RunData>& runData,
                                                                        bool protocolActive, int previousPlayerCount,
                                                                        int previousPlayerTotal, float intensity) {
  if (!KeepsTwentyOneShake(runData, protocolActive)) return;
  // The hand must have grown, so a call without a new card starts nothing.
  if (previousPlayerCount >= int(runData->PrecisionPlayerCards.size())) return;
  // Only reaching 21 counts, not staying there. Going from two cards worth 15 to three worth 21
  // starts the shake; a hand that was already at 21 doesn't start it anew.
  if (previousPlayerTotal == PrecisionTwentyOne) return;
  StartPrecisionPlayerCardJellyShake(intensity);
  // Set only here, so the flag marks a shake begun by this rule. One started directly through
  // StartPrecisionPlayerCardJellyShake leaves it unset.
  _isPrecisionTwentyOnePlayerShakeActive = true;
}

void PlantV3ProtocolRoot::SyncPrecisionTwentyOnePlayerShakeState(const std::shared_ptr<PlantV3RunData>& runData,
                                                                 bool protocolActive) {
  // This only ever ends a shake. A hand at 21 without the flag is left still, so a refresh can't
  // set it shaking.
  if (!_isPrecisionTwentyOnePlayerShakeActive || KeepsTwentyOneShake(runData, protocolActive)) return;
  StopPrecisionPlayerCardJellyShake();
  _isPrecisionTwentyOnePlayerShakeActive = false;
}

void PlantV3ProtocolRoot::StopPrecisionTwentyOnePlayerShake() {
  // A shake that was started directly doesn't set the flag and therefore goes on;
  // StopPrecisionPlayerCardJellyShake ends that one.
  if (!_isPrecisionTwentyOnePlayerShakeActive) return;
  StopPrecisionPlayerCardJellyShake();
  _isPrecisionTwentyOnePlayerShakeActive = false;
}

// Stops the shake whether or not the flag is set, so a directly started one ends here as well.
void PlantV3ProtocolRoot::ResetRuntimeState() {
  _isPrecisionTwentyOnePlayerShakeActive = false;
  StopPrecisionPlayerCardJellyShake();
}

// Positions.

Vec2 PlantV3ProtocolRoot::GetResultHudScreenPosition() const {
  const Node& stage = GetNode();
  const std::array<Vec3, 4> corners = stage.WorldCorners();
  // The midpoint of two opposite corners is the centre wherever the stage's pivot lies, and also
  // when it is rotated. Corners at (0, 0) and (4, 2) give (2, 1).
  const Vec3 centre = (corners[0] + corners[2]) * 0.5f;
  return ViewOf(stage).WorldToScreen(Vec2(centre));
}

bool PlantV3ProtocolRoot::TryGetNaturalCardScreenPosition(ProtocolSide side, int cardIndex,
                                                          Vec2& screenPosition) const {
  return naturalView->TryGetCardScreenPosition(side, cardIndex, screenPosition);
}

bool PlantV3ProtocolRoot::TryGetPrecisionPlayerCardScreenPosition(int cardIndex, Vec2& screenPosition) const {
  return precisionView->TryGetPlayerCardScreenPosition(cardIndex, screenPosition);
}

bool PlantV3ProtocolRoot::TryGetExtremeCardScreenPosition(int cardIndex, Vec2& screenPosition) const {
  return extremeView->TryGetCardScreenPosition(cardIndex, screenPosition);
}

// Finds the node that stands for an action, asking the view that owns its button. Pass only
// actions listed here, since any other one ends in the exception below.
Ref<Node> PlantV3ProtocolRoot::GetAfkActionTarget(PlantV3StrategyAction action) const {
  switch (action) {
    case PlantV3StrategyAction::InspectLeft:
      return naturalView->GetAfkInspectTarget(ProtocolSide::Left);
    case PlantV3StrategyAction::InspectRight:
      return naturalView->GetAfkInspectTarget(ProtocolSide::Right);
    case PlantV3StrategyAction::PredictLeft:
      return naturalView->GetAfkPredictionTarget(NaturalPrediction::Left);
    case PlantV3StrategyAction::PredictEqual:
      return naturalView->GetAfkPredictionTarget(NaturalPrediction::Equal);
    case PlantV3StrategyAction::PredictRight:
      return naturalView->GetAfkPredictionTarget(NaturalPrediction::Right);
    case PlantV3StrategyAction::PrecisionHit:
      return precisionView->GetAfkHitTarget();
    case PlantV3StrategyAction::PrecisionStand:
      return precisionView->GetAfkStandTarget();
    case PlantV3StrategyAction::GuessHigher:
      return extremeView->GetAfkHigherTarget();
    case PlantV3StrategyAction::GuessLower:
      return extremeView->GetAfkLowerTarget();
    case PlantV3StrategyAction::ExtremeCashOut:
      return extremeView->GetAfkCashOutTarget();
    // Because of this default, compilers don't usually warn about an action without a case. A new
    // protocol action therefore needs its case added by hand, or it shows up only as the exception
    // at run time.
    default:
      break;
  }
  throw std::out_of_range("action");
}

}  // namespace sprout
