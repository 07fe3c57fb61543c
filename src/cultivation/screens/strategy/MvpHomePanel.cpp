/*
 * Runs one strategy choice from the fly-in to the hand-over to the result screen. Opening starts
 * the animation and a timed wait, begins the input intercepts the introductions ask for, prepares
 * the cards and then tells the introduction flows. A submit checks the choice, the introductions'
 * limits, the gold and the record, and only then charges the cost and changes the record through
 * OnStrategyButtonClick. The record and its PhaseContext are shared by the point and skill steps,
 * so the order of those steps decides what each one sees.
 */
#include "cultivation/screens/strategy/MvpHomePanel.h"

#include "cultivation/engine/host/PlantFlowTransitionGuard.h"
#include "cultivation/screens/strategy/ActiveStateController.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/flow/Waits.h"
#include "engine/text/Label.h"
#include "framework/tables/RofManagerConfig.h"
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountGameData.h"
#include "game/startup/assets/GameConstConfig.h"
#include "home/achievements/AchievementMgr.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "plants/model/ProductionPointConfig.h"
#include "plants/model/UserCultivateData.h"
#include "plants/skills/SkillTreeConfig.h"
#include "plants/skills/Specialability.h"
#include "plants/strategy/PlantStrategySystem.h"
#include "story/guides/GuideMgr.h"
#include "story/guides/GuideNode.h"
#include "story/intro/InitStoryBlueFlowController.h"
#include "story/intro/InitStoryGreenFlowController.h"
#include "story/intro/InitStoryRedFlowController.h"
#include "ui/motion/MatrixAnimator.h"
#include "ui/motion/ObjectShake.h"
#include "ui/motion/Tentacle2D.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIManagerExtend.h"
#include "ui/view/UIPanel.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"
#include "ui/widgets/buttons/QButton.h"
#include "ui/widgets/texts/TextNumber.h"

namespace sprout {
namespace {

// Logged uses a colour needs before its bond fires. The test is a minimum, so a count of 2 does
// nothing while 3 and 4 both fire.
constexpr int BondFromUse = 3;

// Tells the three introductions, in their order, what the screen did.
template <class Hook>
void TellFlows(Hook hook) {
  // The flow type appears in no argument and cannot be deduced, so the lambda's call operator is
  // named with it explicitly.
  hook.template operator()<InitStoryGreenFlowController>();
  hook.template operator()<InitStoryBlueFlowController>();
  hook.template operator()<InitStoryRedFlowController>();
}

// Returns null while there is no account or no game data, so callers test the result before using
// it.
std::shared_ptr<UserCultivateData> CurrentRecord() {
  const Ref<Account> account = Account::Instance();
  if (!account || !account->AccountGameData) return nullptr;
  return account->AccountGameData->CultivateData;
}

const RofCropsRow* CropRow(int cropId) {
  const auto* crops = RofManagerConfig::Instance()->RofCropsTable();
  return crops ? crops->GetDataByID(cropId) : nullptr;
}

void SetInteractable(const Ref<QButton>& button, bool interactable) {
  if (button) button->SetInteractable(interactable);
}

// The order of the tests matters: index 0 is a seedling whatever the crop. With a StageCount of 4,
// indices 1 to 3 are growing and 4 is mature. Without a crop row, each index above 0 reads as
// growing.
std::string_view StageName(const UserCultivateData& record, const RofCropsRow* crop) {
  if (record.CurrentStageIndex == 0) return "幼苗期";
  if (crop && record.CurrentStageIndex == crop->StageCount) return "成熟期";
  return "生长期";
}

}  // namespace

bool MvpHomePanel::IsTransitioningToAnim() {
  return PlantFlowTransitionGuard::IsTransitioning();
}

void MvpHomePanel::SetTransitioningToAnim(bool value) {
  if (value) {
    PlantFlowTransitionGuard::Begin();
  } else {
    PlantFlowTransitionGuard::Clear();
  }
}

void MvpHomePanel::OnInitView() {
  BindUIButton(btn_submit, &MvpHomePanel::OnSubmitClick, SeAudio::Gameplay_MechBtn_02);
  BindUIButton(btn_back, &MvpHomePanel::OnBackClick, SeAudio::Gameplay_ShortBtn_02);
  special = std::make_shared<Specialability>();
}

// The flows are told last, so a hook that calls back to limit the cards finds the controller
// initialised and the view filled in.
void MvpHomePanel::OnOpenView(const SW_ViewData&) {
  _isEnterAnimating = true;
  // Each opening takes a new number and hands it to its own wait, which later compares it to tell
  // whether it still belongs to the current opening.
  const int version = ++_enterAnimationVersion;
  if (Bg && StartPos && EndPos) {
    MatrixAnimator::FlyWithMatrix(Bg, MatrixAnimator::UiPoint::Of(*StartPos), MatrixAnimator::UiPoint::Of(*EndPos),
                                  EnterAnimationDuration, *this);
  }
  WaitForEnterAnimationAsync(version);
  if (tou1) tou1->Init();
  if (tou2) tou2->Init();
  const Ref<GuideMgr> guides = GuideMgr::Instance();
  if (InitStoryGreenFlowController::ShouldProtectGreenProtocolInput())
    guides->BeginInputIntercept(GreenProtocolInterceptKey);
  if (InitStoryBlueFlowController::ShouldProtectBlueProtocolInput())
    guides->BeginInputIntercept(BlueProtocolInterceptKey);
  if (InitStoryRedFlowController::ShouldProtectRedProtocolInput()) guides->BeginInputIntercept(RedProtocolInterceptKey);
  activeStateController->Init();
  UpdateViewState();
  TellFlows([this]<class Flow>() { Flow::OnMvpHomePanelOpen(this); });
}

Task<> MvpHomePanel::WaitForEnterAnimationAsync(int version) {
  co_await Delay(EnterAnimationDuration);
  // The panel may have been closed or reopened during the delay. If the first opening has version
  // 1, closing makes it 2 and reopening 3, so the wait holding 1 ends here and cannot cut the
  // newer animation short.
  if (IsDestroyed() || version != _enterAnimationVersion) co_return;
  _isEnterAnimating = false;
  RefreshBackButton();
  TellFlows([this]<class Flow>() { Flow::OnMvpHomePanelEnterAnimationFinished(this); });
}

void MvpHomePanel::OnCloseView() {
  _isEnterAnimating = false;
  // Outdates a wait that is still pending, so it neither unlocks the back button nor reports a
  // finished animation for a closed panel.
  ++_enterAnimationVersion;
  if (const Ref<GuideMgr> guides = GuideMgr::Instance()) {
    // Closing does not track which intercepts were begun; it ends all three keys, so no route out
    // of the panel leaves input held.
    for (std::string_view key : {GreenProtocolInterceptKey, BlueProtocolInterceptKey, RedProtocolInterceptKey})
      guides->EndInputIntercept(key);
  }
  activeStateController->CloseView();
  TellFlows([this]<class Flow>() { Flow::OnMvpHomePanelClose(this); });
}

void MvpHomePanel::UpdateViewState() {
  ShowStats();
  activeStateController->RefreshView();
  SetInteractable(btn_submit, true);
  RefreshBackButton();
}

// Without a record the texts and numbers keep what they showed before. A record whose crop is not
// in the table gets an empty name but still a stage.
void MvpHomePanel::ShowStats() {
  const std::shared_ptr<UserCultivateData> record = CurrentRecord();
  if (!record) return;
  const PlantBaseData stats = record->PlantAttributes();
  const std::pair<const Ref<TextNumber>&, float> numbers[] = {{WaiGuan, stats.Appearance},
                                                              {CunChu, stats.Storage},
                                                              {WeiDao, stats.Taste},
                                                              {YingYang, stats.Nutrition},
                                                              {ZhiLiang, stats.Quality}};
  for (const auto& [number, value] : numbers) {
    if (number) number->ToNumber(value, StatCountSeconds);
  }
  const RofCropsRow* crop = CropRow(record->CropId);
  if (PlantName) PlantName->SetText(crop ? crop->Name : std::string());
  if (PlantStage) PlantStage->SetText(StageName(*record, crop));
}

bool MvpHomePanel::IsBackBlocked() const {
  if (_isEnterAnimating) return true;
  if (const Ref<GuideMgr> guides = GuideMgr::Instance()) {
    const Ref<GuideNode> current = guides->CurGuideNode();
    // The null test on the current node is needed because the three node fields are optional: an
    // unset field would otherwise equal an absent current node and block the way back.
    if (current && (current == GreenProtocolGuideNodeRef || current == BlueProtocolGuideNodeRef ||
                    current == RedProtocolGuideNodeRef)) {
      return true;
    }
  }
  return InitStoryGreenFlowController::ShouldForceGreenProtocolSelection() ||
         InitStoryBlueFlowController::ShouldForceBlueProtocolSelection() ||
         InitStoryRedFlowController::ShouldForceRedProtocolSelection();
}

void MvpHomePanel::RefreshBackButton() {
  if (btn_back) btn_back->SetInteractable(!IsBackBlocked());
}

void MvpHomePanel::OnBackClick() {
  // Asked again on the click, because the guide or a flow can change its answer after the button
  // was last refreshed.
  if (IsBackBlocked()) return;
  UIManager::Instance()->CloseView(UIPanel::MvpHomePanel);
}

// The back button is refreshed along with the cards, since the flow that limits the choice may
// also be one that forbids leaving.
void MvpHomePanel::ApplyInitStoryGreenRestriction() {
  activeStateController->ShowOnlyGreenStrategy();
  RefreshBackButton();
}

void MvpHomePanel::ApplyInitStoryBlueRestriction() {
  activeStateController->ShowOnlyBlueStrategy();
  RefreshBackButton();
}

void MvpHomePanel::ApplyInitStoryRedRestriction() {
  activeStateController->ShowOnlyRedStrategy();
  RefreshBackButton();
}

void MvpHomePanel::ResetInitStoryStrategyLimit() {
  activeStateController->RestoreAllStrategies();
  RefreshBackButton();
}

void MvpHomePanel::OnSubmitClick() {
  const std::optional<std::string>& chosen = activeStateController->GetCurrentSelectedStrategy();
  if (!chosen || chosen->empty()) return;
  // A copy, so the name no longer depends on the controller's optional, which is emptied when the
  // controller closes.
  const std::string name = *chosen;
  const std::shared_ptr<UserCultivateData> record = CurrentRecord();

  struct Forced {
    bool (*forces)();
    std::string_view colour;
    std::string_view tip;
  };
  for (const Forced& forced :
       {Forced{&InitStoryGreenFlowController::ShouldForceGreenProtocolSelection, "GREEN", "先试试绿色协议。"},
        Forced{&InitStoryBlueFlowController::ShouldForceBlueProtocolSelection, "BLUE", "先试试蓝色协议。"},
        Forced{&InitStoryRedFlowController::ShouldForceRedProtocolSelection, "RED", "先试试红色协议。"}}) {
    // An introduction only rejects other colours. If GREEN is forced and BLUE is chosen, the tip
    // opens and the method ends before the button is disabled or any gold is looked at.
    if (forced.forces() && name != forced.colour) {
      UIManagerExtend::OpenPropTip(forced.tip);
      return;
    }
  }

  // Blocks a second submit while this one runs. The failing exits below enable the button again;
  // after a success it stays disabled until UpdateViewState runs at the next opening.
  SetInteractable(btn_submit, false);
  const int cost = PlantStrategySystem::Instance()->GetStrategyCost(name, PlantStrategySystem::GetStrategyLevel(name));
  // Having exactly the cost is enough: with a cost of 100, 100 gold passes and 99 is refused.
  if (Account::Instance()->AccountGameData->GoldCurrency() < cost) {
    UIManagerExtend::OpenPropTip(NotEnoughGoldTip);
    SetInteractable(btn_submit, true);
    return;
  }
  if (!record) {
    // Nothing to grow: the choice cannot be applied, and nothing is charged.
    Log::Warning("[MvpHomePanel] 没有培育记录，无法执行策略 {}", name);
    SetInteractable(btn_submit, true);
    return;
  }

  // Raised before the record changes and the panel closes, and left raised on return, so the
  // transition also covers the opening of the result screen.
  SetTransitioningToAnim(true);
  OnStrategyButtonClick(name);
  if (const Ref<GuideMgr> guides = GuideMgr::Instance()) {
    for (std::string_view key : {GreenProtocolInterceptKey, BlueProtocolInterceptKey, RedProtocolInterceptKey})
      guides->EndInputIntercept(key);
  }
  CloseView();
  // The local shared pointer has kept the record alive through the close, and the result screen
  // receives that same record with the strategy already applied.
  UIManager::Instance()->OpenView(UIPanel::PlantAnimHudPanel, SW_ViewData(record));
}

// Without a record or a phase context it returns before the gold event, so nothing is charged. It
// does not check the balance itself; OnSubmitClick does that before calling.
void MvpHomePanel::OnStrategyButtonClick(std::string_view name) {
  const std::shared_ptr<UserCultivateData> record = CurrentRecord();
  if (!record || !record->PhaseContext) return;
  PhaseExecutionContext& context = *record->PhaseContext;

  const int cost = PlantStrategySystem::Instance()->GetStrategyCost(name, PlantStrategySystem::GetStrategyLevel(name));
  EventManager::Instance()->SendEvent(GameEventCode::AddGold, -cost);

  const auto& levels = Account::Instance()->AccountGameData->MvpStrategyLevels;
  const auto found = levels.find(std::string(name));
  // A strategy with no entry counts as level 0, and looking it up with find adds no entry to the
  // saved levels.
  const int level = found == levels.end() ? 0 : found->second;

  // Taken before the strategy is confirmed, so the tip below reports the gain of the confirmation
  // and the base points together. Going from 10 to 25 for GREEN gives "RP|15|GREEN|0|" followed by
  // the label.
  const int before = context.TechPoint;
  record->SelectAndConfirmStrategy(name);
  CalculateAndApplyBaseTechPoint(*record, name);
  // The snapshot has to come after the base strategy and before SpecialSkill, or it would miss the
  // former's effect or include what the skills and the bond change.
  context.PostBaseStrategyData = context.PlantData;
  if (context.TechPoint - before > 0) {
    context.TriggeredSkillTips.push_back(
        FormatText("RP|{0}|{1}|0|{2}", context.TechPoint - before, name, BaseTechPointTipLabel));
  }
  // Phases count from 1 here, so stage index 0 is passed as phase 1.
  SpecialSkill(*record, name, record->CurrentStageIndex + 1, level);
}

// Adds a stage part, scaled by the stage weight, to a part that grows with the logged uses of this
// strategy; the decay for today's count scales both. Names are compared exactly, in upper case. It
// changes nothing, so it can also serve as a preview.
int MvpHomePanel::CalculateBaseTechPoint(const UserCultivateData& record, std::string_view name, int todayStageCount) {
  const std::shared_ptr<ProductionPointConfig> config = GameConstConfig::Instance()->ProductionPointConfig;
  if (!config) return 0;
  ProductionMode mode = ProductionMode::Green;
  if (name == "BLUE") {
    mode = ProductionMode::Blue;
  } else if (name != "GREEN") {
    return 0;
  }
  const float decay = config->CalculateDecayMultiplier(todayStageCount);
  const ModeCoefficients coefficients = config->GetCoefficientsByMode(mode);
  const float weight = config->GetStageWeight(record.CurrentStageIndex);
  const float uses = float(record.StrategyLog.GetValue(std::string(name)));
  // Single precision, in exactly this grouping, each term rounded by itself.
  const float first = decay * (weight * (config->T() * coefficients.k));
  const float second = decay * ((config->T() * coefficients.s) * uses);
  // Rounding the terms apart can differ from rounding their sum: 1.3 and 1.3 give 1 + 1 = 2, while
  // 2.6 would give 3.
  return RoundToInt(first) + RoundToInt(second);
}

void MvpHomePanel::CalculateAndApplyBaseTechPoint(UserCultivateData& record, std::string_view name) {
  if (!record.PhaseContext) return;
  ResearchInstituteData& institute = ResearchInstituteMgr::Data();
  const int total = CalculateBaseTechPoint(record, name, institute.TodayStageCount);
  // A use that yields nothing, such as RED, leaves the daily count alone and so does not advance
  // the decay of later uses.
  if (total < 1) return;
  record.PhaseContext->TechPoint += total;
  // Raised after the calculation, so a use is decayed by the count of the earlier ones and not by
  // itself.
  ++institute.TodayStageCount;
  Log::Info("[CalculateBaseTechPoint] 产出基础 RP: {0} (策略: {1}, 阶段: {2}, 日累计阶段: {3})", total, name,
            record.CurrentStageIndex, institute.TodayStageCount);
}

void MvpHomePanel::SpecialSkill(UserCultivateData& record, std::string_view name, int phaseIndex, int strategyLevel) {
  const std::shared_ptr<SkillTreeConfig> tree = GameConstConfig::Instance()->SkillTreeConfig;
  // This method is public and may run before OnInitView has created the helper.
  if (!special) special = std::make_shared<Specialability>();
  if (tree) {
    // The type is qualified because, inside this class, the plain name means the member function.
    for (const std::shared_ptr<sprout::SpecialSkill>& skill : tree->GetSpecialSkillsByStrategy(name)) {
      if (!skill) continue;
      // Reaching the trigger level is enough: level 2 skips a skill with trigger level 3, level 3
      // lets it go on to the phase test.
      if (strategyLevel < skill->triggerLevel) {
        Log::Info("<color=grey>[技能拦截] 忽略 [{0}]：需要协议达到 Lv{1}，当前仅 Lv{2}</color>", skill->skillName,
                  skill->triggerLevel, strategyLevel);
        continue;
      }
      if (skill->IsPhaseMatch(phaseIndex))
        special->ExecuteSpecialSkillEffect(record, name, skill->triggerLevel, phaseIndex);
    }
  }

  const std::string upper = ToUpperAscii(name);
  // The bond is checked after the single skills and even when there is no skill tree. The
  // achievements below therefore count bond firings, not every use of a colour.
  if (record.StrategyLog.GetValue(upper) < BondFromUse) return;
  Log::Info("<color=yellow>[MvpHomePanel] {} 为三次触发协议，准备执行同色羁绊</color>", upper);
  if (upper == "GREEN") {
    AchievementMgr::Instance()->Push(AchievementCode::UseNatureProtocolCount, 1);
  } else if (upper == "BLUE") {
    AchievementMgr::Instance()->Push(AchievementCode::UsePrecisionProtocolCount, 1);
  } else if (upper == "RED") {
    AchievementMgr::Instance()->Push(AchievementCode::UseLimitProtocolCount, 1);
  }
  special->SpecialSkillEffect(record, upper);
}

}  // namespace sprout
