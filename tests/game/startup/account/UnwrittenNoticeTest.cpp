#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/host/Application.h"
#include "engine/system/Files.h"
#include "engine/system/WritesBehind.h"
#include "framework/saves/SaveManager.h"
#include "game/startup/boot/BeginStaticPanel.h"
#include "game/startup/saves/AccountSaveConfigs.h"
#include "platform/ads/LocalAdPanel.h"
#include "support/Accounts.h"
#include "support/DiskFailure.h"
#include "support/LogCheck.h"
#include "support/PanelTest.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIManagerExtend.h"
#include "ui/view/UIPanel.h"

namespace sprout {
namespace {

// When the game document cannot be written, the player is told on the next frame, once for each stretch of failures.
class UnwrittenNoticeTest : public PanelTest {
 protected:
  UnwrittenNoticeTest() {
    // The game's own files, whose writes answer rather than throw.
    SetAccountSaveConfigs();
    LoadAccount();
    Bus().BindEvent(GameEventCode::Prop2Tip, [this](const EventArg& event) {
      if (event.GetValue<std::string>(0) == Account::UnwrittenNotice) ++Notices;
    });
    ExpectError("写入存档失败");
  }

  static Account& Player() { return *Account::Instance(); }

  // The game document's file, and its side files, take nothing.
  static void RefuseTheGameDocument(bool refused) {
    if (!refused) {
      Singletons::Get<DiskGate>().Allows = nullptr;
      return;
    }
    RefuseChangesTo(SaveManager::Instance()->PathOf(SaveData::Game, Player().LocalId()));
  }

  static bool IsShown() {
    for (const std::string& text : ShownTexts()) {
      if (text.find(Account::UnwrittenNotice) != std::string::npos) return true;
    }
    return false;
  }

  int Notices = 0;
};

TEST_F(UnwrittenNoticeTest, TheFirstFailedWriteIsToldOnTheNextFrameAndTheRestOfTheStretchIsNot) {
  RefuseTheGameDocument(true);
  EXPECT_FALSE(Player().ForceSave(SaveData::Game));
  EXPECT_EQ(Notices, 0) << "not in the middle of the claim";
  RunFrames(1);
  EXPECT_EQ(Notices, 1);
  RunSeconds(MotionSeconds);
  EXPECT_TRUE(IsShown());

  Player().Save(SaveData::Game);
  EXPECT_FALSE(Player().FlushIfDirty());
  Player().WriteBehind(SaveData::Game);
  RunFrames(2);
  EXPECT_EQ(Notices, 1);

  // A write that works ends the stretch, and the next failure is told again.
  RefuseTheGameDocument(false);
  EXPECT_TRUE(Player().ForceSave(SaveData::Game));
  RefuseTheGameDocument(true);
  EXPECT_FALSE(Player().ForceSave(SaveData::Game));
  RunFrames(1);
  EXPECT_EQ(Notices, 2);
  Singletons::Get<DiskGate>().Allows = nullptr;
}

// A gain cuts the banner short as it arrives, but not the notice, which is told only once.
TEST_F(UnwrittenNoticeTest, TheNoticeStaysThroughTheGainsThatFollow) {
  RefuseTheGameDocument(true);
  EXPECT_FALSE(Player().ForceSave(SaveData::Game));
  RunFrames(1);
  ASSERT_EQ(Notices, 1);
  RunFrames(2);
  Bus().SendEvent(GameEventCode::InterruptPropTip);
  UIManagerExtend::OpenPropTip("科技点 +15");
  RunSeconds(MotionSeconds);
  EXPECT_TRUE(IsShown());
  EXPECT_EQ(Notices, 1);
  Singletons::Get<DiskGate>().Allows = nullptr;
}

// A write behind that works and one that fails, both before the next frame, end one stretch and start another.
TEST_F(UnwrittenNoticeTest, AWriteBehindThatWorksAndOneThatFailsWithinAFrameAreToldAgain) {
  RefuseTheGameDocument(true);
  EXPECT_FALSE(Player().ForceSave(SaveData::Game));
  RunFrames(1);
  ASSERT_EQ(Notices, 1);
  for (const bool refused : {false, true}) {
    RefuseTheGameDocument(refused);
    Player().Save(SaveData::Game);
    Player().WriteBehind(SaveData::Game);
    Files::FinishWritesBehind();
  }
  RunFrames(1);
  EXPECT_EQ(Notices, 2);
  Singletons::Get<DiskGate>().Allows = nullptr;
}

// A write behind the frame fails on the disk's thread: the notice comes all the same, with nothing else written.
TEST_F(UnwrittenNoticeTest, AWriteBehindTheFrameThatFailsIsToldOnTheNextFrame) {
  RefuseTheGameDocument(true);
  Player().Save(SaveData::Game);
  Player().WriteBehind(SaveData::Game);
  EXPECT_EQ(Notices, 0);
  RunFrames(1);
  EXPECT_EQ(Notices, 1);
  Singletons::Get<DiskGate>().Allows = nullptr;
}

// Told in the background, or under a screen that lies over it, the banner would play out unseen and the stretch count
// as told: it waits until the player can see it, and then comes once.
TEST_F(UnwrittenNoticeTest, TheNoticeWaitsUntilThePlayerCanSeeIt) {
  const struct {
    const char* what;
    std::function<void(bool)> hide;
  } cases[] = {
      {"under an ad that plays",
       [](bool hidden) {
         if (hidden) UIManager::Instance()->OpenView(LocalAdPanel::Name, SW_ViewData(true, Callback<bool>()));
         if (!hidden) UIManager::Instance()->CloseView(LocalAdPanel::Name);
       }},
      {"under the mask while an ad comes",
       [](bool hidden) {
         if (hidden) UIManager::Instance()->OpenView(UIPanel::MaskPanel);
         if (!hidden) UIManager::Instance()->CloseView(UIPanel::MaskPanel);
       }},
      {"in the background", [](bool hidden) { Application::Get().SetPaused(hidden); }},
      {"under the boot screen",
       [](bool hidden) { hidden ? BeginStaticPanel::Create() : BeginStaticPanel::ClosePanel(); }},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    RefuseTheGameDocument(false);
    ASSERT_TRUE(Player().ForceSave(SaveData::Game));
    Notices = 0;
    test.hide(true);
    RefuseTheGameDocument(true);
    EXPECT_FALSE(Player().ForceSave(SaveData::Game));
    RunSeconds(5);
    EXPECT_EQ(Notices, 0);
    EXPECT_FALSE(Player().FlushIfDirty());
    test.hide(false);
    RunFrames(2);
    EXPECT_EQ(Notices, 1);
    RunSeconds(MotionSeconds);
    EXPECT_TRUE(IsShown());
    EXPECT_FALSE(Player().FlushIfDirty());
    RunFrames(2);
    EXPECT_EQ(Notices, 1) << "once for the stretch";
  }
  Singletons::Get<DiskGate>().Allows = nullptr;
}

}  // namespace
}  // namespace sprout
