#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/flow/Task.h"
#include "engine/text/Label.h"
#include "framework/actions/ActionParser.h"
#include "story/quests/QuestsPackage.h"
#include "ui/scroll/cells/QCommonScrollCell.h"
#include "ui/scroll/view/QCommonScrollView.h"
#include "ui/view/SW_AbstractModule.h"
#include "ui/widgets/buttons/QButton.h"

namespace sprout {

// The record of one row of the quest list.
struct QuestViewData {
  std::shared_ptr<QuestRuntimeData> Runtime;
};

// The communication screen: every live quest, those whose reward waits first. It follows the quest engine's updates.
class QuestPanel : public SW_AbstractModule {
 public:
  static constexpr int QuestRefreshDelayFrames = 2;

  // Rewards waiting first, then by type, then by id.
  static bool CompareQuestDisplayOrder(const std::shared_ptr<QuestRuntimeData>& a,
                                       const std::shared_ptr<QuestRuntimeData>& b);
  static int GetQuestDisplayPriority(const QuestRuntimeData& quest);

  void RequestRebuildAfterQuestCheck();
  void InvalidateRefreshRequest() { ++_refreshRequestVersion; }
  const std::vector<int>& DisplayedQuestIds() const { return _displayedQuestIds; }

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& msgData) override;
  void OnCloseView() override { InvalidateRefreshRequest(); }

 private:
  void OnQuestUpdate(const EventArg&) { RebuildQuestList(); }
  void RebuildQuestList();
  void RefreshQuestList();
  Task<> RebuildAfterQuestCheckAsync();

  Ref<QCommonScrollView> ScrollView;
  Ref<Node> None;
  std::vector<int> _displayedQuestIds;
  int _refreshRequestVersion = 0;

  FIELDS_DERIVED(QuestPanel, SW_AbstractModule, (ScrollView, Required), (None, Required))
};

// One row of the quest list: its title, what it asks, its reward, its time left and the button that claims it.
class QuestItem : public QScrollCellLogic {
 public:
  void OnInit() override;
  void OnBindData(const ScrollItem& data, int index) override;

  void RefreshUI();
  void RefreshStateUI(QuestState state);
  void RefreshConditionUI(const std::string& text);
  void RefreshRewardUI(const std::string& text);
  void UpdateTimerDisplay();
  // Every token's text, joined by single spaces.
  static std::string FormatRewardSummary(const std::vector<ActionParser>& tokens);

  int QuestId() const { return _questId; }

 protected:
  void Update() override { UpdateTimerDisplay(); }

 private:
  void OnSubmitClick();
  Task<> SubmitAsync(std::shared_ptr<QuestRuntimeData> runtime, SubmitContent content);

  Ref<Label> Title;
  Ref<Label> Desc;
  Ref<Label> RewardNumber;
  Ref<Label> TimeText;
  Ref<QButton> ActionButton;
  Ref<Node> Reminder;
  Ref<Node> TimeGroup;
  std::shared_ptr<QuestViewData> _currentData;
  int _questId = 0;

  FIELDS_DERIVED(QuestItem, QScrollCellLogic, Title, Desc, RewardNumber, TimeText, ActionButton, Reminder, TimeGroup)
};

}  // namespace sprout
