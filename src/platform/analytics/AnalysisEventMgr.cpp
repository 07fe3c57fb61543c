/*
 * Turns game happenings into named events with JSON properties and hands them to TapTapMomentUtil.
 * The EventLog overloads take names from outside and drop empty ones, while the page and Track
 * methods build key/value pairs under fixed names and pass them through Send. Texts are normalized
 * on the way, so an empty one is sent as EmptyValue. The ad scene is state kept between calls:
 * MarkPendingAdScene has to come before TrackAdWatchComplete, which uses the scene up. The exit
 * snapshot is read from the UI at the moment of the call.
 */
#include "platform/analytics/AnalysisEventMgr.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "ui/view/UIManager.h"

namespace sprout {
namespace {

// The visit passes on the type actually held, so an int or a bool reaches JsonValue as such and
// not as text. Pairs with an empty key are skipped, and no pairs at all give an empty object, not
// null.
AnalysisProperties ToProperties(const std::vector<AnalysisEventMgr::Pair>& pairs) {
  auto properties = std::make_shared<JsonObject>();
  for (const auto& [key, value] : pairs) {
    if (key.empty()) continue;
    std::visit([&](const auto& held) { properties->Put(key, JsonValue(held)); }, value);
  }
  return properties;
}

// Changes only the letters A to Z, whatever the locale. Bytes of multi-byte UTF-8 characters lie
// outside that range, so names in other scripts come through intact.
std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
  return lower;
}

std::string AsciiUpper(std::string_view text) {
  std::string upper(text);
  std::ranges::transform(upper, upper.begin(), [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
  return upper;
}

}  // namespace

void AnalysisEventMgr::OnCreateMge() {
  Log::Info("AnalysisEventMgr 初始化完成");
  Log::Info("AnalysisEventMgr TapTap 桥接已启用");
}

void AnalysisEventMgr::EventLog(std::string_view eventName) {
  if (eventName.empty()) return;
  TapTapMomentUtil::LogAnalysisEvent(std::string(eventName));
}

// The properties are handed on as they came; no text in them is normalized here.
void AnalysisEventMgr::EventLog(std::string_view eventName, const AnalysisProperties& eventData) {
  if (eventName.empty()) return;
  TapTapMomentUtil::LogAnalysisEvent(std::string(eventName), eventData);
}

void AnalysisEventMgr::EventLog(std::string_view eventName, std::string_view name, Value value) {
  if (eventName.empty()) return;
  auto properties = std::make_shared<JsonObject>();
  std::visit([&](const auto& held) { properties->Put(name, JsonValue(held)); }, value);
  TapTapMomentUtil::LogAnalysisEvent(std::string(eventName), properties);
}

void AnalysisEventMgr::EventLog(std::string_view eventName, const std::vector<Pair>& eventData) {
  if (eventName.empty()) return;
  TapTapMomentUtil::LogAnalysisEvent(std::string(eventName), ToProperties(eventData));
}

// Goes through the single-property overload, which also drops an empty event name. An empty label
// is still sent, as EmptyValue.
void AnalysisEventMgr::EventLog(std::string_view eventName, std::string_view label) {
  EventLog(eventName, "label", Value(NormalizeValue(label)));
}

void AnalysisEventMgr::OnEventLogged(std::string_view eventName, const AnalysisProperties& eventData) {
  TapTapMomentUtil::LogAnalysisEvent(std::string(eventName), eventData);
}

// Names are not checked for being empty here; the callers in this class pass fixed ones.
void AnalysisEventMgr::Send(std::string_view eventName, std::vector<Pair> properties) {
  TapTapMomentUtil::LogAnalysisEvent(std::string(eventName), ToProperties(properties));
}

// No record of the open page is kept, so begin and close are paired only by the page name the
// caller gives to both.
void AnalysisEventMgr::BeginPage(std::string_view page) {
  Send("page_begin", {{"page", NormalizeValue(page)}});
}

void AnalysisEventMgr::ClosePage(std::string_view page) {
  Send("page_close", {{"page", NormalizeValue(page)}});
}

// The line is normalized like a protocol name, so "Green" and "GREEN" are reported as the same
// "green".
void AnalysisEventMgr::TrackGuideLineComplete(std::string_view line) {
  Send(EventGuideLineComplete, {{"line", NormalizeProtocolName(line)}});
}

// Rewards and rounds travel as numbers and the rest as text. The protocol is lower-cased, but crop
// names and the quality level keep their case.
void AnalysisEventMgr::TrackCultivateComplete(std::string_view cropId, std::string_view cropName,
                                              std::string_view qualityLevel, std::string_view protocolName,
                                              int totalPlayedRounds, int goldReward, int expReward, int fanReward) {
  Send(EventCultivateComplete, {{"crop_id", NormalizeValue(cropId)},
                                {"crop_name", NormalizeValue(cropName)},
                                {"quality_level", NormalizeValue(qualityLevel)},
                                {"protocol", NormalizeProtocolName(protocolName)},
                                {"total_played_rounds", totalPlayedRounds},
                                {"gold_reward", goldReward},
                                {"exp_reward", expReward},
                                {"fan_reward", fanReward}});
}

void AnalysisEventMgr::TrackProtocolUpgrade(std::string_view protocolName, int previousLevel, int currentLevel,
                                            int upgradeCost, bool hasTriggeredSkillNode) {
  Send(EventProtocolUpgrade, {{"protocol", NormalizeProtocolName(protocolName)},
                              {"previous_level", previousLevel},
                              {"current_level", currentLevel},
                              {"upgrade_cost", upgradeCost},
                              {"has_triggered_skill_node", hasTriggeredSkillNode}});
}

void AnalysisEventMgr::TrackSkillUpgrade(std::string_view protocolName, int triggerLevel, std::string_view skillName,
                                         int previousLevel, int currentLevel, std::string_view changeType) {
  Send(EventSkillUpgrade, {{"protocol", NormalizeProtocolName(protocolName)},
                           {"trigger_level", triggerLevel},
                           {"skill_name", NormalizeValue(skillName)},
                           {"previous_level", previousLevel},
                           {"current_level", currentLevel},
                           {"change_type", NormalizeValue(changeType)}});
}

// The reward type is derived from the two amounts, which are also sent unchanged: 100 gold and 0
// rp are reported as "gold".
void AnalysisEventMgr::TrackHeatLotteryResult(std::string_view rankName, std::string_view tierName, int drawIndex,
                                              int totalDrawCount, std::string_view prizeId, std::string_view prizeName,
                                              int goldReward, int rpReward, bool isJackpot, bool isLotteryAgain) {
  Send(EventHeatLotteryResult, {{"rank", NormalizeValue(rankName)},
                                {"tier", NormalizeValue(tierName)},
                                {"draw_index", drawIndex},
                                {"draw_count", totalDrawCount},
                                {"prize_id", NormalizeValue(prizeId)},
                                {"prize_name", NormalizeValue(prizeName)},
                                {"reward_type", GetLotteryRewardType(goldReward, rpReward)},
                                {"gold_reward", goldReward},
                                {"rp_reward", rpReward},
                                {"is_jackpot", isJackpot},
                                {"is_lottery_again", isLotteryAgain}});
}

// Holds one scene at a time, so a second mark replaces the first. An empty code is stored as
// EmptyValue, which TrackAdWatchComplete treats as no scene; marking one therefore cancels an
// earlier mark.
void AnalysisEventMgr::MarkPendingAdScene(std::string_view sceneCode) {
  _pendingAdSceneCode = NormalizeValue(sceneCode);
}

// Sends nothing unless a scene was marked. After a mark of "shop", a call with true reports shop
// as "complete", and a further call without a new mark is silent.
void AnalysisEventMgr::TrackAdWatchComplete(bool isComplete) {
  if (_pendingAdSceneCode.empty() || _pendingAdSceneCode == EmptyValue) return;
  // The result is made a std::string explicitly, because a bare character pointer can also convert
  // to bool.
  Send(EventAdWatchComplete, {{"scene_code", NormalizeValue(_pendingAdSceneCode)},
                              {"is_complete", isComplete},
                              {"result", std::string(isComplete ? "complete" : "cancel")}});
  // Cleared only after sending, since the event reads the code, and for cancelled ads as well, so
  // that the next ad cannot be reported under this scene.
  _pendingAdSceneCode.clear();
}

// Call it while the views are still open: what is already closed is not listed, and without a
// UIManager the event carries EmptyValue and a count of 0.
void AnalysisEventMgr::TrackExitPageSnapshot(std::string_view exitType) {
  const PageSnapshot snapshot = CapturePageSnapshot();
  Send(EventGameExitPageSnapshot, {{"exit_type", NormalizeValue(exitType)},
                                   {"focus_view", snapshot.FocusView},
                                   {"opened_view_count", snapshot.OpenedViewCount},
                                   {"opened_views", snapshot.OpenedViews}});
}

// Only a truly empty text is replaced; one made of spaces is kept as it is.
std::string AnalysisEventMgr::NormalizeValue(std::string_view value) {
  return value.empty() ? std::string(EmptyValue) : std::string(value);
}

// Case is ignored for ASCII letters, and unknown names are kept in lower case: "Purple" becomes
// "purple".
std::string AnalysisEventMgr::NormalizeProtocolName(std::string_view protocolName) {
  if (protocolName.empty()) return std::string(EmptyValue);
  const std::string upper = AsciiUpper(protocolName);
  if (upper == "GREEN") return "green";
  if (upper == "BLUE") return "blue";
  if (upper == "RED") return "red";
  return AsciiLower(protocolName);
}

// An amount counts from 1 upwards, so zero and negative amounts are treated as no reward: 0 gold
// and 5 rp give "rp", and -5 with 0 gives "none".
std::string AnalysisEventMgr::GetLotteryRewardType(int goldReward, int rpReward) {
  const bool hasGold = goldReward >= 1;
  const bool hasRp = rpReward >= 1;
  if (hasGold && hasRp) return "gold_rp";
  if (hasGold) return "gold";
  return hasRp ? "rp" : "none";
}

// The table name comes first, so views that share a table get the same name. The node's name
// serves only when the table is empty.
std::string AnalysisEventMgr::GetViewName(const Ref<SW_AbstractView>& view) {
  if (!view) return std::string(EmptyValue);
  if (view->Table().empty()) return NormalizeValue(view->GetNode().Name());
  return view->Table();
}

AnalysisEventMgr::PageSnapshot AnalysisEventMgr::CapturePageSnapshot() {
  // The braces fill the snapshot by position, two texts and then the count, so this line depends
  // on the order of its fields.
  if (!UIManager::HasInstance()) return {std::string(EmptyValue), std::string(EmptyValue), 0};
  SW_Controller& controller = *UIManager::Instance();
  PageSnapshot snapshot;
  snapshot.FocusView = NormalizeValue(GetViewName(controller.CurFocusView()));
  std::vector<std::string> names;
  for (const Ref<SW_AbstractView>& view : controller.OpenViews()) {
    // The controller's list is not taken at its word: null entries and views that are not open are
    // left out.
    if (!view || !view->IsOpen()) continue;
    std::string name = GetViewName(view);
    if (!name.empty()) names.push_back(std::move(name));
  }
  // Sorting has to come first, because std::unique removes only neighbouring equals. Open views
  // named shop, bag and shop become "bag|shop" with a count of 2, so the count is of distinct
  // names, and the text does not depend on the order of opening.
  std::ranges::sort(names);
  names.erase(std::unique(names.begin(), names.end()), names.end());
  snapshot.OpenedViewCount = int(names.size());
  snapshot.OpenedViews = NormalizeValue(names.empty() ? std::string() : fmt::format("{}", fmt::join(names, "|")));
  return snapshot;
}

}  // namespace sprout
