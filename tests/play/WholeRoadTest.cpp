#include <iostream>
#include <map>
#include <set>

#include "cultivation/engine/progression/PlantV3ProtocolUnlockState.h"
#include "engine/fields/TypeOf.h"
#include "game/startup/account/Account.h"
#include "home/achievements/AchievementMgr.h"
#include "home/hub/UserInfoPanel.h"
#include "idle/AFKManager.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "story/quests/FeatureUnlockFlow.h"
#include "story/quests/QuestManager.h"
#include "support/RoadTest.h"

namespace sprout {
namespace {

using testing::HasSubstr;

constexpr double Minute = 60;
// The longest a player may wait for something new in the first two hours.
constexpr double LongestWait = 20 * Minute;
constexpr double FirstHours = 120 * Minute;
// The main line's quests, first to last.
constexpr int FirstMainQuest = 11001;
constexpr int LastMainQuest = 11015;
// Gold that the player keeps back from spending on the institute, for the runs to come.
constexpr int64_t Reserve = 1500;

struct Feature {
  std::string_view Button;
  std::string_view Panel;
  std::string_view Name;
  // The institute's level from which the button opens its screen.
  int Level;
};

// The buttons of the home's top bar, each with the screen it opens.
constexpr std::array SideButtons{
    Feature{"UserInfoPanel/Account", "UserPanel", "个人资料", 1},
    Feature{"Right/Achievement", "AchievementPanel", "成就", 1},
    Feature{"Left/Sign", "SignPanel", "签到", UserInfoPanel::SignUnlockLevel},
    Feature{"Left/Shop", "ShopPanel", "商店", UserInfoPanel::ShopUnlockLevel},
    Feature{"Left/Activity", "AdvertisementPanel", "活动", UserInfoPanel::AdActivityUnlockLevel},
    Feature{"Left/Heat", "HeatPanel", "热度引擎", UserInfoPanel::HeatEngineUnlockLevel},
    Feature{"Right/Ranking", "RankingPanel", "排行榜", UserInfoPanel::RankingUnlockLevel},
    Feature{"Right/Catalogue", "IllustratedPanel", "图鉴", UserInfoPanel::IllustratedUnlockLevel},
    Feature{"Right/Robot", "AFKMainPanel", "自动培育", UserInfoPanel::AFKUnlockLevel},
};
// How often the player looks in on the sign-in and the shop's free supplies.
constexpr double DailyLook = 30 * Minute;

// The protocols, each as its entry on the run screen names it.
struct ProtocolEntry {
  ProtocolType Type;
  std::string_view Name;
};
constexpr std::array Protocols{ProtocolEntry{ProtocolType::Natural, "自然协议"},
                               ProtocolEntry{ProtocolType::Precision, "精密协议"},
                               ProtocolEntry{ProtocolType::Extreme, "极限协议"}};

// One player plays the whole game by taps, from a fresh save, as a sensible new player would: reading every line,
// playing each run to its assessment, claiming what the quests pay, upgrading the protocol it plays with the gold it
// can spare, buying the other protocols when it can afford them, opening every feature as it unlocks, entering every
// expo and handing the greenhouse to the robot. It watches no ad. It notes the played time at which each feature
// unlocks or is first reached, and prints them as a table.
class WholeRoadTest : public RoadTest {
 protected:
  struct Mark {
    std::string What;
    double At = 0;
  };

  // What has unlocked or been reached since the last look, from the game's own record.
  void Observe() {
    const ResearchInstituteMgr& institute = *ResearchInstituteMgr::Instance();
    const int level = institute.TrueLevel();
    for (int reached = 2; reached <= level; ++reached)
      Note(fmt::format("研究所 {} 级", reached));
    for (const FeatureUnlockDefinition& feature : FeatureUnlockFlow::Definitions) {
      if (FeatureUnlockFlow::IsFeatureUnlocked(feature.FeatureKey)) Note("开放：" + feature.DisplayName);
    }
    for (const ProtocolEntry& protocol : Protocols) {
      if (PlantV3ProtocolUnlockState::IsUnlocked(protocol.Type)) Note(fmt::format("协议：{}", protocol.Name));
    }
    if (institute.IsNewsAndAdUnlocked()) Note("开放：新闻与广告");
    if (institute.IsDailyQuestUnlocked()) Note("开放：每日任务");
    if (ResearchInstituteMgr::IsRankUnlocked()) {
      Note(fmt::format("段位：{}", EnumName(ResearchInstituteMgr::Data().CurrentRank)));
    }
    QuestManager& quests = *QuestManager::Instance();
    for (int id = FirstMainQuest; id <= LastMainQuest; ++id) {
      if (quests.HasCompleteQuest(id, false)) Note(fmt::format("主线 {}", id));
    }
    _lowestGold = std::min(_lowestGold, AccountGold());
    EXPECT_EQ(AchievementMgr::Instance()->GetAchieveCount(AchievementCode::WatchAd), 0) << "the player watches no ad";
  }

  void Note(const std::string& what) {
    if (!_noted.insert(what).second) return;
    _marks.push_back({what, PlayedSeconds()});
    std::cout << fmt::format("{:8.1f} min  {}  (gold {})", PlayedSeconds() / Minute, what, AccountGold()) << std::endl;
  }
  bool Noted(std::string_view what) const { return _noted.contains(std::string(what)); }

  static int64_t AccountGold() { return Account::Instance()->AccountGameData->GoldCurrency(); }

  // The played time of the first mark holding `part`; -1 when none does.
  double TimeOf(std::string_view part) const {
    for (const Mark& mark : _marks) {
      if (mark.What.find(part) != std::string::npos) return mark.At;
    }
    return -1;
  }

  void PrintTable() const {
    std::cout << "\n| Played (min) | Unlocked or first reached |\n|---:|---|\n";
    for (const Mark& mark : _marks)
      std::cout << fmt::format("| {:.1f} | {} |\n", mark.At / Minute, mark.What);
    std::cout << fmt::format("\nruns {}, lowest gold {}, played {:.1f} min\n", _runs, _lowestGold,
                             PlayedSeconds() / Minute);
  }

  // The longest wait for something new within the first two hours, and where it ended.
  std::pair<double, std::string> LongestGap() const {
    double longest = 0;
    double previous = 0;
    std::string where;
    for (const Mark& mark : _marks) {
      if (previous >= FirstHours) break;
      if (mark.At - previous > longest) {
        longest = mark.At - previous;
        where = mark.What;
      }
      previous = mark.At;
    }
    return {longest, where};
  }

  // Opens a screen from the home with its button, looks it over, does what a player would do there, and leaves it.
  void Visit(std::string_view button, std::string_view panel, std::string_view name) {
    SettleHome();
    if (!Button(Look(), button)) return;
    Think();
    TapWhenReady(button);
    const nlohmann::json look = WaitFor([&](const nlohmann::json& shown) { return IsOpen(shown, panel); }, 10);
    if (!IsOpen(look, panel)) return;
    Run(1);
    if (!Noted("打开：" + std::string(name))) {
      for (const nlohmann::json& text : Look()["texts"])
        Read(text["text"].get<std::string>());
    }
    Note("打开：" + std::string(name));
    if (panel == "SignPanel") ClaimAll("SignPanel/", "领取");
    if (panel == "ShopPanel") ClaimAll("Daily/", "领取");
    if (panel == "AFKMainPanel") StartRobot();
    Leave(panel);
  }

  // Taps, one after another, the buttons under `under` whose label holds `label`, while there are any.
  int ClaimAll(std::string_view under, std::string_view label) {
    int claimed = 0;
    for (int tap = 0; tap < 20; ++tap) {
      const nlohmann::json look = Look();
      const nlohmann::json* claim = nullptr;
      for (const nlohmann::json& button : look["buttons"]) {
        const std::string path = button["path"].get<std::string>();
        if (path.find(under) != std::string::npos && button["text"].get<std::string>().find(label) != std::string::npos)
          claim = &button;
      }
      if (!claim) break;
      Tap(*claim);
      ++claimed;
      Run(1.5);
      // A reward may tell a story, or open its own window over the screen.
      ReadStory();
      TakeReward();
    }
    return claimed;
  }

  // The windows that show a reward: the cards of the shop's supplies are turned over and their reward taken (not
  // doubled, which takes an ad), and a notice is closed.
  void TakeReward() {
    for (int glance = 0; glance < 40; ++glance) {
      const nlohmann::json look = Look();
      const nlohmann::json* next = Button(look, "ShopAnimPanel/Buttons/Close");
      if (!next) next = Button(look, "ShopAnimPanel/Buttons/OpenAll");
      if (!next) next = Button(look, "PropTipPanel/Close");
      if (!next && IsOpen(look, "ShopAnimPanel")) {
        Run(0.5);
        continue;
      }
      if (!next) return;
      Read((*next)["text"].get<std::string>());
      Tap(*next);
      Run(1);
    }
  }

  // Leaves a screen by its own way out, as a player would: its close button, or the home's tab.
  void Leave(std::string_view panel) {
    for (int attempt = 0; attempt < 20 && IsOpen(Look(), panel); ++attempt) {
      const nlohmann::json look = Look();
      const nlohmann::json* out = nullptr;
      for (const nlohmann::json& button : look["buttons"]) {
        const std::string path = button["path"].get<std::string>();
        if (path.find(fmt::format("/{}/", panel)) != std::string::npos &&
            (path.ends_with("/Close") || path.ends_with("CloseBtn") || path.ends_with("/Backdrop"))) {
          out = &button;
        }
      }
      if (!out) out = Button(look, "Tabs/Home");
      if (!out) out = Button(look, "/Close");
      if (out) Tap(*out);
      Run(1);
    }
    EXPECT_FALSE(IsOpen(Look(), panel)) << "no way out of " << panel << ": " << Look()["buttons"].dump();
  }

  // The communication quests: each one done is claimed.
  void ClaimQuests() {
    if (!FeatureUnlockFlow::IsFeatureUnlocked(FeatureUnlockFlow::Comm)) return;
    SettleHome();
    if (!Button(Look(), "Tabs/Quest")) return;
    TapWhenReady("Tabs/Quest");
    WaitFor([](const nlohmann::json& shown) { return IsOpen(shown, "QuestPanel"); }, 10);
    Note("打开：通信任务");
    Run(1);
    for (const std::string& text : {std::string("Desc")})
      Read(Text(Look(), text).value_or(""));
    if (ClaimAll("QuestPanel/", "领取") > 0) Note("领取任务奖励");
    TapWhenReady("Tabs/Home");
    WaitFor([](const nlohmann::json& shown) { return !IsOpen(shown, "QuestPanel"); }, 10);
  }

  // The protocol upgrades: the protocol played is raised while the gold allows it and leaves the reserve.
  void Upgrade() {
    if (!FeatureUnlockFlow::IsFeatureUnlocked(FeatureUnlockFlow::ProtocolUpgrade)) return;
    SettleHome();
    if (!Button(Look(), "Tabs/Upgrade")) return;
    TapWhenReady("Tabs/Upgrade");
    nlohmann::json look =
        WaitFor([](const nlohmann::json& shown) { return Button(shown, "UpGradPanel/Upgrade") != nullptr; }, 10);
    Note("打开：协议升级");
    for (const nlohmann::json& button : look["buttons"]) {
      if (Holds(button, "path", "UpGradPanel/Chooser/") && Holds(button, "text", _played)) {
        Tap(button);
        break;
      }
    }
    Run(0.5);
    for (int levels = 0; levels < 3; ++levels) {
      look = Look();
      const std::optional<int> price = Number(Text(look, "Price/Cost/Amount").value_or(""));
      const nlohmann::json* upgrade = Button(look, "UpGradPanel/Upgrade");
      if (!price || !upgrade || AccountGold() - *price < Reserve) break;
      Read(Text(look, "Card/Desc").value_or(""));
      Tap(*upgrade);
      TapWhenReady("LevelPanel/Close");
      WaitFor([](const nlohmann::json& shown) { return !IsOpen(shown, "LevelPanel"); });
      Run(0.5);
      Note(fmt::format("{} {} 级", _played, Text(Look(), "Card/Badge/Level").value_or("?")));
    }
    TapWhenReady("Tabs/Home");
    WaitFor([](const nlohmann::json& shown) { return !IsOpen(shown, "UpGradPanel"); }, 10);
  }

  // Starts the robot when it has time, or buys time for gold when the reserve allows it.
  void StartRobot() {
    nlohmann::json look = Look();
    const nlohmann::json* buy = Button(look, "Grants/Gold/Buy");
    if (buy && AccountGold() - Number((*buy)["text"].get<std::string>()).value_or(1 << 30) >= Reserve) {
      Think();
      Tap(*buy);
      Run(1.5);
      Note("机器人：购买时长");
    }
    look = Look();
    if (const nlohmann::json* start = Button(look, "AFKMainPanel/Start")) {
      Think();
      Tap(*start);
      Run(3);
      if (AFKManager::Instance()->HasActiveSession()) Note("机器人：开始自动培育");
    }
  }

  static std::optional<int> Number(std::string_view text) {
    std::string digits;
    for (char c : text) {
      if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    }
    if (digits.empty() || digits.size() > 9) return std::nullopt;
    return std::stoi(digits);
  }
  static bool Holds(const nlohmann::json& item, std::string_view key, std::string_view part) {
    return item[key].get<std::string>().find(part) != std::string::npos;
  }

  // The protocol for the next run: a newly bought one is tried once, and after that the one the player upgrades.
  std::string_view ChooseProtocol() {
    for (const ProtocolEntry& protocol : Protocols) {
      if (PlantV3ProtocolUnlockState::IsUnlocked(protocol.Type) && !_tried.contains(protocol.Name)) {
        _tried.insert(protocol.Name);
        return protocol.Name;
      }
    }
    return _played;
  }

  // A run from the home. On the run screen, before the protocol is chosen, a locked protocol is bought with gold when
  // the player can spare it.
  void PlayOneRun() {
    SettleHome();
    OpenSeedDraw();
    for (int spins = 0; spins < 20 && !SpinSeed().Won; ++spins) {
    }
    StartGrowing();
    LearnCards();
    PlaySeedling();
    SpinRoulette();
    BuyProtocols();
    PlayProtocol(ChooseProtocol());
    Settle();
    KeepOrAssess();
    ++_runs;
  }

  void BuyProtocols() {
    const nlohmann::json look =
        WaitFor([](const nlohmann::json& shown) { return Text(shown, "Board/Entry/EntryTitle").has_value(); });
    for (const nlohmann::json& button : look["buttons"]) {
      const std::string label = button["text"].get<std::string>();
      if (!Holds(button, "path", "Board/Entry/") || !Holds(button, "path", "Lock/Mask/Gold")) continue;
      const std::optional<int> price = Number(label);
      if (!price || AccountGold() - *price < Reserve) continue;
      Think();
      Tap(button);
      Run(3);
      // The new protocol's card.
      const nlohmann::json card =
          WaitFor([](const nlohmann::json& shown) { return Button(shown, "StrategyPanel/Close") != nullptr; }, 10);
      Read(Text(card, "StrategyPanel/Card/Desc").value_or(""));
      TapWhenReady("StrategyPanel/Close");
      Run(1);
      return;
    }
  }

  // The first plant after the room opens is kept there; every other one is assessed.
  void KeepOrAssess() {
    const nlohmann::json look = Look();
    if (FeatureUnlockFlow::IsFeatureUnlocked(FeatureUnlockFlow::CollectionRoom) && !Noted("收藏第一株")) {
      if (const nlohmann::json* keep = ButtonLabelled(look, "收藏")) {
        Think();
        Tap(*keep);
        WaitFor([](const nlohmann::json& shown) { return !IsOpen(shown, "PlantV3HostPanel"); }, 60);
        Note("收藏第一株");
        return;
      }
    }
    Assess();
  }

  // What the home offers between runs: its stories and windows, the expo's question, the quests, the upgrades and
  // every side button not yet opened (the sign-in and the shop each day too).
  void Tend() {
    SettleHome();
    Observe();
    const nlohmann::json look = Look();
    if (Button(look, "Menu/Choice")) {
      if (ButtonLabelled(look, "这届先不去")) {
        const int64_t before = AccountGold();
        const Expo expo = PlayExpo();
        ++_expos;
        Note("博览会：参加");
        if (!expo.Awards.empty() && AccountGold() > before) Note("博览会：获奖");
        for (const std::string& line : expo.Result)
          std::cout << "    " << line << "\n";
      } else {
        // Another story's choice: the first one.
        Think();
        Tap(*Button(look, "Menu/Choice"));
        Run(1);
      }
      SettleHome();
    }
    ClaimQuests();
    Upgrade();
    if (FeatureUnlockFlow::IsFeatureUnlocked(FeatureUnlockFlow::CollectionRoom))
      Visit("Tabs/Bag", "BagPanel", "收藏室");
    const int level = ResearchInstituteMgr::Instance()->TrueLevel();
    for (const Feature& feature : SideButtons) {
      if (level < feature.Level) continue;
      const std::string name(feature.Name);
      const bool daily = (feature.Panel == "SignPanel" || feature.Panel == "ShopPanel") &&
                         PlayedSeconds() - _lastLook[name] > DailyLook;
      const bool robot = feature.Panel == "AFKMainPanel" && !AFKManager::Instance()->HasActiveSession();
      if (!Noted("打开：" + name) || daily || robot) {
        _lastLook[name] = PlayedSeconds();
        Visit(feature.Button, feature.Panel, feature.Name);
      }
    }
    Observe();
  }

  // Plays until `done` holds or the time runs out.
  void Play(const std::function<bool()>& done, double minutes) {
    SetPace(Pace::Reading);
    PlayOpening();
    _tried.insert(_played);
    ++_runs;
    Observe();
    while (!done() && PlayedSeconds() < minutes * Minute && !HasFailure()) {
      Tend();
      if (done() || HasFailure()) break;
      PlayOneRun();
    }
    Observe();
    PrintTable();
  }

  std::vector<Mark> _marks;
  std::set<std::string> _noted;
  std::map<std::string, double> _lastLook;
  std::set<std::string_view> _tried;
  std::string_view _played = "自然协议";
  int64_t _lowestGold = std::numeric_limits<int64_t>::max();
  int _runs = 0;
  int _expos = 0;
};

// The first stretch of the whole road: to the protocol upgrades, with something new at least every twenty minutes.
TEST_F(WholeRoadTest, TheFirstStretchBringsSomethingNewEveryTwentyMinutes) {
  Play([&] { return Noted("打开：协议升级"); }, 60);
  EXPECT_TRUE(Noted("打开：协议升级"));
  const auto [longest, where] = LongestGap();
  EXPECT_LE(longest, LongestWait) << "a wait of " << longest / Minute << " min before " << where;
  EXPECT_EQ(Do("stats")["errors"], 0);
}

// The whole road, by hand: ctest -C Road -L road (or unit_tests --gtest_also_run_disabled_tests
// --gtest_filter=WholeRoadTest.*). Prints the table of unlocks.
TEST_F(WholeRoadTest, DISABLED_ANewPlayerPlaysTheWholeGameByTaps) {
  const auto done = [&] {
    return QuestManager::Instance()->HasCompleteQuest(LastMainQuest, false) && Noted("博览会：获奖") &&
           Noted("机器人：开始自动培育");
  };
  Play(done, 8 * 60);
  const auto [longest, where] = LongestGap();
  std::cout << fmt::format("longest wait in the first two hours: {:.1f} min, before {}\n", longest / Minute, where);
  RecordProperty("MainQuestsEnded", fmt::format("{:.1f}", TimeOf(fmt::format("主线 {}", LastMainQuest)) / Minute));
  RecordProperty("FirstExpoWon", fmt::format("{:.1f}", TimeOf("博览会：获奖") / Minute));
  RecordProperty("RobotUsed", fmt::format("{:.1f}", TimeOf("机器人：开始自动培育") / Minute));
  EXPECT_TRUE(done());
  EXPECT_LE(longest, LongestWait) << "a wait of " << longest / Minute << " min before " << where;
  EXPECT_EQ(Do("stats")["errors"], 0);
}

}  // namespace
}  // namespace sprout
