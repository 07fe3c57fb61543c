/*
 * Drives ad requests through ADManager against a fake network. The manager gets a FakeController,
 * asks it for a player, loads and shows the ad, and waits for that player's callbacks, while the
 * tests set the player's state by hand between frames. Answers gather in one list, where those
 * from the global event carry a prefix, so their order and number can be checked. Time moves only
 * as frames are run, which makes retries, timeouts and grace periods measurable. The last tests
 * cover the manager's own timers and updaters.
 */
#include "platform/ads/ADManager.h"
#include "platform/ads/AsyncAdPlayer.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

// A player whose network answers only what the test tells it.
class FakePlayer : public ADPlayer {
 public:
  // The limits come from fields, so a test can change them on a player that is already made.
  int MaxLoadAttempts() const override { return attempts; }
  float LoadRetryDelaySeconds() const override { return retryDelay; }
  float ShowPendingTimeoutSeconds() const override { return showTimeout; }
  void LoadAD() override {
    ++loads;
    // Nothing leaves this state until a test sets another, which is how a stalled load is played.
    curState = Loading;
  }
  void ShowAD(Callback<> onClose, Callback<bool> onVideoComplete) override {
    ++shows;
    // Kept on the listener so that tests can fire the close and the reward themselves. Showing
    // does not count as started until NotifyShowStarted is called.
    adListener->onClose = std::move(onClose);
    adListener->onVideoComplete = std::move(onVideoComplete);
  }

  int attempts = 3;
  float retryDelay = 1;
  float showTimeout = 5;
  int loads = 0;
  int shows = 0;
};

class FakeController : public IAdController {
 public:
  void Init(std::shared_ptr<ADConfig>, const std::vector<std::any>&) override {}
  std::shared_ptr<ADPlayer> CreateAdPlayer(AD_Type type) override {
    // Checked before the type, so even a splash request, which otherwise gets no player, can be
    // made to throw.
    if (failToCreate) throw std::runtime_error("no ad client");
    if (type == AD_Type::Splash) return nullptr;
    auto made = std::make_shared<FakePlayer>();
    made->Init("placement");
    if (type == AD_Type::AwardVideo) player = made;
    return made;
  }
  void EventLog(const std::string& table, const std::string& value, const std::string&) override {
    events.push_back(table + ":" + value);
  }
  void SetMask(bool isOpen) override { maskOpen = isOpen; }

  std::shared_ptr<FakePlayer> player;
  std::vector<std::string> events;
  bool maskOpen = false;
  bool failToCreate = false;
};

class AdManagerTest : public EngineTest {
 protected:
  // Called by the tests rather than by the constructor, so that one of them can ask the manager
  // before it is set up.
  void Init() {
    ADManager::Instance()->Init({}, "user", std::make_shared<ADConfig>(), controller, {});
    ADManager::Instance()->GLOBAL_ShowAwardVideoComplete.Add(
        [this](bool result) { answers.push_back(result ? "event:true" : "event:false"); });
  }
  void Play(const std::string& scene = "AdSign", AD_Type type = AD_Type::AwardVideo) {
    ADManager::Instance()->AsyncPlayAD(type, scene,
                                       [this](bool result) { answers.push_back(result ? "true" : "false"); });
  }
  // Runs until something answers, and gives the seconds that took.
  double SecondsToAnswer(double limit = 20) {
    double elapsed = 0;
    // The limit ends the loop when nothing ever answers; the time returned then misses the
    // expected one. An answer left from before would end it at once with 0.
    while (answers.empty() && elapsed < limit) {
      RunFrames(1);
      elapsed += FrameSeconds;
    }
    return elapsed;
  }

  std::shared_ptr<FakeController> controller = std::make_shared<FakeController>();
  std::vector<std::string> answers;
};

TEST_F(AdManagerTest, BeforeInitEveryRequestSucceedsAtOnceWithNoEvent) {
  Play();
  EXPECT_THAT(answers, testing::ElementsAre("true"));
  EXPECT_TRUE(controller->events.empty());
}

TEST_F(AdManagerTest, ATypeWithoutAPlayerFailsAtOnceAfterTheSceneEvent) {
  Init();
  Play("AdShop", AD_Type::Splash);
  EXPECT_THAT(answers, testing::ElementsAre("false"));
  EXPECT_THAT(controller->events, testing::ElementsAre("adScene:AdShop"));
}

TEST_F(AdManagerTest, InTestModeEveryRequestSucceedsAtOnce) {
  Init();
  ADManager::SetTestModel();
  Play();
  EXPECT_THAT(answers, testing::ElementsAre("true"));
  EXPECT_TRUE(controller->events.empty());
  EXPECT_TRUE(ADManager::Instance()->IsRealy(AD_Type::Interaction));
}

TEST_F(AdManagerTest, AFailureWhileStartingIsLoggedReportedAndAnsweredFalse) {
  Init();
  controller->failToCreate = true;  // splash players are asked for anew each time
  ExpectError("no ad client");
  // The exception does not escape the request: it is logged, sent as an event and answered with
  // false, and the mask is closed again.
  Play("AdShop", AD_Type::Splash);
  EXPECT_THAT(answers, testing::ElementsAre("false"));
  EXPECT_THAT(controller->events, testing::ElementsAre("adScene:AdShop", "error:showAdError"));
  EXPECT_FALSE(controller->maskOpen);
}

TEST_F(AdManagerTest, ABlankSceneIsReportedAsPassedButReachesThePlayerAsTheDefault) {
  Init();
  std::vector<std::string> before;
  ADManager::Instance()->GLOBAL_ShowAwardVideoBefore.Add(
      [&](const std::string& key, const std::string& scene) { before.push_back(key + "/" + scene); });
  Play("  ");
  // The event log gets the scene untouched, while the player and the global event get it trimmed,
  // with the default in place of a blank.
  EXPECT_THAT(controller->events, testing::ElementsAre("adScene:  "));
  EXPECT_EQ(controller->player->AdScene, "__default__");
  Play(" AdSign ");
  EXPECT_EQ(controller->player->AdScene, "AdSign");
  EXPECT_THAT(before, testing::ElementsAre("placement/__default__", "placement/AdSign"));
}

TEST_F(AdManagerTest, CompletionGivesTheEventThenTheCallbackOnceEach) {
  Init();
  Play();
  EXPECT_TRUE(controller->maskOpen);
  controller->player->curState = ADPlayer::Ready;
  RunFrames(1);
  // An ad already at hand is shown on the first frame, with no load.
  EXPECT_EQ(controller->player->loads, 0);
  ASSERT_EQ(controller->player->shows, 1);
  controller->player->NotifyShowStarted();
  // The mask covers the wait for the ad, so it closes when the ad starts and not when the request
  // is answered.
  EXPECT_FALSE(controller->maskOpen);
  controller->player->adListener->OnRewardVerify(true, 1, "");
  controller->player->adListener->OnAdClose();
  RunSeconds(0.2);
  // A reward reported again after the close must not answer twice. The two seconds that follow
  // would also reveal a late grace timer.
  controller->player->adListener->OnRewardVerify(true, 1, "");
  RunSeconds(2);
  EXPECT_THAT(answers, testing::ElementsAre("event:true", "true"));
}

TEST_F(AdManagerTest, ACloseWithoutCompletionFailsAfterTheGrace) {
  Init();
  Play();
  controller->player->curState = ADPlayer::Ready;
  RunFrames(1);
  controller->player->NotifyShowStarted();
  controller->player->adListener->OnAdClose();
  // A close with no reward is not a failure at once, since the reward may still follow; only when
  // the grace has passed is the answer false, and the global event stays silent.
  EXPECT_NEAR(SecondsToAnswer(), AsyncAdPlayer::CloseGraceSeconds, 0.05);
  EXPECT_THAT(answers, testing::ElementsAre("false"));
}

TEST_F(AdManagerTest, LoadsThatAlwaysFailAreRetriedThenAnsweredFalse) {
  Init();
  Play();
  FakePlayer& player = *controller->player;
  std::vector<double> loadTimes;
  double elapsed = 0;
  while (answers.empty() && elapsed < 20) {
    const int before = player.loads;
    RunFrames(1);
    if (player.loads > before) loadTimes.push_back(elapsed);
    // Set after each frame, so a load begun in that frame has failed by the next. With 3 attempts
    // and a delay of 1 second the loads fall at about 0, 1 and 2 seconds, and the answer comes
    // before 3, with no further delay after the last attempt.
    player.curState = ADPlayer::Empty;  // each load fails at once
    elapsed += FrameSeconds;
  }
  ASSERT_EQ(loadTimes.size(), 3);
  EXPECT_NEAR(loadTimes[1] - loadTimes[0], 1, 0.05);
  EXPECT_NEAR(loadTimes[2] - loadTimes[0], 2, 0.05);
  EXPECT_LT(elapsed, 3);
  EXPECT_THAT(answers, testing::ElementsAre("false"));
  EXPECT_FALSE(controller->maskOpen);
}

TEST_F(AdManagerTest, AStalledLoadFailsAtFifteenSecondsAndClosesTheMask) {
  Init();
  Play();
  EXPECT_NEAR(SecondsToAnswer(), AsyncAdPlayer::LoadTimeoutSeconds, 0.05);
  // The state stays at loading, so the attempt is neither repeated nor counted as failed before
  // the timeout ends the request.
  EXPECT_EQ(controller->player->loads, 1);
  EXPECT_THAT(answers, testing::ElementsAre("false"));
  EXPECT_FALSE(controller->maskOpen);
}

TEST_F(AdManagerTest, AShowThatNeverStartsFailsAfterItsTimeOut) {
  // A timeout of 0 does not fail the request at once: it is answered after 2 seconds instead.
  for (const auto [timeout, expected] : {std::pair(5.0f, 5.0), std::pair(0.0f, 2.0)}) {
    // Left in place, the first pass's answer would make the second measure no time at all.
    answers.clear();
    Init();
    Play();
    controller->player->showTimeout = timeout;
    controller->player->curState = ADPlayer::Ready;
    RunFrames(1);
    EXPECT_NEAR(SecondsToAnswer(), expected, 0.05) << timeout;
    EXPECT_THAT(answers, testing::ElementsAre("false"));
    EXPECT_FALSE(controller->maskOpen);
  }
}

TEST_F(AdManagerTest, ANewerRequestSilencesTheOlderAndKeepsItsOwnMask) {
  Init();
  Play();
  controller->player->curState = ADPlayer::Ready;
  RunFrames(1);
  controller->player->NotifyShowStarted();
  controller->player->adListener->OnAdClose();  // the older request's grace timer now runs
  Play("AdLottery");
  EXPECT_TRUE(controller->maskOpen);
  // Three seconds stay below the 5-second show timeout, so the newer request has no answer of its
  // own yet and any answer seen would be the older one's.
  RunSeconds(3);
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(controller->maskOpen);  // the older timer did not close it
}

TEST_F(AdManagerTest, TimersRunOnTheManagersOwnLoop) {
  const Ref<ADManager> manager = ADManager::Instance();
  int ran = 0;
  // With no delay the callback runs inside the call and there is no timer to return, so a caller
  // must not use the result unchecked.
  EXPECT_EQ(manager->CreateTimer(0, [&] { ++ran; }), nullptr);
  EXPECT_EQ(ran, 1);
  manager->CreateOneFrameTimer([&] { ++ran; });
  RunFrames(1);
  EXPECT_EQ(ran, 2);
  manager->CreateTimer(0.5f, [&] { ++ran; })->Kill();
  RunSeconds(1);
  EXPECT_EQ(ran, 2);
}

TEST_F(AdManagerTest, AnUpdaterMayRemoveItselfAndOthersMidPass) {
  const Ref<ADManager> manager = ADManager::Instance();
  std::vector<int> ran;
  Callback<> first = [&] { ran.push_back(1); };
  // Declared before it is assigned, because the lambda has to name its own callback to remove it.
  Callback<> second;
  second = Callback<>([&] {
    ran.push_back(2);
    manager->RemoveUpdater(second);
    manager->RemoveUpdater(first);
  });
  manager->AddUpdater(first);
  manager->AddUpdater(second);
  RunFrames(2);
  // The updater added last runs first, so it removes the other before its turn, and neither is
  // left for the second frame.
  EXPECT_THAT(ran, testing::ElementsAre(2));
}

TEST_F(AdManagerTest, AnUpdaterThatRemovesAnEarlierOneRunsOnceAPass) {
  const Ref<ADManager> manager = ADManager::Instance();
  int earlierRuns = 0;
  int laterRuns = 0;
  const Callback<> earlier = [&] { ++earlierRuns; };
  manager->AddUpdater(earlier);
  manager->AddUpdater([&] {
    ++laterRuns;
    // Removing the earlier entry shifts this one from index 1 to index 0. A backward walk that
    // simply went on to index 0 would run it a second time in the same pass.
    manager->RemoveUpdater(earlier);
  });
  RunFrames(1);
  EXPECT_EQ(laterRuns, 1);
  EXPECT_EQ(earlierRuns, 0);
}

}  // namespace
}  // namespace sprout
