#include "cultivation/engine/rules/PlantV3EnumUtility.h"
#include "engine/fields/TypeOf.h"
#include "game/startup/account/Account.h"
#include "idle/AFKManager.h"
#include "plants/model/UserCultivateData.h"
#include "support/BootTest.h"
#include "ui/view/UIManager.h"

namespace sprout {
namespace {

constexpr int64_t Purse = 100'000'000;
constexpr float SessionSeconds = 8 * 3600;
// Game time that one whole run may take the robot, cursor moves and presentations included.
constexpr int MostSecondsForARun = 600;

// The robot plays whole runs on the real screens, from the home back to the home, moving its cursor onto every control
// that it presses.
class IdleRobotPlayTest : public BootTest {
 protected:
  // With only `protocol` unlocked, the robot always enters it.
  void StartRobot(int level, ProtocolType protocol) {
    LaunchPastTheOpening({1080, 1920});
    RunUntil([] { return UIManager::Instance()->IsOpenedView(UIPanel::UserInfoPanel); });
    Do("run 1");
    AccountGameData& game = *Account::Instance()->AccountGameData;
    game.OverlyCurrency(Purse, false);
    game.MvpStrategy.clear();
    game.MvpStrategy[std::string(PlantV3EnumUtility::ToLegacyColor(protocol))] = true;
    game.AFKRobotLevel = level;
    const Ref<AFKManager> robot = AFKManager::Instance();
    robot->AddDuration(SessionSeconds);
    ASSERT_TRUE(robot->TryStartSessionAndControl());
  }

  // Runs until `count` more runs have been judged and the robot is back on the home, and gives the protocols played.
  std::vector<ProtocolType> PlayRuns(int count) {
    std::vector<ProtocolType> played;
    bool judging = false;
    for (int second = 0; second < MostSecondsForARun * count && int(played.size()) < count; ++second) {
      Do("run 1");
      const auto& record = Account::Instance()->AccountGameData->CultivateData;
      if (record && record->V3RunData && record->V3RunData->SelectedProtocol != ProtocolType::None) {
        _lastProtocol = record->V3RunData->SelectedProtocol;
      }
      const bool open = UIManager::Instance()->IsOpenedView(UIPanel::EvaluationResultPanel);
      if (judging && !open) played.push_back(_lastProtocol);
      judging = open;
    }
    for (int second = 0; second < 10 && !HomeInFront(); ++second) {
      Do("run 1");
    }
    EXPECT_TRUE(HomeInFront());
    return played;
  }

  static bool HomeInFront() {
    const auto focused = UIManager::Instance()->CurFocusView();
    return focused && focused->Table() == UIPanel::HomePanel;
  }

 private:
  ProtocolType _lastProtocol = ProtocolType::None;
};

TEST_F(IdleRobotPlayTest, TheTopLevelPlaysWholeRunsOfEachProtocol) {
  for (const ProtocolType protocol : {ProtocolType::Natural, ProtocolType::Precision, ProtocolType::Extreme}) {
    StartRobot(3, protocol);
    EXPECT_THAT(PlayRuns(2), testing::Each(protocol)) << EnumName(protocol);
    EXPECT_EQ(AFKManager::Instance()->ControlState(), AFKControlState::Controlling);
  }
}

}  // namespace
}  // namespace sprout
