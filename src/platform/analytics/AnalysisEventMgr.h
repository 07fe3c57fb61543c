#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "framework/singletons/MgrBase.h"
#include "platform/taptap/TapTapMomentUtil.h"
#include "ui/view/SW_AbstractView.h"

namespace sprout {

// Builds every analytics event of the game: the names, the property keys and their order, and the values made
// uniform, so that all senders speak alike. The events go to the store's analytics.
class AnalysisEventMgr : public MgrBase<AnalysisEventMgr> {
 public:
  static constexpr std::string_view EventGuideLineComplete = "guide_line_complete";
  static constexpr std::string_view EventCultivateComplete = "cultivate_round_complete";
  static constexpr std::string_view EventProtocolUpgrade = "protocol_upgrade_state";
  static constexpr std::string_view EventSkillUpgrade = "skill_upgrade_state";
  static constexpr std::string_view EventHeatLotteryResult = "heat_lottery_result";
  static constexpr std::string_view EventAdWatchComplete = "ad_watch_complete";
  static constexpr std::string_view EventGameExitPageSnapshot = "game_exit_page_snapshot";
  static constexpr std::string_view EmptyValue = "none";

  using Value = std::variant<std::string, int, bool>;
  using Pair = std::pair<std::string, Value>;

  struct PageSnapshot {
    std::string FocusView;
    std::string OpenedViews;
    int OpenedViewCount = 0;
  };

  // None of these sends an event whose name is empty.
  void EventLog(std::string_view eventName);
  void EventLog(std::string_view eventName, const AnalysisProperties& eventData);
  void EventLog(std::string_view eventName, std::string_view name, Value value);
  // Pairs with an empty key are skipped; a later pair with the same key replaces the earlier value.
  void EventLog(std::string_view eventName, const std::vector<Pair>& eventData);
  // The event with the one property "label".
  void EventLog(std::string_view eventName, std::string_view label);
  // Passes the event on as it is.
  void OnEventLogged(std::string_view eventName, const AnalysisProperties& eventData);

  void BeginPage(std::string_view page);
  void ClosePage(std::string_view page);
  void TrackGuideLineComplete(std::string_view line);
  void TrackCultivateComplete(std::string_view cropId, std::string_view cropName, std::string_view qualityLevel,
                              std::string_view protocolName, int totalPlayedRounds, int goldReward, int expReward,
                              int fanReward);
  void TrackProtocolUpgrade(std::string_view protocolName, int previousLevel, int currentLevel, int upgradeCost,
                            bool hasTriggeredSkillNode);
  void TrackSkillUpgrade(std::string_view protocolName, int triggerLevel, std::string_view skillName, int previousLevel,
                         int currentLevel, std::string_view changeType);
  void TrackHeatLotteryResult(std::string_view rankName, std::string_view tierName, int drawIndex, int totalDrawCount,
                              std::string_view prizeId, std::string_view prizeName, int goldReward, int rpReward,
                              bool isJackpot, bool isLotteryAgain);
  // Sends only while a scene is marked, and then clears the mark.
  void TrackAdWatchComplete(bool isComplete);
  // Tells which panels were open when the player left.
  void TrackExitPageSnapshot(std::string_view exitType);
  // The scene that the next completed rewarded video reports.
  void MarkPendingAdScene(std::string_view sceneCode);

  static std::string NormalizeValue(std::string_view value);
  static std::string NormalizeProtocolName(std::string_view protocolName);
  static std::string GetLotteryRewardType(int goldReward, int rpReward);
  static PageSnapshot CapturePageSnapshot();
  static std::string GetViewName(const Ref<SW_AbstractView>& view);

 protected:
  void OnCreateMge() override;

 private:
  void Send(std::string_view eventName, std::vector<Pair> properties);

  std::string _pendingAdSceneCode;
};

}  // namespace sprout
