/*
 * Shows the result of a settled plant and runs the share that can follow it. Playing and restoring
 * start from the same card; playing then adds the text and sound of an evolution and possibly the
 * cinematic, and both end by offering the share button. The record given to that button is kept,
 * so that using up the share can be written into it and saved. A share is spread over several
 * events: the request sets a waiting flag, losing focus or pausing marks that the app was left,
 * and coming back completes it. Init must come first, as it supplies the tip, the camera and the
 * capture callbacks.
 */
#include "cultivation/screens/settlement/PlantV3EvolutionPresenter.h"

#include "cultivation/screens/settlement/PlantV3FinalPresentationTip.h"
#include "cultivation/strategy/catalogue/IllustratedUnlockService.h"
#include "engine/core/Screen.h"
#include "framework/loop/GameUpdateMgr.h"
#include "framework/loop/TaskHandler.h"
#include "framework/tables/RofManagerConfig.h"
#include "game/startup/account/Account.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "home/panels/ShareRewardButton.h"
#include "plants/model/crops/PlantConfig.h"
#include "plants/model/crops/PlantsDataManager.h"
#include "platform/taptap/TapTapMomentUtil.h"
#include "ui/panels/floating/TextHudData.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {

namespace {

// Null when the table is not there, so callers must check the row before reading its name.
const RofCropsRow* FindCropRow(int cropId) {
  const auto& table = RofManagerConfig::Instance()->RofCropsTable();
  return table ? table->GetDataByID(cropId) : nullptr;
}

std::shared_ptr<PlantConfig> FindPlantConfig(int cropId) {
  const Ref<PlantsDataManager> plants = PlantsDataManager::Instance();
  return plants ? plants->GetPlantData(cropId) : nullptr;
}

}  // namespace

void PlantV3EvolutionPresenter::Init(Ref<PlantV3FinalPresentationTip> tip, Ref<Button> closeButton, Ref<Camera> camera,
                                     const PlantV3AnimBridge* animBridge, Ref<Component> hostScreen,
                                     std::function<void()> beforeShareCapture,
                                     std::function<void()> afterShareCapture) {
  _finalPresentationTip = std::move(tip);
  _closeButton = std::move(closeButton);
  _uiCamera = std::move(camera);
  // Kept as a plain pointer and not owned, so the bridge must stay valid for as long as this
  // presenter may look up the plant's position.
  _animBridge = animBridge;
  _ownerView = std::move(hostScreen);
  _onBeforeFullEvolutionShareCapture = std::move(beforeShareCapture);
  _onAfterFullEvolutionShareCapture = std::move(afterShareCapture);
  _activeCultivateData.reset();
  // The tip reads the title's material here, which has to happen before any card replaces it.
  if (_finalPresentationTip) _finalPresentationTip->Init();
  ResetViewState();
}

// Restoring the capture here means that a reset in the middle of a share also undoes what was
// prepared for it. With the record dropped, a reward reported later changes and saves nothing.
void PlantV3EvolutionPresenter::ResetViewState() {
  _isWaitingEvolutionShareReturn = false;
  _hasEvolutionShareEnteredBackground = false;
  RestoreEvolutionShareCapture();
  _activeCultivateData.reset();
  HideEvolutionInfo();
  HideEvolutionShareButton();
}

// ---- Queries ----

bool PlantV3EvolutionPresenter::HasEvolutionResult(const UserCultivateData* cultivateData) {
  // A partial evolution counts as well; a missing record or phase context means no evolution.
  return cultivateData && cultivateData->PhaseContext &&
         (cultivateData->PhaseContext->IsGlobalEvolution || cultivateData->PhaseContext->IsPartialEvolution);
}

bool PlantV3EvolutionPresenter::IsFullyEvolved(const UserCultivateData* cultivateData) {
  return cultivateData && cultivateData->PhaseContext && cultivateData->PhaseContext->IsGlobalEvolution;
}

bool PlantV3EvolutionPresenter::HasClaimedEvolutionShareReward(const UserCultivateData* cultivateData) {
  return cultivateData && cultivateData->V3RunData && cultivateData->V3RunData->EvolutionShareRewardClaimed;
}

bool PlantV3EvolutionPresenter::IsRecordableFullEvolution(const UserCultivateData* cultivateData) {
  return cultivateData && cultivateData->HasFinalStage() && IsFullyEvolved(cultivateData) &&
         cultivateData->GetQualityLevel() == EQualityLevel::S;
}

bool PlantV3EvolutionPresenter::ShouldPlayCultivateLoading(const UserCultivateData* cultivateData) {
  // This test comes before the catalogue calls because they record the look: a partial evolution,
  // or a quality other than S, must leave the catalogue untouched.
  if (!IsRecordableFullEvolution(cultivateData)) return false;
  // Asking records the look: both answer true only the first time it is reached.
  return cultivateData->IsHybridPlant
             ? IllustratedUnlockService::TryMarkHybridGlobalEvolutionAppearanceShown(cultivateData)
             : IllustratedUnlockService::TryUnlockByCultivateResult(cultivateData);
}

// ---- The card ----

bool PlantV3EvolutionPresenter::TryBuildEvolutionTexts(const UserCultivateData* cultivateData, std::string& title,
                                                       std::string& subtitle) {
  // Cleared first, so that a false return leaves both texts empty.
  title.clear();
  subtitle.clear();
  if (!cultivateData || !cultivateData->PhaseContext || !cultivateData->PlantSkinData) return false;
  const RofCropsRow* crop = FindCropRow(cultivateData->CropId);
  const std::shared_ptr<PlantConfig> plant = FindPlantConfig(cultivateData->CropId);
  if (!crop || !plant) return false;
  const EvolutionDisplayContent content = plant->GetEvolutionDisplayContent(cultivateData, crop->Name, true);
  title = content.Title;
  subtitle = content.Description;
  return true;
}

// Rank and evolution choose the card together. An evolved plant of rank S gets the evolution card;
// if its texts cannot be built, for example without skin data, it falls through to the card of
// rank S. An evolved plant of rank A gets the card of rank A.
bool PlantV3EvolutionPresenter::TryBuildFinalResultContent(const UserCultivateData* cultivateData,
                                                           PlantV3FinalPresentationConfig::Content& content) const {
  content = {};
  if (!cultivateData || !cultivateData->V3RunData || !_finalPresentationTip) return false;
  const std::shared_ptr<PlantV3FinalPresentationConfig>& config = _finalPresentationTip->Config();
  if (!config) return false;
  const PlantV3Rank rank = cultivateData->V3RunData->FinalPlantRank;
  if (rank == PlantV3Rank::S && HasEvolutionResult(cultivateData)) {
    std::string title;
    std::string subtitle;
    if (TryBuildEvolutionTexts(cultivateData, title, subtitle)) {
      return config->TryBuildEvolutionContent(title, subtitle, content);
    }
  }
  const RofCropsRow* crop = FindCropRow(cultivateData->CropId);
  // A missing crop row gives an empty name instead of a failure. The plant's final name replaces
  // it only when there are both a phase context and a plant config.
  const std::string cropName = crop ? crop->Name : std::string();
  std::string plantName = cropName;
  if (cultivateData->PhaseContext) {
    if (const std::shared_ptr<PlantConfig> plant = FindPlantConfig(cultivateData->CropId)) {
      plantName = plant->GetFinalPlantName(cultivateData, cropName, false);
    }
  }
  return config->TryBuildContent(rank, plantName, content);
}

PlantV3EvolutionPresenter::FinalResultInfo PlantV3EvolutionPresenter::ShowFinalResultInfo(
    const UserCultivateData* cultivateData) {
  FinalResultInfo info;
  // Evolved does not depend on which card is shown: an evolved plant of rank A shows its rank card
  // with Evolved true, so the evolution text and sound still play.
  info.Evolved = HasEvolutionResult(cultivateData);
  PlantV3FinalPresentationConfig::Content content;
  if (!TryBuildFinalResultContent(cultivateData, content)) {
    HideEvolutionInfo();
    return info;
  }
  info.Fully = IsFullyEvolved(cultivateData);
  _finalPresentationTip->Show(content);
  info.Shown = true;
  return info;
}

void PlantV3EvolutionPresenter::HideEvolutionInfo() {
  if (_finalPresentationTip) _finalPresentationTip->Hide();
}

void PlantV3EvolutionPresenter::HideEvolutionShareButton() {
  if (_finalPresentationTip) _finalPresentationTip->HideShareButton();
}

// ---- Flows ----

Task<> PlantV3EvolutionPresenter::PlayFinalFlowAsync(std::shared_ptr<UserCultivateData> cultivateData) {
  co_await PlayFinalResultFlowAsync(std::move(cultivateData));
}

// The record is taken by value, so the coroutine keeps it alive while it waits for the cinematic.
Task<> PlantV3EvolutionPresenter::PlayFinalResultFlowAsync(std::shared_ptr<UserCultivateData> cultivateData) {
  const FinalResultInfo info = ShowFinalResultInfo(cultivateData.get());
  if (!info.Shown) {
    ResetViewState();
    co_return;
  }
  if (info.Evolved) {
    ShowEvolutionText(info.Fully);
    PlayEvolutionAudio(info.Fully);
    // The test itself records the look, before the cinematic opens, so asking again for the same
    // look would answer false. Ask it once in each flow.
    if (ShouldPlayCultivateLoading(cultivateData.get())) co_await PlayCultivateLoadingAsync();
  }
  // Reached without an evolution too. After a cinematic it runs only once the panel has closed.
  ShowEvolutionShareButton(cultivateData);
}

void PlantV3EvolutionPresenter::RestoreFinalState(std::shared_ptr<UserCultivateData> cultivateData) {
  if (!ShowFinalResultInfo(cultivateData.get()).Shown) {
    ResetViewState();
    return;
  }
  ShowEvolutionShareButton(std::move(cultivateData));
}

Vec2 PlantV3EvolutionPresenter::ResolvePlantScreenPosition() const {
  Vec2 point;
  // Without a bridge, or when it finds no position, the text goes to the middle of the screen: a
  // size of 1920 by 1080 gives 960, 540.
  if (_animBridge && _animBridge->TryGetPlantScreenPosition(_uiCamera, point)) return point;
  return Screen::Get().Size() * 0.5f;
}

void PlantV3EvolutionPresenter::ShowEvolutionText(bool fully) const {
  EventManager::Instance()->SendEvent(
      GameEventCode::ShowTextHud,
      TextHudData(TextHudType::LotteryReward, std::string(fully ? FullEvolutionText : EvolutionText),
                  ResolvePlantScreenPosition(), 1, false, TextHudData::DefaultMaxTilt));
}

void PlantV3EvolutionPresenter::PlayEvolutionAudio(bool fully) {
  AudioManagerExpend::PlaySoundEffect(fully ? SeAudio::Gameplay_PlantEvolution_02 : SeAudio::Gameplay_PlantEvolution_01,
                                      EvolutionRevealAudioVolume);
}

Task<> PlantV3EvolutionPresenter::PlayCultivateLoadingAsync() {
  // The task's listener travels to the panel as its view data. The panel calls it on closing,
  // which completes the task, so the flow waits here for as long as the panel is open.
  const std::shared_ptr<TaskHandler> task = GameUpdateMgr::Instance()->CreateTask();
  UIManager::Instance()->OpenView(UIPanel::CultivateLoadingPanel, SW_ViewData(task->ListenerAction()));
  co_await task->Task();
}

// ---- Share ----

void PlantV3EvolutionPresenter::ShowEvolutionShareButton(std::shared_ptr<UserCultivateData> cultivateData) {
  // Stored before the checks below, since they read the claim from it and OnShareConsumed later
  // writes the claim into it.
  _activeCultivateData = std::move(cultivateData);
  if (!_finalPresentationTip) return;
  const Ref<ShareRewardButton> button = _finalPresentationTip->ShareButton();
  if (HasClaimedEvolutionShareReward(_activeCultivateData.get()) || !button) {
    HideEvolutionShareButton();
    return;
  }
  button->Initialize(_ownerView.As<SW_AbstractModule>());
  std::vector<Ref<Control>> locked;
  if (_closeButton) locked.push_back(Ref<Control>(_closeButton));
  button->SetLockButtons(std::move(locked));
  button->SetRewardBeforeShare(false);
  button->SetShareAction(Callback<>([this] { OnShareRequested(); }));
  button->SetShareConsumedAction(Callback<>([this] { OnShareConsumed(); }));
  button->ResetState();
  button->GetNode().SetActive(true);
}

void PlantV3EvolutionPresenter::OnShareRequested() {
  const Ref<ShareRewardButton> button = _finalPresentationTip ? _finalPresentationTip->ShareButton() : nullptr;
  // Hidden before the capture, so that the button is not in the shared picture.
  if (button) button->GetNode().SetActive(false);
  PrepareEvolutionShareCapture();
  // Set before the share call, because the focus and pause handlers ignore events while no share
  // is waited for, and the app may leave the foreground during the call.
  _isWaitingEvolutionShareReturn = true;
  _hasEvolutionShareEnteredBackground = false;
  if (TapTapMomentUtil::ShareCurrentScreen(std::string(ShareContents))) return;
  // The share did not start, so the flags, the screen and the button go back and the button hears
  // a cancel. After a share that did start, the screen stays prepared until the return or a reset
  // restores it.
  _isWaitingEvolutionShareReturn = false;
  _hasEvolutionShareEnteredBackground = false;
  RestoreEvolutionShareCapture();
  if (button) {
    button->GetNode().SetActive(true);
    button->NotifyShareCanceled();
  }
}

void PlantV3EvolutionPresenter::OnShareConsumed() {
  if (!_activeCultivateData || !_activeCultivateData->V3RunData) return;
  // The claim is part of the run data and is saved at once, so a later ShowEvolutionShareButton
  // with this record hides the button.
  _activeCultivateData->V3RunData->EvolutionShareRewardClaimed = true;
  Account::Instance()->Save(SaveData::Game);
}

void PlantV3EvolutionPresenter::PrepareEvolutionShareCapture() {
  if (!_onBeforeFullEvolutionShareCapture) return;
  _onBeforeFullEvolutionShareCapture();
  // Set only when the callback has run, so a restore never undoes something that was not prepared.
  _hasPreparedShareCapture = true;
}

void PlantV3EvolutionPresenter::RestoreEvolutionShareCapture() {
  if (!_hasPreparedShareCapture || !_onAfterFullEvolutionShareCapture) return;
  // Cleared before the callback, so that a nested call returns at once, and a reset after a
  // completed share does not restore a second time.
  _hasPreparedShareCapture = false;
  _onAfterFullEvolutionShareCapture();
}

// With restoreDeskBg false the prepared mark stays set, so a later restore can still put the
// screen back.
void PlantV3EvolutionPresenter::ResetPendingEvolutionShareState(bool restoreDeskBg) {
  _isWaitingEvolutionShareReturn = false;
  _hasEvolutionShareEnteredBackground = false;
  if (restoreDeskBg) RestoreEvolutionShareCapture();
}

// Focus and pause can both report one return. With focus lost, paused, resumed, focus gained, the
// first two mark the departure, the third completes the share and clears the flags, and the fourth
// is ignored. Gaining focus without having left completes nothing.
void PlantV3EvolutionPresenter::TryCompleteShareOnReturn() {
  if (!_isWaitingEvolutionShareReturn || !_hasEvolutionShareEnteredBackground) return;
  _isWaitingEvolutionShareReturn = false;
  _hasEvolutionShareEnteredBackground = false;
  RestoreEvolutionShareCapture();
  const Ref<ShareRewardButton> button = _finalPresentationTip ? _finalPresentationTip->ShareButton() : nullptr;
  if (button) button->NotifyShareSuccess();
}

void PlantV3EvolutionPresenter::HandleApplicationFocusChanged(bool hasFocus) {
  if (!_isWaitingEvolutionShareReturn) return;
  if (!hasFocus) {
    _hasEvolutionShareEnteredBackground = true;
    return;
  }
  TryCompleteShareOnReturn();
}

// Mirrors the focus handler, so either signal alone is enough to mark the departure or the return.
void PlantV3EvolutionPresenter::HandleApplicationPauseChanged(bool paused) {
  if (!_isWaitingEvolutionShareReturn) return;
  if (paused) {
    _hasEvolutionShareEnteredBackground = true;
    return;
  }
  TryCompleteShareOnReturn();
}

}  // namespace sprout
