/*
 * Drives three independent components over the shared account: a point grant, a skill tree whose
 * level can be stepped, and a list of crops. The grant takes the event route: the button sends
 * AddRP, and the bound handler changes the account and refreshes the label. A level change is
 * written to the account first, and the display is then drawn from what the account reports.
 */
#include "devtools/skills/SkillsScene.h"

#include "framework/tables/RofManagerConfig.h"
#include "game/startup/account/Account.h"
#include "game/startup/saves/AccountSaveConfigs.h"
#include "plants/seeds/GrowthItem.h"
#include "plants/strategy/PlantStrategySystem.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {

void SkillsScene::Awake() {
  SetAccountSaveConfigs();
  EventManager::Instance()->BindEvent(GameEventCode::AddRP, {this, &SkillsScene::OnAddPoints});
  _grant->Clicked.Add(this, [this] { EventManager::Instance()->SendEvent(GameEventCode::AddRP, _grantAmount); });
  ShowPoints();
}

void SkillsScene::LateUpdate() {
  Account::Instance()->FlushIfDirty();
}

void SkillsScene::OnAddPoints(const EventArg& event) {
  // Argument 0 is the amount sent with AddRP; the label is redrawn afterwards, so it shows the new
  // total.
  Account::Instance()->AccountGameData->AddPoint(event.GetNumber<int64_t>(0), /*hasShow=*/false);
  ShowPoints();
}

void SkillsScene::ShowPoints() {
  _points->SetText(std::to_string(Account::Instance()->AccountGameData->PointCurrency()));
}

void SkillTreeSample::Start() {
  const std::string& name = _tree->currentStrategyName;
  _title->SetText(PlantStrategySystem::Instance()->GetStrategyConfig(name)->displayName);
  _tree->InitializeNodes();
  for (const Ref<LevelNode>& mark : _marks) {
    mark->UpdateColor(name);
  }
  _firstStep->SetColor(LevelNode::ColorOf(name).value());
  _bar->SetColor(LevelNode::ColorOf(name).value());
  _lower->Clicked.Add(this, [this] { ChangeLevel(-1); });
  _raise->Clicked.Add(this, [this] { ChangeLevel(1); });
  ShowLevel();
}

void SkillTreeSample::ChangeLevel(int by) {
  const std::string& name = _tree->currentStrategyName;
  const int maxLevel = PlantStrategySystem::Instance()->GetStrategyConfig(name)->maxLevel;
  // Clamping keeps the buttons harmless at both ends: lowering at level 0 gives -1, stored as 0,
  // and raising at maxLevel stores maxLevel again.
  Account::Instance()->AccountGameData->MvpStrategyLevels[name] = Clamp(_tree->currentLevel + by, 0, maxLevel);
  Account::Instance()->Save(SaveData::Game);
  ShowLevel();
}

void SkillTreeSample::ShowLevel() {
  const int level = PlantStrategySystem::GetStrategyLevel(_tree->currentStrategyName);
  // ChangeLevel counts from this field, so it has to follow the stored level before the next
  // click.
  _tree->currentLevel = level;
  _tree->RefreshNodesUpTo(level);
  _level->SetText(fmt::format("Lv.{}", level));
  _firstStep->SetFillAmount(level >= 1 ? 1 : 0);
  // The level is the index into the marks: level 3 takes the fourth mark, and its left anchor is
  // the filled share of the bar. The list therefore needs a mark for level 0 too.
  _bar->SetFillAmount(_marks.at(size_t(level))->GetNode().AnchorMin().x);
}

void SeedListSample::Start() {
  std::vector<std::shared_ptr<GrowthItemData>> crops;
  for (const RofCropsRow& row : RofManagerConfig::Instance()->RofCropsTable()->Rows()) {
    crops.push_back(std::make_shared<GrowthItemData>(GrowthItemData{.rofCropsTable = row}));
  }
  _list->Init();
  _list->UpdateData(crops);
  EventManager::Instance()->BindEvent(GrowthItem::SelectedEvent, {this, &SeedListSample::OnSelected});
}

void SeedListSample::OnSelected(const EventArg& event) {
  const auto crop = event.GetValue<std::shared_ptr<GrowthItemData>>(0);
  _status->SetText(fmt::format("选中了{}，有 {} 颗种子", crop->rofCropsTable.Name, crop->SeedCount));
}

}  // namespace sprout
