#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/PlayTest.h"

namespace sprout {

// Plays the main road of the game by taps alone, as a new player meets it: the comic, the opening stories, the
// choice of a protocol, the seed draw and its guides, a run, its settlement and assessment, the closing story and the
// runs after it. It sees only what `look` shows and changes the game only by tapping, so a step works the same on a
// fresh launch and after a restart: each finds its screen from wherever the game stands, as a player would.
//
// Every step answers what it saw. A step that cannot go on fails the test and answers what it had.
class RoadTest : public PlayTest {
 protected:
  // How long the player dwells on what they read before tapping on. `Brisk` taps as soon as a tap can land;
  // `Reading` gives every text the time a first-time reader takes, and a moment of thought before each choice.
  enum class Pace { Brisk, Reading };

  struct Spin {
    bool Won = false;
    // The seed that the plate shows after a win.
    std::string Seed;
  };
  // The stats strip of the run screen, as shown.
  struct Strip {
    int Root = 0;
    int Leaf = 0;
    int Fruit = 0;
    int BaseScore = 0;
    std::string Multiplier;
  };
  struct Protocol {
    std::string Name;
    // The labels of the buttons pressed, in order.
    std::vector<std::string> Moves;
    Strip After;
  };
  // The settled run screen.
  struct Settlement {
    // Every text that the settlement shows, in the order of `look`.
    std::vector<std::string> Texts;
    // The labels of the buttons that leave it.
    std::vector<std::string> Exits;
  };
  struct Assessment {
    std::string Plant;
    std::string Rank;
    // The gold on the top bar before and after.
    int64_t GoldBefore = 0;
    int64_t GoldAfter = 0;
    std::vector<std::string> Texts;
    // The play time at which the verdict had been given in full.
    double GivenAt = 0;
  };

  // Launches the game on this test's data folder and runs it until the start-up screens have gone.
  void Start();
  // After a launch: runs until the start-up screens have gone and the comic or the home has the player.
  void WaitUntilStarted();
  // Quits and launches again on the same data folder, as a player who closes the game and comes back.
  void Restart();
  void SetPace(Pace pace) { _pace = pace; }
  // Whether the player signs in when the home shows the sign-in calendar by itself; otherwise it closes the calendar.
  void SetSigningIn(bool signs) { _signsIn = signs; }
  // Game time that the player has spent since the first Start, over all launches.
  double PlayedSeconds() const { return _playedSeconds; }

  // The steps of the road, in the order a new player meets them.

  // Taps through the comic's pages, and gives their captions.
  std::vector<std::string> PlayComic();
  // Reads the story shown on, tap by tap, until it offers a choice, has closed, or shows a line holding `stop`.
  // Gives the lines read.
  std::vector<std::string> ReadStory(std::string_view stop = {});
  // Reads on to the choice of the first protocol and takes the `choice`-th (0, 1, 2); gives its caption.
  std::string ChooseProtocol(int choice);
  // Reads the card of a protocol that has just been granted and taps past it; gives the protocol's name.
  std::string AcceptProtocolCard();
  // From the home, opens the seed draw.
  void OpenSeedDraw();
  // Pulls the seed machine once and waits for the reels to stop.
  Spin SpinSeed();
  // Plants the won seed; from the home too, when the game was left in between.
  void StartGrowing();
  // Taps through the lesson on cards that comes before the first run; gives its tips.
  std::vector<std::string> LearnCards();
  // The seedling draw on the run screen.
  Strip PlaySeedling();
  // The growth roulette; gives the chip won.
  std::string SpinRoulette();
  // Pays for the protocol whose entry shows `name` (自然协议, 精密协议, 极限协议) and plays its table to the end.
  Protocol PlayProtocol(std::string_view name);
  // Waits for the settlement to play out, and gives what the settled screen shows.
  Settlement Settle();
  // Leaves the settlement for the assessment and waits for the verdict; then closes it.
  Assessment Assess();
  // The whole run from the run screen's first tap to the closed assessment, with the protocol of `name`.
  Assessment PlayRun(std::string_view name);
  // From the home: a seed drawn and planted, and its run played and assessed.
  Assessment PlayRunFromHome(std::string_view name);
  // From the home, opens the protocols' tab, chooses the protocol whose name is `name` (自然协议, 精密协议, 极限协议)
  // and upgrades it `levels` times, each time past the screen that shows the new level; then back to the home. Gives
  // the level that the tab shows at the end.
  int UpgradeProtocol(std::string_view name, int levels);
  // On the protocols' tab: chooses the protocol whose name is `name`, unless it is chosen already, and waits until its
  // card shows. Gives whether it does.
  bool ChooseUpgrade(std::string_view name);
  // A new player's opening, by taps, up to the home after the first plant's assessment.
  void PlayOpening();
  // The experience of the quests and runs of many days, up to `shortBy` points short of that level.
  static void GainExperienceTo(int level, int64_t shortBy = 0);
  // Taps through what the home offers by itself (stories, reveals, windows and guides) until it rests, or until a
  // story offers a choice. Gives the lines read.
  std::vector<std::string> SettleHome();
  // On the sign-in calendar: taps today's cell when it can still be claimed, and gives whether it did. A missed day is
  // left as it is: it is signed after a video.
  bool SignToday(const nlohmann::json& look);

  // An expo as the player sees it.
  struct Expo {
    int64_t GoldBefore = 0;
    int64_t GoldAfter = 0;
    // The congratulation of each award presented, in order.
    std::vector<std::string> Awards;
    // Every text of the result screen, and how often the ceremony was left and found again.
    std::vector<std::string> Result;
    int Restarts = 0;
    // The notice that turned the entry away, as when the ticket could not be paid; empty when the expo was entered.
    std::string Refusal;
  };
  // From the entry's question on the home: enters, watches the ceremony and reads the result, then back to the home.
  // With `restartAtEachAward`, the game is closed and opened again at the n-th award (or the list of them all) of the
  // n-th attempt, until an attempt has seen them all.
  Expo PlayExpo(bool restartAtEachAward = false);

  // What a player sees and can do.

  nlohmann::json Look();
  static bool IsOpen(const nlohmann::json& look, std::string_view panel);
  // The button whose path ends so, or the first whose label holds `label`.
  static const nlohmann::json* Button(const nlohmann::json& look, std::string_view pathEnding);
  static const nlohmann::json* ButtonLabelled(const nlohmann::json& look, std::string_view label);
  static std::optional<std::string> Text(const nlohmann::json& look, std::string_view pathEnding);
  // The protocols' tab's button for the protocol whose name is `name`; nothing before the chooser has its names.
  static const nlohmann::json* ChooserButton(const nlohmann::json& look, std::string_view name);
  // The gold on the top bar.
  int64_t Gold();
  // The same, once the coins of a reward have landed.
  int64_t SettledGold();
  // Where the strip is not shown, each of its numbers is -1.
  Strip ReadStrip();
  static Strip ReadStrip(const nlohmann::json& look);
  // Runs the game until `seen` holds for what `look` shows, and gives that look. Fails after `seconds`, with what the
  // screen shows; after such a failure the road is lost, and every later wait gives what is shown at once.
  nlohmann::json WaitFor(const std::function<bool(const nlohmann::json&)>& seen, double seconds = 30);
  // Waits until the button can be tapped, and taps it. Gives its label.
  std::string TapWhenReady(std::string_view pathEnding, double seconds = 30);
  void Tap(const nlohmann::json& button);
  // A notice with one button (a tip, a refusal) is read and confirmed. Gives whether one was.
  bool ConfirmNotice(const nlohmann::json& look);
  // The only button of a notice; nothing when no notice shows.
  static const nlohmann::json* NoticeButton(const nlohmann::json& look);
  // The button that closes a window over the home, as SettleHome taps it; nothing when none shows.
  static const nlohmann::json* HomeWindowClose(const nlohmann::json& look);
  // Whether the home has the player, or shows by itself something that SettleHome passes.
  static bool HomeCanSettle(const nlohmann::json& look);
  // Goes on to the story's next line by a tap on its box of text, or else on the button.
  void TapTheLine(const nlohmann::json& look, const nlohmann::json& next);
  void Run(double seconds);
  // The home's or the masked guide's seed button, whichever can be tapped.
  void TapSeedButton();
  // Dwells on a text as the pace asks.
  void Read(std::string_view text);
  void Think();

 private:
  // Moves the clock on to the instant at which the road starts its next run.
  void AwaitRunSlot();
  // Brings the run screen back when the game was left during a run.
  void ReturnToRun();

  Pace _pace = Pace::Brisk;
  double _playedSeconds = 0;
  uint64_t _launches = 0;
  int _runSlotsThisLaunch = 0;
  bool _lost = false;
  bool _signsIn = false;
};

}  // namespace sprout
