/*
 * Shows the live quests as a sorted scroll list and lets the player claim their rewards.
 * QuestPanel fetches the quests from QuestManager, wraps each in a QuestViewData and hands them to
 * the scroll view, whose QuestItem rows draw them. Opening the panel and each Quest_OnUpdate event
 * rebuild the list, and opening also requests a second rebuild two frames later. A claim goes back
 * to QuestManager through SubmitQuest, and the row itself does not alter the quest.
 */
#include "story/quests/view/QuestPanel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/flow/Waits.h"
#include "framework/actions/ActionReader.h"
#include "framework/tables/RofRows.h"
#include "framework/text/NumberShowText.h"
#include "home/economy/RewardTokenUtil.h"
#include "story/quests/MainQuestVarKeys.h"
#include "story/quests/QuestManager.h"
#include "ui/cameras/CameraGroup.h"
#include "ui/view/UIManagerExtend.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {

// --- The list

int QuestPanel::GetQuestDisplayPriority(const QuestRuntimeData& quest) {
  return quest.State == QuestState::Completed ? 1 : 0;
}

// Both pointers must be non-null. A Completed quest of type 3 comes before an Active one of type
// 1, while two Active quests of types 1 and 2 go by type whatever their ids.
bool QuestPanel::CompareQuestDisplayOrder(const std::shared_ptr<QuestRuntimeData>& a,
                                          const std::shared_ptr<QuestRuntimeData>& b) {
  const int priorityA = GetQuestDisplayPriority(*a);
  const int priorityB = GetQuestDisplayPriority(*b);
  if (priorityA != priorityB) return priorityA > priorityB;
  const RofQuestsRow* rowA = a->QuestRow();
  const RofQuestsRow* rowB = b->QuestRow();
  // A quest without a row sorts as type 0 instead of failing.
  const int typeA = rowA ? rowA->QuestType : 0;
  const int typeB = rowB ? rowB->QuestType : 0;
  if (typeA != typeB) return typeA < typeB;
  return a->ID < b->ID;
}

void QuestPanel::OnInitView() {
  BindUIEvent(GameEventCode::Quest_OnUpdate, &QuestPanel::OnQuestUpdate);
  None->SetActive(false);
}

void QuestPanel::OnOpenView(const SW_ViewData&) {
  // The delayed rebuild shows what a quest day or a time slice begun since the last draw brings.
  QuestManager::Instance()->RefreshCheckQuestsIfNewSlice();
  QuestManager::Instance()->SetQuestVar(std::string(MainQuestVarKeys::OpenComm), 1, false);
  // Draws at once from the quests already known, so the list need not wait for the delayed
  // rebuild.
  RebuildQuestList();
  RequestRebuildAfterQuestCheck();
}

void QuestPanel::RequestRebuildAfterQuestCheck() {
  // The task is not awaited, so callers are not told when, or whether, the rebuild ran.
  RebuildAfterQuestCheckAsync();
}

void QuestPanel::RebuildQuestList() {
  _displayedQuestIds.clear();
  ScrollView->Clear();
  RefreshQuestList();
}

void QuestPanel::RefreshQuestList() {
  std::vector<std::shared_ptr<QuestRuntimeData>> quests =
      QuestManager::Instance()->GetQuestRuntimeDataArray(QuestType::None);
  // The comparator and the loop below dereference each entry, so nulls must go before the sort.
  std::erase(quests, nullptr);
  std::ranges::sort(quests, &QuestPanel::CompareQuestDisplayOrder);
  if (quests.empty()) {
    if (!_displayedQuestIds.empty()) {
      _displayedQuestIds.clear();
      ScrollView->Clear();
    }
    None->SetActive(true);
    ScrollView->GetNode().SetActive(false);
    return;
  }
  None->SetActive(false);
  ScrollView->GetNode().SetActive(true);
  std::vector<std::shared_ptr<QuestViewData>> items;
  _displayedQuestIds.clear();
  for (const std::shared_ptr<QuestRuntimeData>& quest : quests) {
    items.push_back(std::make_shared<QuestViewData>(QuestViewData{quest}));
    _displayedQuestIds.push_back(quest->ID);
  }
  ScrollView->SetData(items);
}

Task<> QuestPanel::RebuildAfterQuestCheckAsync() {
  // Each request takes a new number, and a waiting one gives up once its number is out of date. If
  // request 1 is still waiting when request 2 arrives, it finds 2 in the field at its next check
  // and stops, so one rebuild runs instead of two. OnCloseView raises the number too, which
  // cancels a rebuild still waiting.
  const int version = ++_refreshRequestVersion;
  for (int frame = 0; frame < QuestRefreshDelayFrames; ++frame) {
    co_await NextFrame();
    // Tested after each wait, because the panel can be destroyed, closed or hidden between frames.
    if (IsDestroyed() || version != _refreshRequestVersion || !GetNode().IsActiveInHierarchy()) co_return;
  }
  RebuildQuestList();
}

// --- A row

void QuestItem::OnInit() {
  // The button is optional: a row without one still shows its quest but offers no claim.
  if (!ActionButton) return;
  UIManagerExtend::AddListener(ActionButton->Clicked, {this, [this] { OnSubmitClick(); }},
                               SeAudio::Gameplay_ShortBtn_02);
}

void QuestItem::OnBindData(const ScrollItem& data, int) {
  _currentData = data.Get<std::shared_ptr<QuestViewData>>();
  _questId = _currentData && _currentData->Runtime ? _currentData->Runtime->ID : 0;
  RefreshUI();
}

void QuestItem::RefreshUI() {
  if (!_currentData || !_currentData->Runtime) return;
  const QuestRuntimeData& runtime = *_currentData->Runtime;
  const RofQuestsRow* row = runtime.QuestRow();
  if (row && Title) Title->SetText(row->Title);
  if (row && Desc) Desc->SetText(row->Description);
  RefreshStateUI(runtime.State);
  RefreshConditionUI(row ? row->Conditions : std::string());
  RefreshRewardUI(row ? row->Reward : std::string());
  if (TimeGroup) TimeGroup->SetActive(runtime.ExpirationTimer && runtime.State == QuestState::Active);
  UpdateTimerDisplay();
}

void QuestItem::RefreshStateUI(QuestState state) {
  if (Reminder) Reminder->SetActive(state == QuestState::Completed);
  if (!ActionButton) return;
  // A row may be bound before its button has woken and found its caption.
  ActionButton->CheckTextComponent();
  // OnSubmitClick does not look at the state, so this switch decides when a claim can start:
  // Completed is the one state that enables the button.
  switch (state) {
    case QuestState::Active:
      ActionButton->SetText("进行中");
      ActionButton->SetInteractable(false);
      break;
    case QuestState::Completed:
      ActionButton->SetText("领取");
      ActionButton->SetInteractable(true);
      break;
    case QuestState::Finished:
      ActionButton->SetText("已完成");
      ActionButton->SetInteractable(false);
      break;
    case QuestState::Failed:
      ActionButton->SetText("已过期");
      ActionButton->SetInteractable(false);
      break;
    default:
      // A quest that has not started yet has nothing to claim: claiming it would end it unpaid.
      ActionButton->SetInteractable(false);
      break;
  }
}

void QuestItem::RefreshConditionUI(const std::string& text) {
  // Read, as the engine reads it, though the row shows nothing of it: the description says what is asked.
  try {
    ActionReader::ReadActionParsers(text, true);
  } catch (const std::exception& exception) {
    Log::Error("[QuestItem] 任务 {0} 条件无法读取: {1}", _questId, exception.what());
  }
}

void QuestItem::RefreshRewardUI(const std::string& text) {
  if (!RewardNumber) return;
  // Stays empty when the read throws, so an unreadable reward shows as blank and the row goes on
  // working.
  std::vector<ActionParser> tokens;
  try {
    tokens = ActionReader::ReadActionParsers(text, true);
  } catch (const std::exception& exception) {
    Log::Error("[QuestItem] 任务 {0} 奖励无法读取: {1}", _questId, exception.what());
  }
  RewardNumber->SetText(tokens.empty() ? std::string() : FormatRewardSummary(tokens));
}

std::string QuestItem::FormatRewardSummary(const std::vector<ActionParser>& tokens) {
  std::string summary;
  for (const ActionParser& token : tokens) {
    std::string text = RewardTokenUtil::GetRewardDisplayText(&token);
    // Line breaks and spaces at the end of a token's text would split the summary: "A \n" followed
    // by "B" gives "A B".
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
      text.pop_back();
    if (!summary.empty()) summary += ' ';
    summary += text;
  }
  return summary;
}

void QuestItem::UpdateTimerDisplay() {
  if (!_currentData || !_currentData->Runtime || !TimeText) return;
  const QuestRuntimeData& runtime = *_currentData->Runtime;
  // This runs on each Update, so once the time is up the label keeps its last value and does not
  // count below zero.
  if (runtime.State != QuestState::Active || !runtime.ExpirationTimer || runtime.HasExpired()) return;
  TimeText->SetText(NumberShowText::ShowSecondsTime(runtime.ExpirationTimer->RemainingTime()));
}

void QuestItem::OnSubmitClick() {
  if (!_currentData || !_currentData->Runtime) return;
  SubmitContent content;
  content.IsShowEffect = true;
  // The claim wants a screen point, while the button has a world position. Without the base camera
  // or the button the point stays at 0,0 and the claim goes ahead all the same.
  if (const Ref<Camera> camera = CameraGroup::GetCamera(CameraType::Base); camera && ActionButton) {
    content.ShowPosition = camera->WorldToScreen(ActionButton->GetNode().WorldPosition());
  }
  SubmitAsync(_currentData->Runtime, content);
}

// The quest is held by value, so it stays alive across the wait even if the row is bound to
// another quest meanwhile. Exceptions are caught here because OnSubmitClick does not await the
// task.
Task<> QuestItem::SubmitAsync(std::shared_ptr<QuestRuntimeData> runtime, SubmitContent content) {
  try {
    co_await QuestManager::Instance()->SubmitQuest(runtime, content);
  } catch (const std::exception& exception) {
    Log::Error("[QuestItem] 领取任务 {0} 失败: {1}", runtime->ID, exception.what());
  }
}

}  // namespace sprout
