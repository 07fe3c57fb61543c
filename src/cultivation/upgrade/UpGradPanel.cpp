/*
 * Runs the protocol upgrade screen from opening to closing. A selection stores the protocol's
 * name, and the level, price, lock state, skill tree and bar are all looked up from that name. A
 * purchase takes gold, writes the new level to the account, saves, and reports to quests,
 * analytics and achievements. The bar keeps two levels of its own, the one shown and the one to
 * reach, and a single routine walks the first up to the second. The nodes must be sorted by level
 * before any selection, because that routine lights them from the sorted lists.
 */
#include "cultivation/upgrade/UpGradPanel.h"

#include <algorithm>

#include "cultivation/engine/progression/PlantV3ProgressionResolver.h"
#include "cultivation/engine/progression/PlantV3ProtocolUnlockState.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/flow/Waits.h"
#include "framework/saves/SaveData.h"
#include "game/startup/account/Account.h"
#include "home/achievements/AchievementMgr.h"
#include "plants/strategy/PlantStrategySystem.h"
#include "platform/analytics/AnalysisEventMgr.h"
#include "story/quests/DailyQuestProgressGate.h"
#include "story/quests/DailyQuestVarKeys.h"
#include "story/quests/MainQuestVarKeys.h"
#include "story/quests/QuestManager.h"
#include "ui/tween/BasilTweenOptions.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIManagerExtend.h"
#include "ui/view/UIPanel.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {

namespace {

constexpr float SelectMoveSeconds = 0.35f;
constexpr float NumberSeconds = 0.25f;
// An upgrade that reaches a special skill shakes for twice as long and almost three times as hard
// as a plain one.
constexpr float TriggerShakeSeconds = 0.2f;
constexpr float TriggerShakeStrength = 1.0f;
constexpr float PlainShakeSeconds = 0.1f;
constexpr float PlainShakeStrength = 0.35f;

// The match is exact and in upper case. Any other name gives no colour, and UpdateProColor then
// leaves the bar as it was.
std::optional<Color> BarColorOf(std::string_view name) {
  if (name == "GREEN") return Color::FromHex(0x54CFB3);
  if (name == "RED") return Color::FromHex(0xF06314);
  if (name == "BLUE") return Color::FromHex(0x4BABE5);
  return std::nullopt;
}

}  // namespace

// A missing skill tree or a protocol without a group counts as no special skill, so the upgrade
// goes on with the plain shake.
bool UpGradPanel::ReachesSpecialSkill(std::string_view name, int newLevel) {
  const std::shared_ptr<SkillTreeConfig> trees = skillTreeConfig();
  const StrategySkills* group = trees ? trees->GetStrategyGroup(name) : nullptr;
  return group && group->FindSpecialSkill(newLevel);
}

std::shared_ptr<SkillTreeConfig> UpGradPanel::skillTreeConfig() {
  // A name before :: is looked up among types and namespaces only, so this is the class and not
  // the member of the same name. That is why it works in a static method.
  return UpgradeManager::skillTreeConfig();
}

// A protocol that was never upgraded has no entry and counts as level 0. The lookup uses find, so
// that reading a level does not add an entry to the saved map.
int UpGradPanel::GetCurrentLevel(std::string_view name) {
  const auto& levels = Account::Instance()->AccountGameData->MvpStrategyLevels;
  const auto found = levels.find(std::string(name));
  return found == levels.end() ? 0 : found->second;
}

void UpGradPanel::OnInitView() {
  BindUIButton(LevelUpBtn, &UpGradPanel::OnClickLevelUp);
  // The fill of the long bar at each level, in uneven steps: level 5 stands at 0.4. It starts at 2
  // because level 1 is shown by MinPro, a separate image.
  LevelProgressDic = {{2, 0.1f}, {3, 0.2f},  {4, 0.28f}, {5, 0.4f}, {6, 0.5f},
                      {7, 0.6f}, {8, 0.68f}, {9, 0.74f}, {10, 1.0f}};
  _configProvider = std::make_unique<PlantV3ConfigProvider>();
  // The event refreshes the figures and the button only. The bar and its nodes move through
  // RequestShowLevel.
  BindUIEvent(GameEventCode::Update_View, [this](const EventArg& arg) { RefreshData(arg); });
}

void UpGradPanel::OnOpenView(const SW_ViewData&) {
  // Opening and closing both raise the version, so a waiting default selection can tell that its
  // opening is over. Opened at 1, closed at 2 and reopened at 3, the task that holds 1 gives up.
  const int version = ++_openVersion;
  QuestManager::Instance()->SetQuestVar(std::string(MainQuestVarKeys::OpenUpgrade), 1, /*isDaily=*/false);
  const Vec2 rest = SelectTransform->AnchoredPosition();
  // Both ends are the marker's present place, so the tween has nowhere to go yet.
  // OnStrategySelected sets the real ends, and needs the tween to exist before the chooser can
  // call it.
  SelectMove = BasilTween::Create(
      {this, [this](Vec3 position) { SelectTransform->SetAnchoredPosition(Vec2(position.x, position.y)); }},
      Vec3(rest, 0), Vec3(rest, 0),
      BasilTweenOptions::Create(TweenType::Game, SelectMoveSeconds, BasilEaseMethod::OutQuad));
  // The chooser's first selection fills the bar, so the nodes by level must be there before it.
  BuildShowNodesByLevel();
  // Emptied before the chooser is refreshed, so that a name found here a frame later can only come
  // from this opening.
  _selectedStrategyName.clear();
  ChooseController->OnSelect = {this, &UpGradPanel::OnStrategySelected};
  ChooseController->RefreshChoose();
  CheckDefaultSelection(version);
  RefreshData();
}

// Sorts the nodes into one list per level. The lists are emptied first, or each reopening would
// add the same nodes again.
void UpGradPanel::BuildShowNodesByLevel() {
  for (auto& nodes : _showNodesByLevel)
    nodes.clear();
  for (const Ref<LevelNode>& node : ShowNodes) {
    if (!node) continue;
    // The array has room for levels 0 to 10. A node beyond that would index past its end, so it is
    // left out here, though ResetAllShowNodes still switches it off.
    if (node->level >= 0 && node->level <= MaxLevel) _showNodesByLevel[size_t(node->level)].push_back(node);
  }
}

// Gives the chooser one frame to select by itself, then steps in if nothing is selected: first
// with its current entry, then with the first entry of its list, and last by asking it to activate
// index 0.
Task<> UpGradPanel::CheckDefaultSelection(int version) {
  co_await NextFrame();
  // During the wait the panel may have been destroyed, closed or opened anew. IsDestroyed is asked
  // first, before the members are read.
  if (IsDestroyed() || version != _openVersion || !ViewConnector || !ViewConnector->IsOpen()) co_return;
  try {
    if (!_selectedStrategyName.empty()) co_return;
    if (const Ref<ChooseEntity> current = ChooseController->CurChoose()) {
      OnStrategySelected(current);
    } else if (!ChooseController->ChooseDict().empty()) {
      OnStrategySelected(ChooseController->ChooseDict().front());
    } else {
      ChooseController->ActiveChoose(0);
    }
  } catch (const std::exception& failure) {
    Log::Error("[UpGradPanel] 默认选择失败: {}", failure.what());
  }
}

// Undoes what OnOpenView set up. The shown and pending levels keep their values, which does no
// harm because the next selection resets both to 0.
void UpGradPanel::OnCloseView() {
  ++_openVersion;
  ChooseController->OnSelect = {};
  // The member is already empty when Kill runs, so a call that comes back into the panel meanwhile
  // finds no tween.
  if (SelectMove) std::exchange(SelectMove, nullptr)->Kill();
  StopProgressAnim();
}

// The name of the chosen entry's node is the protocol's name, and serves as the key for the level,
// the configuration and the skill tree. The marker is picked without regard to case.
void UpGradPanel::OnStrategySelected(Ref<ChooseEntity> entity) {
  if (!entity) return;
  _selectedStrategyName = entity->GetNode().Name();
  const std::string upper = ToUpperAscii(_selectedStrategyName);
  const Ref<Node> target = upper == "GREEN" ? Green : upper == "RED" ? Red : upper == "BLUE" ? Blue : Ref<Node>();
  if (target && SelectMove) {
    // The slide starts from where the marker is now, so a second choice made halfway through
    // carries on from there without a jump.
    SelectMove->RefreshValue(Vec3(SelectTransform->AnchoredPosition(), 0), Vec3(target->AnchoredPosition(), 0));
    SelectMove->Start(0);
  }
  if (UpgradeManager && skillTreeConfig()) {
    const StrategySkills* group = skillTreeConfig()->GetStrategyGroup(_selectedStrategyName);
    if (group && group->icon) Icon->SetSprite(group->icon);
  }
  const int level = GetCurrentLevel(_selectedStrategyName);
  if (UpgradeManager) {
    // A failure in the skill tree is logged and goes no further, so the colours, figures and bar
    // below are still brought up to date.
    try {
      UpgradeManager->currentStrategyName = _selectedStrategyName;
      UpgradeManager->InitializeNodes();
      UpgradeManager->currentLevel = level;
      UpgradeManager->RefreshNodesUpTo(level);
    } catch (const std::exception& failure) {
      Log::Warning("初始化UpgradeManager节点失败: {}", failure.what());
    }
  }
  UpdateProColor(_selectedStrategyName);
  UpdateMaskVisibility(_selectedStrategyName);
  RefreshData();
  // The bar replays from empty on each selection: a protocol at level 3 passes through 1 and 2 on
  // the way.
  RequestShowLevel(level, /*resetToZero=*/true, EnterAnimStepTime);
}

// MinPro and ProgressBar take the same colour, since together they show one run of levels.
void UpGradPanel::UpdateProColor(std::string_view name) {
  const std::optional<Color> color = BarColorOf(name);
  if (!color) return;
  ProgressBar->SetColor(*color);
  MinPro->SetColor(*color);
}

void UpGradPanel::UpdateMaskVisibility(std::string_view name) {
  for (const Ref<LevelNode>& node : levelNodes) {
    // UpdateColor is a callback that a node may not have set, so it is tested before it is called.
    if (node && node->UpdateColor) node->UpdateColor(name);
  }
}

// Writes the type only on success, so a caller must not read it after false.
bool UpGradPanel::TryGetSelectedProtocolType(ProtocolType& type) const {
  const std::optional<ProtocolType> resolved =
      PlantV3ProgressionResolver::TryResolveProtocolType(_selectedStrategyName);
  if (!resolved) return false;
  type = *resolved;
  return true;
}

// With no selection, or a name that is no protocol, the answer is false, which blocks the purchase
// as a lock does.
bool UpGradPanel::IsSelectedStrategyUnlocked() const {
  ProtocolType type{};
  return TryGetSelectedProtocolType(type) && PlantV3ProtocolUnlockState::IsUnlocked(type);
}

std::string UpGradPanel::GetSelectedStrategyLockedMessage() const {
  ProtocolType type{};
  if (!TryGetSelectedProtocolType(type)) return "请先选择可升级的协议";
  return PlantV3ProtocolUnlockState::GetLockedMessage(type);
}

// The price of going from the current level to the next. A name that resolves to a protocol is
// priced by the V3 configuration, any other by its own strategy. RefreshData and OnClickLevelUp
// both ask here, so the price shown and the price charged follow one rule.
int UpGradPanel::CalculateUpgradeCost(const StrategyConfig& config, int currentLevel) {
  ProtocolType type{};
  if (TryGetSelectedProtocolType(type)) {
    // The provider is also made here, for a call that comes before OnInitView.
    if (!_configProvider) _configProvider = std::make_unique<PlantV3ConfigProvider>();
    return PlantV3ProgressionResolver::GetProtocolUpgradeCost(*_configProvider->GetActiveConfig(), type, currentLevel);
  }
  return config.GetUpgradeCost(currentLevel);
}

// Starts by hiding the price and switching the button off, so that each early return leaves a
// panel on which nothing can be bought.
void UpGradPanel::RefreshData() {
  Cost->SetActive(false);
  CostTip->SetActive(false);
  LevelUpBtn->SetInteractable(false);
  LevelUpBtn->SetText(LevelUpButtonDefaultText);
  if (_selectedStrategyName.empty()) return;
  const int level = GetCurrentLevel(_selectedStrategyName);
  const std::shared_ptr<StrategyConfig> config =
      PlantStrategySystem::Instance()->GetStrategyConfig(_selectedStrategyName);
  if (!config) return;
  const bool unlocked = IsSelectedStrategyUnlocked();
  // With a maximum of 10, level 9 still shows a price, while level 10 shows CostTip in its place.
  const bool belowMax = level < config->maxLevel;
  Cost->SetActive(belowMax);
  UpTip->SetActive(belowMax);
  CostTip->SetActive(!belowMax);
  // A locked protocol below its maximum still shows its price, but the button stays off and
  // carries the locked text.
  LevelUpBtn->SetInteractable(unlocked && belowMax);
  LevelUpBtn->SetText(unlocked ? LevelUpButtonDefaultText : LevelUpButtonLockedText);
  SkillLevel->SetText(std::to_string(level));
  Title->SetText(config->displayName);
  SkillName->SetText(config->displayName);
  SkillDesc->SetText(config->description);
  TotalMoney->ToNumber(float(Account::Instance()->AccountGameData->GoldCurrency()), NumberSeconds);
  CostMoney->ToNumber(float(CalculateUpgradeCost(*config, level)), NumberSeconds);
}

// Checks the lock, the configuration, the maximum level and the gold, in that order, and changes
// nothing until all four have passed. The state is read again here and not taken from the button.
void UpGradPanel::OnClickLevelUp() {
  if (!IsSelectedStrategyUnlocked()) {
    UIManagerExtend::OpenPropTip(GetSelectedStrategyLockedMessage());
    RefreshData();
    return;
  }
  // A copy, so that the whole purchase stays with one protocol even if an event sent below leads
  // to another selection.
  const std::string name = _selectedStrategyName;
  const std::shared_ptr<StrategyConfig> config = PlantStrategySystem::Instance()->GetStrategyConfig(name);
  if (!config) return;
  const int level = GetCurrentLevel(name);
  if (level >= config->maxLevel) {
    UIManagerExtend::OpenPropTip("已满级");
    return;
  }
  const int cost = CalculateUpgradeCost(*config, level);
  AccountGameData& game = *Account::Instance()->AccountGameData;
  if (game.GoldCurrency() < cost) {
    UIManagerExtend::OpenPropTip(FormatText("金币不足：{0}", cost));
    return;
  }
  // Spending is sent as a negative gain: a cost of 300 goes out as -300.
  EventManager::Instance()->SendEvent(GameEventCode::AddGold, -cost, false);
  const int newLevel = level + 1;
  // The account still holds the old level at this point, so the view is given both levels and the
  // name.
  UIManager::Instance()->OpenView(UIPanel::LevelPanel, SW_ViewData(level, newLevel, name));
  const bool triggered = ReachesSpecialSkill(name, newLevel);
  Shake->RefreshStartPos();
  if (triggered) {
    Shake->ShakeFor(TriggerShakeSeconds, TriggerShakeStrength);
  } else {
    Shake->ShakeFor(PlainShakeSeconds, PlainShakeStrength);
  }
  // The first upgrade of a protocol creates its entry here.
  game.MvpStrategyLevels[name] = newLevel;
  QuestManager::Instance()->SetQuestVar(std::string(MainQuestVarKeys::UpgradeProtocol), 1, /*isDaily=*/false);
  DailyQuestProgressGate::Overly(DailyQuestVarKeys::UpgradeProtocol, 1);
  // Saved only after the new level and the quest progress have been written, so that both are part
  // of this save.
  Account::Instance()->Save(SaveData::Game);
  AnalysisEventMgr::Instance()->TrackProtocolUpgrade(name, level, newLevel, cost, triggered);
  const std::string upper = ToUpperAscii(name);
  // Any name but BLUE and RED ends up with the nature code. The test below keeps a name that is
  // none of the three from raising that achievement.
  const AchievementCode code = upper == "BLUE"  ? AchievementCode::PrecisionProtocolLevel
                               : upper == "RED" ? AchievementCode::LimitProtocolLevel
                                                : AchievementCode::NatureProtocolLevel;
  if (upper == "BLUE" || upper == "RED" || upper == "GREEN") AchievementMgr::Instance()->UpdateCode(code, newLevel);
  if (UpgradeManager) {
    UpgradeManager->currentLevel = newLevel;
    UpgradeManager->RefreshNodesUpTo(newLevel);
  }
  // Without a reset the bar goes on from the level it shows: from 4 to 5 it fills a single step.
  RequestShowLevel(newLevel, /*resetToZero=*/false, LevelUpAnimStepTime);
  RefreshData();
}

// Sets the level the bar should reach and starts the routine if none is running. A running routine
// reads the pending level on each pass, so raising it is enough, but it keeps the step time it was
// started with.
void UpGradPanel::RequestShowLevel(int targetLevel, bool resetToZero, float stepTime) {
  if (_animStrategyName != _selectedStrategyName) {
    StopProgressAnim();
    _animStrategyName = _selectedStrategyName;
  }
  if (resetToZero) {
    StopProgressAnim();
    _displayLevel = 0;
    _pendingLevel = 0;
    SetProgressInstant(0);
    ResetAllShowNodes();
  }
  // Without a reset the target never drops: if 5 is pending, a request for 3 leaves it at 5. A
  // negative level counts as 0.
  _pendingLevel = std::max(_pendingLevel, std::max(targetLevel, 0));
  // A routine that deactivation stopped leaves its handle behind: ask whether it still runs.
  if (!_progressCo.IsRunning()) {
    _isAnimating = false;
    _progressCo = StartRoutine(ProgressRoutine(stepTime));
  }
}

// Climbs one level per pass. From 0 to 3 it fills MinPro, then moves ProgressBar to 0.1 and on to
// 0.2, lighting each level's nodes once its step is done.
Routine UpGradPanel::ProgressRoutine(float stepTime) {
  _isAnimating = true;
  while (_displayLevel < _pendingLevel) {
    if (_displayLevel <= 0) {
      co_await FillStep(MinPro, MinPro->FillAmount(), 1, stepTime);
      _displayLevel = 1;
      ActivateShowNodesAtLevel(1);
    } else {
      const int next = _displayLevel + 1;
      co_await FillStep(ProgressBar, ProgressBar->FillAmount(), ProgressOf(next), stepTime);
      // Raised only after the fill has ended, so a routine stopped midway leaves the last
      // completed level, and the next one repeats the unfinished step from the fill it finds.
      _displayLevel = next;
      ActivateShowNodesAtLevel(next);
    }
  }
  _progressCo = {};
  _isAnimating = false;
}

// Moves the fill evenly over the duration and ends exactly on the target. Time is added before the
// first test, so a step of 0.01 seconds is over at once when a frame takes 0.016.
Routine UpGradPanel::FillStep(Ref<Image> image, float from, float to, float duration) {
  if (!image) co_return;
  if (duration <= 0) {
    image->SetFillAmount(to);
    co_return;
  }
  float elapsed = 0;
  while (true) {
    elapsed += Time::Delta();
    if (elapsed >= duration) {
      image->SetFillAmount(to);
      co_return;
    }
    image->SetFillAmount(from + Clamp01(elapsed / duration) * (to - from));
    co_await NextFrame();
  }
}

// A level missing from the table gives a full bar. That includes 0 and 1, which SetProgressInstant
// therefore handles itself.
float UpGradPanel::ProgressOf(int level) const {
  const auto found = LevelProgressDic.find(level);
  return found == LevelProgressDic.end() ? 1.0f : found->second;
}

// Level 1 fills MinPro and leaves the long bar empty; level 4 fills MinPro and sets the long bar
// to 0.28.
void UpGradPanel::SetProgressInstant(int level) {
  MinPro->SetFillAmount(level < 1 ? 0.0f : 1.0f);
  ProgressBar->SetFillAmount(level < 2 ? 0.0f : ProgressOf(level));
}

void UpGradPanel::ResetAllShowNodes() {
  for (const Ref<LevelNode>& node : ShowNodes) {
    if (node) node->SetActiveState(false);
  }
}

// Lights the nodes of this one level only. Lower levels stay lit because the routine has passed
// through them before.
void UpGradPanel::ActivateShowNodesAtLevel(int level) {
  if (level < 0 || level > MaxLevel) return;
  for (const Ref<LevelNode>& node : _showNodesByLevel[size_t(level)]) {
    if (node) node->SetActiveState(true);
  }
}

// Leaves the fills and both levels where they are. A stopped routine does not reach its own last
// lines, so the handle and the flag are cleared here.
void UpGradPanel::StopProgressAnim() {
  _progressCo.Stop();
  _progressCo = {};
  _isAnimating = false;
}

}  // namespace sprout
