/*
 * Settles a finished run and then presents the result step by step. OpenViewAsync resolves grade
 * and price, submits the crop and lets SettleRun write history, gold, heat and achievements and
 * save, all before its first wait. Amounts already credited are held back from the visible
 * counters, and the _held fields remember them until PayAndStamp and SendHeatFlyIns pass them to
 * the fly-ins, or ReleaseGoldHold gives them back on an early close. The sequence checks its
 * opening's version after a wait, so a closed or reopened screen ends the old one. The ad offer,
 * the close button and the share button come last.
 */
#include "institute/assessment/EvaluationResultPanel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "cultivation/engine/settlement/PlantV3ResultUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/fields/TypeOf.h"
#include "engine/flow/Waits.h"
#include "engine/system/Random.h"
#include "framework/tables/RofManagerConfig.h"
#include "framework/tables/RofRows.h"
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountGameData.h"
#include "game/startup/assets/GameConstConfig.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "home/achievements/AchievementMgr.h"
#include "home/economy/SystemScript.h"
#include "home/heat/HeatEngineConfig.h"
#include "home/hub/CounterHold.h"
#include "home/hub/HeatGaugeHold.h"
#include "home/popups/HomeAutoEventFactory.h"
#include "institute/expo/ExpoRecords.h"
#include "institute/research/ResearchInstituteConfig.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "plants/appearance/RenderSystem.h"
#include "plants/model/JudgeScoreConfig.h"
#include "plants/model/PlantHistoryData.h"
#include "plants/model/UserCultivateData.h"
#include "plants/model/crops/PlantConfig.h"
#include "plants/model/crops/PlantsDataManager.h"
#include "plants/strategy/PlantStrategySystem.h"
#include "platform/ads/ADManager.h"
#include "platform/ads/AD_SceneCode.h"
#include "platform/analytics/AnalysisEventMgr.h"
#include "platform/taptap/TapTapMomentUtil.h"
#include "story/intro/InitStoryBlueFlowController.h"
#include "story/intro/InitStoryGreenFlowController.h"
#include "story/intro/InitStoryRedFlowController.h"
#include "story/quests/FeatureUnlockFlow.h"
#include "story/quests/MainQuestVarKeys.h"
#include "story/quests/QuestManager.h"
#include "ui/motion/MatrixAnimator.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"
#include "ui/view/helpers/UIKit.h"

namespace sprout {
namespace {

constexpr float ConnectTitleWait = 0.15f;
constexpr float NormalScoreDuration = 1.0f;
constexpr float NormalCloseDelay = 1.0f;
constexpr float RewardNumberDuration = 0.35f;
constexpr float RewardStepWait = 0.25f;
constexpr float RewardBgWait = 0.35f;
constexpr float AfterProfitWait = 0.15f;
constexpr float CommentSecondsPerCharacter = 0.035f;
constexpr float TimesCountDuration = 0.25f;
constexpr float PropImageScale = 0.4f;
constexpr int JudgeCount = 4;
constexpr float ExpoNormalizeBase = 165;
constexpr std::string_view HeatFeature = "HeatEngine";

// The reveal's pieces that start after a delay.
enum RevealPiece { RevealMoney, RevealProfit, RevealFans };

// A missing node gives the origin, so the release paths can still pass a position during teardown.
Vec2 ScreenPositionOf(const Ref<Node>& node) {
  return node ? UIKit::GetUIScreenPos(node) : Vec2(0);
}

// Also while the view is being taken down.
Vec2 ScreenPositionOf(const Ref<TextNumber>& counter) {
  return counter ? ScreenPositionOf(Ref<Node>(counter->GetNode())) : Vec2(0);
}

// Writes the same 1 each time, so the variable tells that something has happened, not how often.
void SetQuestFlag(std::string_view key) {
  QuestManager::Instance()->SetQuestVar(std::string(key), 1, false);
}

// Compares with >=, so a level beyond the cap counts as capped too.
bool AtLevelCap() {
  return ResearchInstituteMgr::Instance()->GetInfo().TrueLevel >= ResearchInstituteMgr::Config().LEVEL_CAP;
}

}  // namespace

void EvaluationResultPanel::OnInitView() {
  BindUIButton(CloseBtn, [this] { CloseView(); });
  BindUIButton(AdBtn, &EvaluationResultPanel::OnAdClick, SeAudio::Gameplay_MechBtn_02);
  // The offer names the heat, which a video or the day's reset may change while the screen waits.
  BindUIEvent(GameEventCode::Heat_ValueChanged, [this](const EventArg&) { OnHeatChanged(); });
  ShareRewardBtn->Initialize(Ref<SW_AbstractModule>(*this));
  userCultivateData = Account::Instance()->AccountGameData->CultivateData;
  judgeScoreConfig = GameConstConfig::Instance()->JudgeScoreConfig;
  _sealImage = SealImage->GetComponent<Image>();
  if (_sealImage && _sealImage->GetMaterial()) {
    // The panel writes the grade's effect into its own copy; written into the shared material, it
    // would show wherever else that material is used.
    _sealRuntimeMaterial = _sealImage->GetMaterial()->Copy();
    _sealImage->SetMaterial(_sealRuntimeMaterial);
  }
}

// The version test is what stops a sequence left over from an earlier opening when the panel is
// active again for a new one.
bool EvaluationResultPanel::IsOpenViewRequestValid(int openVersion) const {
  return !IsDestroyed() && IsActiveAndEnabled() && openVersion == _openViewVersion;
}

// Ask this before ExecuteAfkClose, which makes no check of its own. OpenViewAsync hides the close
// button at the start and shows it after the reveal, and the share button may lock it, so a
// running reveal or share is not cut off.
bool EvaluationResultPanel::CanAfkClose() const {
  return CloseBtn && CloseBtn->GetNode().IsActiveInHierarchy() && CloseBtn->IsInteractable();
}

void EvaluationResultPanel::ExecuteAfkClose() {
  CloseView();
}

void EvaluationResultPanel::OnOpenView(const SW_ViewData&) {
  OpenViewAsync();
}

// Invalidates first, so that a pending step of the reveal stops at its next check. The holds are
// then given back; the gold and heat themselves were credited in SettleRun, so closing early takes
// nothing from the player.
void EvaluationResultPanel::OnCloseView() {
  InvalidateOpenViewRequest();
  StopProfitJumpAudio(0);
  ReleaseGoldHold();
  ShareRewardBtn->ResetState();
  ShareRewardBtn->GetNode().SetActive(false);
  InitStoryGreenFlowController::OnEvaluationResultClosed();
  InitStoryBlueFlowController::OnEvaluationResultClosed();
  InitStoryRedFlowController::OnEvaluationResultClosed();
}

void EvaluationResultPanel::OnDestroyView() {
  InvalidateOpenViewRequest();
  StopProfitJumpAudio(0);
  // Taken down with the views: the toasts wait for whatever shows them next.
  if (_holdsToasts) AchievementMgr::Instance()->ReleaseToasts(false);
  // Cleared before ReleaseGoldHold, which calls ReleaseToasts: with the flag still set, the toasts
  // would be released a second time, and without the false passed above.
  _holdsToasts = false;
  ReleaseGoldHold();
  _sealRuntimeMaterial = nullptr;
}

// Works in two halves. Up to the enter animation's wait everything runs in one go and settles the
// run; after it, only the presentation is timed. The order in the first half matters: the picture
// is rendered and the crop submitted while the run is still in place, then SettleRun takes it off
// the account. Without a record there is nothing to settle, and the method logs and ends.
Task<> EvaluationResultPanel::OpenViewAsync() {
  ADManager::Instance()->EnterAdScenario(AD_Type::AwardVideo, AD_SceneCode::AdEvaluation);
  const int openVersion = ++_openViewVersion;
  userCultivateData = Account::Instance()->AccountGameData->CultivateData;
  judgeScoreConfig = GameConstConfig::Instance()->JudgeScoreConfig;
  if (!userCultivateData) {
    Log::Error("[EvaluationResultPanel] CultivateData 为空，无法展示结算。");
    co_return;
  }
  // The record stays this opening's, whatever the account does with its own.
  const std::shared_ptr<UserCultivateData> record = userCultivateData;

  for (const Ref<Node>& hidden : {Ref<Node>(CloseBtn->GetNode()), SealImage, ConnectTitle, InfoBg, RewardBg, Evaluate,
                                  Ref<Node>(AdBtn->GetNode())}) {
    hidden->SetActive(false);
  }
  // While a share is under way, closing and the ad are locked through these two references.
  ShareRewardBtn->SetLockButtons({Ref<Control>(*CloseBtn), Ref<Control>(*AdBtn)});
  ShareRewardBtn->SetRewardBeforeShare(true);
  ShareRewardBtn->SetShareAction({this, &EvaluationResultPanel::OnShareLinkRequest});
  ShareRewardBtn->ResetState();
  ShareRewardBtn->GetNode().SetActive(false);
  AdBtn->SetText("");
  // Gives back whatever an earlier opening still holds, before SettleRun assigns new amounts to
  // the same _held fields; otherwise the old amounts would be forgotten and stay held.
  ReleaseGoldHold();
  _heatResult.reset();
  _baseGoldReward = 0;
  _baseFanReward = 0;
  _hasUsedAdThisOpen = false;
  _isHandlingAd = false;
  _canClaimAdReward = false;

  EQualityLevel quality = EQualityLevel::D;
  float price = 0;
  PlantV3ResolvedResult resolved;
  // A result that the run itself can provide wins; the price and grade computed from the plant's
  // attributes are the fallback.
  if (PlantV3ResultUtility::TryResolve(*record, resolved)) {
    quality = resolved.Quality;
    price = float(resolved.SellPrice);
  } else {
    const PlantPrice priced = PlantStrategySystem::Instance()->CalculatePrice(record->PlantAttributes());
    price = priced.Price;
    quality = priced.Quality;
  }
  const bool fast = IsLowRankFastResult(quality);

  // Has to come before SettleRun, which clears the render system this picture is taken from.
  PropImageUI(quality);
  ApplySealFx(quality);

  const auto [exp, fans] = ResearchInstituteMgr::Instance()->SubmitCrop(EnumName(quality));
  SetQuestFlag(MainQuestVarKeys::SubmitAnyPlant);
  if (record->CropId == 2) SetQuestFlag(MainQuestVarKeys::SubmitChili);
  // Losing fans counts as a change too; only exactly 0 leaves the flag alone.
  if (fans != 0) SetQuestFlag(MainQuestVarKeys::FanChanged);

  const RofCropsRow* crop = RofManagerConfig::Instance()->RofCropsTable()->GetDataByID(record->CropId);
  const std::string name = crop ? crop->Name : std::string();
  const int judgeId = Random::Range(0, JudgeCount);
  const std::string comment = JudgeScoreConfig::GetRandomJudgeText(judgeId, quality);

  // A run without a phase context sells at rate 1. The product is rounded down: a price of 125 at
  // rate 1.5 is 187.5 and pays 187. The same gold value then goes to the history, the credit, the
  // reveal and the ad bonus, so it is computed once.
  const float sellRate = record->PhaseContext ? record->PhaseContext->SellPriceRate : 1;
  const int gold = FloorToInt(double(price) * double(sellRate));
  _baseGoldReward = gold;
  _baseFanReward = fans;

  // Without a plant configuration the crop table's name is used, and without a table row an empty
  // one.
  const std::shared_ptr<PlantConfig> plant = PlantsDataManager::Instance()->GetPlantData(record->CropId);
  const std::string finalName = plant ? plant->GetFinalPlantName(record.get(), name, false) : name;
  SettleRun(quality, gold, finalName);

  PropImage->SetActive(false);
  Name->SetText("");
  Content->ShowText("", 0);
  Times->ToNumber(0, 0);
  Fan->GetNode().SetActive(false);
  FanObject->SetActive(false);
  Money->GetNode().SetActive(false);
  ResetProfitNumber();
  ProfitObject->SetActive(false);
  Exp->GetNode().SetActive(false);

  EnterAnimation(fast ? LowRankEnterDuration : EvaluationEnterDuration);
  // The first wait of the opening. The rewards are settled and saved above it, so a close from
  // here on cuts the show short but not the payment. Anything that must happen for each run
  // belongs above this line.
  co_await Delay(fast ? LowRankEnterWait : EvaluationEnterWait);
  if (!IsOpenViewRequestValid(openVersion)) co_return;

  UpdateContent(name, comment);
  const PhaseExecutionContext* context = record->PhaseContext.get();
  // The round total already includes this run, because RecordExpoCandidate raised it during
  // SettleRun.
  AnalysisEventMgr::Instance()->TrackCultivateComplete(std::to_string(record->CropId), finalName, EnumName(quality),
                                                       context ? context->CurrentStrategyName : "",
                                                       ResearchInstituteMgr::Data().TotalPlayedRounds, gold, exp, fans);

  ConnectTitle->SetActive(true);
  co_await Delay(ConnectTitleWait);
  if (!IsOpenViewRequestValid(openVersion)) co_return;
  PropImage->SetActive(true);
  InfoBg->SetActive(true);
  UpdateScore(record->PlantAttributes(), fast ? LowRankScoreNumberDuration : NormalScoreDuration);

  // The cost is read through userCultivateData, which still points to the record although the
  // account has dropped it. Gold of 120 against a cost of 150 gives a profit of -30.
  const int profit = gold - ResolveCultivateCost();
  // A low grade takes the short route, where the rewards overlap in LowRankRewardReveal. The other
  // route shows experience, money, fans and profit one after another. Both write the grade only
  // after the rewards, and both meet again at PayAndStamp.
  if (fast) {
    co_await Delay(LowRankStepDelay);
    if (!IsOpenViewRequestValid(openVersion)) co_return;
    co_await LowRankRewardReveal(exp, fans, gold, profit, openVersion);
    if (!IsOpenViewRequestValid(openVersion)) co_return;
    co_await Delay(LowRankStepDelay);
    if (!IsOpenViewRequestValid(openVersion)) co_return;
    ELevel->SetText(EnumName(quality));
    co_await Delay(LowRankStepDelay);
    if (!IsOpenViewRequestValid(openVersion)) co_return;
  } else {
    co_await Delay(RewardBgWait);
    if (!IsOpenViewRequestValid(openVersion)) co_return;
    RewardBg->SetActive(true);
    Money->TextAfterHandler = nullptr;
    co_await Delay(RewardStepWait);
    if (!IsOpenViewRequestValid(openVersion)) co_return;
    ShowExperience(exp, RewardNumberDuration);
    co_await Delay(RewardStepWait);
    if (!IsOpenViewRequestValid(openVersion)) co_return;
    ShowMoney(gold, RewardNumberDuration);
    co_await Delay(RewardStepWait);
    if (!IsOpenViewRequestValid(openVersion)) co_return;
    // The wait below runs even when the ranking is locked, so the profit keeps its place in the
    // rhythm.
    if (ResearchInstituteMgr::IsRankUnlocked()) ShowFans(fans, RewardNumberDuration);
    co_await Delay(RewardStepWait);
    if (!IsOpenViewRequestValid(openVersion)) co_return;
    co_await PlayProfitRewardAsync(profit, openVersion, -1);
    if (!IsOpenViewRequestValid(openVersion)) co_return;
    co_await Delay(AfterProfitWait);
    if (!IsOpenViewRequestValid(openVersion)) co_return;
    ELevel->SetText(EnumName(quality));
    co_await Delay(AfterProfitWait);
    if (!IsOpenViewRequestValid(openVersion)) co_return;
  }

  // PayAndStamp comes first because it activates Evaluate, the node from which SendHeatFlyIns lets
  // the heat and the star start. The toasts held since SettleRun are let go together with the
  // stamp.
  PayAndStamp(quality, gold);
  ReleaseToasts();
  SendHeatFlyIns();

  co_await Delay(fast ? LowRankCloseDelay : NormalCloseDelay);
  if (!IsOpenViewRequestValid(openVersion)) co_return;
  // There is an offer only after a gain. No gold or a loss, together with no new fans, keeps the
  // ad button hidden.
  _canClaimAdReward = gold >= 1 || fans > 0;
  RefreshAdButtonState();
  CloseBtn->GetNode().SetActive(true);
  ShareRewardBtn->GetNode().SetActive(true);
}

// Writes everything the run leaves behind, without a wait, and must run once for a run. It reads
// the record through userCultivateData, since the account's own pointer is emptied at the end. It
// expects earlier holds to be released, because it assigns the _held fields anew.
void EvaluationResultPanel::SettleRun(EQualityLevel quality, int gold, const std::string& finalName) {
  const std::shared_ptr<UserCultivateData> record = userCultivateData;
  const Ref<Account> account = Account::Instance();

  // The counters move now; their toasts wait for the stamp, where the presentation counts them.
  AchievementMgr::Instance()->HoldToasts();
  _holdsToasts = true;
  HistoryLevel(quality, gold);
  RecordExpoCandidate(finalName);

  const PlantBaseData stats = record->PlantAttributes();
  // Tests the floored values, the same figures UpdateScore shows: five attributes of 0.9 all read
  // 0 on the screen and count as zero here.
  if (std::floor(stats.Appearance) == 0 && std::floor(stats.Quality) == 0 && std::floor(stats.Storage) == 0 &&
      std::floor(stats.Nutrition) == 0 && std::floor(stats.Taste) == 0) {
    AchievementMgr::Instance()->Push(AchievementCode::PlantAttributeZero, 1);
  }
  AchievementMgr::Instance()->UpdateCode(AchievementCode::HistoryJudgeAward, gold);
  Achievement(quality);

  // The gold is credited now and counted once; the top bar holds its counter back until the coins fly in.
  if (gold != 0) {
    // A loss is sent as well, as a negative amount, but it is neither added to the coin total nor
    // held back from the counter.
    EventManager::Instance()->SendEvent(GameEventCode::AddGold, gold, false);
    if (gold >= 1) {
      AchievementMgr::Instance()->Push(AchievementCode::TotalCoin, gold);
      CounterHold::Gold(gold, ScreenPositionOf(Money));
      _heldGold = gold;
    }
  }

  if (FeatureUnlockFlow::IsFeatureUnlocked(HeatFeature)) {
    const Ref<HeatEngineManager> engine = HeatEngineManager::Instance();
    // With the feature locked this is skipped and _heatResult stays empty, which later makes
    // SendHeatFlyIns do nothing.
    _heatResult = engine->OnCultivationComplete();
    // The heat and the star are the run's too: written now and saved with the rest, and kept back on the gauge until
    // they fly to it.
    HoldGauge(engine->WriteCultivationResult(*_heatResult));
    if (_heatResult->HeatAdded >= 1) SetQuestFlag(MainQuestVarKeys::GainHeat);
    // A full engine has paid its overflow already; the top bar keeps it back until the heat is sent to the gauge,
    // which holds it again while its own coins fly.
    HoldOverflow(_heatResult->OverflowGoldReward, _heatResult->OverflowRpReward);
  }

  RenderSystem::Instance()->Clear();
  // Emptied before the save and after all the steps above. A save made earlier would contain a run
  // that has already been paid and still waits to be judged.
  account->AccountGameData->CultivateData = nullptr;
  account->Save(SaveData::Game);
}

// Shows the payment and the stamp. A gain flies in from the money figure and gets a banner, a loss
// gets just the banner, and zero gets neither; the stamp and its sound come in each case.
void EvaluationResultPanel::PayAndStamp(EQualityLevel quality, int gold) {
  if (_heldGold > 0) {
    // Already paid: the fly-in only lets the held counter catch up.
    EventManager::Instance()->SendEvent(GameEventCode::AddGoldByAnim, _heldGold, ScreenPositionOf(Money), false, true);
    SystemScript::ShowBanner("金币", "gold", _heldGold);
    // The fly-in has taken over the hold. If the amount stayed here, ReleaseGoldHold would give it
    // back a second time at the close.
    _heldGold = 0;
  } else if (gold < 0) {
    SystemScript::ShowBanner("金币", "gold", gold);
  }
  SealImage->SetActive(true);
  Evaluate->SetActive(true);
  AudioManagerExpend::PlaySoundEffect(GetEvaluationResultAudio(quality), 1);
}

void EvaluationResultPanel::SendHeatFlyIns() {
  if (!_heatResult) return;
  const HeatEngineManager::CultivationResult result = *_heatResult;
  // The result is copied and cleared first, so a second call in the same opening sends nothing.
  _heatResult.reset();
  // Ends the panel's own hold on the overflow before the event below passes the same amounts on;
  // kept longer, they would be held twice.
  ReleaseOverflowHold();
  // Their landings give the gauge's hold back.
  _heldOnGauge = {};
  const Vec2 position = ScreenPositionOf(Evaluate);
  if (result.HeatAdded >= 1) {
    const bool overflow = result.OverflowGoldReward > 0 || result.OverflowRpReward > 0;
    EventManager::Instance()->SendEvent(GameEventCode::Heat_AddHeatByAnim, result.HeatAdded, position, overflow,
                                        result.OverflowGoldReward, result.OverflowRpReward);
  }
  // The star is independent of the heat: a run that added no heat can still send one.
  if (result.StarDropped) EventManager::Instance()->SendEvent(GameEventCode::Heat_AddStarByAnim, 1, position);
}

void EvaluationResultPanel::ReleaseToasts() {
  if (!_holdsToasts) return;
  _holdsToasts = false;
  AchievementMgr::Instance()->ReleaseToasts();
}

// Gives back more than gold: the toasts, the overflow and the gauge too. The gold stands last
// because the early return would otherwise skip the others. Each part clears its own record, so
// the method can be called at the opening, the close and the teardown, and repeats change nothing.
void EvaluationResultPanel::ReleaseGoldHold() {
  ReleaseToasts();
  ReleaseOverflowHold();
  ReleaseGaugeHold();
  if (_heldGold <= 0) return;
  CounterHold::Gold(-_heldGold, ScreenPositionOf(Money));
  _heldGold = 0;
}

// Only positive amounts are held and remembered. The fields are assigned, not added to, so an
// older hold has to be released first.
void EvaluationResultPanel::HoldOverflow(int gold, int rp) {
  const Vec2 position = ScreenPositionOf(Evaluate);
  if (gold > 0) {
    CounterHold::Gold(gold, position);
    _heldOverflowGold = gold;
  }
  if (rp > 0) {
    CounterHold::Rp(rp, position);
    _heldOverflowRp = rp;
  }
}

// A release is the same call with the sign turned: a hold of 30 is undone by -30. Setting both
// fields to 0 makes a repeated release harmless.
void EvaluationResultPanel::ReleaseOverflowHold() {
  const Vec2 position = ScreenPositionOf(Evaluate);
  if (_heldOverflowGold > 0) {
    CounterHold::Gold(-_heldOverflowGold, position);
  }
  if (_heldOverflowRp > 0) {
    CounterHold::Rp(-_heldOverflowRp, position);
  }
  _heldOverflowGold = 0;
  _heldOverflowRp = 0;
}

// Holds back what WriteCultivationResult reports as the rise of the record. The whole rise is kept
// in _heldOnGauge, so that exactly the same figures can be taken back.
void EvaluationResultPanel::HoldGauge(HeatEngineManager::RecordRise rise) {
  const Vec2 position = ScreenPositionOf(Evaluate);
  if (rise.Heat > 0) HeatGaugeHold::Heat(rise.Heat, position);
  if (rise.Stars > 0) HeatGaugeHold::Stars(rise.Stars, position);
  _heldOnGauge = rise;
}

void EvaluationResultPanel::ReleaseGaugeHold() {
  // Takes the amounts and empties the field in one step, so another call finds zeros and returns.
  // SendHeatFlyIns empties it as well, without a release, because there the landings do the work.
  const HeatEngineManager::RecordRise held = std::exchange(_heldOnGauge, {});
  if (held.Heat <= 0 && held.Stars <= 0) return;
  const Vec2 position = ScreenPositionOf(Evaluate);
  if (held.Heat > 0) HeatGaugeHold::Heat(-held.Heat, position);
  if (held.Stars > 0) HeatGaugeHold::Stars(-held.Stars, position);
}

// Brings the background from an offset of (-1200, 1200), turned by 45 around z, to its upright
// resting place at the origin.
void EvaluationResultPanel::EnterAnimation(float duration) {
  const MatrixAnimator::UiPoint start{{-1200, 1200}, {0, 0, 45}};
  const MatrixAnimator::UiPoint end{{0, 0}, {0, 0, 0}};
  MatrixAnimator::FlyWithMatrix(Bg, start, end, duration, *this);
}

void EvaluationResultPanel::PropImageUI(EQualityLevel quality) {
  const UserCultivateData& record = *userCultivateData;
  // A record without skin data leaves the picture as it is.
  if (!record.PlantSkinData) return;
  RenderSystem::Instance()->RenderSnapshotToUI(*record.PlantSkinData, record.CropId, PropImage,
                                               E_PlantQuality(int(quality)), PropImageScale, record.Scale,
                                               record.TrunkScale, record.LeafScale, record.FlowerFruitScale);
}

void EvaluationResultPanel::ApplySealFx(EQualityLevel quality) {
  if (_sealRuntimeMaterial) ApplySealFx(*_sealRuntimeMaterial, quality, SealFxLowRankColor);
}

// S gets mask 3 and mode 1, A gets mask 1 and mode 0, both in white; other grades get 0 for both
// and the low-rank colour. All three properties are written each time, because the material
// outlives an opening: after an S, a B would otherwise keep the S effect.
void EvaluationResultPanel::ApplySealFx(Material& material, EQualityLevel quality, Color lowRankColor) {
  const bool high = quality == EQualityLevel::A || quality == EQualityLevel::S;
  material.SetFloat("_EffectMask", quality == EQualityLevel::S ? 3.0f : quality == EQualityLevel::A ? 1.0f : 0.0f);
  material.SetFloat("_IriMode", quality == EQualityLevel::S ? 1.0f : 0.0f);
  material.SetColor("_Color", high ? Color(1, 1, 1, 1) : lowRankColor);
}

// C has no case of its own and shares the default with any grade not listed.
SeAudio EvaluationResultPanel::GetEvaluationResultAudio(EQualityLevel quality) {
  switch (quality) {
    case EQualityLevel::S:
      return SeAudio::Plant_S;
    case EQualityLevel::A:
      return SeAudio::Plant_A;
    case EQualityLevel::B:
      return SeAudio::Plant_B;
    case EQualityLevel::D:
      return SeAudio::Plant_D;
    default:
      return SeAudio::Plant_C;
  }
}

// Runs after HistoryLevel has added this run, so the count includes its crop: the first plant ever
// assessed shows 1, and a second run of the same crop still shows 1. The name is built the same
// way as in OpenViewAsync, from the record kept by the panel.
std::string EvaluationResultPanel::UpdateContent(const std::string& name, const std::string& content) {
  const std::shared_ptr<PlantConfig> plant = PlantsDataManager::Instance()->GetPlantData(userCultivateData->CropId);
  const std::string finalName = plant ? plant->GetFinalPlantName(userCultivateData.get(), name, false) : name;
  Name->SetText(finalName);
  Content->ShowTextFixed(content, CommentSecondsPerCharacter);
  // Kinds of plant assessed, not assessments.
  Times->ToNumber(float(Account::Instance()->AccountGameData->PlantHistoryDataDict.size()), TimesCountDuration);
  return finalName;
}

// Rounds down instead of to the nearest, so 87.9 shows as 87 and an attribute does not look better
// than it is.
void EvaluationResultPanel::UpdateScore(const PlantBaseData& stats, float duration) {
  Appearance->ToNumber(std::floor(stats.Appearance), duration);
  Quality->ToNumber(std::floor(stats.Quality), duration);
  Storage->ToNumber(std::floor(stats.Storage), duration);
  Nutrition->ToNumber(std::floor(stats.Nutrition), duration);
  Taste->ToNumber(std::floor(stats.Taste), duration);
}

// Adds the run to its crop's history together with two marks, both judged against earlier entries
// only. The best-grade mark needs a strictly better grade: after an A, another A does not get it.
// Null entries are skipped in the comparisons but still count in the run's number, which is the
// list's size plus one.
void EvaluationResultPanel::HistoryLevel(EQualityLevel quality, int gold) {
  const UserCultivateData& record = *userCultivateData;
  auto& history = Account::Instance()->AccountGameData->PlantHistoryDataDict;
  // The index operator creates an empty list for a crop seen for the first time. That new key is
  // also what raises the count in UpdateContent.
  std::vector<std::shared_ptr<PlantHistoryData>>& entries = history[std::to_string(record.CropId)];
  const bool isMaxQuality = std::ranges::none_of(entries, [quality](const std::shared_ptr<PlantHistoryData>& entry) {
    return entry && entry->qualityLevel >= quality;
  });
  // A crop's first run gets the lowest-cost mark without a comparison. Later it takes a strictly
  // lower cost: with a lowest of 80, a run at 79 gets it and one at 80 does not.
  bool isMinLostMoney = entries.empty();
  if (!isMinLostMoney) {
    int lowest = std::numeric_limits<int>::max();
    for (const std::shared_ptr<PlantHistoryData>& entry : entries) {
      if (entry) lowest = std::min(lowest, entry->lostMoney);
    }
    isMinLostMoney = record.TotalCost < lowest;
  }
  auto entry = std::make_shared<PlantHistoryData>();
  entry->Init(quality, record.TotalCost, gold, int(entries.size()) + 1, isMaxQuality, isMinLostMoney);
  // Appended after both marks are computed; inside the list, the entry would tie with itself and
  // could get neither.
  entries.push_back(std::move(entry));
}

// Counts the run and moves the expo countdown. From 3 it goes to 2 and nothing else happens. From
// 2 it goes to 1 and queues the preparation story; while that is pending, further runs stay at 1.
// Once it has been told, the next run goes from 1 to 0, queues the reward story and is recorded as
// the entry. While the expo is locked, only the round total moves.
void EvaluationResultPanel::RecordExpoCandidate(const std::string& finalName) {
  ResearchInstituteData& institute = ResearchInstituteMgr::Data();
  institute.AddTotalPlayedRounds(1);
  bool isCandidate = false;
  if (ResearchInstituteMgr::IsExpoUnlocked()) {
    const int days = institute.DaysToExpo;
    if (institute.PendingExpoPrepareStory) {
      // The eve holds until its story has been told, and no run of it is the entry.
      institute.DaysToExpo = std::max(days, 1);
    } else {
      institute.DaysToExpo = days - 1;
      if (days == 2) {
        institute.MarkPendingExpoPrepareStory();
        EventManager::Instance()->SendEvent(GameEventCode::Home_EnqueueAutoEvent,
                                            HomeAutoEventFactory::CreateExpoPrepareStoryAutoEvent());
      }
      isCandidate = days == 1;
    }
  }
  if (institute.DaysToExpo <= 0 && !institute.PendingExpoPrepareStory) {
    EventManager::Instance()->SendEvent(GameEventCode::Home_EnqueueAutoEvent,
                                        HomeAutoEventFactory::CreateRewardStoryAutoEvent());
  }
  if (!isCandidate) return;

  const UserCultivateData& record = *userCultivateData;
  const PlantBaseData stats = record.PlantAttributes();
  PlantV3ResolvedResult resolved;
  // Without a resolved result the sum is rounded down, not its parts: five attributes of 10.5 give
  // 52, although the screen shows five times 10.
  const int total = PlantV3ResultUtility::TryResolve(record, resolved)
                        ? RoundToInt(resolved.DisplayFinalScore)
                        : FloorToInt(stats.Appearance + stats.Taste + stats.Quality + stats.Storage + stats.Nutrition);
  institute.BestPlantInCycle->UpdateData(record.CropId, stats.NormalizedAvg01_0to200Percent(ExpoNormalizeBase),
                                         finalName, stats, record.PlantSkinData, record.Scale, record.TrunkScale,
                                         record.LeafScale, record.FlowerFruitScale, total);
  Log::Info("<color=orange>[星际大赏]已记录参赛植物: {} (总分: {})</color>", finalName, total);
}

// D and S have counters of their own; the other grades raise only the overall count.
void EvaluationResultPanel::Achievement(EQualityLevel quality) {
  const Ref<AchievementMgr> achievements = AchievementMgr::Instance();
  if (quality == EQualityLevel::D) achievements->Push(AchievementCode::LevelDCount, 1);
  if (quality == EQualityLevel::S) achievements->Push(AchievementCode::LevelSCount, 1);
  achievements->Push(AchievementCode::CultivateCount, 1);
}

// The cap is read at the reveal, after SubmitCrop, so the display follows the level as it stands
// then. At the cap it shows a plain 0, whatever experience was passed in.
void EvaluationResultPanel::ShowExperience(int exp, float duration) {
  const bool atCap = AtLevelCap();
  Exp->ToNumber(atCap ? "{0}" : "+{0}", float(atCap ? 0 : exp), duration);
  Exp->GetNode().SetActive(true);
}

void EvaluationResultPanel::ShowMoney(int gold, float duration) {
  Money->ToNumber("+{0}", float(gold), duration);
  Money->GetNode().SetActive(true);
}

// Zero or lost fans are shown without the plus sign, so -3 reads "-3" and 3 reads "+3".
void EvaluationResultPanel::ShowFans(int fans, float duration) {
  if (fans < 1) {
    Fan->TextAfterHandler = nullptr;
    Fan->ToNumber(float(fans), duration);
  } else {
    Fan->ToNumber("+{0}", float(fans), duration);
  }
  Fan->GetNode().SetActive(true);
  FanObject->SetActive(true);
}

// Starts experience at once, then money after one stagger step, fans after two and profit after
// three, and returns when the last piece is finished. With the ranking locked the fans are left
// out and the profit keeps its third step. Pieces of an outdated opening end early, so the caller
// still has to check the version afterwards.
Task<> EvaluationResultPanel::LowRankRewardReveal(int exp, int fans, int gold, int profit, int openVersion) {
  RewardBg->SetActive(true);
  Money->TextAfterHandler = nullptr;
  ShowExperience(exp, LowRankRewardNumberDuration);
  std::vector<Task<>> pieces;
  pieces.push_back(Delay(LowRankRewardNumberDuration));
  pieces.push_back(RevealAfter(LowRankRewardStaggerDelay, openVersion, RevealMoney, gold));
  pieces.push_back(RevealAfter(LowRankRewardStaggerDelay * 3, openVersion, RevealProfit, profit));
  if (ResearchInstituteMgr::IsRankUnlocked()) {
    pieces.push_back(RevealAfter(LowRankRewardStaggerDelay * 2, openVersion, RevealFans, fans));
  }
  co_await WhenAll(std::move(pieces));
}

// The piece is a RevealPiece, with the fans as the default case. Showing a number only starts its
// count, so the added delay makes the task last until the count is done, which is what WhenAll
// relies on.
Task<> EvaluationResultPanel::RevealAfter(float delay, int openVersion, int piece, int amount) {
  co_await Delay(delay);
  if (!IsOpenViewRequestValid(openVersion)) co_return;
  switch (piece) {
    case RevealMoney:
      ShowMoney(amount, LowRankRewardNumberDuration);
      co_await Delay(LowRankRewardNumberDuration);
      break;
    case RevealProfit:
      co_await PlayProfitRewardAsync(amount, openVersion, LowRankRewardNumberDuration);
      break;
    default:
      ShowFans(amount, LowRankRewardNumberDuration);
      co_await Delay(LowRankRewardNumberDuration);
      break;
  }
}

// Without a phase context the cost is 0, and the profit then equals the gold.
int EvaluationResultPanel::ResolveCultivateCost() const {
  if (!userCultivateData || !userCultivateData->PhaseContext) return 0;
  return userCultivateData->PhaseContext->StrategyCost;
}

// The percentage on the button: heat 45 gives 245, a negative heat gives 200, and 100 or more
// stays at 300. The payment after the video uses GetAdBonusRate instead.
int EvaluationResultPanel::GetAdBonusPercent() {
  const int heat = HeatEngineManager::Instance()->CurrentHeat();
  if (heat < 0) return 200;
  if (heat < 100) return heat + 200;
  return 300;
}

float EvaluationResultPanel::GetAdBonusRate() {
  return HeatEngineConfig::AdOverflowUgMultiplier();
}

// Derives the button from three flags, so call it after changing one of them. A used offer hides
// the button whatever else is set; a claimable one shows it, but untappable while a video is being
// handled; otherwise it is hidden and its text emptied.
void EvaluationResultPanel::RefreshAdButtonState() {
  if (_hasUsedAdThisOpen) {
    AdBtn->GetNode().SetActive(false);
    AdBtn->SetInteractable(false);
    return;
  }
  if (_canClaimAdReward) {
    AdBtn->GetNode().SetActive(true);
    ShowAdOffer();
    AdBtn->SetInteractable(!_isHandlingAd);
    return;
  }
  AdBtn->GetNode().SetActive(false);
  AdBtn->SetText("");
  AdBtn->SetInteractable(false);
}

void EvaluationResultPanel::ShowAdOffer() {
  AdBtn->SetText(fmt::format("额外领取{}%", GetAdBonusPercent()));
  AdTips->SetText(fmt::format("200%当前热度值引擎{}%", HeatEngineManager::Instance()->CurrentHeat()));
}

// Only the figures: whether the button shows, and whether it can be tapped (a share locks it for a moment), stays.
void EvaluationResultPanel::OnHeatChanged() {
  // Heat can change before the offer is due, after it was used or with the view closed; the texts
  // are then left alone.
  if (!ViewConnector || !ViewConnector->IsOpen() || !_canClaimAdReward || _hasUsedAdThisOpen) return;
  ShowAdOffer();
}

void EvaluationResultPanel::OnAdClick() {
  if (!CanClickAdButton()) return;
  // Set before the video is requested, so the refresh locks the button while it plays. An
  // unwatched video clears the flag and the offer can be tried again.
  _isHandlingAd = true;
  RefreshAdButtonState();
  ADManager::Instance()->AsyncPlayAD(
      AD_Type::AwardVideo, AD_SceneCode::AdEvaluation,
      {this, [this](bool watched) {
         _isHandlingAd = false;
         if (!watched) {
           RefreshAdButtonState();
           return;
         }
         // Spends the offer for this opening before the bonus is worked out, so a bonus that
         // rounds to 0 uses it up as well.
         _hasUsedAdThisOpen = true;
         RefreshAdButtonState();
         AdBtn->GetNode().SetActive(false);
         // The rate is read after the video, which itself warmed the engine.
         const int bonus = RoundToInt(double(GetAdBonusRate()) * double(_baseGoldReward));
         if (bonus <= 0) return;
         // The figure counts up to the total, but only the bonus is sent, because the base was
         // credited in SettleRun. A base of 120 at a rate of 1.5 gives a bonus of 180 and shows
         // +300.
         Money->ToNumber("+{0}", float(_baseGoldReward + bonus), RewardNumberDuration);
         EventManager::Instance()->SendEvent(GameEventCode::AddGoldByAnim, bonus, ScreenPositionOf(Money));
       }});
}

void EvaluationResultPanel::OnShareLinkRequest() {
  TapTapMomentUtil::ShareCurrentScreen("分享喵");
}

}  // namespace sprout
