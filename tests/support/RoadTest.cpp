#include "support/RoadTest.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "engine/system/Clock.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

constexpr double Frame = 1.0 / 60;
// How often a waiting player looks again.
constexpr double Glance = 0.1;
// Characters a first-time reader takes in a second, and the least time a text is looked at.
constexpr double ReadingSpeed = 8;
constexpr double LeastReading = 0.8;
constexpr double Thought = 1.5;
// Longer than the road takes from one run's start to the next, so that a run starts at the beginning of a slot.
constexpr double RunSlot = 5 * 60;
// The screens of an expo, from the entry's question to its result, and how long the road may see none of them.
constexpr std::array<std::string_view, 5> ExpoScreens{"StoryPanel", "AssessmentLoadingPanel", "CompetitionPanel",
                                                      "CompetitionResltPanel", "CommonTipPanel"};
constexpr double LongestAstray = 10;
// What today's cell of the sign-in calendar says while it can be claimed.
constexpr std::string_view TodaysSignIn = "今日可领";

bool Holds(const nlohmann::json& item, std::string_view key, std::string_view part) {
  return item[key].get<std::string>().find(part) != std::string::npos;
}

// Whether the node of that path lies in that panel, which may stand anywhere in the tree.
bool IsInPanel(std::string_view path, std::string_view panel) {
  const std::string segment = fmt::format("{}/", panel);
  return path.starts_with(segment) || path.find(fmt::format("/{}", segment)) != std::string_view::npos;
}

// The whole number at the end of a text such as "根\n17" or "玩家（12 点）"; nothing when there is none.
std::optional<int> LastNumber(std::string_view text) {
  size_t end = text.find_last_of("0123456789");
  if (end == std::string_view::npos) return std::nullopt;
  size_t begin = end;
  while (begin > 0 && std::isdigit(static_cast<unsigned char>(text[begin - 1])))
    --begin;
  return std::stoi(std::string(text.substr(begin, end - begin + 1)));
}

// The value of a card's rank as the tables count it for higher or lower.
int RankValue(std::string_view rank) {
  if (rank == "A") return 1;
  if (rank == "J") return 11;
  if (rank == "Q") return 12;
  if (rank == "K") return 13;
  return LastNumber(rank).value_or(7);
}

std::vector<std::string> TextsUnder(const nlohmann::json& look, std::string_view part) {
  std::vector<std::string> texts;
  for (const nlohmann::json& text : look["texts"]) {
    if (Holds(text, "path", part)) texts.push_back(text["text"].get<std::string>());
  }
  return texts;
}

}  // namespace

void RoadTest::Start() {
  // Each launch has a seed of its own, as each launch of the game has: with one seed for all, a spin lost before a
  // restart would be lost again after it.
  Launch({}, {540, 960}, ++_launches);
  _runSlotsThisLaunch = 0;
  WaitUntilStarted();
}

void RoadTest::WaitUntilStarted() {
  // The start-up screens are done when the comic or the home takes the player.
  WaitFor(
      [](const nlohmann::json& look) {
        const bool booting = std::ranges::any_of(look["texts"], [](const nlohmann::json& text) {
          return text["path"].get<std::string>().starts_with("BeginStaticPanel");
        });
        return !booting && (IsOpen(look, "CGPlayerPanel") || IsOpen(look, "HomePanel")) && !look["buttons"].empty();
      },
      120);
  // The home's flows wait for it to settle before they go on.
  Run(2);
}

void RoadTest::Restart() {
  Do("quit");
  Start();
}

nlohmann::json RoadTest::Look() {
  return Do("look");
}

bool RoadTest::IsOpen(const nlohmann::json& look, std::string_view panel) {
  return std::ranges::any_of(look["panels"], [&](const nlohmann::json& name) { return name == panel; });
}

const nlohmann::json* RoadTest::Button(const nlohmann::json& look, std::string_view pathEnding) {
  for (const nlohmann::json& button : look["buttons"]) {
    if (button["path"].get<std::string>().ends_with(pathEnding)) return &button;
  }
  return nullptr;
}

const nlohmann::json* RoadTest::ButtonLabelled(const nlohmann::json& look, std::string_view label) {
  for (const nlohmann::json& button : look["buttons"]) {
    if (Holds(button, "text", label)) return &button;
  }
  return nullptr;
}

std::optional<std::string> RoadTest::Text(const nlohmann::json& look, std::string_view pathEnding) {
  for (const nlohmann::json& text : look["texts"]) {
    if (text["path"].get<std::string>().ends_with(pathEnding)) return text["text"].get<std::string>();
  }
  return std::nullopt;
}

int64_t RoadTest::Gold() {
  const std::string shown = Text(Look(), "UserInfoPanel/Gold/Amount").value_or("");
  if (shown.empty()) return -1;
  // Large sums are shown in ten thousands, as "12.99万".
  if (shown.find("万") != std::string::npos) return std::llround(std::stod(shown) * 10'000);
  return std::stoll(shown);
}

int64_t RoadTest::SettledGold() {
  // The coins fly to the top bar for a while after a reward: the counter is read once it has stopped.
  int64_t shown = Gold();
  for (int glance = 0; glance < 20; ++glance) {
    Run(0.5);
    const int64_t now = Gold();
    if (now == shown) break;
    shown = now;
  }
  return shown;
}

RoadTest::Strip RoadTest::ReadStrip() {
  return ReadStrip(Look());
}

RoadTest::Strip RoadTest::ReadStrip(const nlohmann::json& look) {
  const auto number = [&](std::string_view part) {
    return LastNumber(Text(look, fmt::format("TopInfo/Top/{}/Text", part)).value_or("")).value_or(-1);
  };
  return {.Root = number("Root"),
          .Leaf = number("Leaf"),
          .Fruit = number("Fruit"),
          .BaseScore = number("Total"),
          .Multiplier = Text(look, "TopInfo/Top/Multiplier/Text").value_or("")};
}

nlohmann::json RoadTest::WaitFor(const std::function<bool(const nlohmann::json&)>& seen, double seconds) {
  nlohmann::json look = Look();
  for (double waited = 0; !seen(look); waited += Glance) {
    if (_lost) return look;
    if (waited > seconds || HasQuit()) {
      ADD_FAILURE() << "not seen after " << seconds << " s; the screen shows " << look.dump();
      _lost = true;
      return look;
    }
    Run(Glance);
    look = Look();
  }
  return look;
}

std::string RoadTest::TapWhenReady(std::string_view pathEnding, double seconds) {
  const nlohmann::json look =
      WaitFor([&](const nlohmann::json& shown) { return Button(shown, pathEnding) != nullptr; }, seconds);
  const nlohmann::json* button = Button(look, pathEnding);
  if (!button) return {};
  Tap(*button);
  return (*button)["text"].get<std::string>();
}

void RoadTest::Tap(const nlohmann::json& button) {
  Do("tap " + button["path"].get<std::string>());
  _playedSeconds += 2 * Frame;
}

void RoadTest::Run(double seconds) {
  Do(fmt::format("run {}", seconds));
  _playedSeconds += seconds;
}

void RoadTest::Read(std::string_view text) {
  if (_pace == Pace::Reading) Run(std::max(LeastReading, double(text.size()) / 3 / ReadingSpeed));
}

void RoadTest::Think() {
  if (_pace == Pace::Reading) Run(Thought);
}

std::vector<std::string> RoadTest::PlayComic() {
  std::vector<std::string> captions;
  nlohmann::json look = WaitFor([](const nlohmann::json& shown) { return IsOpen(shown, "CGPlayerPanel"); });
  while (IsOpen(look, "CGPlayerPanel")) {
    for (const std::string& caption : TextsUnder(look, "/Caption/Text")) {
      if (std::ranges::find(captions, caption) == captions.end()) {
        captions.push_back(caption);
        Read(caption);
      }
    }
    // A page's tap area goes on; the skip button is not what a curious new player presses.
    if (const nlohmann::json* next = Button(look, "/Tap")) Tap(*next);
    Run(0.5);
    look = Look();
    if (captions.size() > 40) break;
  }
  // The home takes over when the comic closes.
  WaitFor([](const nlohmann::json& shown) { return IsOpen(shown, "HomePanel") && !shown["buttons"].empty(); });
  Run(2);
  return captions;
}

std::vector<std::string> RoadTest::ReadStory(std::string_view stop) {
  std::vector<std::string> lines;
  const auto waiting = [](const nlohmann::json& shown) {
    return Button(shown, "StoryPanel/Normal/Next") || Button(shown, "StoryPanel/Normal/Menu/Choice") ||
           !IsOpen(shown, "StoryPanel");
  };
  for (int tap = 0; tap < 80; ++tap) {
    const nlohmann::json look = WaitFor(waiting);
    const nlohmann::json* next = Button(look, "StoryPanel/Normal/Next");
    if (!next) break;
    const std::string line = Text(look, "StoryPanel/Normal/Box/Text").value_or("");
    if (!stop.empty() && line.find(stop) != std::string::npos) break;
    lines.push_back(line);
    Read(line);
    TapTheLine(look, *next);
    Run(0.5);
  }
  return lines;
}

const nlohmann::json* RoadTest::NoticeButton(const nlohmann::json& look) {
  if (!IsOpen(look, "CommonTipPanel")) return nullptr;
  std::vector<const nlohmann::json*> buttons;
  for (const nlohmann::json& button : look["buttons"]) {
    if (IsInPanel(button["path"].get<std::string>(), "CommonTipPanel")) buttons.push_back(&button);
  }
  // A question, which offers a way back too, is not a notice.
  return buttons.size() == 1 ? buttons.front() : nullptr;
}

bool RoadTest::ConfirmNotice(const nlohmann::json& look) {
  const nlohmann::json* confirm = NoticeButton(look);
  if (!confirm) return false;
  Read(fmt::format("{}", fmt::join(TextsUnder(look, "CommonTipPanel/"), "")));
  Tap(*confirm);
  return true;
}

const nlohmann::json* RoadTest::HomeWindowClose(const nlohmann::json& look) {
  const nlohmann::json* close = nullptr;
  for (const nlohmann::json& button : look["buttons"]) {
    const std::string path = button["path"].get<std::string>();
    const bool ownBar =
        IsInPanel(path, "HomePanel") || IsInPanel(path, "UserInfoPanel") || IsInPanel(path, "SwitchPanel");
    if (!ownBar && (path.ends_with("/Close") || path.ends_with("/CloseBtn"))) close = &button;
    // The request for a review, at a later level, is put off.
    if (path.ends_with("SurveyPanel/Window/Body/Buttons/Quit")) close = &button;
  }
  return close;
}

bool RoadTest::HomeCanSettle(const nlohmann::json& look) {
  return look["focus"] == "HomePanel" || Button(look, "StoryPanel/Normal/Next") ||
         Button(look, "StoryPanel/Normal/Menu/Choice") || HomeWindowClose(look) ||
         Button(look, "HeatLotteryPanel/FullScreen") || NoticeButton(look);
}

void RoadTest::TapTheLine(const nlohmann::json& look, const nlohmann::json& next) {
  // A reader taps the box of text, not the middle of the screen, where the button's own centre lies.
  for (const nlohmann::json& text : look["texts"]) {
    if (!text["path"].get<std::string>().ends_with("StoryPanel/Normal/Box/Text")) continue;
    const nlohmann::json& rect = text["rect"];
    Do(fmt::format("tap {} {}", rect[0].get<int>() + rect[2].get<int>() / 2,
                   rect[1].get<int>() + rect[3].get<int>() / 2));
    _playedSeconds += 2 * Frame;
    return;
  }
  Tap(next);
}

std::string RoadTest::ChooseProtocol(int choice) {
  ReadStory();
  const std::string path = choice == 0 ? "Menu/Choice" : fmt::format("Menu/Choice[{}]", choice);
  const nlohmann::json look =
      WaitFor([&](const nlohmann::json& shown) { return Button(shown, "Menu/Choice[2]") != nullptr; });
  const nlohmann::json* button = Button(look, path);
  if (!button) return {};
  Think();
  Tap(*button);
  Run(1);
  return (*button)["text"].get<std::string>();
}

std::string RoadTest::AcceptProtocolCard() {
  // The story goes on a little after the choice, and then the card is shown.
  ReadStory();
  const nlohmann::json look =
      WaitFor([](const nlohmann::json& shown) { return Button(shown, "StrategyPanel/Close") != nullptr; });
  const std::string name = Text(look, "StrategyPanel/Card/Name").value_or("");
  Read(name + Text(look, "StrategyPanel/Card/Desc").value_or(""));
  TapWhenReady("StrategyPanel/Close");
  Run(2);
  return name;
}

void RoadTest::TapSeedButton() {
  // A story that the home has started, such as a feature's introduction, comes first.
  ReadStory();
  const nlohmann::json look = WaitFor(
      [](const nlohmann::json& shown) { return Button(shown, "GuidePanel/Seed") || Button(shown, "HomePanel/Seed"); });
  if (const nlohmann::json* guided = Button(look, "GuidePanel/Seed")) {
    Read(Text(look, "GuidePanel/Bubble/Text").value_or(""));
    Tap(*guided);
  } else if (const nlohmann::json* seed = Button(look, "HomePanel/Seed")) {
    Tap(*seed);
  }
}

void RoadTest::OpenSeedDraw() {
  TapSeedButton();
  WaitFor([](const nlohmann::json& shown) { return Button(shown, "/SubBtn") != nullptr; });
}

RoadTest::Spin RoadTest::SpinSeed() {
  nlohmann::json look = Look();
  if (!Button(look, "/SubBtn")) {
    OpenSeedDraw();
    look = Look();
  }
  Read(Text(look, "GuidePanel/Bubble/Text").value_or(""));
  TapWhenReady("/SubBtn");
  WaitFor([](const nlohmann::json& shown) { return Button(shown, "/SubBtn") == nullptr; });
  // The reels stop on a win, with the start button, or on a loss, with the lever ready again.
  look = WaitFor([](const nlohmann::json& shown) {
    return Button(shown, "/StartBtn") || Button(shown, "/SubBtn") || !IsOpen(shown, "ArchivePanel");
  });
  Spin spin;
  spin.Won = Button(look, "/StartBtn") != nullptr;
  if (spin.Won) spin.Seed = Text(look, "ArchivePanel/Bg/Plate/Name").value_or("");
  Read(spin.Seed);
  return spin;
}

void RoadTest::AwaitRunSlot() {
  // A run's seed is made from the clock as it starts. So that the runs of a road depend on its taps alone, and not on
  // how many frames the content took to load and to show, the n-th run of a launch starts n slots after the launch,
  // and a second later for each launch before, so that the runs of two launches differ. A road that took longer than
  // a slot waits for the next.
  DateTime start;
  do {
    start = LaunchTime().AddSeconds(RunSlot * ++_runSlotsThisLaunch + double(_launches));
  } while (start <= Clock::Now());
  Clock::Jump((start - Clock::Now()).TotalSeconds());
}

void RoadTest::StartGrowing() {
  AwaitRunSlot();
  const nlohmann::json look = Look();
  if (Button(look, "/StartBtn")) {
    Read(Text(look, "GuidePanel/Bubble/Text").value_or(""));
    TapWhenReady("/StartBtn");
  } else {
    // The game was left after the win: the home's button plants the seed won.
    TapSeedButton();
  }
  WaitFor([](const nlohmann::json& shown) {
    return IsOpen(shown, "CardPanel") || (IsOpen(shown, "PlantV3HostPanel") && !shown["buttons"].empty());
  });
}

std::vector<std::string> RoadTest::LearnCards() {
  std::vector<std::string> tips;
  for (int tap = 0; tap < 20; ++tap) {
    const nlohmann::json look = WaitFor(
        [](const nlohmann::json& shown) { return Button(shown, "CardPanel/NextBtn") || !IsOpen(shown, "CardPanel"); });
    const nlohmann::json* next = Button(look, "CardPanel/NextBtn");
    if (!next) break;
    const std::string tip = Text(look, "CardPanel/Hint/Tip").value_or("");
    if (tips.empty() || tips.back() != tip) {
      tips.push_back(tip);
      Read(tip);
    }
    Tap(*next);
    Run(0.3);
  }
  return tips;
}

void RoadTest::ReturnToRun() {
  if (IsOpen(Look(), "PlantV3HostPanel")) return;
  TapSeedButton();
  WaitFor([](const nlohmann::json& shown) { return IsOpen(shown, "PlantV3HostPanel") && !shown["buttons"].empty(); });
  Run(1);
}

RoadTest::Strip RoadTest::PlaySeedling() {
  ReturnToRun();
  if (Button(Look(), "Board/Seedling/Seed")) {
    Think();
    TapWhenReady("Board/Seedling/Seed");
  }
  // The draw is over when the roulette's lever can be pulled. The strip makes way for the roulette, so it is read
  // as it last stood.
  Strip strip = ReadStrip();
  WaitFor([&](const nlohmann::json& shown) {
    if (Text(shown, "TopInfo/Top/Total/Text")) strip = ReadStrip(shown);
    return Button(shown, "Roulette/Machine/Pull") != nullptr;
  });
  return strip;
}

std::string RoadTest::SpinRoulette() {
  ReturnToRun();
  if (Button(Look(), "Roulette/Machine/Pull")) {
    Think();
    TapWhenReady("Roulette/Machine/Pull");
  }
  const nlohmann::json look =
      WaitFor([](const nlohmann::json& shown) { return Text(shown, "Board/Entry/EntryTitle").has_value(); });
  const std::string chip = Text(look, "ChipBadge/Badge/Name").value_or("");
  Read(chip);
  return chip;
}

RoadTest::Protocol RoadTest::PlayProtocol(std::string_view name) {
  ReturnToRun();
  Protocol protocol{.Name = std::string(name)};
  nlohmann::json look = Look();
  // The entry buttons, or the table of a protocol already paid for.
  if (Text(look, "Board/Entry/EntryTitle")) {
    look = WaitFor([&](const nlohmann::json& shown) {
      return std::ranges::any_of(shown["buttons"], [&](const nlohmann::json& button) {
        return Holds(button, "path", "Board/Entry/") && Holds(button, "text", name);
      });
    });
    for (const nlohmann::json& button : look["buttons"]) {
      if (Holds(button, "path", "Board/Entry/") && Holds(button, "text", name)) {
        Think();
        Tap(button);
        break;
      }
    }
  }
  // A move can be made when one of the table's buttons can be tapped; the table is over when it has gone.
  const auto onTable = [](const nlohmann::json& shown) {
    return std::ranges::any_of(shown["texts"],
                               [](const nlohmann::json& text) { return Holds(text, "path", "Board/Stage/"); });
  };
  const auto move = [](const nlohmann::json& shown) -> const nlohmann::json* {
    const nlohmann::json* peek = Button(shown, "Table/PeekLeft");
    if (!peek) peek = Button(shown, "Table/PeekRight");
    // Natural: look at each hand while looks are left, then back the bigger one.
    if (Button(shown, "Predictions/PredictLeft")) {
      if (peek) return peek;
      const int left = LastNumber(Text(shown, "Table/LeftStatus/Text").value_or("")).value_or(0);
      const int right = LastNumber(Text(shown, "Table/RightStatus/Text").value_or("")).value_or(0);
      return Button(shown, left > right ? "PredictLeft" : left < right ? "PredictRight" : "PredictEqual");
    }
    // Precision: draw below seventeen, then show the hand.
    if (Button(shown, "Actions/Stand")) {
      const int points = LastNumber(Text(shown, "Table/PlayerStatus/Text").value_or("")).value_or(21);
      return Button(shown, points < 17 ? "Actions/Hit" : "Actions/Stand");
    }
    // Extreme: the last card shown decides higher or lower.
    if (Button(shown, "Actions/Higher")) {
      int last = 7;
      for (const nlohmann::json& text : shown["texts"]) {
        if (Holds(text, "path", "Extreme/Table/Seat/Row/") && text["path"].get<std::string>().ends_with("/Rank")) {
          last = RankValue(text["text"].get<std::string>());
        }
      }
      return Button(shown, last >= 7 ? "Actions/Lower" : "Actions/Higher");
    }
    return nullptr;
  };
  WaitFor(onTable);
  for (int turn = 0; turn < 40; ++turn) {
    look = WaitFor([&](const nlohmann::json& shown) { return move(shown) || !onTable(shown); }, 60);
    const nlohmann::json* button = move(look);
    if (!button) break;
    Read(Text(look, "GuidePanel/Bubble/Text").value_or(""));
    Think();
    protocol.Moves.push_back((*button)["text"].get<std::string>());
    Tap(*button);
    Run(0.5);
  }
  protocol.After = ReadStrip();
  return protocol;
}

RoadTest::Settlement RoadTest::Settle() {
  ReturnToRun();
  // The settled screen offers the way to the assessment.
  const nlohmann::json look =
      WaitFor([](const nlohmann::json& shown) { return ButtonLabelled(shown, "评定") != nullptr; }, 120);
  Settlement settlement;
  for (const nlohmann::json& text : look["texts"]) {
    if (Holds(text, "path", "PlantV3HostPanel/")) settlement.Texts.push_back(text["text"].get<std::string>());
  }
  for (const nlohmann::json& button : look["buttons"]) {
    if (Holds(button, "text", "评定") || Holds(button, "text", "收藏")) {
      settlement.Exits.push_back(button["text"].get<std::string>());
    }
  }
  Read(fmt::format("{}", fmt::join(settlement.Texts, "")));
  return settlement;
}

RoadTest::Assessment RoadTest::Assess() {
  // The verdict ends with the button that takes the rewards and closes the screen.
  const auto closer = [](const nlohmann::json& shown) -> const nlohmann::json* {
    for (const nlohmann::json& button : shown["buttons"]) {
      const std::string path = button["path"].get<std::string>();
      if (path.find("EvaluationResultPanel/") != std::string::npos &&
          (path.ends_with("/Close") || path.ends_with("/CloseBtn"))) {
        return &button;
      }
    }
    return nullptr;
  };
  Assessment assessment;
  assessment.GoldBefore = Gold();
  nlohmann::json look = Look();
  // The verdict may be on its way already, as when the robot has handed back.
  if (!IsOpen(look, "EvaluationResultPanel") && !IsOpen(look, "AssessmentLoadingPanel")) {
    ReturnToRun();
    look = WaitFor([](const nlohmann::json& shown) { return ButtonLabelled(shown, "评定") != nullptr; }, 120);
    if (const nlohmann::json* submit = ButtonLabelled(look, "评定")) {
      Think();
      Tap(*submit);
    }
  }
  look = WaitFor([&](const nlohmann::json& shown) { return closer(shown) != nullptr; }, 120);
  assessment.GivenAt = PlayedSeconds();
  assessment.Plant = Text(look, "Bg/Header/Name").value_or("");
  assessment.Rank = Text(look, "Bg/Seal/Letter").value_or("");
  assessment.Texts = TextsUnder(look, "EvaluationResultPanel/");
  Read(fmt::format("{}", fmt::join(assessment.Texts, "")));
  if (const nlohmann::json* close = closer(look)) Tap(*close);
  WaitFor([](const nlohmann::json& shown) { return !IsOpen(shown, "EvaluationResultPanel"); });
  Run(1);
  assessment.GoldAfter = SettledGold();
  return assessment;
}

RoadTest::Assessment RoadTest::PlayRun(std::string_view name) {
  PlaySeedling();
  SpinRoulette();
  PlayProtocol(name);
  Settle();
  return Assess();
}

RoadTest::Assessment RoadTest::PlayRunFromHome(std::string_view name) {
  SettleHome();
  OpenSeedDraw();
  for (int spins = 0; spins < 20 && !SpinSeed().Won; ++spins) {
  }
  StartGrowing();
  return PlayRun(name);
}

int RoadTest::UpgradeProtocol(std::string_view name, int levels) {
  SettleHome();
  TapWhenReady("Tabs/Upgrade");
  WaitFor([](const nlohmann::json& shown) { return Button(shown, "UpGradPanel/Upgrade") != nullptr; });
  ChooseUpgrade(name);
  for (int level = 0; level < levels; ++level) {
    Read(Text(Look(), "Card/Desc").value_or(""));
    TapWhenReady("UpGradPanel/Upgrade");
    // Each level is shown on a screen of its own, which a tap closes.
    TapWhenReady("LevelPanel/Close");
    WaitFor([](const nlohmann::json& shown) { return !IsOpen(shown, "LevelPanel"); });
    Run(0.5);
  }
  const int reached = std::stoi(Text(Look(), "Card/Badge/Level").value_or("-1"));
  TapWhenReady("Tabs/Home");
  WaitFor([](const nlohmann::json& shown) { return !IsOpen(shown, "UpGradPanel"); });
  SettleHome();
  return reached;
}

const nlohmann::json* RoadTest::ChooserButton(const nlohmann::json& look, std::string_view name) {
  for (const nlohmann::json& button : look["buttons"]) {
    if (Holds(button, "path", "UpGradPanel/Chooser/") && Holds(button, "text", name)) return &button;
  }
  return nullptr;
}

bool RoadTest::ChooseUpgrade(std::string_view name) {
  // The chooser's buttons are named a moment after the screen opens: a tap by name waits for the names.
  const nlohmann::json look =
      WaitFor([&](const nlohmann::json& shown) { return ChooserButton(shown, name) != nullptr; });
  const auto chosen = [&](const nlohmann::json& shown) { return Text(shown, "UpGradPanel/Card/Name") == name; };
  if (chosen(look)) return true;
  if (const nlohmann::json* button = ChooserButton(look, name)) {
    Think();
    Tap(*button);
  }
  // The card shows the chosen protocol, and its skills after it.
  const bool shown = chosen(WaitFor(chosen, 5));
  Run(0.5);
  return shown;
}

void RoadTest::GainExperienceTo(int level, int64_t shortBy) {
  const ResearchInstituteMgr& institute = *ResearchInstituteMgr::Instance();
  int64_t needed = -shortBy;
  for (int below = 1; below < level; ++below) {
    needed += institute.GetExpForNextLevel(below);
  }
  EventManager::Instance()->SendEvent(GameEventCode::AddExp, int(needed - ResearchInstituteMgr::Data().TotalExp));
}

void RoadTest::PlayOpening() {
  Start();
  PlayComic();
  ChooseProtocol(0);
  AcceptProtocolCard();
  OpenSeedDraw();
  for (int spins = 0; spins < 12 && !SpinSeed().Won; ++spins) {
  }
  StartGrowing();
  LearnCards();
  PlayRun("自然协议");
  SettleHome();
}

std::vector<std::string> RoadTest::SettleHome() {
  std::vector<std::string> lines;
  // The home rests when it has had the focus for a few seconds with nothing to tap.
  int quiet = 0;
  for (int glance = 0; glance < 1200 && quiet < 25; ++glance) {
    const nlohmann::json look = Look();
    if (Button(look, "StoryPanel/Normal/Menu/Choice")) break;
    const nlohmann::json* next = Button(look, "StoryPanel/Normal/Next");
    const nlohmann::json* close = HomeWindowClose(look);
    bool notice = false;
    const bool signedIn = !next && _signsIn && SignToday(look);
    if (next) {
      lines.push_back(Text(look, "StoryPanel/Normal/Box/Text").value_or(""));
      Read(lines.back());
      Tap(*next);
    } else if (signedIn) {
      Run(1);
    } else if (close) {
      Tap(*close);
    } else if (const nlohmann::json* lottery = Button(look, "HeatLotteryPanel/FullScreen")) {
      // The heat's five stars bring the lottery, which a tap spins.
      Tap(*lottery);
    } else {
      notice = ConfirmNotice(look);
    }
    const bool resting = look["focus"] == "HomePanel" && !(next || close || notice || signedIn);
    quiet = resting ? quiet + 1 : 0;
    Run(0.2);
  }
  return lines;
}

bool RoadTest::SignToday(const nlohmann::json& look) {
  if (!IsOpen(look, "SignPanel")) return false;
  for (const nlohmann::json& cell : look["buttons"]) {
    // Today's cell is the one that says its reward can be taken; it signs at a tap.
    if (IsInPanel(cell["path"].get<std::string>(), "SignPanel") && Holds(cell, "text", TodaysSignIn)) {
      Read(cell["text"].get<std::string>());
      Tap(cell);
      return true;
    }
  }
  return false;
}

RoadTest::Expo RoadTest::PlayExpo(bool restartAtEachAward) {
  Expo expo;
  expo.GoldBefore = SettledGold();
  // The entry's question: the ticket is paid with the first choice.
  SettleHome();
  const nlohmann::json question =
      WaitFor([](const nlohmann::json& shown) { return Button(shown, "Menu/Choice") != nullptr; });
  if (const nlohmann::json* enter = Button(question, "Menu/Choice")) {
    Think();
    Tap(*enter);
  }
  for (int attempt = 1;; ++attempt) {
    expo.Awards.clear();
    int steps = 0;
    bool restarted = false;
    double astray = 0;
    for (int glance = 0; glance < 3000; ++glance) {
      const nlohmann::json look = Look();
      // The expo's screens, a story between them, or a notice; a while without them is a screen the road does not know.
      const bool known = std::ranges::any_of(ExpoScreens, [&](std::string_view panel) { return IsOpen(look, panel); });
      astray = known ? 0 : astray + Glance;
      if (astray > LongestAstray || _lost) {
        if (!_lost) ADD_FAILURE() << "the expo is not to be seen; the screen shows " << look.dump();
        _lost = true;
        break;
      }
      if (const nlohmann::json* next = Button(look, "StoryPanel/Normal/Next")) {
        Read(Text(look, "StoryPanel/Normal/Box/Text").value_or(""));
        Tap(*next);
      } else if (const nlohmann::json* onward = Button(look, "CompetitionPanel/Continue")) {
        const std::optional<std::string> summary = Text(look, "Board/Summary/Text");
        if (summary) expo.Awards.push_back(*summary);
        // Each award, or the list of them all, waits for this button.
        if (restartAtEachAward && ++steps == attempt) {
          ++expo.Restarts;
          Restart();
          restarted = true;
          break;
        }
        Read(summary.value_or(""));
        Tap(*onward);
      } else if (ConfirmNotice(look)) {
        // The entry was turned away, and the notice says why.
        expo.Refusal = fmt::format("{}", fmt::join(TextsUnder(look, "CommonTipPanel/"), " "));
        break;
      } else if (const nlohmann::json* leave = Button(look, "CompetitionResltPanel/Close")) {
        for (const nlohmann::json& text : look["texts"]) {
          if (Holds(text, "path", "CompetitionResltPanel/")) expo.Result.push_back(text["text"].get<std::string>());
        }
        Read(fmt::format("{}", fmt::join(expo.Result, "")));
        Tap(*leave);
        break;
      }
      Run(Glance);
    }
    if (!restarted) break;
    // The game leads back into the expo whose ticket was paid.
    WaitFor([](const nlohmann::json& shown) { return IsOpen(shown, "CompetitionPanel"); }, 60);
  }
  WaitFor([](const nlohmann::json& shown) {
    return !IsOpen(shown, "CompetitionResltPanel") && !IsOpen(shown, "CompetitionPanel");
  });
  expo.GoldAfter = SettledGold();
  return expo;
}

}  // namespace sprout
