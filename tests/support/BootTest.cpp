/*
 * Drives the whole game through text commands, a frame at a time, until a condition holds. The
 * other helpers are built on RunUntil: they reach the home, prepare a save past the first run,
 * open the shop or read the boot screen's message.
 */
#include "support/BootTest.h"

#include "cultivation/screens/archive/ArchivePanel.h"
#include "game/startup/account/Account.h"
#include "game/startup/boot/BeginStaticPanel.h"
#include "story/intro/InitStoryFlowKeys.h"
#include "story/quests/QuestManager.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"

namespace sprout {

void BootTest::RunUntil(const std::function<bool()>& condition) {
  // 3600 frames of 0.016 seconds, or 57.6 seconds of game time. A condition that already holds
  // runs no frame.
  constexpr int MostFrames = 60 * 60;
  for (int frame = 0; frame < MostFrames && !HasQuit() && !condition(); ++frame) {
    Do("run 0.016");
  }
  // A failed ASSERT leaves this function but not its caller, so a helper goes on after a failed
  // wait.
  ASSERT_FALSE(HasQuit());
  ASSERT_TRUE(condition()) << "in state " << EnumName(State());
}

void BootTest::RunToHome() {
  RunUntil([] { return State() == GameState::GameHome && !BeginStaticPanel::Exists(); });
  Do("run 1");
}

// Launches twice. The first run, which need only reach the home state, marks the introductions as
// seen and saves; the second starts from that save and so skips them.
void BootTest::LaunchPastTheOpening(glm::ivec2 size) {
  Launch({}, size);
  RunUntil([] { return State() == GameState::GameHome; });
  Account::Instance()->AccountSystemData->HasPlayedCG = true;
  Account::Instance()->AccountSystemData->CompleteGuideTable.emplace_back(ArchivePanel::CardShapeGuideKey);
  const Ref<QuestManager> quests = QuestManager::Instance();
  for (const std::string_view key : {InitStoryFlowKeys::GreenCompleted, InitStoryFlowKeys::BlueCompleted,
                                     InitStoryFlowKeys::RedCompleted, InitStoryFlowKeys::Chapter4StoryStartPlayed}) {
    quests->SetQuestVar(std::string(key), 1, /*isDaily=*/false);
  }
  quests->SaveData();
  Account::Instance()->Save();
  Do("quit");
  Launch({}, size);
  RunToHome();
}

void BootTest::OpenTheShopFromTheHome() {
  Do("run 1");
  // The sign-in panel is not there on each visit, so it is closed only when its button can be
  // tapped.
  if (CanTap("SignPanel/Window/Close")) Do("tap SignPanel/Window/Close");
  Do("run 0.5");
  Do("tap Left/Shop");
  RunUntil([] { return UIManager::Instance()->IsOpenedView(UIPanel::ShopPanel); });
  Do("run 0.5");
}

std::string BootTest::RunToMessage() {
  RunUntil([this] { return TextAt("Card/Message").has_value(); });
  Do("run 0.3");
  // After a failed wait there may be no text, and the empty string keeps this from throwing.
  return TextAt("Card/Message").value_or("");
}

}  // namespace sprout
