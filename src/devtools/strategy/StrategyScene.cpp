/*
 * Keeps a cultivation record going in the real account and opens the strategy screen whenever the
 * record reaches another stage. Awake wires the buttons, Start makes sure a record exists, and
 * Update compares the record's stage index with the one the screen was last opened for. The record
 * is fetched anew from the account at each use, so changes made by other screens are noticed. The
 * banner and the status line are redrawn from the record, with the crop field standing in when
 * there is none.
 */
#include "devtools/strategy/StrategyScene.h"

#include <fmt/format.h>

#include "cultivation/screens/strategy/ActiveBanner.h"
#include "framework/tables/RofRows.h"
#include "game/startup/GameManager.h"
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountGameData.h"
#include "game/startup/saves/AccountSaveConfigs.h"
#include "plants/model/UserCultivateData.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

// While any of these shows, the scene does not open the strategy choice by itself.
constexpr std::string_view FlowPanels[] = {UIPanel::MvpHomePanel,           UIPanel::PlantAnimHudPanel,
                                           UIPanel::SubmintPlantPanel,      UIPanel::CultivateLoadingPanel,
                                           UIPanel::AssessmentLoadingPanel, UIPanel::MvpSeedSelectPanel};

std::shared_ptr<UserCultivateData> Record() {
  return Account::Instance()->AccountGameData->CultivateData;
}

}  // namespace

void StrategyScene::Awake() {
  SetAccountSaveConfigs();
  // The gold and points that screens announce reach the account through the game's own listener, as after start-up.
  GameManager::Instance()->ScriptRegist();
  _newRecord->Clicked.Add(this, [this] {
    MakeRecord();
    OpenStrategy();
  });
  _strategy->Clicked.Add(this, [this] { OpenStrategy(); });
  _crops->Clicked.Add(this, [] { UIManager::Instance()->OpenView(UIPanel::MvpSeedSelectPanel); });
  _gold->Clicked.Add(this, [] { EventManager::Instance()->SendEvent(GameEventCode::AddGold, GrantedGold); });
  _nextOption->Clicked.Add(this, [this] {
    // Steps through the option types and wraps round: from 6, (6 + 1) % 7 gives 0.
    _optionType = (_optionType + 1) % OptionTypeCount;
    ShowBanner();
  });
  // Update hides the page again on the next frame if one of the flow panels is showing.
  _options->Clicked.Add(this, [this] { _bannerPage->SetActive(!_bannerPage->IsActiveSelf()); });
  _banner->OnOptionChanged = {this, &StrategyScene::OnOptionChanged};
}

void StrategyScene::Start() {
  const std::shared_ptr<UserCultivateData> record = Record();
  if (!record) MakeRecord();
  ShowBanner();
  OpenStrategy();
}

void StrategyScene::MakeRecord() {
  Account::Instance()->AccountGameData->UpdateUserGrowthData(_cropId);
  Account::Instance()->Save(SaveData::Game);
  // Forgets the stage of the former record. If that one was last opened at index 0 and the new one
  // also starts there, Update would otherwise see no change.
  _openedForStage = -2;
  ShowBanner();
}

void StrategyScene::OpenStrategy() {
  const std::shared_ptr<UserCultivateData> record = Record();
  if (!record) return;
  // Noted before the screen opens, so that closing it without playing does not make Update open it
  // again for the same stage.
  _openedForStage = record->CurrentStageIndex;
  // A record that has its final stage goes to the submit panel, any other to the home panel of the
  // strategy choice.
  UIManager::Instance()->OpenView(record->HasFinalStage() ? UIPanel::SubmintPlantPanel : UIPanel::MvpHomePanel);
}

bool StrategyScene::IsStrategyFlowShowing() const {
  const Ref<SW_Controller> ui = UIManager::Instance();
  for (std::string_view panel : FlowPanels) {
    if (ui->IsOpenedView(panel)) return true;
  }
  return false;
}

void StrategyScene::Update() {
  // The banner lies over the screens, so it steps aside while one of them shows.
  const bool flowShowing = IsStrategyFlowShowing();
  if (flowShowing && _bannerPage->IsActiveSelf()) _bannerPage->SetActive(false);
  // Once a stage has been played out, the choice of the next one opens.
  const std::shared_ptr<UserCultivateData> record = Record();
  if (!record || record->HasFinalStage() || record->CurrentStageIndex == _openedForStage) return;
  // Leaves _openedForStage as it is, so a stage change seen while a panel shows is not lost: it is
  // acted on in the first frame after the last of these panels closes.
  if (flowShowing) return;
  OpenStrategy();
  ShowBanner();
}

void StrategyScene::LateUpdate() {
  Account::Instance()->FlushIfDirty();
}

void StrategyScene::ShowBanner() {
  const std::shared_ptr<UserCultivateData> record = Record();
  const int cropId = record ? record->CropId : _cropId;
  // A negative index counts as the first stage here: -1 becomes 0.
  const int stage = record ? std::max(record->CurrentStageIndex, 0) : 0;
  _banner->Init(GrowthOptionConfig::CreateGrowthOptionData(cropId, stage, GrowthOptionConfig::EType(_optionType), -1));
  // Cleared after Init, so that a choice the banner reports during Init is dropped too and the
  // status shows the stage alone.
  _lastOption.clear();
  ShowStatus();
}

void StrategyScene::OnOptionChanged(GrowthOptionConfig::EType type, const RofGrowthOptionsRow* row) {
  // A null row is accepted and leaves the option's name empty after the colon.
  _lastOption = fmt::format("{}：{}", GrowthOptionConfig::GetGrowthOptionName(type), row ? row->OptionName : "");
  ShowStatus();
}

void StrategyScene::ShowStatus() {
  const std::shared_ptr<UserCultivateData> record = Record();
  const std::string stage = record ? fmt::format("第 {} 阶段", record->CurrentStageIndex + 1) : "没有培育";
  _status->SetText(_lastOption.empty() ? stage : fmt::format("{}　选了{}", stage, _lastOption));
}

}  // namespace sprout
