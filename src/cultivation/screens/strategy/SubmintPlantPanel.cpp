/*
 * Plays the report after a stage's strategy and answers its three buttons. An opening puts up the
 * old stats, waits, shows the change of each stat, then counts the numbers and the radar chart on
 * to the new stats and enables the buttons. `_openViewVersion` ties that coroutine to its opening:
 * opening, closing and destroying raise it, so a wait that resumes for an older opening stops. The
 * green, blue and red intro stories can force the final submission, which takes the bag and quit
 * buttons away; their controllers hear when the report is ready, when it closes and when submit is
 * clicked.
 */
#include "cultivation/screens/strategy/SubmintPlantPanel.h"

#include <cmath>

#include <fmt/format.h>

#include "collection/room/CollectionRoomService.h"
#include "cultivation/engine/host/PlantFlowTransitionGuard.h"
#include "engine/core/Numbers.h"
#include "engine/flow/Waits.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/tables/RofManagerConfig.h"
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountGameData.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "plants/model/UserCultivateData.h"
#include "story/intro/InitStoryBlueFlowController.h"
#include "story/intro/InitStoryGreenFlowController.h"
#include "story/intro/InitStoryRedFlowController.h"
#include "ui/motion/MatrixAnimator.h"
#include "ui/motion/Tentacle2D.h"
#include "ui/tween/BasilAnim.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIManagerExtend.h"
#include "ui/view/UIPanel.h"
#include "ui/widgets/radar/RadarChartGraphic.h"
#include "ui/widgets/texts/TextNumber.h"

namespace sprout {
namespace {

// Bounds the index given to GetValueByIndex and to the radar chart, which share one numbering.
constexpr int StatCount = 5;
constexpr int SeedingStageIndex = 1;
constexpr int GrowthStageIndex = 2;

// Runs the hook once per story controller and passes the controller as a template argument, so
// that the hook can call that type's static methods.
template <class Hook>
void TellFlows(Hook hook) {
  hook.template operator()<InitStoryGreenFlowController>();
  hook.template operator()<InitStoryBlueFlowController>();
  hook.template operator()<InitStoryRedFlowController>();
}

int Whole(float value) {
  return FloorToInt(value);
}

void SetInteractable(const Ref<Button>& button, bool interactable) {
  if (button) button->SetInteractable(interactable);
}

void InitTentacles(const Ref<Tentacle2D>& first, const Ref<Tentacle2D>& second) {
  if (first) first->Init();
  if (second) second->Init();
}

}  // namespace

bool SubmintPlantPanel::ShouldForceInitStoryFinalSubmit() {
  return InitStoryGreenFlowController::ShouldForceGreenFinalSubmit() ||
         InitStoryBlueFlowController::ShouldForceBlueFinalSubmit() ||
         InitStoryRedFlowController::ShouldForceRedFinalSubmit();
}

std::string_view SubmintPlantPanel::GrowthVerdictOf(const PlantBaseData& before, const PlantBaseData& after) {
  int sum = 0;
  // Each stat is rounded before the subtraction, so the verdict agrees with the change labels:
  // 10.9 to 11.0 counts as +1. Changes of +3 and -4 sum to -1 and give the decline; a sum of 0
  // counts as growth.
  for (int index = 0; index < StatCount; ++index)
    sum += Whole(after.GetValueByIndex(index)) - Whole(before.GetValueByIndex(index));
  return sum < 0 ? DeclineVerdict : GrowthVerdict;
}

std::string SubmintPlantPanel::ChangeLabelText(int diff) {
  if (diff > 0) return fmt::format("<color=green>+{0}</color>", diff);
  // The number brings its own minus, so only a rise needs a sign in its format.
  if (diff < 0) return fmt::format("<color=red>{0}</color>", diff);
  return std::string();
}

void SubmintPlantPanel::OnInitView() {
  BindUIButton(SubBtn, &SubmintPlantPanel::OnSubClick, SeAudio::Gameplay_MechBtn_02);
  BindUIButton(BagBtn, &SubmintPlantPanel::OnBagClick);
  BindUIButton(QuitBtn, &SubmintPlantPanel::OnQuitClick, SeAudio::Gameplay_ShortBtn_02);
  // The tweens sit on the same nodes as the change labels. A missing label gives null, which the
  // later uses check for.
  const auto tweenOf = [](const Ref<Label>& label) -> Ref<BasilAnimBase> {
    return label ? label->GetComponent<BasilAnimBase>() : nullptr;
  };
  WaiGuanAnim = tweenOf(AddWaiGuan);
  CunChuAnim = tweenOf(AddCunChu);
  WeiDaoAnim = tweenOf(AddWeiDao);
  YingYangAnim = tweenOf(AddYingYang);
  ZhiLiangAnim = tweenOf(AddZhiLiang);
}

void SubmintPlantPanel::OnOpenView(const SW_ViewData&) {
  PlantFlowTransitionGuard::Clear();
  OpenViewAsync(++_openViewVersion);
}

void SubmintPlantPanel::OnCloseView() {
  // Raised first, so that an opening still in a wait cannot start the tweens again after they are
  // stopped here.
  ++_openViewVersion;
  for (const Ref<BasilAnimBase>& tween : {WaiGuanAnim, CunChuAnim, WeiDaoAnim, YingYangAnim, ZhiLiangAnim}) {
    if (tween) tween->StopAnim();
  }
  TellFlows([this]<class Flow>() { Flow::OnSubmitPlantPanelClose(this); });
}

void SubmintPlantPanel::OnDestroyView() {
  ++_openViewVersion;
}

bool SubmintPlantPanel::IsRequestValid(int version) const {
  // Asked after each wait, before the panel is touched again. The version catches a panel that was
  // closed and reopened during the wait, which the activity tests alone would let through.
  return !IsDestroyed() && IsActiveAndEnabled() && GetNode().IsActiveInHierarchy() && version == _openViewVersion &&
         SubBtn && BagBtn && QuitBtn;
}

Task<> SubmintPlantPanel::OpenViewAsync(int version) {
  const Ref<Account> account = Account::Instance();
  cultivateData = account && account->AccountGameData ? account->AccountGameData->CultivateData : nullptr;
  const std::shared_ptr<UserCultivateData> record = cultivateData;
  // Both sets of stats are copied before the first wait, so the labels and the final numbers agree
  // even if the record changes meanwhile. Without a record both are default data.
  const PlantBaseData before = record && record->PhaseContext ? record->PhaseContext->PreStrategyData : PlantBaseData();
  const PlantBaseData after = record ? record->PlantAttributes() : PlantBaseData();

  // Stats in the order Appearance, Storage, Taste, Nutrition, Quality, with their numbers, labels and tweens.
  struct Stat {
    // These refer to the panel's own members, so after a wait they are used only once
    // IsRequestValid has passed.
    const Ref<TextNumber>& number;
    const Ref<Label>& label;
    const Ref<BasilAnimBase>& tween;
    float before;
    float after;
  };
  const Stat stats[] = {{WaiGuan, AddWaiGuan, WaiGuanAnim, before.Appearance, after.Appearance},
                        {CunChu, AddCunChu, CunChuAnim, before.Storage, after.Storage},
                        {WeiDao, AddWeiDao, WeiDaoAnim, before.Taste, after.Taste},
                        {YingYang, AddYingYang, YingYangAnim, before.Nutrition, after.Nutrition},
                        {ZhiLiang, AddZhiLiang, ZhiLiangAnim, before.Quality, after.Quality}};
  for (const Stat& stat : stats) {
    if (stat.number) stat.number->ToNumber(float(Whole(stat.before)), 0);
    if (stat.label) stat.label->GetNode().SetActive(false);
  }
  if (radarChartGraphic) {
    for (int index = 0; index < StatCount; ++index)
      radarChartGraphic->SetValue(index, float(Whole(before.GetValueByIndex(index))));
  }

  const int stage = record ? record->CurrentStageIndex : 0;
  const bool final = record && record->HasFinalStage();
  Ref<Node> marker;
  // The index decides before `final` does: a record at stage 1 or 2 gets that marker even when it
  // has its final stage. With no match the pointer stays where it was.
  if (stage == GrowthStageIndex) {
    marker = Growth;
  } else if (stage == SeedingStageIndex) {
    marker = Seeding;
  } else if (final) {
    marker = Maturity;
  }
  if (marker && NowStage) NowStage->SetAnchoredPosition(marker->AnchoredPosition());

  const auto* crops = RofManagerConfig::Instance()->RofCropsTable();
  const RofCropsRow* crop = crops && record ? crops->GetDataByID(record->CropId) : nullptr;
  if (Name) Name->SetText(crop ? crop->Name : std::string());
  if (Des) Des->SetText(final ? FinalStageVerdict : GrowthVerdictOf(before, after));

  const Ref<Node> background = final ? EndBg : Bg;
  if (EndBg) EndBg->SetActive(final);
  if (Bg) Bg->SetActive(!final);
  // One content node serves both backgrounds. It has to move under the shown one, or it would be
  // hidden along with the other.
  if (Content && background) Content->SetParent(background);

  // The flight is not awaited. With the default values it takes 1 second, as long as the wait
  // below, so the changes appear about when the background arrives.
  if (background && StartPos && EndPos) {
    MatrixAnimator::FlyWithMatrix(background, MatrixAnimator::UiPoint::Of(*StartPos),
                                  MatrixAnimator::UiPoint::Of(*EndPos), EnterAnimationDuration, *this);
  }
  if (final) {
    InitTentacles(tou1, tou2);
  } else {
    InitTentacles(tou3, tou4);
  }

  co_await Delay(ChangeWaitSeconds);
  if (!IsRequestValid(version)) co_return;

  bool anyShown = false;
  for (const Stat& stat : stats) {
    // Rounded like the shown numbers, so the label explains the step between them: 12.9 to 15.2
    // shows 12, then +3, then 15.
    const int diff = Whole(stat.after) - Whole(stat.before);
    if (diff == 0 || !stat.label) continue;
    stat.label->GetNode().SetActive(true);
    stat.label->SetText(ChangeLabelText(diff));
    if (stat.tween) stat.tween->StartAnim();
    anyShown = true;
  }
  // With no change to show, the numbers follow without this second pause.
  if (anyShown) {
    co_await Delay(AddAnimationDuration);
    if (!IsRequestValid(version)) co_return;
  }

  for (const Stat& stat : stats) {
    if (stat.number) stat.number->ToNumber(float(Whole(stat.after)), TextNumberDuration);
  }
  if (radarChartGraphic) {
    for (int index = 0; index < StatCount; ++index) {
      radarChartGraphic->SetValueAnimated(index, float(Whole(after.GetValueByIndex(index))), ChartMoveSeconds,
                                          BasilEaseMethod::OutQuad);
    }
  }

  SetInteractable(SubBtn, true);
  SetInteractable(BagBtn, true);
  SetInteractable(QuitBtn, true);
  // Comes after the three calls above because it may take the bag and quit buttons away again.
  ApplyStoryButtonState();
  // An opening that stopped early does not get here, so the controllers can hear of a close
  // without an open before it.
  TellFlows([this]<class Flow>() { Flow::OnSubmitPlantPanelOpen(this); });
}

void SubmintPlantPanel::ApplyStoryButtonState() {
  const bool forced = ShouldForceInitStoryFinalSubmit();
  // Submit stays on in either case; when the submission is forced it is the one button left.
  SetInteractable(SubBtn, true);
  SetInteractable(BagBtn, !forced && !CollectionRoomService::Instance()->IsCollectionLockedByExpoCountdown());
  SetInteractable(QuitBtn, !forced);
}

void SubmintPlantPanel::OnSubClick() {
  InitStoryGreenFlowController::OnGreenFinalSubmitClicked();
  InitStoryBlueFlowController::OnBlueFinalSubmitClicked();
  InitStoryRedFlowController::OnRedFinalSubmitClicked();
  UIManager::Instance()->OpenView(UIPanel::AssessmentLoadingPanel);
  CloseView();
}

void SubmintPlantPanel::OnBagClick() {
  // Tests the force again, so a click that arrives before ApplyStoryButtonState has run cannot get
  // round it.
  if (ShouldForceInitStoryFinalSubmit()) return;
  const Ref<CollectionRoomService> room = CollectionRoomService::Instance();
  std::string message;
  // A refusal fills `message` for the tip and leaves the panel open, so the player can still
  // submit.
  if (!room->CanAddPlant(message)) {
    AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_InvalidWarning);
    UIManagerExtend::OpenPropTip(message);
    return;
  }
  if (room->SaveCurrentCultivatePlantToCollectionRoom()) {
    CloseView();
    return;
  }
  AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_InvalidWarning);
  UIManagerExtend::OpenPropTip(SaveFailedTip);
}

void SubmintPlantPanel::OnQuitClick() {
  if (!ShouldForceInitStoryFinalSubmit()) CloseView();
}

}  // namespace sprout
