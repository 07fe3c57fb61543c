/*
 * Drives the sign-in calendar from opening through claim to redraw. OnInitView fixes which cell
 * stands for which day and wires the buttons, and each open or change of day then pulls fresh
 * states from SignInManager into the cells. A tap on a cell comes back to OnDayClick, which looks
 * the state up again and takes either the plain claim or the one paid for by a video. Both end in
 * OnSignInSuccess, which redraws everything. SignInManager holds the sign-in state; the panel
 * keeps only its cells.
 */
#include "home/signin/views/SignPanel.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "platform/ads/ADManager.h"
#include "platform/ads/AD_SceneCode.h"
#include "ui/view/UIManagerExtend.h"
#include "ui/view/events/GameEventCode.h"
#include "ui/view/helpers/UIKit.h"

namespace sprout {
namespace {

// The number at the end of a cell's name, which orders the cells that the layout did not list.
int TrailingNumber(const std::string& name) {
  // Walks back from the end over the digits: "Day12" gives 12, while "Day" has none and sorts
  // last.
  size_t start = name.size();
  while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1])))
    --start;
  // Nine digits at most always fit an int, so std::stoi cannot overflow here; longer runs sort
  // last with the unnumbered names.
  if (start == name.size() || name.size() - start > 9) return std::numeric_limits<int>::max();
  return std::stoi(name.substr(start));
}

const char* KindWord(bool isAdSignIn) {
  return isAdSignIn ? "广告签到" : "普通签到";
}

const char* WhenWord(bool isRetroactive) {
  return isRetroactive ? "补签" : "正常";
}

}  // namespace

void SignPanel::OnInitView() {
  // Must run first, because the loop below numbers and wires the cells it finds.
  ResolveCells();
  BindUIButton(Ref<Button>(cumulativeRewardButton), &SignPanel::OnCumulativeClick);
  BindUIButton(QuitBtn, [this] { CloseView(); }, SeAudio::Gameplay_ShortBtn_02);
  for (int i = 0; i < CellCount; ++i) {
    // A slot stays null when the layout has fewer cells than days. Slot 0 is day 1, so the index
    // is raised by one.
    if (!_cells[size_t(i)]) continue;
    _cells[size_t(i)]->SetDayIndex(i + 1);
    _cells[size_t(i)]->SetClickHandler([this](SignInDayItem& cell) { OnDayClick(cell); });
  }
  // Yesterday's claim becomes a missed day, and today's opens.
  BindUIEvent(GameEventCode::DayChanged, [this](const EventArg&) {
    // A closed panel skips this, since OnOpenView refreshes it anyway.
    if (ViewConnector && ViewConnector->IsOpen()) Refresh();
  });
}

void SignPanel::ResolveCells() {
  // Listed cells come first, in their listed order and without nulls or repeats; the search below
  // only fills the days still lacking a cell.
  std::vector<Ref<SignInDayItem>> taken;
  for (const Ref<SignInDayItem>& item : dayItems) {
    if (item && std::ranges::find(taken, item) == taken.end()) taken.push_back(item);
  }
  if (int(taken.size()) < CellCount) {
    std::vector<Ref<SignInDayItem>> found = GetNode().GetComponentsInChildren<SignInDayItem>(Search::IncludeInactive);
    // Orders by the number in the name, then by place among siblings, so "Day2" comes before
    // "Day10", which a plain text sort would reverse.
    std::ranges::stable_sort(found, [](const Ref<SignInDayItem>& a, const Ref<SignInDayItem>& b) {
      const int left = TrailingNumber(a->GetNode().Name());
      const int right = TrailingNumber(b->GetNode().Name());
      if (left != right) return left < right;
      return a->GetNode().SiblingIndex() < b->GetNode().SiblingIndex();
    });
    for (const Ref<SignInDayItem>& item : found) {
      if (std::ranges::find(taken, item) == taken.end()) taken.push_back(item);
    }
  }
  _cells = {};
  for (size_t i = 0; i < _cells.size() && i < taken.size(); ++i)
    _cells[i] = taken[i];
}

void SignPanel::OnOpenView(const SW_ViewData&) {
  ADManager::Instance()->EnterAdScenario(AD_Type::AwardVideo, AD_SceneCode::AdSign);
  Refresh();
}

void SignPanel::Refresh() {
  const Ref<SignInManager> manager = SignInManager::Instance();
  // Recomputes the states before they are read, as the day may have changed since the last look.
  manager->RefreshDayStates();
  const std::vector<SignInDayState>& states = manager->DayStates();
  // Cells and states are paired by position, and the shorter of the two ends the loop.
  for (size_t i = 0; i < _cells.size() && i < states.size(); ++i) {
    if (_cells[i]) _cells[i]->SetData(states[i]);
  }
  RefreshCumulativeArea();
}

void SignPanel::RefreshCumulativeArea() {
  const Ref<SignInManager> manager = SignInManager::Instance();
  const int target = SignInManager::CUMULATIVE_REWARD_TARGET_DAYS;
  // The count is capped for display: with a target of 7, nine signed days read 7/7.
  totalDaysText->SetText(fmt::format("累计签到 {0}/{1}\n{2}", std::min(manager->GetTotalSignedDays(), target), target,
                                     SignInManager::GetCumulativeRewardDisplayText()));
  const bool claimed = manager->HasClaimedCumulativeReward();
  cumulativeRewardButton->SetInteractable(manager->CanClaimCumulativeReward() && !claimed);
  if (cumulativeRewardSignedRoot) cumulativeRewardSignedRoot->SetActive(claimed);
}

Vec2 SignPanel::ScreenPosOf(const Ref<Node>& node) const {
  // Without a node, the effect position falls back to the middle of the screen.
  if (!node) return Screen::Get().Size() * 0.5f;
  return UIKit::GetUIScreenPos(node);
}

void SignPanel::OnDayClick(SignInDayItem& cell) {
  const Ref<SignInManager> manager = SignInManager::Instance();
  // The state is looked up again rather than taken from the cell, which may have been drawn before
  // the day turned.
  manager->RefreshDayStates();
  const SignInDayState* state = manager->FindState(cell.DayIndex());
  if (!state) return;
  if (state->Status == ESignInStatus::Retroactive) {
    TryRetroactiveSignIn(Ref<SignInDayItem>(cell));
    return;
  }
  // A successful claim returns here; any other status, or a claim that fails, ends in the warning
  // sound below.
  if (state->Status == ESignInStatus::Available && TryNormalSignIn(cell)) return;
  AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_InvalidWarning);
}

void SignPanel::TryRetroactiveSignIn(Ref<SignInDayItem> cell) {
  // Position and day are read now, because the cell may be gone by the time the video ends.
  const Vec2 position = ScreenPosOf(cell->GetNode());
  const int day = cell->DayIndex();
  // The video may end after the week has turned; it still pays the day it was started for.
  const int64_t week = SignInManager::Instance()->GetCurrentCycleStamp();
  AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_MechBtn_02);
  ADManager::Instance()->AsyncPlayAD(AD_Type::AwardVideo, AD_SceneCode::AdSign,
                                     {this, [this, cell, day, week, position](bool watched) {
                                        // A video not watched to the end claims nothing and leaves
                                        // the panel as it was.
                                        if (!watched) return;
                                        const Ref<SignInManager> manager = SignInManager::Instance();
                                        if (!manager->DoRetroactiveSignInOfCycle(day, week, position)) return;
                                        // The claim is already made at this point; a vanished cell
                                        // only skips the sound, animation and redraw.
                                        if (cell) OnSignInSuccess(*cell, true, true);
                                      }});
}

bool SignPanel::TryNormalSignIn(SignInDayItem& cell) {
  const Ref<SignInManager> manager = SignInManager::Instance();
  // The cell must be today's and today's claim still open, both asked of the manager just before
  // claiming.
  if (cell.DayIndex() != manager->GetCurrentCycleDay() || !manager->CanClaimNormalSignToday()) return false;
  if (!manager->DoNormalSignIn(ScreenPosOf(cell.GetNode()))) return false;
  OnSignInSuccess(cell, false, false);
  return true;
}

void SignPanel::OnSignInSuccess(SignInDayItem& cell, bool isAdSignIn, bool isRetroactive) {
  AudioManagerExpend::PlaySoundEffect(SeAudio::Get_Rewarad);
  cell.PlaySignAnimation();
  // Redraws all cells and the cumulative area, since one more signed day can also open the
  // cumulative reward.
  Refresh();
  Log::Info("签到成功！第{0}天，{1}，{2}", cell.DayIndex(), KindWord(isAdSignIn), WhenWord(isRetroactive));
}

void SignPanel::OnCumulativeClick() {
  const Ref<SignInManager> manager = SignInManager::Instance();
  // Tested before the claimable check, so that a reward already taken gives the sound without the
  // tip about missing days.
  if (manager->HasClaimedCumulativeReward()) {
    AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_InvalidWarning);
    return;
  }
  if (!manager->CanClaimCumulativeReward()) {
    AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_InvalidWarning);
    UIManagerExtend::OpenPropTip("累计7天未达成");
    return;
  }
  if (!manager->ClaimCumulativeReward(ScreenPosOf(cumulativeRewardButton->GetNode()))) return;
  AudioManagerExpend::PlaySoundEffect(SeAudio::Get_Rewarad);
  // The day cells do not depend on this claim, so only the cumulative area is redrawn.
  RefreshCumulativeArea();
}

}  // namespace sprout
