#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "cultivation/engine/progression/PlantV3ProtocolUnlockState.h"
#include "cultivation/screens/run/PlantV3HostPanel.h"
#include "engine/system/Clock.h"
#include "game/startup/account/Account.h"
#include "idle/AFKManager.h"
#include "support/BootTest.h"
#include "ui/view/UIManager.h"

namespace sprout {

// The game on an account that has reached the idle robot, with plenty of gold: by default every protocol, each one's
// first guide behind it.
class RobotPlayFixture : public BootTest {
 protected:
  static constexpr int64_t Purse = 100'000'000;
  static constexpr float SessionSeconds = 8 * 3600;
  static constexpr double SecondsBeforeTheSession = 30 * 60;
  static constexpr std::array Protocols{ProtocolType::Natural, ProtocolType::Precision, ProtocolType::Extreme};
  static constexpr std::array RunScreens{UIPanel::ArchivePanel, UIPanel::PlantV3HostPanel,
                                         UIPanel::AssessmentLoadingPanel, UIPanel::EvaluationResultPanel};

  // Launches, and starts a session of the robot at that level.
  void StartRobot(int level) { StartRobot(level, Protocols, Protocols); }

  // The same on an account that has only the protocols `unlocked`, and has entered only those `entered` before.
  void StartRobot(int level, std::span<const ProtocolType> unlocked, std::span<const ProtocolType> entered) {
    LaunchPastTheOpening({1080, 1920});
    RunUntil([] { return UIManager::Instance()->IsOpenedView(UIPanel::UserInfoPanel); });
    AccountGameData& game = *Account::Instance()->AccountGameData;
    game.OverlyCurrency(Purse, false);
    game.MvpStrategy.clear();
    for (const ProtocolType protocol : unlocked) {
      PlantV3ProtocolUnlockState::Unlock(protocol, false);
    }
    for (const ProtocolType protocol : entered) {
      Account::Instance()->AccountSystemData->CompleteGuideTable.emplace_back(FirstGuideOf(protocol));
    }
    game.AFKRobotLevel = level;
    Do("run 3");
    // A run's seed is made from the clock, and with it the robot's pick of protocol: every session starts at the same
    // instant, however many frames the start-up took to load the content.
    const DateTime sessionStart = LaunchTime().AddSeconds(SecondsBeforeTheSession);
    ASSERT_LT(Clock::Now(), sessionStart);
    Clock::Jump((sessionStart - Clock::Now()).TotalSeconds());
    const Ref<AFKManager> robot = AFKManager::Instance();
    robot->AddDuration(SessionSeconds);
    ASSERT_TRUE(robot->TryStartSessionAndControl());
  }

  // The key of the guide that the player's first entry into that protocol plays.
  static std::string_view FirstGuideOf(ProtocolType protocol) {
    switch (protocol) {
      case ProtocolType::Natural:
        return PlantV3HostPanel::NaturalProtocolGuideKey;
      case ProtocolType::Precision:
        return PlantV3HostPanel::PrecisionProtocolGuideKey;
      default:
        return PlantV3HostPanel::ExtremeProtocolGuideKey;
    }
  }

  // The overlay keeps the focus; the home is in front when none of the run's screens is open over it.
  static bool HomeInFront() {
    const Ref<SW_Controller> views = UIManager::Instance();
    return views->IsOpenedView(UIPanel::HomePanel) &&
           std::ranges::none_of(RunScreens, [&](std::string_view panel) { return views->IsOpenedView(panel); });
  }
};

}  // namespace sprout
