#include <iostream>
#include <map>
#include <set>

#include "cultivation/engine/progression/PlantV3ProtocolUnlockState.h"
#include "engine/fields/TypeOf.h"
#include "engine/system/Clock.h"
#include "game/startup/account/Account.h"
#include "home/achievements/AchievementMgr.h"
#include "home/heat/HeatEngineConfig.h"
#include "home/heat/HeatEngineData.h"
#include "home/heat/HeatEngineManager.h"
#include "home/hub/UserInfoPanel.h"
#include "home/signin/SignInPlayerData.h"
#include "idle/AFKManager.h"
#include "institute/expo/ExpoEntryFlowService.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "story/quests/FeatureUnlockFlow.h"
#include "story/quests/QuestManager.h"
#include "support/RoadTest.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"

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
// Gold that the player keeps back from spending on the institute, for the runs to come. Once the expo has opened, the
// ticket of the coming one is kept back too (ComingTicket).
constexpr int64_t Reserve = 1500;
// The title of the heat engine's question when it is overheated.
constexpr std::string_view OverheatTitle = "引擎过载";
// How long, in seconds, the player may see nothing that it knows before it gives up, saying what it sees.
constexpr double LongestAstray = 5;

// The seconds in the gauge's "5h 59m" or "12m 05s"; when it shows none, a guess that a second look corrects.
double CooldownSeconds(std::string_view shown) {
  constexpr double Hour = 60 * Minute;
  double seconds = 0;
  for (size_t at = shown.find_first_of("0123456789"); at != std::string_view::npos;
       at = shown.find_first_of("0123456789", at)) {
    const size_t unit = shown.find_first_not_of("0123456789", at);
    if (unit == std::string_view::npos) break;
    const double amount = std::stod(std::string(shown.substr(at, unit - at)));
    seconds += shown[unit] == 'h' ? amount * Hour : shown[unit] == 'm' ? amount * Minute : amount;
    at = unit;
  }
  return seconds > 0 ? seconds : Hour;
}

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
// The mark of each day signed. A day's sign-in comes back every day, so it is not something new.
constexpr std::string_view SignInMark = "签到";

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
    const int signIns = Account::Instance()->AccountGameData->SignInData->HistoryTotalSignedDays;
    for (int signIn = 1; signIn <= signIns; ++signIn)
      Note(fmt::format("{} {}", SignInMark, signIn));
    QuestManager& quests = *QuestManager::Instance();
    for (int id = FirstMainQuest; id <= LastMainQuest; ++id) {
      if (quests.HasCompleteQuest(id, false)) Note(fmt::format("主线 {}", id));
    }
    KeepLowestGold();
    EXPECT_EQ(AchievementMgr::Instance()->GetAchieveCount(AchievementCode::WatchAd), 0) << "the player watches no ad";
  }

  void Note(const std::string& what) {
    KeepLowestGold();
    if (!_noted.insert(what).second) return;
    _marks.push_back({what, PlayedSeconds()});
    std::cout << fmt::format("{:8.1f} min  {}  (gold {})", PlayedSeconds() / Minute, what, AccountGold()) << std::endl;
  }
  bool Noted(std::string_view what) const { return _noted.contains(std::string(what)); }

  // The lowest gold is kept at every look at the record and at every mark, as at the one just after an expo's ticket.
  void KeepLowestGold() { _lowestGold = std::min(_lowestGold, AccountGold()); }

  static int64_t AccountGold() { return Account::Instance()->AccountGameData->GoldCurrency(); }

  // The ticket of the coming expo, whose days the profile counts down. The entry's question names the ticket of the
  // rank that the cycle began with, which the expo's table gives: a sensible player saves for it.
  static int64_t ComingTicket() {
    if (!ResearchInstituteMgr::IsExpoUnlocked()) return 0;
    const ResearchInstituteData& data = ResearchInstituteMgr::Data();
    const EResearchRank rank =
        data.HasValidPendingExpoTicketSnapshot() ? data.PendingExpoRankSnapshot : data.GetExpoCycleRankSnapshot();
    return ExpoEntryFlowService::GetExpoTicketFeeByRank(rank);
  }
  // The gold that the player may spend on the institute: what is left over the reserve and the coming ticket.
  static int64_t Spare() { return AccountGold() - Reserve - ComingTicket(); }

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
    std::cout << fmt::format("\nruns {}, expos {}, lowest gold {}, played {:.1f} min\nquests claimed:", _runs, _expos,
                             _lowestGold, PlayedSeconds() / Minute);
    for (const auto& [title, count] : _claims)
      std::cout << fmt::format(" {} ×{};", title, count);
    std::cout << "\n";
  }

  // The longest wait for something new within the first two hours, and where it ended.
  std::pair<double, std::string> LongestGap() const {
    double longest = 0;
    double previous = 0;
    std::string where;
    for (const Mark& mark : _marks) {
      if (previous >= FirstHours) break;
      if (mark.What.starts_with(SignInMark)) continue;
      if (mark.At - previous > longest) {
        longest = mark.At - previous;
        where = mark.What;
      }
      previous = mark.At;
    }
    // A wait still going on when the two hours end, counted up to their end only.
    const double tail = std::min(PlayedSeconds(), FirstHours) - previous;
    if (previous < FirstHours && tail > longest) {
      longest = tail;
      where = "the end of the first two hours";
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
      const nlohmann::json shown = Look();
      for (const nlohmann::json& text : shown["texts"])
        Read(text["text"].get<std::string>());
    }
    Note("打开：" + std::string(name));
    if (panel == "SignPanel") SignIn();
    if (panel == "ShopPanel") ClaimAll("Daily/", "领取");
    if (panel == "AFKMainPanel") StartRobot();
    // The robot's screen closes itself as the robot takes over.
    if (AFKManager::Instance()->HasActiveSession()) return;
    Leave(panel);
  }

  // Signs today in, when it is not yet, and claims the week's gift when all seven days are signed.
  void SignIn() {
    if (SignToday(Look())) {
      Run(1.5);
      TakeReward();
    }
    ClaimAll("SignPanel/", "领取");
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
      // The row's title, beside its button.
      const std::string row = (*claim)["path"].get<std::string>();
      const std::optional<std::string> title = Text(look, row.substr(0, row.rfind('/')) + "/Title");
      if (title) {
        Note("任务：" + *title);
        ++_claims[*title];
      }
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

  // Runs until `seen` holds for what `look` shows, or `seconds` have passed; gives the last look either way.
  nlohmann::json Await(const std::function<bool(const nlohmann::json&)>& seen, double seconds) {
    nlohmann::json look = Look();
    for (double waited = 0; !seen(look) && waited < seconds; waited += 0.1) {
      Run(0.1);
      look = Look();
    }
    return look;
  }

  static void Dump(std::string_view where, const nlohmann::json& look) {
    std::cout << where << ": focus " << look["focus"] << ", panels " << look["panels"].dump() << "\n";
    for (const nlohmann::json& button : look["buttons"]) {
      std::cout << "  " << button["path"].get<std::string>() << " " << button["text"].get<std::string>() << "\n";
    }
  }

  // The protocol upgrades: the protocol played is raised while the gold to spare pays for it, and its
  // skills are opened and raised with the research points. A protocol at its last level gives way to the next.
  void Upgrade() {
    if (!FeatureUnlockFlow::IsFeatureUnlocked(FeatureUnlockFlow::ProtocolUpgrade)) return;
    SettleHome();
    if (!Button(Look(), "Tabs/Upgrade")) return;
    TapWhenReady("Tabs/Upgrade");
    WaitFor([](const nlohmann::json& shown) { return IsOpen(shown, "UpGradPanel"); }, 10);
    Note("打开：协议升级");
    const auto atTop = [&] { return Text(Look(), "Price/Max/Plate/Text").has_value(); };
    ChooseUpgrade(_played);
    if (atTop()) {
      for (const ProtocolEntry& protocol : Protocols) {
        if (!PlantV3ProtocolUnlockState::IsUnlocked(protocol.Type) || protocol.Name == _played) continue;
        ChooseUpgrade(protocol.Name);
        if (!atTop()) {
          _played = protocol.Name;
          break;
        }
      }
      // The skills raised are those of the protocol played.
      ChooseUpgrade(_played);
    }
    for (int levels = 0; levels < 3; ++levels) {
      const nlohmann::json look = Look();
      const std::optional<int> price = Number(Text(look, "Price/Cost/Amount").value_or(""));
      const nlohmann::json* upgrade = Button(look, "UpGradPanel/Upgrade");
      if (Text(look, "Price/Max/Plate/Text") || !price || !upgrade || Spare() < *price) break;
      Read(Text(look, "Card/Desc").value_or(""));
      Tap(*upgrade);
      TapWhenReady("LevelPanel/Close");
      WaitFor([](const nlohmann::json& shown) { return !IsOpen(shown, "LevelPanel"); });
      Run(0.5);
      Note(fmt::format("{} {} 级", _played, Text(Look(), "Card/Badge/Level").value_or("?")));
    }
    RaiseSkills();
    TapWhenReady("Tabs/Home");
    WaitFor([](const nlohmann::json& shown) { return !IsOpen(shown, "UpGradPanel"); }, 10);
  }

  // Each skill of the chosen protocol's tree is looked at; one the protocol's level has reached is raised while the
  // research points pay for it.
  void RaiseSkills() {
    Run(1.5);
    std::vector<std::string> skills;
    const nlohmann::json shown = Look();
    for (const nlohmann::json& button : shown["buttons"]) {
      if (Holds(button, "path", "UpGradPanel/Tree/Rail/Skills/")) skills.push_back(button["path"].get<std::string>());
    }
    for (const std::string& skill : skills) {
      Do("tap " + skill);
      nlohmann::json tip =
          Await([](const nlohmann::json& shown) { return !TextsOf(shown, "TipWindowPanel/").empty(); }, 3);
      if (TextsOf(tip, "TipWindowPanel/").empty()) {
        Dump("no tip for " + skill, tip);
        continue;
      }
      Run(0.5);
      tip = Look();
      std::string title = skill.substr(skill.rfind('/') + 1);
      for (const nlohmann::json& text : tip["texts"]) {
        const std::string path = text["path"].get<std::string>();
        if (path.find("TipWindowPanel/") != std::string::npos && path.ends_with("/Title")) title = text["text"];
      }
      // The title carries the skill's level, as "自然共鸣Lv.2".
      title = title.substr(0, title.find("Lv."));
      if (!Noted("技能：" + title)) Read(TextsOf(tip, "TipWindowPanel/"));
      Note("技能：" + title);
      for (int raise = 0; raise < 5; ++raise) {
        tip = Look();
        const nlohmann::json* up = Button(tip, "TipWindowPanel/Window/Plate/Upgrade");
        const std::optional<int> cost = up ? Number((*up)["text"].get<std::string>()) : std::nullopt;
        if (!up || !cost || Account::Instance()->AccountGameData->PointCurrency() < *cost) break;
        Think();
        Tap(*up);
        Run(1);
        Note("技能升级：" + title);
        if (!IsOpen(Look(), "TipWindowPanel")) break;
      }
      // The window goes by itself after a while, or at a tap beside it.
      const auto gone = [](const nlohmann::json& shown) { return TextsOf(shown, "TipWindowPanel/").empty(); };
      tip = Await(gone, 2);
      if (!gone(tip)) {
        if (const std::optional<nlohmann::json> heading = TextRect(tip, "UpGradPanel/Heading/Title")) {
          Do(fmt::format("tap {} {}", (*heading)[0].get<int>() + 4, (*heading)[1].get<int>() + 4));
        }
        tip = Await(gone, 10);
      }
      EXPECT_TRUE(gone(tip)) << "the skill's window does not close";
      if (HasFailure()) return;
    }
  }

  // Starts the robot when it has time, or buys time with gold to spare.
  void StartRobot() {
    nlohmann::json look = Look();
    const nlohmann::json* buy = Button(look, "Grants/Gold/Buy");
    if (buy && Spare() >= Number((*buy)["text"].get<std::string>()).value_or(1 << 30)) {
      Think();
      Tap(*buy);
      Run(1.5);
      TakeReward();
      Note("机器人：购买时长");
    }
    look = Await([](const nlohmann::json& shown) { return Button(shown, "AFKMainPanel/Window/Body/Start") != nullptr; },
                 5);
    if (const nlohmann::json* start = Button(look, "AFKMainPanel/Window/Body/Start")) {
      Think();
      Tap(*start);
      Run(3);
      if (AFKManager::Instance()->HasActiveSession()) Note("机器人：开始自动培育");
    } else {
      Dump("the robot's screen", look);
    }
  }

  static std::string TextsOf(const nlohmann::json& look, std::string_view under) {
    std::string all;
    for (const nlohmann::json& text : look["texts"]) {
      if (Holds(text, "path", under)) all += text["text"].get<std::string>();
    }
    return all;
  }
  static std::optional<nlohmann::json> TextRect(const nlohmann::json& look, std::string_view pathEnding) {
    for (const nlohmann::json& text : look["texts"]) {
      if (text["path"].get<std::string>().ends_with(pathEnding)) return text["rect"];
    }
    return std::nullopt;
  }

  // The first whole number in a text such as "3000金币" or "升级 20".
  static std::optional<int> Number(std::string_view text) {
    const size_t begin = text.find_first_of("0123456789");
    if (begin == std::string_view::npos) return std::nullopt;
    const size_t end = std::min(text.find_first_not_of("0123456789", begin), text.size());
    if (end - begin > 9) return std::nullopt;
    return std::stoi(std::string(text.substr(begin, end - begin)));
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

  // A run from the home.
  void PlayOneRun() {
    SettleHome();
    if (OpenSeedMachine()) DrawAndPlay();
  }

  // From the home, opens the seed machine. An overheated heat engine asks instead whether to watch an ad that cools it
  // at once: the player says no, and comes back when the gauge's time has run out. Gives whether the machine opened.
  bool OpenSeedMachine() {
    TapSeedButton();
    // The question's buttons may come in a frame after its title.
    const nlohmann::json look = WaitFor([](const nlohmann::json& shown) {
      return Button(shown, "/SubBtn") != nullptr || (IsOverheatQuestion(shown) && OverheatRefusal(shown) != nullptr);
    });
    if (!IsOverheatQuestion(look)) return true;
    Note("热度引擎过载");
    Read(TextsOf(look, "CommonTipPanel/"));
    Think();
    const nlohmann::json* no = OverheatRefusal(look);
    if (!no) {
      ADD_FAILURE() << "the heat engine's question has no way to turn it down";
      Dump("there", look);
      return false;
    }
    Tap(*no);
    const nlohmann::json after =
        WaitFor([](const nlohmann::json& shown) { return !IsOpen(shown, "CommonTipPanel"); }, 10);
    EXPECT_FALSE(IsOpen(after, "CommonTipPanel")) << "the heat engine's question stayed open after its answer";
    WaitOutCooldown();
    return false;
  }

  // The question's Cancel, or the single button of the notice that today's ad resets are used up; null while neither
  // shows.
  static const nlohmann::json* OverheatRefusal(const nlohmann::json& look) {
    for (const nlohmann::json& button : look["buttons"]) {
      if (Holds(button, "path", "CommonTipPanel/") && button["path"].get<std::string>().ends_with("/Cancel"))
        return &button;
    }
    return NoticeButton(look);
  }

  static bool IsOverheatQuestion(const nlohmann::json& look) {
    return IsOpen(look, "CommonTipPanel") && TextsOf(look, "CommonTipPanel/").find(OverheatTitle) != std::string::npos;
  }

  // The player leaves the game in the background for what the heat gauge says is left of the cooldown, and comes back.
  void WaitOutCooldown() {
    const double away = CooldownSeconds(Text(Look(), "/Heat/Cooldown/Text").value_or("")) + Minute;
    Note("热度引擎：等待冷却");
    Do("pause");
    Clock::Jump(away);
    Do("resume");
    Run(2);
  }

  // On the seed machine: draws until a seed is won, unless one is, plants it and plays its run to the end. On the run
  // screen, before the protocol is chosen, a locked protocol is bought with gold when the player can spare it.
  void DrawAndPlay() {
    PlayToTheSettlement();
    KeepOrAssess();
    ++_runs;
  }

  void PlayToTheSettlement() {
    for (int spins = 0; spins < 20 && !Button(Look(), "/StartBtn") && !SpinSeed().Won; ++spins) {
    }
    StartGrowing();
    LearnCards();
    PlaySeedling();
    SpinRoulette();
    BuyProtocols();
    const std::string_view protocol = ChooseProtocol();
    ExpectGoldFor(protocol);
    PlayProtocol(protocol);
    Settle();
  }

  // From the home: a run played and handed to the judges, up to the first moment of their verdict's screen. Gives
  // whether it got there.
  bool PlayToTheVerdict() {
    SettleHome();
    if (!OpenSeedMachine()) return false;
    PlayToTheSettlement();
    const nlohmann::json look =
        WaitFor([](const nlohmann::json& shown) { return ButtonLabelled(shown, "评定") != nullptr; });
    const nlohmann::json* submit = ButtonLabelled(look, "评定");
    if (!submit) return false;
    Tap(*submit);
    WaitFor([](const nlohmann::json& shown) { return IsOpen(shown, "EvaluationResultPanel"); });
    ++_runs;
    return IsOpen(Look(), "EvaluationResultPanel");
  }

  // The gold in hand pays for the protocol's entry, whose button shows its price: the player is never stuck for gold.
  void ExpectGoldFor(std::string_view protocol) {
    const nlohmann::json look = Look();
    for (const nlohmann::json& button : look["buttons"]) {
      if (!Holds(button, "path", "Board/Entry/") || !Holds(button, "text", protocol)) continue;
      const std::string label = button["text"].get<std::string>();
      const size_t cost = label.find("消耗");
      if (cost == std::string::npos) continue;
      const std::optional<int> price = Number(label.substr(cost));
      EXPECT_GE(AccountGold(), price.value_or(0)) << "too little gold for " << protocol << ": " << label;
    }
  }

  void BuyProtocols() {
    const nlohmann::json look =
        WaitFor([](const nlohmann::json& shown) { return Text(shown, "Board/Entry/EntryTitle").has_value(); });
    for (const nlohmann::json& button : look["buttons"]) {
      const std::string label = button["text"].get<std::string>();
      if (!Holds(button, "path", "Board/Entry/") || !Holds(button, "path", "Lock/Mask/Gold")) continue;
      const std::optional<int> price = Number(label);
      if (!price || Spare() < *price) continue;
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
        EXPECT_EQ(expo.Refusal, "") << "the player was turned away from an expo, with " << before << " gold";
        if (!expo.Refusal.empty()) {
          Note(fmt::format("博览会：未能参赛（{}）", expo.Refusal));
          SettleHome();
          return;
        }
        ++_expos;
        Note("博览会：参加");
        const bool won = !expo.Awards.empty() && AccountGold() > before;
        if (won) Note("博览会：获奖");
        Note(fmt::format("博览会第 {} 届：{}", _expos, won ? "获奖" : "未获奖"));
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
        if (AFKManager::Instance()->HasActiveSession()) return;
      }
    }
    Observe();
  }

  // The robot plays while it has time; the player watches, and turns down a notice that stops it.
  void WatchRobot() {
    AFKManager& robot = *AFKManager::Instance();
    const int runs = ResearchInstituteMgr::Data().TotalPlayedRounds;
    while (robot.HasActiveSession() && !HasFailure()) {
      Run(1);
      Observe();
      if (robot.ControlState() == AFKControlState::Yielded) {
        Dump(fmt::format("the robot has yielded ({}, {:.0f} s left, summary {})", EnumName(robot.YieldReason()),
                         robot.RemainingSessionSeconds(), robot.HasEndedSessionSummary()),
             Look());
        break;
      }
    }
    if (ResearchInstituteMgr::Data().TotalPlayedRounds > runs) Note("机器人：完成一轮培育");
    // The overlay's summary of the session: a tap beside it folds it, a second hands the game back.
    for (int tap = 0; tap < 6 && IsOpen(Look(), "AFKMaskPanel"); ++tap) {
      const nlohmann::json look = Look();
      Read(TextsOf(look, "AFKMaskPanel/"));
      if (const nlohmann::json* empty = Button(look, "AFKMaskPanel/Empty")) Tap(*empty);
      Run(1);
    }
    PlayOn();
  }

  // After the robot has handed back, the player plays on from wherever the game stands, as a person would: a notice is
  // read and confirmed, a draw on the seed machine is finished and its run played, a run left on the run screen is
  // played to its assessment, and a verdict is read; the home takes over from there. A screen that the player does not
  // know of fails the road within seconds, with what it shows.
  void PlayOn() {
    double astray = 0;
    for (int step = 0; step < 60; ++step) {
      if (HasFailure()) return;
      const nlohmann::json look = Look();
      const bool known = NoticeButton(look) || Button(look, "StoryPanel/Normal/Next") ||
                         IsOpen(look, "AssessmentLoadingPanel") || IsOpen(look, "EvaluationResultPanel") ||
                         IsOpen(look, "PlantV3HostPanel") || IsOpen(look, "ArchivePanel") ||
                         (IsOpen(look, "HomePanel") && HomeCanSettle(look));
      astray = known ? 0 : astray + 1;
      if (astray > LongestAstray) {
        ADD_FAILURE() << "the robot handed back on a screen that the player does not know";
        Dump("there", look);
        return;
      }
      if (ConfirmNotice(look)) {
        Run(1);
      } else if (Button(look, "StoryPanel/Normal/Next")) {
        // A story that the robot made way for.
        ReadStory();
      } else if (IsOpen(look, "AssessmentLoadingPanel") || IsOpen(look, "EvaluationResultPanel")) {
        Assess();
        ++_runs;
      } else if (IsOpen(look, "PlantV3HostPanel")) {
        FinishRun();
      } else if (IsOpen(look, "ArchivePanel")) {
        DrawAndPlay();
      } else if (known) {
        // The home, with whatever it shows by itself, which the player sees to as it tends the home.
        return;
      } else {
        // A window on its way in or out, perhaps.
        Run(1);
      }
    }
    ADD_FAILURE() << "the player found no way back to the home";
    Dump("there", Look());
  }

  // A run that the robot left unfinished is played on by hand from where it stands.
  void FinishRun() {
    for (int step = 0; step < 10 && IsOpen(Look(), "PlantV3HostPanel"); ++step) {
      const nlohmann::json look = Look();
      if (ButtonLabelled(look, "评定")) {
        KeepOrAssess();
        ++_runs;
        break;
      }
      if (Button(look, "Board/Seedling/Seed")) {
        PlaySeedling();
      } else if (Button(look, "Roulette/Machine/Pull")) {
        SpinRoulette();
      } else if (Text(look, "Board/Entry/EntryTitle") || Button(look, "Actions/Stand") ||
                 Button(look, "Actions/Higher") || Button(look, "Predictions/PredictLeft")) {
        PlayProtocol(_played);
        Settle();
      } else {
        Run(1);
      }
    }
  }

  // A new player's opening by taps, then the experience of many days up to the level.
  void GrowTo(int level) {
    PlayOpening();
    _tried.insert(_played);
    GainExperienceTo(level);
    Tend();
  }

  // Plays until `done` holds or the time runs out.
  void Play(const std::function<bool()>& done, double minutes) {
    SetPace(Pace::Reading);
    SetSigningIn(true);
    PlayOpening();
    _tried.insert(_played);
    ++_runs;
    Observe();
    while (!done() && PlayedSeconds() < minutes * Minute && !HasFailure()) {
      if (AFKManager::Instance()->HasActiveSession()) {
        WatchRobot();
        continue;
      }
      Tend();
      if (done() || HasFailure()) break;
      if (AFKManager::Instance()->HasActiveSession()) continue;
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
  std::map<std::string, int> _claims;
};

// The first stretch of the whole road: to the protocol upgrades, with something new at least every twenty minutes.
TEST_F(WholeRoadTest, TheFirstStretchBringsSomethingNewEveryTwentyMinutes) {
  Play([&] { return Noted("打开：协议升级"); }, 60);
  EXPECT_TRUE(Noted("打开：协议升级"));
  const auto [longest, where] = LongestGap();
  EXPECT_LE(longest, LongestWait) << "a wait of " << longest / Minute << " min before " << where;
  EXPECT_EQ(Do("stats")["errors"], 0);
}

// An overheated heat engine asks at the seed machine whether to watch an ad: the player turns it down, waits out the
// cooldown away from the game, and plays its next run.
TEST_F(WholeRoadTest, ThePlayerWaitsOutAnOverheatedEngineWithoutAnAd) {
  SetPace(Pace::Brisk);
  GrowTo(ResearchInstituteMgr::UNLOCK_LEVEL_HEAT_ENGINE);
  ASSERT_TRUE(FeatureUnlockFlow::IsFeatureUnlocked(FeatureUnlockFlow::HeatEngine));
  HeatEngineManager& heat = *HeatEngineManager::Instance();
  // One counted run short of the overheat, as the developer console sets it.
  heat.Data().Overheat = HeatEngineConfig::OverheatMax - HeatEngineConfig::OverheatPerCultivation;
  // The first plant may be kept in the room, which the engine does not count.
  for (int run = 0; run < 2 && !heat.IsOverheated(); ++run) {
    PlayOneRun();
  }
  ASSERT_TRUE(heat.IsOverheated());
  const int resets = heat.AdCooldownReduceRemain();
  const int rounds = ResearchInstituteMgr::Data().TotalPlayedRounds;

  PlayOneRun();
  EXPECT_TRUE(Noted("热度引擎过载"));
  EXPECT_TRUE(Noted("热度引擎：等待冷却"));
  EXPECT_EQ(ResearchInstituteMgr::Data().TotalPlayedRounds, rounds) << "a run began through the overheat";
  EXPECT_FALSE(heat.IsOverheated());
  EXPECT_EQ(heat.AdCooldownReduceRemain(), resets) << "an ad reset the cooldown";

  PlayOneRun();
  EXPECT_EQ(ResearchInstituteMgr::Data().TotalPlayedRounds, rounds + 1);
  EXPECT_FALSE(IsOpen(Look(), "CommonTipPanel"));
  EXPECT_EQ(Do("stats")["errors"], 0);
}

// The game is closed a second into the judges' verdict, run after run: each launch after it has the run's heat point
// and any star it drew. The fifth star brings the wheel at the next launch, once; a verdict watched to its end shows
// its star arrive on the gauge, once, and the landing leaves the record as it was.
TEST_F(WholeRoadTest, AVerdictClosedEarlyKeepsTheRunsHeatAndStar) {
  SetPace(Pace::Brisk);
  GrowTo(ResearchInstituteMgr::UNLOCK_LEVEL_HEAT_ENGINE);
  ASSERT_TRUE(FeatureUnlockFlow::IsFeatureUnlocked(FeatureUnlockFlow::HeatEngine));
  const auto record = [] { return HeatEngineManager::Instance()->Data(); };
  // Four stars, and past the runs before which none drops, as the developer console sets them.
  HeatEngineManager::Instance()->Data().Stars = HeatEngineConfig::StarSlotsMax - 1;
  HeatEngineManager::Instance()->Data().TotalCultivationCount = HeatEngineConfig::StarDropMinCultivations;
  const int64_t lotteries = AchievementMgr::Instance()->GetAchieveCount(AchievementCode::LotteryCount);
  for (int run = 0; run < 30 && record().Stars < HeatEngineConfig::StarSlotsMax && !HasFailure(); ++run) {
    SCOPED_TRACE(run);
    const HeatEngineData before = record();
    if (!PlayToTheVerdict()) continue;
    Run(1);
    Restart();
    const HeatEngineData after = record();
    ASSERT_EQ(after.LastDailyResetDate, before.LastDailyResetDate) << "a new day cleared the gauge";
    EXPECT_EQ(after.TotalCultivationCount, before.TotalCultivationCount + 1);
    EXPECT_EQ(after.Heat, std::min(before.Heat + 1, HeatEngineConfig::HeatMax));
    EXPECT_GE(after.Stars, before.Stars);
    EXPECT_LE(after.Stars, before.Stars + 1);
  }
  ASSERT_EQ(record().Stars, HeatEngineConfig::StarSlotsMax) << "no run drew the fifth star";
  WaitFor([](const nlohmann::json& shown) { return IsOpen(shown, "HeatLotteryPanel"); });
  SettleHome();
  EXPECT_EQ(record().Stars, 0);
  EXPECT_EQ(AchievementMgr::Instance()->GetAchieveCount(AchievementCode::LotteryCount), lotteries + 1);

  const auto gauge = [] { return UIManager::Instance()->GetViewModule<UserInfoPanel>(UIPanel::UserInfoPanel); };
  bool drawn = false;
  for (int run = 0; run < 12 && !drawn && !HasFailure(); ++run) {
    SCOPED_TRACE(run);
    const int stars = record().Stars;
    if (!PlayToTheVerdict()) continue;
    drawn = record().Stars == stars + 1;
    EXPECT_EQ(gauge()->ShownStars(), stars) << "the star showed before it flew";
    Assess();
    for (int glance = 0; glance < 50 && (gauge()->StarPendingCount() > 0 || gauge()->HeldStars() > 0); ++glance)
      Run(0.1);
    EXPECT_EQ(record().Stars, stars + drawn) << "the landing wrote the star again";
    EXPECT_EQ(gauge()->ShownStars(), stars + drawn);
  }
  EXPECT_TRUE(drawn) << "no verdict watched to its end drew a star";
  EXPECT_EQ(Do("stats")["errors"], 0);
}

TEST(WholeRoadCooldownTest, TheGaugesTimeIsReadInSeconds) {
  constexpr double Hour = 60 * Minute;
  const std::array cases{
      std::pair{"5h 59m", 5 * Hour + 59 * Minute},
      std::pair{"12m 05s", 12 * Minute + 5},
      std::pair{"", Hour},
  };
  for (const auto& [shown, seconds] : cases)
    EXPECT_EQ(CooldownSeconds(shown), seconds) << shown;
}

// The whole road. Kept out of the list of short tests: it runs alone as the test WholeRoad (ctest -L road), which
// starts before the others, as does unit_tests --gtest_also_run_disabled_tests --gtest_filter=WholeRoadTest.*. Prints
// the table of unlocks.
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
