/*
 * Sends events through AnalysisEventMgr and reads back the file that the local platform writes,
 * one JSON record per line. Properties are compared as text, so the order of the keys counts as
 * well as their values. The helpers look at the last record, which makes an event that was dropped
 * show up as the one before it or as "no event".
 */
#include "engine/system/Files.h"
#include "framework/json/QJsonUtility.h"
#include "platform/analytics/AnalysisEventMgr.h"
#include "platform/taptap/LocalTapTap.h"
#include "support/EngineTest.h"
#include "ui/view/UIManager.h"

namespace sprout {
namespace {

using AnalyticsTest = EngineTest;

// Each line of the analytics file, read back.
std::vector<std::shared_ptr<JsonObject>> Records() {
  std::vector<std::shared_ptr<JsonObject>> records;
  // A file that does not exist yet reads as empty text and gives no records.
  const std::string text = Files::Read(LocalTapTap::AnalyticsPath()).value_or("");
  for (size_t start = 0; start < text.size();) {
    const size_t end = text.find('\n', start);
    records.push_back(QJsonUtility::ToJsonObject(text.substr(start, end - start)));
    // Steps over the newline that ends the record; the last record must end in one too.
    start = end + 1;
  }
  return records;
}

// The properties of the last event as JSON text, or "no properties".
std::string LastProperties() {
  const auto records = Records();
  if (records.empty()) return "no event";
  if (!records.back()->ContainsKey("properties")) return "no properties";
  return records.back()->GetJsonObject("properties")->Serialization();
}

// Gives "no event" for an empty file, so a check fails with a readable text instead of reading
// past the start.
std::string LastName() {
  const auto records = Records();
  return records.empty() ? "no event" : records.back()->GetObject<std::string>("name");
}

AnalysisEventMgr& Events() {
  return *AnalysisEventMgr::Instance();
}

TEST_F(AnalyticsTest, NamedEventsKeepTheirKeysInOrderAndNormaliseTheirValues) {
  // The empty crop id is sent as "none" and the protocol in lower case, while the quality level
  // keeps its capital and numbers stay numbers.
  Events().TrackCultivateComplete("", "番茄", "S", "Blue", 3, 10, 20, 30);
  EXPECT_EQ(LastName(), "cultivate_round_complete");
  EXPECT_EQ(LastProperties(),
            R"({"crop_id":"none","crop_name":"番茄","quality_level":"S","protocol":"blue","total_played_rounds":3,)"
            R"("gold_reward":10,"exp_reward":20,"fan_reward":30})");

  // The reward type is not passed in: it follows from the two amounts, 10 gold and 5 points giving
  // "gold_rp".
  Events().TrackHeatLotteryResult("A", "", 1, 5, "p1", "奖", 10, 5, true, false);
  EXPECT_EQ(LastProperties(),
            R"({"rank":"A","tier":"none","draw_index":1,"draw_count":5,"prize_id":"p1","prize_name":"奖",)"
            R"("reward_type":"gold_rp","gold_reward":10,"rp_reward":5,"is_jackpot":true,"is_lottery_again":false})");

  Events().TrackSkillUpgrade("GREEN", 4, "", 0, 1, "auto_unlock");
  EXPECT_EQ(LastProperties(),
            R"({"protocol":"green","trigger_level":4,"skill_name":"none","previous_level":0,"current_level":1,)"
            R"("change_type":"auto_unlock"})");
}

TEST_F(AnalyticsTest, ProtocolNamesAndRewardTypes) {
  // Case is dropped for any name, known or not, and an empty one becomes "none".
  const std::pair<std::string_view, std::string_view> lines[] = {
      {"bLuE", "blue"}, {"RED", "red"}, {"green", "green"}, {"Gold Line", "gold line"}, {"", "none"}};
  for (const auto& [line, sent] : lines) {
    Events().TrackGuideLineComplete(line);
    EXPECT_EQ(LastProperties(), fmt::format(R"({{"line":"{}"}})", sent)) << line;
  }
  // The first amount is gold and the second points; an amount of 0 leaves its part out of the
  // name.
  EXPECT_EQ(AnalysisEventMgr::GetLotteryRewardType(0, 0), "none");
  EXPECT_EQ(AnalysisEventMgr::GetLotteryRewardType(0, 1), "rp");
  EXPECT_EQ(AnalysisEventMgr::GetLotteryRewardType(1, 0), "gold");
  EXPECT_EQ(AnalysisEventMgr::GetLotteryRewardType(10, 5), "gold_rp");
  // Only an empty value is replaced; spaces around a text are kept.
  EXPECT_EQ(AnalysisEventMgr::NormalizeValue(" a "), " a ");
}

TEST_F(AnalyticsTest, GenericFormsSendNoTextForNoPropertiesAndNothingForNoName) {
  // An empty object leaves the "properties" key out of the record altogether.
  Events().EventLog("plain", std::make_shared<JsonObject>());
  EXPECT_EQ(LastProperties(), "no properties");
  // The pair without a key is dropped. The second "b" replaces the value of the first but keeps
  // its place, so "b" still comes before "a".
  Events().EventLog("pairs", std::vector<AnalysisEventMgr::Pair>{{"b", 1}, {"", 2}, {"a", true}, {"b", "again"}});
  EXPECT_EQ(LastProperties(), R"({"b":"again","a":true})");
  Events().EventLog("adScene", std::string_view());
  EXPECT_EQ(LastProperties(), R"({"label":"none"})");
  Events().EventLog("");
  Events().EventLog("", "label");
  // The two calls without a name wrote nothing, so only the three events above are in the file.
  EXPECT_EQ(Records().size(), 3u);
}

TEST_F(AnalyticsTest, AnAdReportsItsMarkedSceneOnceAndNothingWithoutOne) {
  Events().TrackAdWatchComplete(true);
  // An empty scene counts as no mark, so the ad that follows is not reported.
  Events().MarkPendingAdScene("");
  Events().TrackAdWatchComplete(true);
  EXPECT_TRUE(Records().empty());

  Events().MarkPendingAdScene("HangUplevel");
  Events().TrackAdWatchComplete(false);
  EXPECT_EQ(LastProperties(), R"({"scene_code":"HangUplevel","is_complete":false,"result":"cancel"})");
  // The first report used up the mark, even though that ad was cancelled, so this call adds no
  // record.
  Events().TrackAdWatchComplete(true);
  EXPECT_EQ(Records().size(), 1u);
}

TEST_F(AnalyticsTest, TheExitSnapshotWithoutPanels) {
  Events().TrackExitPageSnapshot("exit_game");
  // With no view open the snapshot still carries all its keys, with "none" and 0 as their values.
  EXPECT_EQ(LastProperties(),
            R"({"exit_type":"exit_game","focus_view":"none","opened_view_count":0,"opened_views":"none"})");
}

TEST_F(AnalyticsTest, TheFileIsBoundedAndKeepsTheOneBefore) {
  const std::string padding(4000, 'x');
  // 600 events of more than 4000 bytes each come to over 2.4 million bytes, meant to outgrow the
  // limit so that the file has to be turned over.
  for (int i = 0; i < 600; ++i)
    Events().EventLog("padded", "label", padding);
  const std::filesystem::path path = LocalTapTap::AnalyticsPath();
  EXPECT_LE(Files::Size(path), LocalTapTap::MaxAnalyticsBytes);
  // The full file moves to the same name with ".1" added. Asking for more than half the limit
  // shows that it was moved when nearly full. The path is copied first because concat changes the
  // object it is called on.
  EXPECT_GT(Files::Size(std::filesystem::path(path).concat(".1")), LocalTapTap::MaxAnalyticsBytes / 2);
  // The newest event must be in the current file and not in the one set aside.
  EXPECT_EQ(LastName(), "padded");
}

}  // namespace
}  // namespace sprout
