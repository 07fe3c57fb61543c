/*
 * Plays the newest expo record as a timed sequence. Opening takes a snapshot of config, record and
 * fan counts, sets the widgets to their pre-expo values, then runs a chain of coroutines that
 * count the rewards, the fan groups and the rank bar to their current values. Each opening takes a
 * new version number and the coroutines recheck it after their waits, so closing, destroying or
 * reopening the view ends an older run at its next check. PrepareData has to run before
 * SetInitialState and the animations, which read its snapshot.
 */
#include "institute/expo/screens/CompetitionResltPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/flow/Waits.h"
#include "game/startup/assets/GameConstConfig.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "home/achievements/AchievementMgr.h"
#include "institute/expo/CompetitionCeremony.h"
#include "institute/ranking/RankingService.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"

namespace sprout {
namespace {

// Shorter than the default RewardStageDelay that follows it, so the group counts have settled when
// the total line appears.
constexpr float FanCountDuration = 0.25f;

// Clamps before scaling, so a tuned colour outside 0 to 1 still yields two hex digits per channel.
// The default ColorDebuff {1, 0.4, 0.4} gives 255, 102, 102 and so "#FF6666"; alpha is dropped.
std::string ColorTag(Color color) {
  const auto channel = [](float value) { return int(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
  return fmt::format("#{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

}  // namespace

// What the screen shows, with no view.

std::string CompetitionResltPanel::BuildAwardNameText(const ExpoHistoryRecord& record) {
  // A record flagged as won but holding no award names falls through to the primary name, and to
  // the consolation name when that is empty too.
  if (record.WonAnyAward && !record.WonAwards.empty()) return fmt::format("{}", fmt::join(record.WonAwards, "、"));
  return record.PrimaryAwardName.empty() ? std::string(CompetitionCeremony::ConsolationAwardName)
                                         : record.PrimaryAwardName;
}

ExpoResultPanelDisplayData CompetitionResltPanel::BuildDisplayData(const StarExpoConfig& config,
                                                                   const ExpoHistoryRecord& record) {
  ExpoResultPanelDisplayData display;
  // Zero is read as "not filled in", so the signed sum of the groups stands in. A negative value
  // is a real loss and is kept.
  display.RewardFans = record.RewardFans != 0 ? record.RewardFans : record.FansGained.SignedTotalFans();
  display.ExpoDisplayName = CompetitionCeremony::ResolveExpoDisplayName(config, record);
  display.PrimaryAwardName = BuildAwardNameText(record);
  display.WonAwardCount = int(record.WonAwards.size());
  display.QualifiedAnyAward = record.QualifiedAnyAward;
  display.WonAnyAward = record.WonAnyAward;
  // Follows winning, not qualifying: an entry that qualified but won nothing still gets the
  // consolation.
  display.IsConsolationOnly = !record.WonAnyAward;
  display.IsNewRecord = record.BestAwardWasNewRecord;
  display.IsBreakthrough = record.BestAwardWasBreakthrough;
  display.CurrentScore = record.BestAwardRawScore;
  display.BaselineScore = record.BestAwardBaselineScore;
  display.HistoryBestScore = record.BestAwardHistoryBestScore;
  display.DistanceToAwardLine = record.BestAwardDistanceToLine;
  display.RewardGold = record.RewardGold;
  display.RewardRp = record.RewardRp;
  display.ConsolationText =
      record.ConsolationText.empty() ? std::string(DefaultConsolationText) : record.ConsolationText;
  return display;
}

// Stops at the first threshold not reached, so RankDefines has to be in ascending order of
// minFans. With thresholds 0, 100 and 500, 300 fans pass 100, stop at 500 and give index 1. Fans
// below the first threshold also give 0, as does an empty table, where 0 is no valid index.
int CompetitionResltPanel::GetRankIndexByFans(const StarExpoConfig& config, int fans) {
  const int count = int(config.RankDefines.size());
  int index = 0;
  while (index < count - 1 && fans >= config.RankDefines[size_t(index + 1)].minFans) {
    ++index;
  }
  return index;
}

// The gains are signed: a group that now has 120 fans after a change of -30 had 150 before.
FanDemographics CompetitionResltPanel::PreviousFans(const FanDemographics& current, const ExpoHistoryRecord& record) {
  FanDemographics previous = current;
  previous.WangWangCount -= record.FansGained.WangWangCount;
  previous.MiaoMiaoCount -= record.FansGained.MiaoMiaoCount;
  previous.JIuJiuCount -= record.FansGained.JIuJiuCount;
  previous.XiuXiuCount -= record.FansGained.XiuXiuCount;
  return previous;
}

// The life of the screen.

void CompetitionResltPanel::OnInitView() {
  BindUIButton(
      CloseButton,
      [this] {
        // The ceremony screen is still open beneath this one, so both are closed before the home
        // opens.
        UIManager::Instance()->CloseView(UIPanel::CompetitionPanel);
        OnClickClose();
        UIManager::Instance()->OpenView(UIPanel::HomePanel, SW_ViewData());
      },
      SeAudio::Gameplay_ShortBtn_02);
  WangWangAnim = AddWangWang->GetComponent<BasilAnimBase>();
  MiaoMiaoAnim = AddMiaoMiao->GetComponent<BasilAnimBase>();
  JiuJiuAnim = AddJiuJiu->GetComponent<BasilAnimBase>();
  XiuXiuAnim = AddXiuXiu->GetComponent<BasilAnimBase>();
}

void CompetitionResltPanel::OnClickClose() {
  CloseView();
}

bool CompetitionResltPanel::IsOpenViewRequestValid(int openVersion) const {
  // The destroyed check comes first, so the activity of a destroyed view is never asked for. The
  // version check catches a view that was closed and opened again during a wait: it is active, but
  // the waiting run belongs to the earlier opening.
  return !IsDestroyed() && IsActiveAndEnabled() && openVersion == _openViewVersion;
}

void CompetitionResltPanel::OnOpenView(const SW_ViewData&) {
  AudioManagerExpend::PlayBGM(BgmAudio::ExpoBgm, 1, 0.5f, true);
  // Raised before anything else starts, which makes any run left from an earlier opening stale at
  // once.
  const int openVersion = ++_openViewVersion;
  PrepareData();
  // Not awaited: the screen neither waits for the boards nor depends on the outcome.
  SyncRankingAfterCompetitionAsync();
  // Hidden until OpenViewAsync has played the whole sequence.
  CloseButton->GetNode().SetActive(false);
  SetInitialState();
  OpenViewAsync(openVersion);
}

void CompetitionResltPanel::OnCloseView() {
  InvalidateOpenViewRequest();
  // The ceremony's achievements wait for the player to leave the results, so that their toasts do not cover the award
  // line that they were earned by.
  AchievementMgr::Instance()->ReleaseToasts();
}

void CompetitionResltPanel::OnDestroyView() {
  // Covers a view that is destroyed without having been closed first.
  InvalidateOpenViewRequest();
}

Task<> CompetitionResltPanel::OpenViewAsync(int openVersion) {
  co_await Delay(EnterDuration);
  if (!IsOpenViewRequestValid(openVersion)) co_return;
  co_await PlayResultAnimationFlow(openVersion);
  // A stale run must not reveal the button, since a newer opening may have just hidden it for its
  // own sequence.
  if (!IsOpenViewRequestValid(openVersion)) co_return;
  CloseButton->GetNode().SetActive(true);
}

void CompetitionResltPanel::PrepareData() {
  const std::shared_ptr<GameConstConfig> constants = GameConstConfig::Instance();
  // Falls back to a default config, so _config is never null for the methods that dereference it.
  _config = constants && constants->StarExpoConfig ? std::shared_ptr<const StarExpoConfig>(constants->StarExpoConfig)
                                                   : std::make_shared<StarExpoConfig>();
  const ResearchInstituteData& data = ResearchInstituteMgr::Data();
  // Opened only after a settlement; with no history it shows an empty expo rather than nothing.
  _latestRecord = data.ExpoHistoryList.empty() || !data.ExpoHistoryList.back() ? std::make_shared<ExpoHistoryRecord>()
                                                                               : data.ExpoHistoryList.back();
  // The stored counts are taken as already including this expo, so the earlier ones are derived by
  // subtracting the record's gains.
  _currentFans = data.FansData;
  _currentTotalFans = _currentFans.TotalFans();
  _prevFans = PreviousFans(_currentFans, *_latestRecord);
  _prevTotalFans = _prevFans.TotalFans();
  _displayData = BuildDisplayData(*_config, *_latestRecord);
}

void CompetitionResltPanel::RefreshExpoResultSummary() {
  SetRootActive(AwardInfoRoot, true);
  // Exactly one of the reward and consolation blocks is shown.
  SetRootActive(RewardInfoRoot, !_displayData.IsConsolationOnly);
  SetRootActive(ConsolationRoot, _displayData.IsConsolationOnly);
  SetText(AwardNameText, (_displayData.WonAnyAward ? "本次获奖：" : "本次结果：") + _displayData.PrimaryAwardName);
  SetText(ConsolationText, _displayData.ConsolationText);
}

// Runs before the first wait of the sequence, with zero durations, so the player sees the old
// values standing rather than the final ones or a count towards the old ones.
void CompetitionResltPanel::SetInitialState() {
  RefreshExpoResultSummary();
  WangWangFan->ToNumber(float(_prevFans.WangWangCount), 0);
  MiaoMiaoFan->ToNumber(float(_prevFans.MiaoMiaoCount), 0);
  JiuJiuFan->ToNumber(float(_prevFans.JIuJiuCount), 0);
  XiuXiuFan->ToNumber(float(_prevFans.XiuXiuCount), 0);
  SetupRewardNumber(GoldRewardText);
  SetupRewardNumber(RpRewardText);
  SetTotalLine("");
  for (const Ref<Label>& change : {AddWangWang, AddMiaoMiao, AddJiuJiu, AddXiuXiu}) {
    change->GetNode().SetActive(false);
  }
  UpdateRankUIStatic(GetRankIndexByFans(*_config, _prevTotalFans), _prevTotalFans);
}

void CompetitionResltPanel::SetupRewardNumber(Ref<TextNumber> number) {
  if (!number) return;
  // Set before the first number, so that the starting zero is already formatted with its plus
  // sign.
  number->TextAfterHandler = [](const std::string& text) { return "+" + text; };
  number->ToNumber(0, 0);
}

// Shows fans against the next threshold and fills the bar by the share of the current rank's span.
// With thresholds 100 and 500, 300 fans read "300 / 500" and fill (300 - 100) / 400 = 0.5.
void CompetitionResltPanel::UpdateRankUIStatic(int rankIdx, int fans) {
  const int count = int(_config->RankDefines.size());
  // The inner max keeps the upper bound at 0 for an empty table; clamp needs a bound no lower than
  // its minimum. Such a table then takes the last-rank branch with a minimum of 0.
  const int index = std::clamp(rankIdx, 0, std::max(count - 1, 0));
  const int min = count > 0 ? _config->RankDefines[size_t(index)].minFans : 0;
  int next = 0;
  if (index < count - 1) {
    next = _config->RankDefines[size_t(index + 1)].minFans;
    SetText(RankInfo, fmt::format("{0} / {1}", fans, next));
  } else {
    SetText(RankInfo, fmt::format("{0} / MAX", fans));
    next = min + LastRankSpan;
  }
  const float span = float(next - min);
  // Two ranks with equal thresholds would give a zero span, so the bar is left empty instead of
  // dividing by it.
  if (Progress) Progress->SetFillAmount(span != 0 ? float(fans - min) / span : 0);
}

void CompetitionResltPanel::SetRootActive(Ref<Node> root, bool active) {
  if (root) root->SetActive(active);
}

void CompetitionResltPanel::SetTotalLine(const std::string& text) {
  SetText(TotalFan, text);
  // The line's dark ground, on which its colours read, comes with it rather than standing empty before it.
  const Ref<Node> ground = TotalFan ? TotalFan->GetNode().Parent() : Ref<Node>();
  // When the label sits directly under the screen's own node, that node is left alone: hiding it
  // would hide the whole screen.
  if (ground && ground.Get() != &GetNode()) ground->SetActive(!text.empty());
}

void CompetitionResltPanel::SetText(Ref<Label> label, const std::string& text) {
  if (label) label->SetText(text);
}

// The animations.

Task<> CompetitionResltPanel::PlayResultAnimationFlow(int openVersion) {
  // A stage also returns early when its run has gone stale, so the version is checked again before
  // the next stage begins.
  if (!_displayData.IsConsolationOnly) {
    co_await PlayCurrencyRewardAnimation(openVersion);
    if (!IsOpenViewRequestValid(openVersion)) co_return;
  }
  co_await PlayFanRewardAnimation(openVersion);
  if (!IsOpenViewRequestValid(openVersion)) co_return;
  co_await AnimateRankProgressBar(_prevTotalFans, _currentTotalFans, openVersion);
}

Task<> CompetitionResltPanel::PlayCurrencyRewardAnimation(int openVersion) {
  if (!IsOpenViewRequestValid(openVersion)) co_return;
  GoldRewardText->ToNumber(float(_displayData.RewardGold), RewardNumberDuration);
  RpRewardText->ToNumber(float(_displayData.RewardRp), RewardNumberDuration);
  co_await Delay(RewardStageDelay);
}

void CompetitionResltPanel::ProcessFanChangeText(Ref<Label> label, Ref<BasilAnimBase> anim, int changeValue) {
  if (!label) return;
  // A group that did not change shows no label at all, rather than "+0".
  if (changeValue == 0) {
    label->GetNode().SetActive(false);
    return;
  }
  label->GetNode().SetActive(true);
  const bool loss = changeValue < 0;
  // A negative number brings its own minus sign; only a gain needs one added.
  const std::string number = loss ? fmt::format("{}", changeValue) : fmt::format("+{}", changeValue);
  label->SetText(fmt::format("<color={}>{}</color>", ColorTag(loss ? ColorDebuff : ColorBuff), number));
  if (anim) {
    anim->BasilAnimation().TweenOptions->IsBack = false;
    anim->StartAnim();
  }
}

Task<> CompetitionResltPanel::PlayFanRewardAnimation(int openVersion) {
  if (!IsOpenViewRequestValid(openVersion)) co_return;
  // This refers into _latestRecord, which PrepareData replaces when the screen reopens. It is
  // therefore read only before the first wait, and the total is copied out for use after it.
  const FanDemographics& gained = _latestRecord->FansGained;
  const int total = gained.SignedTotalFans();
  ProcessFanChangeText(AddWangWang, WangWangAnim, gained.WangWangCount);
  ProcessFanChangeText(AddMiaoMiao, MiaoMiaoAnim, gained.MiaoMiaoCount);
  ProcessFanChangeText(AddJiuJiu, JiuJiuAnim, gained.JIuJiuCount);
  ProcessFanChangeText(AddXiuXiu, XiuXiuAnim, gained.XiuXiuCount);
  co_await Delay(FanStageDelay);
  if (!IsOpenViewRequestValid(openVersion)) co_return;
  WangWangFan->ToNumber(float(_currentFans.WangWangCount), FanCountDuration);
  MiaoMiaoFan->ToNumber(float(_currentFans.MiaoMiaoCount), FanCountDuration);
  JiuJiuFan->ToNumber(float(_currentFans.JIuJiuCount), FanCountDuration);
  XiuXiuFan->ToNumber(float(_currentFans.XiuXiuCount), FanCountDuration);
  co_await Delay(RewardStageDelay);
  if (!IsOpenViewRequestValid(openVersion)) co_return;
  // A total of zero takes the other branch and reads as a gain of 0. The sign is dropped here
  // because the wording already says the fans were lost.
  if (total < 0) {
    SetTotalLine(
        fmt::format("本次{0}共流失 <color=#FF6666>{1}</color> 个粉丝", _displayData.ExpoDisplayName, std::abs(total)));
  } else {
    SetTotalLine(fmt::format("本次{0}共增加 <color=#66FF66>{1}</color> 个粉丝", _displayData.ExpoDisplayName, total));
  }
}

Task<> CompetitionResltPanel::AnimateRankProgressBar(int startFans, int endFans, int openVersion) {
  const float duration = ProgressDuration;
  float t = 0;
  // Starts at the rank held before the expo, so the first frame sounds only if a threshold has
  // really been crossed.
  int last = GetRankIndexByFans(*_config, startFans);
  while (t < duration) {
    t += Time::Delta();
    const float p = std::clamp(t / duration, 0.0f, 1.0f);
    // Halfway through a run from 1000 to 1600 fans this gives 1300. A loss makes the difference
    // negative and the bar runs backwards through the same code.
    const int fans = int(float(startFans) + float(endFans - startFans) * p);
    const int idx = GetRankIndexByFans(*_config, fans);
    UpdateRankUIStatic(idx, fans);
    // Several ranks crossed in one frame sound once.
    if (idx > last) AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_CommonWin, 1);
    if (idx < last) AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_CommonFail, 1);
    last = idx;
    co_await NextFrame();
    if (!IsOpenViewRequestValid(openVersion)) co_return;
  }
  // Ends on the exact integer, free of float rounding, and still draws the result when the
  // duration is zero and the loop never runs.
  if (IsOpenViewRequestValid(openVersion)) UpdateRankUIStatic(GetRankIndexByFans(*_config, endFans), endFans);
}

// Static and without access to the screen, so it may finish after the screen has gone. Since
// nobody awaits it, a failure is caught and logged here.
Task<> CompetitionResltPanel::SyncRankingAfterCompetitionAsync() {
  try {
    co_await RankingService::Instance()->SyncCurrentScoreAsync();
  } catch (const std::exception& error) {
    Log::Warning("[CompetitionResltPanel] 排行榜数据同步失败：{}", error.what());
  }
}

}  // namespace sprout
