#include "monkey/Monkey.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/Inspection.h"
#include "engine/core/Log.h"
#include "engine/system/Clock.h"
#include "playtest/Sight.h"

namespace sprout {
namespace {

namespace fs = std::filesystem;

constexpr const char* TimePattern = "yyyy-MM-ddTHH:mm:ss.fff";
// How often, in steps, the save documents are searched for a value below zero.
constexpr int64_t BalanceEvery = 25;

bool EndsWithAny(std::string_view path, std::initializer_list<std::string_view> endings) {
  return std::ranges::any_of(endings, [&](std::string_view ending) { return path.ends_with(ending); });
}

// `word` as a shell reads it back: as it stands when it is made of characters that no shell treats specially, and
// otherwise between single quotes, each quote inside written as '\''.
std::string ShellWord(std::string_view word) {
  constexpr std::string_view plain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-./:+,@";
  if (!word.empty() && word.find_first_not_of(plain) == std::string_view::npos) return std::string(word);
  std::string quoted = "'";
  for (const char c : word) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

// A value that stands for "none" rather than an amount: -1 in a field that names, points at or sets something.
bool IsNoneMarker(std::string_view key, double value) {
  return value == -1 && EndsWithAny(key, {"Id", "ID", "Index", "Idx", "State"});
}

// A count of fans that the rules let fall below zero: a group's, whose losses are not held at zero, and an expo's fans
// won, which are lost at the lowest plant's award. Only the player's total, which no save holds, is kept at zero.
bool IsSignedFanCount(std::string_view key) {
  constexpr std::string_view counts[] = {"WangWangCount", "MiaoMiaoCount", "JIuJiuCount", "XiuXiuCount", "RewardFans"};
  return std::ranges::find(counts, key) != std::end(counts);
}

void FindNegative(const nlohmann::json& value, const std::string& path, std::string_view key,
                  std::optional<std::string>& found) {
  // The run under way is the plant's record, not the player's holdings: its changes go either way, and -1 marks what
  // is still to come.
  if (found || path == "game/CultivateData") return;
  if (value.is_object()) {
    for (const auto& [name, item] : value.items())
      FindNegative(item, path + "/" + name, name, found);
  } else if (value.is_array()) {
    for (size_t index = 0; index < value.size(); ++index) {
      FindNegative(value[index], fmt::format("{}[{}]", path, index), key, found);
    }
  } else if (value.is_number() && value.get<double>() < 0 && !IsNoneMarker(key, value.get<double>()) &&
             !IsSignedFanCount(key)) {
    found = fmt::format("{} is {}", path, value.dump());
  }
}

// Log-uniform between the two.
double Between(RandomStream& choices, double least, double most) {
  return least * std::pow(most / least, choices.Fraction());
}

}  // namespace

Monkey::Monkey(MonkeyOptions options)
    : _options(std::move(options)), _choices(_options.Seed * 0x51ed27 + 17), _now(_options.Start) {}

Monkey::~Monkey() = default;

MonkeyReport Monkey::Play() {
  // Errors are heard from the first launch on; a line written by the listener itself would reach only the console.
  const LogSubscription errors([this](LogLevel level, std::string_view line) {
    if (level != LogLevel::Error) return;
    const std::scoped_lock lock(_errorGuard);
    if (_errors++ == 0) _firstError = line;
  });
  Launch();
  while (_report.Failure.empty() && _report.Steps < _options.Steps) {
    ++_report.Steps;
    if (!Step()) break;
    if (_report.Steps % BalanceEvery == 0 || _report.Steps == _options.Steps) {
      if (const std::optional<std::string> negative = FindNegative())
        Fail("the player holds less than nothing: " + *negative);
    }
  }
  if (_report.Failure.empty() && !GoHome()) {
    Fail(fmt::format("taps did not lead back to the home; the panels open are {}, with {} in front",
                     fmt::join(Inspection::OpenPanels(), ", "), Inspection::FocusedPanel()));
  }
  if (_report.Failure.empty() && _driver) Do("quit");
  _driver.reset();
  _commands.close();
  return _report;
}

void Monkey::Launch() {
  ++_report.Launches;
  const uint64_t seed = _options.Seed * 1000 + uint64_t(_report.Launches);
  // The replay starts from the folder as this launch finds it.
  std::error_code ignored;
  fs::remove_all(_options.ReplayFolder, ignored);
  fs::create_directories(_options.ReplayFolder / "data");
  fs::copy(_options.DataFolder, _options.ReplayFolder / "data", fs::copy_options::recursive);
  _commands = std::ofstream(_options.ReplayFolder / "commands.txt");
  // Pasted into a shell, the line runs wherever the clone and the replay are, spaces and all.
  _launchLine = fmt::format("{} --data-dir DATA --seed {} --now {} --size {}x{} < {}", ShellWord(_options.Playtest),
                            seed, _now.Format(TimePattern), _options.Size.x, _options.Size.y,
                            ShellWord((_options.ReplayFolder / "commands.txt").string()));
  std::ofstream(_options.ReplayFolder / "launch.txt")
      << "# DATA is a copy of " << ShellWord((_options.ReplayFolder / "data").string()) << "\n"
      << _launchLine << "\n";
  _driver.emplace(DriverOptions{
      .Launch = {.DataFolder = _options.DataFolder, .WindowSize = _options.Size}, .Seed = seed, .Now = _now});
}

void Monkey::Restart() {
  if (!Do("quit")) return;
  _driver.reset();
  Launch();
}

bool Monkey::Do(const std::string& command) {
  _commands << command << '\n' << std::flush;
  const nlohmann::json answer = nlohmann::json::parse(_driver->Execute(command));
  for (const std::string& panel : Inspection::OpenPanels())
    _report.Panels.insert(panel);
  if (answer["ok"] != true) {
    Fail(fmt::format("`{}` failed: {}", command, answer.value("error", "")));
    return false;
  }
  if (const std::optional<std::string> error = FirstError()) {
    // One logged at the launch is caught by the launch's first command.
    Fail(fmt::format("`{}` logged the error \"{}\"", command, *error));
    return false;
  }
  // The game's clock ends with the game; the next launch goes on from it.
  if (!_driver->HasQuit()) _now = Clock::Now();
  if (answer.value("quit", false) && command != "quit") {
    // The game has ended itself, as a quit button does: the player opens it again.
    _driver.reset();
    Launch();
  }
  return true;
}

std::optional<std::string> Monkey::FirstError() {
  const std::scoped_lock lock(_errorGuard);
  return _errors > 0 ? std::optional(_firstError) : std::nullopt;
}

bool Monkey::Step() {
  const int roll = _choices.Range(0, 1000);
  if (roll < 560) return TapSomething();
  if (roll < 680) {
    const glm::ivec2 at{_choices.Range(0, _options.Size.x), _choices.Range(0, _options.Size.y)};
    return Do(fmt::format("tap {} {}", at.x, at.y));
  }
  if (roll < 800) return DragSomething();
  if (roll < 900) return Do(fmt::format("run {:.2f}", Between(_choices, 0.05, 3)));
  if (roll < 935) {
    return Do("pause") && Do(fmt::format("run {:.2f}", Between(_choices, 0.05, 3))) && Do("resume");
  }
  if (roll < 980) return Do(fmt::format("jump {:.0f}", Between(_choices, 5, 3 * 24 * 3600)));
  if (roll < 995) return Do(fmt::format("key {}", _choices.Range(0, 2) == 0 ? "escape" : "enter"));
  Restart();
  return _report.Failure.empty();
}

bool Monkey::TapSomething() {
  const std::vector<SeenButton> buttons = SeeButtons();
  if (buttons.empty()) return Do("run 0.5");
  const SeenButton& button = buttons[size_t(_choices.Range(0, int(buttons.size())))];
  return Do(fmt::format("tap {} {}", button.At.x, button.At.y));
}

bool Monkey::DragSomething() {
  const std::vector<glm::ivec4> draggables = SeeDraggables();
  glm::ivec4 box{0, 0, _options.Size};
  if (!draggables.empty()) box = draggables[size_t(_choices.Range(0, int(draggables.size())))];
  const auto inside = [&] {
    return glm::ivec2(box.x + _choices.Range(0, std::max(box.z, 1)), box.y + _choices.Range(0, std::max(box.w, 1)));
  };
  const glm::ivec2 from = inside();
  const glm::ivec2 to = inside();
  return Do(fmt::format("drag {} {} {} {} {:.2f}", from.x, from.y, to.x, to.y, Between(_choices, 0.05, 1)));
}

bool Monkey::GoHome() {
  // What a player does to get back: read on, follow the guide, close what is in front, take the home tab.
  const auto within = [](const SeenButton& button, std::initializer_list<std::string_view> panels) {
    return std::ranges::any_of(panels, [&](std::string_view panel) {
      return button.Path.find(fmt::format("/{}/", panel)) != std::string::npos;
    });
  };
  // A guide over the home leads away from it, to what it teaches, and early in the game one holds the home until then.
  // So once a tap on the home's guide has led to another screen on this way home, the home that a guide holds is home;
  // a guide whose taps lead nowhere still keeps the way home shut.
  bool guideLedOn = false;
  std::optional<std::string> frontAtGuideTap;
  // The home tab is the way back from the screens it switches to; on the home it leads nowhere.
  const auto rank = [&](const SeenButton& button, std::string_view front) {
    const std::string& path = button.Path;
    if (within(button, {"HomePanel", "UserInfoPanel", "SwitchPanel", "TextHudPanel"})) {
      return path.ends_with("Tabs/Home") && front != "HomePanel" ? 6 : 0;
    }
    if (path.ends_with("StoryPanel/Normal/Next") || path.ends_with("Menu/Choice")) return 10;
    if (within(button, {"GuidePanel"})) return front == "HomePanel" && guideLedOn ? 0 : 9;
    if (EndsWithAny(path, {"/Close", "/CloseBtn", "/Back", "/BackBtn", "/Return", "/Skip", "/Quit", "/Cancel"})) {
      return 8;
    }
    for (const char* label : {"返回", "关闭", "知道了", "确定", "继续", "跳过", "领取"}) {
      if (button.Text == label) return 7;
    }
    return 0;
  };
  int quiet = 0;
  // A tap that changes nothing is not tried again and again.
  glm::ivec2 lastTap{-1};
  int sameTaps = 0;
  for (int glance = 0; glance < 400 && quiet < 4; ++glance) {
    const std::vector<SeenButton> buttons = SeeButtons();
    const std::string front = Inspection::FocusedPanel();
    if (frontAtGuideTap == "HomePanel" && front != "HomePanel") guideLedOn = true;
    const SeenButton* best = nullptr;
    // Failing a known way on, whatever the panel in front offers, in turn, as a player tries what is there.
    std::vector<const SeenButton*> others;
    for (const SeenButton& button : buttons) {
      if (rank(button, front) > 0 && (!best || rank(button, front) > rank(*best, front))) best = &button;
      if (!front.empty() && (within(button, {front}) || rank(button, front) > 0)) others.push_back(&button);
    }
    if (front == "HomePanel" && !best) {
      ++quiet;
    } else {
      quiet = 0;
      if ((!best || sameTaps >= 3) && !others.empty()) best = others[size_t(glance) % others.size()];
      if (best) {
        sameTaps = best->At == lastTap ? sameTaps + 1 : 0;
        lastTap = best->At;
        frontAtGuideTap = within(*best, {"GuidePanel"}) ? std::optional(front) : std::nullopt;
        if (!Do(fmt::format("tap {} {}", best->At.x, best->At.y))) return false;
      }
    }
    if (!Do("run 0.25")) return false;
  }
  return quiet >= 4;
}

std::optional<std::string> Monkey::FindNegative() const {
  if (std::optional<std::string> found = FindNegativeHolding(Inspection::GameDocument(), "game")) return found;
  return FindNegativeHolding(Inspection::SystemDocument(), "system");
}

std::optional<std::string> FindNegativeHolding(std::string_view document, const std::string& root) {
  std::optional<std::string> found;
  FindNegative(nlohmann::json::parse(document), root, "", found);
  return found;
}

void Monkey::Fail(const std::string& what) {
  if (!_report.Failure.empty()) return;
  _report.Failure = fmt::format("seed {}, step {}: {}\n  replay: {}", _options.Seed, _report.Steps, what, _launchLine);
}

}  // namespace sprout
