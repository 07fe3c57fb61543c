/*
 * Replays a stage on the result screen and leads into what follows. Opening shows the protocol's
 * skill icons, warms the particles once and starts a run: OnAnimStart commits the stage and pays
 * its tips, replays the growth, the tips and the stat changes, then hands over to OnAnimEnd for
 * the grade's burst, the evolution and the next panel. `_animCts` cancels the replay on a skip, a
 * close or a new run, `_run` stops an overtaken run, and `_closed` leaves out what only the screen
 * shows. `_grantedSkillRewardsCount` marks how far the tips have got, so that the rest can release
 * their held counters.
 */
#include "cultivation/screens/strategy/hud/PlantAnimHudPanel.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "cultivation/screens/strategy/MvpHomePanel.h"
#include "cultivation/screens/strategy/SkillAnim.h"
#include "cultivation/screens/strategy/playback/PlantAnimHudAttrSlot.h"
#include "cultivation/screens/strategy/playback/PlantAnimPlaybackController.h"
#include "cultivation/strategy/catalogue/IllustratedUnlockService.h"
#include "engine/animation/ParticleEmitter.h"
#include "engine/core/Log.h"
#include "engine/flow/Waits.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/AlphaGroup.h"
#include "engine/ui/graphics/Image.h"
#include "framework/loop/GameUpdateMgr.h"
#include "framework/loop/TaskHandler.h"
#include "framework/tables/RofManagerConfig.h"
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountGameData.h"
#include "home/hub/CounterHold.h"
#include "home/hub/EHubAttr.h"
#include "home/panels/ShareRewardButton.h"
#include "plants/model/UserCultivateData.h"
#include "plants/model/crops/PlantConfig.h"
#include "plants/model/crops/PlantsDataManager.h"
#include "plants/skills/SkillData.h"
#include "plants/strategy/PhaseExecutionContext.h"
#include "plants/strategy/PlantStrategySystem.h"
#include "platform/taptap/TapTapMomentUtil.h"
#include "story/intro/InitStoryBlueFlowController.h"
#include "story/intro/InitStoryGreenFlowController.h"
#include "story/intro/InitStoryRedFlowController.h"
#include "ui/cameras/CameraGroup.h"
#include "ui/panels/floating/TextHudData.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"
#include "ui/view/helpers/UIKit.h"
#include "ui/widgets/values/GameSlider.h"

namespace sprout {

namespace {

// Paired by index with Skill1 to Skill4 in ShowSkill; GetSkillAnimByLevel must keep sending each
// of these levels to the same icon.
constexpr std::array<int, 4> SkillTriggerLevels = {0, 3, 6, 10};
constexpr float JokerScale = 1.25f;
constexpr float JokerAngle = 25;
constexpr float JokerSeconds = 0.175f;
constexpr float SkillDeltaSpacingSeconds = 0.15f;
constexpr float SkillDeltaSettleSeconds = 0.5f;

// Takes the text only when it is a number to its last character: "12" gives 12, while "12a", "+5",
// an empty field or a value too large for an int gives 0.
int ParseInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Empty fields are kept, so positions hold: "a||b" gives three fields and an empty text gives one.
// The views point into `text`, which has to outlive them.
std::vector<std::string_view> SplitBar(std::string_view text) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  while (true) {
    const size_t bar = text.find('|', start);
    fields.push_back(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    if (bar == std::string_view::npos) return fields;
    start = bar + 1;
  }
}

std::string Signed(int delta) {
  return delta >= 1 ? "+" + std::to_string(delta) : std::to_string(delta);
}

void SendTextHud(TextHudData data) {
  EventManager::Instance()->SendEvent(GameEventCode::ShowTextHud, std::move(data));
}

}  // namespace

PlantAnimHudPanel::SkillTip PlantAnimHudPanel::SkillTip::Parse(std::string_view tip) {
  SkillTip parsed;
  const std::vector<std::string_view> fields = SplitBar(tip);
  // Fields 0, 1 and 3 are read and the others only counted: "X|5|a|3|b" gives kind X, amount 5 and
  // level 3. A number that cannot be read becomes 0, and the tip still counts as complete.
  if (fields.size() < 5) return parsed;
  parsed.Kind = std::string(fields[0]);
  parsed.Amount = ParseInt(fields[1]);
  parsed.Level = ParseInt(fields[3]);
  parsed.IsComplete = true;
  return parsed;
}

// ---- Set-up, opening and closing ----

void PlantAnimHudPanel::OnInitView() {
  _uiCamera = CameraGroup::GetCamera(CameraType::Base);
  // Set before InitPools, which hands it to the pools. CacheSlots likewise comes before
  // InitSlotTweensOnce, which walks the slots it fills.
  _panelRect = GetNode();
  CacheSlots();
  InitPools();
  InitSlotTweensOnce();
  ResetRatingFxState();
  HideEvolutionPlant();
  HideEvolutionShareButton();
  // Has to run before the hint is first used, so that the button's own text is kept for putting
  // back.
  CacheSkipButtonLabel();
  ShowEvolutionContinueHint(false);
  SetSkipButtonShown(false);
  BindUIButton(SkipButton, &PlantAnimHudPanel::OnSkipClicked, SeAudio::Btn_Click);
}

void PlantAnimHudPanel::OnOpenView(const SW_ViewData& msgData) {
  // The shared pointer keeps the record alive while the screen uses it. CultivateData is the plain
  // pointer to the same record, and is null when the view data brings none.
  _record = msgData.GetValueOr<std::shared_ptr<UserCultivateData>>(0, nullptr);
  CultivateData = _record.get();
  _closed = false;
  HideEvolutionPlant();
  ShowEvolutionContinueHint(false);
  OpenAsync();
}

Task<> PlantAnimHudPanel::OpenAsync() {
  ShowSkill();
  co_await PrewarmUiParticlesIfNeededAsync();
  co_await OnAnimStart();
}

void PlantAnimHudPanel::OnCloseView() {
  _closed = true;
  if (_animCts) {
    // The cancelled replay leaves its wait with an exception that OnAnimStart swallows, so the run
    // still goes on to the end of the stage.
    _animCts->Cancel();
    _animCts.reset();
  }
  // A wait of the run may end with the screen's nodes and never come back, so the counters are let go now.
  ReleaseUnreachedTips();
  ShowEvolutionContinueHint(false);
  HideEvolutionPlant();
  MvpHomePanel::SetTransitioningToAnim(false);
  EventManager::Instance()->SendEvent(GameEventCode::SetHubAttr, EHubAttr::FullNormal);
  InitStoryGreenFlowController::OnHomePanelFocus();
  InitStoryBlueFlowController::OnHomePanelFocus();
  InitStoryRedFlowController::OnHomePanelFocus();
}

void PlantAnimHudPanel::OnDestroyView() {
  // Also when the whole interface is taken down without closing its screens.
  _closed = true;
  if (_animCts) _animCts->Cancel();
  ReleaseUnreachedTips();
  KillSlotTweens();
}

void PlantAnimHudPanel::CacheSlots() {
  // The position here is the attribute's index. ForceCompleteAllDeltas and PlayAttrDeltaAsync
  // reach a slot by it, so the order has to match GetValueByIndex.
  _slots = {AppearanceSlot, FlavorSlot, QualitySlot, StorageSlot, NutritionSlot};
}

void PlantAnimHudPanel::OnSkipClicked() {
  // Stays set until the next run clears it. Besides the cancel, it keeps ShowSkipButtonLaterAsync
  // from bringing the button up.
  _skipRequested = true;
  if (_animCts) _animCts->Cancel();
}

void PlantAnimHudPanel::SetSkipButtonShown(bool shown) {
  if (SkipButton) SkipButton->GetNode().SetActive(shown);
}

// ---- The skill icons ----

void PlantAnimHudPanel::ShowSkill() {
  const PhaseExecutionContext* context = CultivateData ? CultivateData->PhaseContext.get() : nullptr;
  const std::string name = context ? context->CurrentStrategyName : std::string();
  int level = 0;
  const Ref<Account> account = Account::Instance();
  const AccountGameData* game = account ? account->AccountGameData.get() : nullptr;
  const SkillData* skills = game ? game->SkillTreeData.get() : nullptr;
  // The first source that applies gives the level: the strategy's entry in the account's table,
  // otherwise the skill tree, where the trigger levels are tried in turn and the first answer
  // other than 0 wins. An entry of 0 does not fall back on the tree's levels, but still reaches
  // the unlock test below.
  if (game && game->MvpStrategyLevels.contains(name)) {
    level = game->MvpStrategyLevels.at(name);
  } else if (skills) {
    for (const int trigger : SkillTriggerLevels) {
      level = skills->GetSkillLevel(name, trigger);
      if (level != 0) break;
    }
  }
  // With no level found, a single unlocked skill is enough to count as level 1.
  if (level == 0 && skills) {
    for (const int trigger : SkillTriggerLevels) {
      const std::optional<SkillSaveState> state = skills->GetSkillState(name, trigger);
      if (state && state->isUnlocked) level = 1;
    }
  }
  UpdateLightBgColor(name);
  const std::array<Ref<SkillAnim>, 4> icons = {Skill1, Skill2, Skill3, Skill4};
  for (size_t i = 0; i < icons.size(); ++i) {
    if (icons[i]) icons[i]->Init(name, SkillTriggerLevels[i], level);
  }
}

void PlantAnimHudPanel::UpdateLightBgColor(std::string_view strategyName) {
  if (!LightBg) return;
  std::string upper(strategyName);
  // The cast is needed because toupper is undefined for negative values, which a plain char can
  // hold.
  for (char& c : upper)
    c = char(std::toupper(static_cast<unsigned char>(c)));
  // The layout's alpha stays: only the hue follows the strategy.
  Color color = Color::White();
  // A name that is none of the three keeps the white.
  if (upper == "GREEN") color = Color::FromHex(0x6ffadb);
  if (upper == "BLUE") color = Color::FromHex(0x3af5ff);
  if (upper == "RED") color = Color::FromHex(0xff856a);
  color.a = LightBg->Alpha();
  LightBg->SetColor(color);
}

Task<> PlantAnimHudPanel::PrewarmUiParticlesIfNeededAsync() {
  if (_hasPrewarmedUiParticle) co_return;
  // Set before the first wait, so that a second opening during the warm-up does not warm the same
  // effects again.
  _hasPrewarmedUiParticle = true;
  co_await PrewarmRatingFxAsync(RatingBurstFxA);
  co_await PrewarmRatingFxAsync(RatingBurstFxS);
  co_await PrewarmFlyingPoolAsync(&_positivePool, GetNode());
  co_await PrewarmFlyingPoolAsync(&_negativePool, GetNode());
}

// ---- The run ----

void PlantAnimHudPanel::SetProgress01(float progress) {
  if (slider) slider->ToValue(std::clamp(progress, 0.0f, 1.0f), ProgressSeconds);
}

void PlantAnimHudPanel::HandleVisualEvent(const PlantAnimVisualEvent& visualEvent) {
  // The panel passes the playback's steps on as events, and listeners elsewhere act on the delta.
  EventManager::Instance()->SendEvent(GameEventCode::PlantAnim_Update, AnimState::OnProgress, visualEvent.Delta);
}

void PlantAnimHudPanel::SetInitialState(const PlantBaseData& data) {
  for (const Ref<PlantAnimHudAttrSlot>& slot : _slots) {
    // The index comes from the slot itself here, while ForceCompleteAllDeltas goes by the position
    // in `_slots`. Both round down, so a run starts and ends on whole numbers.
    if (slot) slot->SetNumber(std::floor(data.GetValueByIndex(int(slot->SlotType()))));
  }
}

void PlantAnimHudPanel::ForceCompleteAllDeltas(const PlantBaseData& data) {
  // Writes the final numbers outright, whatever the sprays have added so far, so a skipped run
  // ends on the same figures as a full one.
  for (size_t i = 0; i < _slots.size(); ++i) {
    if (_slots[i]) _slots[i]->SetNumber(std::floor(data.GetValueByIndex(int(i))));
  }
}

void PlantAnimHudPanel::PayTipsAtCommit(const std::vector<std::string>& tips) {
  // The whole stage is paid now, with the commit, so that leaving during the replay loses nothing. The counters on
  // the top bar are held back by what was paid, and rise only as each tip's fly-in lands; where nothing pays the
  // currency events, nothing is held, so the counters never fall below the account.
  const Ref<Account> account = Account::Instance();
  AccountGameData* game = account ? account->AccountGameData.get() : nullptr;
  for (const std::string& text : tips) {
    const SkillTip tip = SkillTip::Parse(text);
    if (tip.Gold() > 0) {
      const int64_t before = game ? game->GoldCurrency() : 0;
      EventManager::Instance()->SendEvent(GameEventCode::AddGold, tip.Gold(), false);
      // The hold is measured from the balance and kept between 0 and the tip: with a tip of 50, a
      // balance that goes from 100 to 170 during the event holds 50, and one that falls holds
      // nothing.
      const int64_t paid = game ? std::clamp<int64_t>(game->GoldCurrency() - before, 0, tip.Gold()) : 0;
      if (paid > 0) CounterHold::Gold(int(paid));
    }
    if (tip.Points() > 0) {
      const int64_t before = game ? game->PointCurrency() : 0;
      EventManager::Instance()->SendEvent(GameEventCode::AddRP, tip.Points(), false);
      const int64_t paid = game ? std::clamp<int64_t>(game->PointCurrency() - before, 0, tip.Points()) : 0;
      if (paid > 0) CounterHold::Rp(int(paid));
    }
  }
}

void PlantAnimHudPanel::ReleaseUnreachedTips() {
  // The count moves on with each tip, so a second call, such as the destruction after a close,
  // finds nothing left and no counter is released twice. After a full replay the loop has nothing
  // to do.
  for (; _grantedSkillRewardsCount < int(_runTips.size()); ++_grantedSkillRewardsCount) {
    ProcessSingleSkillTip(_runTips[size_t(_grantedSkillRewardsCount)], true);
  }
}

Task<> PlantAnimHudPanel::ShowSkipButtonLaterAsync(CancellationToken token) {
  // A cancel during the delay ends the coroutine here, so a run skipped or closed that early does
  // not show the button.
  co_await Delay(SkipShowDelay, token);
  if (!_skipRequested && !IsDestroyed()) SetSkipButtonShown(true);
}

Task<> PlantAnimHudPanel::WatchSkipAsync(int run) {
  // Ends with its run.
  while (run == _run && !IsDestroyed()) {
    if (_skipRequested) {
      if (_animCts) _animCts->Cancel();
      co_return;
    }
    co_await NextFrame();
  }
}

Task<> PlantAnimHudPanel::OnAnimStart() {
  // Compared with `_run` after the replay and again after the last pause, so that a run overtaken
  // by a newer one stops there.
  const int run = ++_run;
  _currentAnimState = AnimState::OnStart;
  EventManager::Instance()->SendEvent(GameEventCode::PlantAnim_Update, AnimState::OnStart);

  _skipRequested = false;
  // The old source is cancelled before it is replaced; otherwise a replay still waiting on it
  // would go on beside this one.
  if (_animCts) _animCts->Cancel();
  _animCts = std::make_unique<CancellationSource>();
  // Closed while the particles were warming: the stage is still committed and paid, and the replay is left out.
  if (_closed) _animCts->Cancel();
  const CancellationToken token = _animCts->Token();
  _grantedSkillRewardsCount = 0;
  // The list stays empty until the tips are paid, so a close or an early return before that
  // releases nothing that was not held.
  _runTips.clear();
  SetSkipButtonShown(false);
  ShowSkipButtonLaterAsync(token);

  UserCultivateData* record = CultivateData;
  if (!record || !record->PhaseContext) {
    Log::Error("[PlantAnimHudPanel] No record to play");
    if (!_closed) CloseView();
    co_return;
  }
  // Read only above the commit. The end of the run looks the context up again through the record.
  PhaseExecutionContext& context = *record->PhaseContext;
  const std::vector<PlantDeltaFrame> frames = context.CurrentDeltaFrames();
  const int protocolType = context.GetCurrentStrategyIndex();
  const int protocolLevel = context.CurrentStrategyLevel;
  const int maxLevel = GetCurrentStrategyMaxLevel(context.CurrentStrategyName);
  SetInitialState(context.PreStrategyData);

  // The commit clears the stage's tips and frames, so they are copied first.
  const std::vector<std::string> tips = context.TriggeredSkillTips;
  const PlantBaseData postBase = context.PostBaseStrategyData;
  record->CommitStage();
  PayTipsAtCommit(tips);
  _runTips = tips;

  _playback = std::make_shared<PlantAnimPlaybackController>(Ref<PlantAnimHudPanel>(this), PlaybackBatchIntervalSeconds,
                                                            PlaybackParticleDelaySeconds, MaxPlaybackDurationSeconds,
                                                            NoiseDisabledBelowProtocolLevel);
  _playback->OnVisualEvent.Add({this, &PlantAnimHudPanel::HandleVisualEvent});
  // This copy keeps the run's controller alive across the waits even when a newer run puts its own
  // in `_playback`, and the handler is later removed from the right one.
  const std::shared_ptr<PlantAnimPlaybackController> playback = _playback;

  std::exception_ptr failure;
  try {
    // Closing the screen during the settling pause cancels before the replay touches it.
    co_await Delay(StageSettleSeconds, token);
    WatchSkipAsync(run);
    _currentAnimState = AnimState::OnProgress;
    co_await playback->PlayAsync(frames, record->CurrentStageIndex, protocolType, protocolLevel, maxLevel, TextConfig,
                                 token);
    co_await PlayerSkillPhaseAsync(tips, postBase, token);
  } catch (const Cancelled&) {
  } catch (...) {
    // Kept back so that the final numbers and the held counters are settled first. It is thrown on
    // after the pause, and OnAnimEnd is then left out.
    failure = std::current_exception();
  }

  // Done before the check for a newer run, so that an overtaken run drops its handler too.
  playback->OnVisualEvent.RemoveOwnedBy(this);
  // Opened again over itself: the new run has taken the screen, the counters and the end.
  if (run != _run) co_return;
  if (!_closed) {
    ForceCompleteAllDeltas(record->PhaseContext ? record->PhaseContext->PlantData : PlantBaseData());
    SetProgress01(1);
  }
  // Needed on a closed screen as well: when the close came before the commit, OnCloseView had no
  // tips to release yet.
  ReleaseUnreachedTips();
  co_await Delay(StageSettleSeconds);
  if (failure) std::rethrow_exception(failure);
  if (run != _run) co_return;
  // A closed screen still leads into the end, so that the home's plant shows its new stage and the record is saved;
  // only what the screen itself shows is left out.
  SetSkipButtonShown(false);
  co_await OnAnimEnd();
}

int PlantAnimHudPanel::GetCurrentStrategyMaxLevel(std::string_view strategyName) {
  // Without a name or a config the maximum is taken as 10, and a configured one below 1 is raised
  // to 1, so the result is at least 1.
  if (strategyName.empty()) return 10;
  const Ref<PlantStrategySystem> system = PlantStrategySystem::Instance();
  const std::shared_ptr<StrategyConfig> config = system ? system->GetStrategyConfig(strategyName) : nullptr;
  return config ? std::max(config->maxLevel, 1) : 10;
}

// ---- The skills ----

Task<> PlantAnimHudPanel::PlayerSkillPhaseAsync(std::vector<std::string> tips, PlantBaseData postBase,
                                                CancellationToken token) {
  while (_grantedSkillRewardsCount < int(tips.size())) {
    const SkillTip tip = SkillTip::Parse(tips[size_t(_grantedSkillRewardsCount)]);
    Vec2 position(0);
    if (tip.IsComplete) {
      if (TryGetSkillTipScreenPos(tip.Level, true, position)) {
        SendTextHud(TextHudData(TextHudType::LotteryReward, std::string(SkillStartedText), std::string(), position));
      } else {
        // Without an icon the tip shows no text, but its fly-in still needs a point to start from.
        position = GetRandomPlantScreenPos();
      }
    }
    // Paid at the commit: the fly-in only lets the held counter catch up.
    if (tip.Gold() > 0) {
      EventManager::Instance()->SendEvent(GameEventCode::AddGoldByAnim, tip.Gold(), position, false, true);
    }
    if (tip.Points() > 0) {
      EventManager::Instance()->SendEvent(GameEventCode::AddRpByAnim, tip.Points(), position, false, true);
    }
    // Raised before the wait, so that a cancel there leaves ReleaseUnreachedTips only the tips
    // that have not flown. Raised after it, this tip would be both flown and released.
    ++_grantedSkillRewardsCount;
    co_await Delay(SkillTipIntervalSeconds, token);
  }

  const PlantBaseData final =
      CultivateData && CultivateData->PhaseContext ? CultivateData->PhaseContext->PlantData : PlantBaseData();
  std::vector<Task<>> flights;
  for (int i = 0; i < 5; ++i) {
    // This is what the skills added on top of the growth. Both ends are rounded down first, as in
    // the slots: 20.7 to 23.1 gives 23 - 20 = 3, while 20.1 to 20.9 gives 0 and no spray.
    const int delta = int(std::floor(final.GetValueByIndex(i)) - std::floor(postBase.GetValueByIndex(i)));
    if (delta == 0) continue;
    const Vec2 position = GetAlternatingTextScreenPos();
    const std::string text = PhaseExecutionContext::GetAttributeName(i) + (delta > 0 ? "涨啦！(☆▽☆)" : "跌啦！(T_T)");
    const std::string subText = "<size=40><sprite name=" + std::string(AttrSpriteNames[size_t(i)]) +
                                "></size><voffset=0.3em> " + Signed(delta) + "</voffset>";
    // Speaks of the position drawn just above, so it has to be asked before the next draw. Without
    // room only the line is left out; the spray still starts from that point.
    if (LastTextFoundRoom()) {
      SendTextHud(
          TextHudData(delta > 0 ? TextHudType::PlantGrowPos : TextHudType::PlantGrowNeg, text, subText, position));
    }
    // Collected instead of awaited, so the sprays overlap, each starting 0.15 seconds after the
    // one before.
    flights.push_back(PlayAttrDeltaAsync(i, delta, position));
    co_await Delay(SkillDeltaSpacingSeconds, token);
  }
  if (!flights.empty()) {
    // A spray that goes with the screen never lands, so the wait also ends with the run.
    co_await WaitUntil(
        [flights] { return std::ranges::none_of(flights, [](const Task<>& flight) { return flight.IsPending(); }); },
        token);
    for (const Task<>& flight : flights) {
      if (flight.IsDone()) flight.Result();
    }
    co_await Delay(SkillDeltaSettleSeconds, token);
  }
}

Ref<SkillAnim> PlantAnimHudPanel::GetSkillAnimByLevel(int level) const {
  // The bounds put trigger levels 0, 3, 6 and 10 on the first to the fourth icon. A level between
  // them falls into a range as well: 5 goes to Skill3.
  if (level < 2) return Skill1;
  if (level < 4) return Skill2;
  if (level < 7) return Skill3;
  return Skill4;
}

bool PlantAnimHudPanel::TryGetSkillTipScreenPos(int level, bool playAnim, Vec2& screenPos) {
  screenPos = Vec2(0);
  const Ref<SkillAnim> icon = GetSkillAnimByLevel(level);
  if (!icon) return false;
  const Node& node = icon->GetNode();
  // The text's centre lies to the right of the icon's origin by half the bubble, the gap and half
  // the icon. With a half width of 100, a gap of 10 and an icon 80 wide, x would be 100 + 10 + 40
  // = 150.
  const Vec3 local(SkillTipBubbleHalfWidth + SkillTipBubbleSpacing + node.Size().x * 0.5f, SkillTipBubbleOffsetY, 0);
  screenPos = UIKit::World3DToScreenPos(node.LocalToWorld(local), _uiCamera);
  // Asking for the position also starts the wobble when `playAnim` is set, so ask once per tip.
  if (playAnim) icon->PlayJokerAnim(JokerScale, JokerAngle, JokerSeconds);
  return true;
}

void PlantAnimHudPanel::ProcessSingleSkillTip(const std::string& text, bool skipping) {
  const SkillTip tip = SkillTip::Parse(text);
  Vec2 position(0);
  // `skipping` is tested first, so that a release neither wobbles the icon nor shows its text; the
  // position then stays at zero.
  if (!skipping && tip.IsComplete && TryGetSkillTipScreenPos(tip.Level, true, position)) {
    SendTextHud(TextHudData(TextHudType::LotteryReward, std::string(SkillStartedText), std::string(), position));
  }
  // The tip was paid at the commit; what the replay did not reach only lets its counter go.
  if (tip.Gold() > 0) CounterHold::Gold(-tip.Gold(), position);
  if (tip.Points() > 0) CounterHold::Rp(-tip.Points(), position);
}

// ---- The end ----

Task<> PlantAnimHudPanel::OnAnimEnd() {
  _currentAnimState = AnimState::OnComplete;
  const Ref<Account> account = Account::Instance();
  // The stage is taken from the account's record when there is account data, and from the screen's
  // own record otherwise. With no record it counts as 0.
  const UserCultivateData* current =
      account && account->AccountGameData ? account->AccountGameData->CultivateData.get() : CultivateData;
  const int stage = current ? current->CurrentStageIndex : 0;

  const std::shared_ptr<TaskHandler> flashDone = GameUpdateMgr::Instance()->CreateTask();
  const std::shared_ptr<TaskHandler> peakReached = GameUpdateMgr::Instance()->CreateTask();
  // The event carries two callbacks. The grade's burst waits for the peak and the evolution for
  // the end of the flash, so whoever handles the event has to call both.
  EventManager::Instance()->SendEvent(GameEventCode::PlantAnim_Update, AnimState::OnComplete,
                                      flashDone->ListenerAction(), peakReached->ListenerAction());
  co_await peakReached->Task();
  const bool hasEvolution = HasEvolutionResult();
  if (stage >= 3) co_await PlayRatingBurstAsync();
  co_await flashDone->Task();

  if (hasEvolution) {
    co_await Delay(EvolutionInfoDelaySeconds);
    bool full = false;
    // The screen may have been closed during the delay, so that is tested before anything is
    // shown. When there is nothing to show, the run goes straight on to OnEnd.
    if (!_closed && ShowEvolutionPlant(full)) {
      ShowEvolutionTip(full);
      co_await Delay(EvolutionShareDelaySeconds);
      ShowEvolutionShareButton();
      ShowEvolutionContinueHint(true);
      co_await WaitForEvolutionContinueAsync();
      ShowEvolutionContinueHint(false);
      HideEvolutionPlant();
    }
  }

  _currentAnimState = AnimState::OnEnd;
  EventManager::Instance()->SendEvent(GameEventCode::PlantAnim_Update, AnimState::OnEnd);

  if (ShouldOpenCultivateLoading(stage)) {
    const std::shared_ptr<TaskHandler> loaded = GameUpdateMgr::Instance()->CreateTask();
    // The panel receives the callback as its view data, and the save and the close below wait
    // until it is called.
    UIManager::Instance()->OpenView(UIPanel::CultivateLoadingPanel, SW_ViewData(loaded->ListenerAction()));
    co_await loaded->Task();
  }
  if (account) account->Save();
  const bool final = CultivateData && CultivateData->HasFinalStage();
  if (!_closed) CloseView();
  if (!final) co_return;
  // While a story forces the submission, its controllers are told that the animation is over and
  // the panel is not opened from here.
  if (ShouldDeferInitStoryFinalSubmitPanelOpen()) {
    InitStoryGreenFlowController::OnGreenFinalCultivateAnimationClosed();
    InitStoryBlueFlowController::OnBlueFinalCultivateAnimationClosed();
    InitStoryRedFlowController::OnRedFinalCultivateAnimationClosed();
  } else {
    UIManager::Instance()->OpenView(UIPanel::SubmintPlantPanel);
  }
}

bool PlantAnimHudPanel::ShouldDeferInitStoryFinalSubmitPanelOpen() {
  // The same three questions as SubmintPlantPanel::ShouldForceInitStoryFinalSubmit, which decides
  // that panel's buttons; the two have to change together.
  return InitStoryGreenFlowController::ShouldForceGreenFinalSubmit() ||
         InitStoryBlueFlowController::ShouldForceBlueFinalSubmit() ||
         InitStoryRedFlowController::ShouldForceRedFinalSubmit();
}

bool PlantAnimHudPanel::ShouldOpenCultivateLoading(int stage) const {
  // These tests come before the unlock service, so a plant before stage 3 or graded below S does
  // not reach it.
  if (stage < 3 || !CultivateData || CultivateData->GetQualityLevel() < EQualityLevel::S) return false;
  if (CultivateData->IsHybridPlant)
    return IllustratedUnlockService::TryMarkHybridGlobalEvolutionAppearanceShown(CultivateData);
  return IllustratedUnlockService::TryUnlockByCultivateResult(CultivateData);
}

// ---- The grade's burst ----

Task<> PlantAnimHudPanel::PlayRatingBurstAsync() {
  if (!CultivateData) co_return;
  const EQualityLevel quality = CultivateData->GetQualityLevel();
  // Relies on the order of the grades: up to B there is no burst, A has its own, and whatever
  // ranks above A takes the S effect.
  if (quality <= EQualityLevel::B) co_return;
  const Ref<ParticleEmitter> fx = quality == EQualityLevel::A ? RatingBurstFxA : RatingBurstFxS;
  if (!fx) co_return;
  PlaySingleRatingBurst(fx);
  co_await DelayUnscaled(RatingBurstWaitSeconds(GetRatingFxDuration(fx), RatingFxContinueFactor));
}

float PlantAnimHudPanel::RatingBurstWaitSeconds(float duration, float factor) {
  // The factor counts as at least 0.01 and the wait as at least 0.05 seconds. A 2 second effect
  // with a factor of 0.5 waits 1 second, and one with no duration waits 0.05.
  return std::max(0.05f, duration * std::max(0.01f, factor));
}

void PlantAnimHudPanel::PlaySingleRatingBurst(const Ref<ParticleEmitter>& fx) {
  if (!fx) return;
  Node& node = fx->GetNode();
  if (RatingFxRoot) node.SetWorldPosition(RatingFxRoot->WorldPosition());
  node.SetAsLastSibling();
  fx->Stop();
  fx->Play();
}

float PlantAnimHudPanel::GetRatingFxDuration(const Ref<ParticleEmitter>& fx) {
  return fx ? fx->Duration : 0;
}

void PlantAnimHudPanel::ResetRatingFxState() {
  ResetSingleRatingFxState(RatingBurstFxA);
  ResetSingleRatingFxState(RatingBurstFxS);
}

void PlantAnimHudPanel::ResetSingleRatingFxState(const Ref<ParticleEmitter>& fx) {
  if (!fx) return;
  fx->Stop();
  fx->Clear();
}

Task<> PlantAnimHudPanel::PrewarmRatingFxAsync(Ref<ParticleEmitter> fx) {
  if (!fx) co_return;
  Node& node = fx->GetNode();
  // Remembered because the effect plays for one frame far out of sight and then has to return to
  // its place.
  const Vec3 position = node.LocalPosition();
  node.SetLocalPosition(Vec3(99999, 99999, 0));
  fx->Stop();
  fx->Play();
  co_await NextFrame();
  // Asked again because the effect may have gone with the screen during the frame.
  if (!fx) co_return;
  ResetSingleRatingFxState(fx);
  fx->GetNode().SetLocalPosition(position);
}

// ---- The evolution ----

bool PlantAnimHudPanel::HasEvolutionResult() const {
  const PhaseExecutionContext* context = CultivateData ? CultivateData->PhaseContext.get() : nullptr;
  return context && (context->IsGlobalEvolution || context->IsPartialEvolution);
}

bool PlantAnimHudPanel::ShowEvolutionPlant(bool& isFullEvolution) {
  isFullEvolution = false;
  const RofTable<RofCropsRow>* crops =
      RofManagerConfig::Instance() ? RofManagerConfig::Instance()->RofCropsTable() : nullptr;
  const RofCropsRow* crop = crops && CultivateData ? crops->GetDataByID(CultivateData->CropId) : nullptr;
  const Ref<PlantsDataManager> plants = PlantsDataManager::Instance();
  const std::shared_ptr<PlantConfig> config =
      plants && CultivateData ? plants->GetPlantData(CultivateData->CropId) : nullptr;
  // HasEvolutionResult is true only with a record and its context, so testing it first covers the
  // dereferences in this condition and further down.
  if (!HasEvolutionResult() || !CultivateData->PlantSkinData || !config) {
    HideEvolutionPlant();
    return false;
  }
  const EvolutionDisplayContent content =
      config->GetEvolutionDisplayContent(CultivateData, crop ? crop->Name : std::string(), true);
  isFullEvolution = IsFullyEvolved(CultivateData->PhaseContext->CurrentStrategyName);
  // An empty title or description leaves the label with the text it had.
  if (EvolutionTitleText && !content.Title.empty()) EvolutionTitleText->SetText(content.Title);
  if (EvolutionDescText && !content.Description.empty()) EvolutionDescText->SetText(content.Description);
  if (EvolutionInfoRoot) EvolutionInfoRoot->SetActive(true);
  return true;
}

void PlantAnimHudPanel::HideEvolutionPlant() {
  HideEvolutionShareButton();
  if (EvolutionInfoRoot) EvolutionInfoRoot->SetActive(false);
}

int PlantAnimHudPanel::GetProtocolCode(std::string_view strategyName) {
  // These are the codes that fruits carry in their sprite index. Only exact capitals match, unlike
  // in UpdateLightBgColor, and 0 stands for no protocol, for which IsFullyEvolved answers false.
  if (strategyName == "GREEN") return 1;
  if (strategyName == "BLUE") return 2;
  if (strategyName == "RED") return 3;
  return 0;
}

bool PlantAnimHudPanel::IsFullyEvolved(std::string_view strategyName) const {
  const int code = GetProtocolCode(strategyName);
  if (!CultivateData || !CultivateData->PlantSkinData || code == 0) return false;
  bool anyFruit = false;
  for (const PlantNodeData& node : CultivateData->PlantSkinData->Nodes()) {
    if (node.NodeType != PlantNodeType::Fruit) continue;
    anyFruit = true;
    // The shift brings the protocol's bits down and the mask drops the rest: with a shift of 8 and
    // a mask of 3, 0x205 would give 2, the code of BLUE. One fruit with another code is enough to
    // make the evolution partial.
    if (((node.SpriteIndex >> FruitProtoShift) & FruitProtoMask) != code) return false;
  }
  // Reached when no fruit disagreed. A plant without fruits counts as fully evolved only if the
  // evolution was global.
  return anyFruit || (CultivateData->PhaseContext && CultivateData->PhaseContext->IsGlobalEvolution);
}

void PlantAnimHudPanel::ShowEvolutionTip(bool isFullEvolution) {
  SendTextHud(TextHudData(TextHudType::LotteryReward, isFullEvolution ? "完全进化！！" : "进化！！",
                          GetPlantCenterScreenPos()));
}

void PlantAnimHudPanel::ShowEvolutionShareButton() {
  if (!EvolutionShareBtn) return;
  EvolutionShareBtn->OwnerView = this;
  EvolutionShareBtn->SetLockButtons(SkipButton ? std::vector<Ref<Control>>{SkipButton} : std::vector<Ref<Control>>{});
  EvolutionShareBtn->SetRewardBeforeShare(true);
  EvolutionShareBtn->SetShareAction({this, &PlantAnimHudPanel::OnEvolutionShareLinkRequest});
  EvolutionShareBtn->ResetState();
  EvolutionShareBtn->GetNode().SetActive(true);
}

void PlantAnimHudPanel::HideEvolutionShareButton() {
  if (!EvolutionShareBtn) return;
  EvolutionShareBtn->ResetState();
  EvolutionShareBtn->GetNode().SetActive(false);
}

void PlantAnimHudPanel::OnEvolutionShareLinkRequest() {
  TapTapMomentUtil::ShareCurrentScreen("分享喵");
}

// ---- The continue hint ----

void PlantAnimHudPanel::CacheSkipButtonLabel() {
  if (!SkipButton) return;
  // Inactive children are searched too, so the label is found whether or not the button is
  // showing.
  _skipButtonLabel = SkipButton->GetNode().GetComponentInChildren<Label>(Search::IncludeInactive);
  _skipButtonCanvasGroup = SkipButton->GetComponent<AlphaGroup>();
  if (_skipButtonLabel) _defaultSkipButtonText = _skipButtonLabel->Text();
}

void PlantAnimHudPanel::ShowEvolutionContinueHint(bool isShow) {
  if (!SkipButton) return;
  // The skip button doubles as the prompt to continue. Showing the prompt makes it ignore touches,
  // so a press is read from the input by HasEvolutionContinueInput and does not reach
  // OnSkipClicked. Passing false restores the text and the touches but also hides the button.
  if (_skipButtonLabel) _skipButtonLabel->SetText(isShow ? std::string(ContinuePromptText) : _defaultSkipButtonText);
  if (_skipButtonCanvasGroup) {
    _skipButtonCanvasGroup->SetInteractable(!isShow);
    _skipButtonCanvasGroup->SetBlocksTouches(!isShow);
  }
  SkipButton->GetNode().SetActive(isShow);
}

Task<> PlantAnimHudPanel::WaitForEvolutionContinueAsync() {
  // Lets one frame pass, so that a press made in the frame the prompt appeared is not taken as the
  // answer to it.
  co_await NextFrame();
  while (!_closed && !HasEvolutionContinueInput())
    co_await NextFrame();
}

bool PlantAnimHudPanel::HasEvolutionContinueInput() const {
  Vec2 position(0);
  // A press on the share button belongs to the share and must not also dismiss the evolution.
  return TryGetPointerDownPosition(position) && !IsPointerOverEvolutionShareButton(position);
}

bool PlantAnimHudPanel::TryGetPointerDownPosition(Vec2& screenPos) {
  const Input& input = Input::Get();
  screenPos = input.WasPointerPressed() ? input.PointerPosition() : Vec2(0);
  return input.WasPointerPressed();
}

bool PlantAnimHudPanel::IsPointerOverEvolutionShareButton(Vec2 screenPos) const {
  // A hidden button covers nothing, so a press on its place still continues.
  if (!EvolutionShareBtn || !EvolutionShareBtn->GetNode().IsActiveInHierarchy()) return false;
  const Node& node = EvolutionShareBtn->GetNode();
  // The point goes from the screen through the world into the button's own space, where its
  // rectangle is given. Without a camera the screen point is taken as the world point.
  const Vec3 world = _uiCamera ? _uiCamera->ScreenToWorld(screenPos) : Vec3(screenPos, 0);
  const Vec3 local = node.WorldToLocal(world);
  return node.LocalRect().Contains(Vec2(local));
}

}  // namespace sprout
