#include "cultivation/screens/archive/ArchivePanel.h"

#include <algorithm>

#include "cultivation/engine/host/PlantFlowTransitionGuard.h"
#include "cultivation/engine/host/PlantV3RouteHelper.h"
#include "engine/flow/Waits.h"
#include "framework/tables/RofManagerConfig.h"
#include "game/startup/account/Account.h"
#include "game/startup/assets/GameConstConfig.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "plants/appearance/RenderSystem.h"
#include "plants/model/UserCultivateData.h"
#include "plants/model/crops/PlantsDataManager.h"
#include "story/guides/GuideMgr.h"
#include "story/intro/InitStoryBlueFlowController.h"
#include "story/intro/InitStoryGreenFlowController.h"
#include "story/intro/InitStoryRedFlowController.h"
#include "ui/motion/MatrixAnimator.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIManagerExtend.h"

namespace sprout {
namespace {

constexpr float LeverShakeSeconds = 0.2f;
constexpr float LeverShakeStrength = 0.35f;
constexpr float LossShakeStrength = 0.7f;
constexpr float WinShakeStrength = 1.0f;
constexpr std::string_view LeverTrigger = "IsPlay";
constexpr std::string_view ConfigFailedTip = "V3 配置加载失败，请检查 _active-config.json。";

// Tells the three introductions, in their order, what the screen did.
template <class Hook>
void TellFlows(Hook hook) {
  hook.template operator()<InitStoryGreenFlowController>();
  hook.template operator()<InitStoryBlueFlowController>();
  hook.template operator()<InitStoryRedFlowController>();
}

void SetShown(const Ref<QButton>& button, bool shown) {
  if (button) button->GetNode().SetActive(shown);
}

bool IsLiveAndInteractable(const Ref<QButton>& button) {
  return button && button->GetNode().IsActiveInHierarchy() && button->IsInteractable();
}

}  // namespace

void ArchivePanel::OnInitView() {
  slotMachineController->spinButton = SubBtn;
  // The screen hears a tap before the machine does, since the machine binds its own handler in Init.
  BindUIButton(SubBtn, &ArchivePanel::OnSpinBtnClick, SeAudio::Gameplay_Slot_Lever);
  slotMachineController->Init();
  slotMachineController->OnSpinStart.Add(this, &ArchivePanel::OnSpinStart);
  slotMachineController->OnSpinDataReady.Add(this, &ArchivePanel::OnSpinDataReady);
  slotMachineController->OnSpinEnd.Add(this, &ArchivePanel::OnSpinEnd);
  slotMachineController->onAnimationComplete = {this, &ArchivePanel::OnLeverPulled};
  BindUIButton(StartBtn, &ArchivePanel::OnStartBtnClick, SeAudio::Gameplay_MechBtn_01);
  BindUIButton(QuitBtn, &ArchivePanel::OnQuitBtnClick, SeAudio::Gameplay_ShortBtn_02);
  const auto tweenOf = [](const Ref<Label>& label) -> Ref<BasilAnimBase> {
    return label ? label->GetComponent<BasilAnimBase>() : nullptr;
  };
  waiGuanAnim = tweenOf(WaiGuan);
  weiDaoAnim = tweenOf(WeiDao);
  cunChuAnim = tweenOf(CunChu);
  yingYangAnim = tweenOf(YingYang);
  zhiLiangAnim = tweenOf(ZhiLiang);
}

void ArchivePanel::OnOpenView(const SW_ViewData&) {
  _isClosed = false;
  _isEnterAnimating = true;
  _isSpinFlowLocked = false;
  const int version = ++_enterAnimationVersion;
  // Closing stops the end of a spin from reaching the screen; opening it again must hear it again, or the next spin
  // would never stop for the player.
  slotMachineController->OnSpinEnd.RemoveOwnedBy(this);
  slotMachineController->OnSpinEnd.Add(this, &ArchivePanel::OnSpinEnd);
  BeginProtectedIntercepts();
  if (Bg && StartPos && EndPos) {
    MatrixAnimator::FlyWithMatrix(Bg, MatrixAnimator::UiPoint::Of(*StartPos), MatrixAnimator::UiPoint::Of(*EndPos),
                                  EnterAnimationDuration, *this);
  }
  FinishEnterLater(version);
  if (tou1) tou1->Init();
  if (tou2) tou2->Init();
  SetShown(SubBtn, false);
  if (Light) Light->SetActive(true);
  ClearResultLabels();
  EnterState(ButtonState::SpinReady);
  TellFlows([this]<class Flow>() { Flow::OnArchivePanelOpen(this); });
}

Task<> ArchivePanel::FinishEnterLater(int version) {
  co_await Delay(EnterAnimationDuration);
  if (IsDestroyed() || version != _enterAnimationVersion) co_return;
  _isEnterAnimating = false;
  RefreshQuitButton();
  TellFlows([this]<class Flow>() { Flow::OnArchivePanelEnterAnimationFinished(this); });
}

void ArchivePanel::OnCloseView() {
  _isClosed = true;
  slotMachineController->OnSpinEnd.RemoveOwnedBy(this);
  _isEnterAnimating = false;
  _isSpinFlowLocked = false;
  ++_enterAnimationVersion;
  EndIntercepts();
  for (const Ref<BasilAnimBase>& tween : {waiGuanAnim, weiDaoAnim, cunChuAnim, yingYangAnim, zhiLiangAnim}) {
    if (tween) tween->StopAnim();
  }
  _isStartCultivateReady = false;
  TellFlows([this]<class Flow>() { Flow::OnArchivePanelClose(this); });
}

void ArchivePanel::OnDestroyView() {
  if (slotMachineController) {
    slotMachineController->OnSpinStart.RemoveOwnedBy(this);
    slotMachineController->OnSpinDataReady.RemoveOwnedBy(this);
    slotMachineController->OnSpinEnd.RemoveOwnedBy(this);
  }
  for (const Ref<QButton>& button : {SubBtn, StartBtn, QuitBtn}) {
    if (button) button->Clicked.RemoveOwnedBy(this);
  }
}

bool ArchivePanel::CanAfkSpin() const {
  return !_isEnterAnimating && !_isSpinFlowLocked && IsLiveAndInteractable(SubBtn);
}

bool ArchivePanel::CanAfkStartCultivate() const {
  return !_isEnterAnimating && _isStartCultivateReady && IsLiveAndInteractable(StartBtn);
}

Ref<Node> ArchivePanel::GetAfkSpinTarget() const {
  return SubBtn ? Ref<Node>(SubBtn->GetNode()) : nullptr;
}

Ref<Node> ArchivePanel::GetAfkStartCultivateTarget() const {
  return StartBtn ? Ref<Node>(StartBtn->GetNode()) : nullptr;
}

void ArchivePanel::ExecuteAfkSpin() {
  if (SubBtn) SubBtn->Clicked.Emit();
}

void ArchivePanel::ExecuteAfkStartCultivate() {
  if (StartBtn) StartBtn->Clicked.Emit();
}

void ArchivePanel::EnterState(ButtonState state) {
  switch (state) {
    case ButtonState::SpinReady:
    case ButtonState::Retry:
      _isSpinFlowLocked = false;
      _isStartCultivateReady = false;
      SetShown(SubBtn, true);
      SubBtn->SetInteractable(true);
      SubBtn->SetText(state == ButtonState::Retry ? RetryButtonText : SpinButtonDefaultText);
      SetShown(StartBtn, false);
      break;
    case ButtonState::SpinRunning:
      _isSpinFlowLocked = true;
      _isStartCultivateReady = false;
      SetShown(SubBtn, false);
      SubBtn->SetText(SpinButtonDefaultText);
      SetShown(StartBtn, false);
      break;
    case ButtonState::CultivateReady:
      _isSpinFlowLocked = true;
      _isStartCultivateReady = true;
      SetShown(SubBtn, false);
      SubBtn->SetText(SpinButtonDefaultText);
      SetShown(StartBtn, true);
      StartBtn->SetInteractable(true);
      StartBtn->SetText(StartButtonText);
      break;
  }
  RefreshQuitButton();
}

void ArchivePanel::RefreshQuitButton() {
  QuitBtn->GetNode().SetActive(true);
  QuitBtn->SetInteractable(!IsSelfCloseBlocked());
}

void ArchivePanel::ClearResultLabels() {
  for (const Ref<Label>& label : {PlantName, WaiGuan, WeiDao, CunChu, ZhiLiang, YingYang})
    label->SetText("");
}

void ArchivePanel::BeginProtectedIntercepts() {
  const Ref<GuideMgr> guides = GuideMgr::Instance();
  if (InitStoryGreenFlowController::ShouldProtectGreenArchiveInput())
    guides->BeginInputIntercept(GreenArchiveInterceptKey);
  if (InitStoryBlueFlowController::ShouldProtectBlueArchiveInput())
    guides->BeginInputIntercept(BlueArchiveInterceptKey);
  if (InitStoryRedFlowController::ShouldProtectRedArchiveInput()) guides->BeginInputIntercept(RedArchiveInterceptKey);
}

void ArchivePanel::EndIntercepts() {
  const Ref<GuideMgr> guides = GuideMgr::Instance();
  guides->EndInputIntercept(GreenArchiveInterceptKey);
  guides->EndInputIntercept(BlueArchiveInterceptKey);
  guides->EndInputIntercept(RedArchiveInterceptKey);
}

void ArchivePanel::OnSpinBtnClick() {
  EnterState(ButtonState::SpinRunning);
}

void ArchivePanel::OnLeverPulled() {
  if (shake) {
    shake->RefreshStartPos();
    shake->ShakeFor(LeverShakeSeconds, LeverShakeStrength);
  }
  if (animator) animator->SetTrigger(LeverTrigger);
}

void ArchivePanel::OnSpinStart() {
  AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_Slot_Start_01, 1);
  EnterState(ButtonState::SpinRunning);
  BeginProtectedIntercepts();
}

void ArchivePanel::OnSpinDataReady(SlotMachineSpinResult result) {
  if (!result.IsWin) return;
  // The seed is the player's from here on, whatever happens to the reels or the screen.
  const Ref<Account> account = Account::Instance();
  account->AccountGameData->UpdateUserGrowthData(result.RootCropId);
  const auto& record = account->AccountGameData->CultivateData;
  if (record) {
    record->SetHybridSources(result.RootCropId, result.LeafCropId, result.FlowerFruitCropId);
    RenderSystem::Instance()->RenderCultivate(*record);
  }
  account->Save(SaveData::Game);
}

void ArchivePanel::OnSpinEnd(SlotMachineSpinResult result) {
  if (!result.IsWin) {
    AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_CommonFail, 1);
    if (shake) {
      shake->RefreshStartPos();
      shake->ShakeFor(LeverShakeSeconds, LossShakeStrength);
    }
    EnterState(ButtonState::Retry);
    EndIntercepts();
    return;
  }
  if (shake) shake->ShakeFor(LeverShakeSeconds, WinShakeStrength);
  if (Light) Light->SetActive(false);
  if (_isClosed) return;
  ShowWonSeed(result);
}

void ArchivePanel::ShowWonSeed(const SlotMachineSpinResult& result) {
  const auto* crops = RofManagerConfig::Instance()->RofCropsTable();
  const RofCropsRow* row = crops ? crops->GetDataByID(result.RootCropId) : nullptr;
  if (!row) {
    EnterState(ButtonState::Retry);
    GuideMgr::Instance()->EndInputIntercept(GreenArchiveInterceptKey);
    return;
  }
  if (const auto& config = slotMachineController->RewardConfig()) {
    const auto& rewards = config->RewardList;
    const auto entry =
        std::ranges::find_if(rewards, [&](const SlotRewardItem& item) { return item.CropId == result.IconCropId(); });
    if (entry != rewards.end() && slotMachineController->rewardSpawner) {
      slotMachineController->rewardSpawner->PlayDropAnimation(entry->Icon);
    }
  }
  PlantName->SetText(DisplayName(result.RootCropId, row->Name));
  const auto show = [](const Ref<Label>& label, int value, const Ref<BasilAnimBase>& tween) {
    label->SetText(std::to_string(value));
    if (tween) tween->StartAnim();
  };
  show(WaiGuan, row->Appearance, waiGuanAnim);
  show(WeiDao, row->Taste, weiDaoAnim);
  // The label beside the quality caption is the one named for storage, and the other way round.
  show(CunChu, row->Quality, cunChuAnim);
  show(ZhiLiang, row->Storage, zhiLiangAnim);
  show(YingYang, row->Nutrition, yingYangAnim);
  EnterState(ButtonState::CultivateReady);
  QuitBtn->SetText("");
  TellFlows([this]<class Flow>() { Flow::OnArchiveStartCultivateReady(this); });
}

std::string ArchivePanel::DisplayName(int cropId, const std::string& rowName) {
  const std::shared_ptr<PlantConfig> plant = PlantsDataManager::Instance()->GetPlantData(cropId);
  if (!plant) return rowName;
  const auto& record = Account::Instance()->AccountGameData->CultivateData;
  return plant->GetFinalPlantName(record.get(), rowName, /*useRichPerfectEvolutionSuffix=*/false);
}

void ArchivePanel::OnStartBtnClick() {
  const Ref<Account> account = Account::Instance();
  try {
    PlantV3RouteHelper::EnsureRunData(account->AccountGameData->CultivateData.get());
  } catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
    UIManagerExtend::OpenPropTip(ConfigFailedTip);
    return;
  }
  _isSpinFlowLocked = true;
  PlantFlowTransitionGuard::Begin();
  EndIntercepts();
  TellFlows([this]<class Flow>() { Flow::OnArchiveStartCultivateClicked(this); });
  CloseView();
  OpenNewRunScreen();
}

void ArchivePanel::OpenNewRunScreen() {
  const auto& guides = Account::Instance()->AccountSystemData->CompleteGuideTable;
  if (std::ranges::find(guides, CardShapeGuideKey) == guides.end()) {
    const Callback<> openRun = [] { UIManager::Instance()->OpenView(UIPanel::PlantV3HostPanel); };
    UIManager::Instance()->OpenView(UIPanel::CardPanel, SW_ViewData(openRun));
  } else {
    UIManager::Instance()->OpenView(UIPanel::PlantV3HostPanel);
  }
}

void ArchivePanel::OnQuitBtnClick() {
  if (IsSelfCloseBlocked()) return;
  CloseView();
}

}  // namespace sprout
