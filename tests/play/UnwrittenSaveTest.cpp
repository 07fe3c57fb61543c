#include <filesystem>
#include <string>

#include "engine/core/Singletons.h"
#include "engine/system/Files.h"
#include "framework/saves/SaveManager.h"
#include "game/startup/account/Account.h"
#include "game/startup/boot/BeginStaticPanel.h"
#include "support/BootTest.h"
#include "support/DiskFailure.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"

namespace sprout {
namespace {

// The notice of a save that could not be written reaches the player's eyes, however the game stands when the write
// fails.
class UnwrittenSaveTest : public BootTest {
 protected:
  bool IsTheNoticeShown() { return TextAt("PropTipPanel/Second/Line/Text") == std::string(Account::UnwrittenNotice); }

  // As a grown save, at the home.
  void LaunchToTheHome() {
    LaunchPastTheOpening({1080, 1920});
    RunUntil([] { return UIManager::Instance()->IsOpenedView(UIPanel::UserInfoPanel); });
    Do("run 1");
  }
};

// On a disk that refuses the saves, as a full one does, the load's own write fails under the boot screen: the notice
// waits for the home.
TEST_F(UnwrittenSaveTest, ALaunchOnADiskThatRefusesTheSavesIsToldOverTheHome) {
  LaunchPastTheOpening({1080, 1920});
  Do("quit");
  ExpectError("写入存档失败");
  Launch({}, {1080, 1920});
  // Opened and read as ever, but nothing is written there, as on a full disk.
  const std::string saves = (DataFolder().Path() / "system").string();
  Singletons::Get<DiskGate>().Allows = [saves](DiskOperation operation, const std::filesystem::path& file) {
    const bool changes =
        operation != DiskOperation::Open && operation != DiskOperation::Read && operation != DiskOperation::List;
    return !changes || !file.string().starts_with(saves);
  };
  bool isSeen = false;
  for (int frame = 0; frame < 60 * 20 && !isSeen; ++frame) {
    Do("run 0.05");
    if (!IsTheNoticeShown()) continue;
    isSeen = true;
    EXPECT_FALSE(BeginStaticPanel::Exists()) << "under the boot screen";
  }
  EXPECT_TRUE(isSeen);
  Do("run 2");
  EXPECT_TRUE(IsTheNoticeShown()) << "it stays, since it is told only once";
  Singletons::Get<DiskGate>().Allows = nullptr;
}

// A pause whose write fails is told when the player is back, however long the game stayed in the background.
TEST_F(UnwrittenSaveTest, APauseWhoseWriteFailsIsToldWhenThePlayerComesBack) {
  LaunchToTheHome();
  ExpectError("写入存档失败");
  RefuseChangesTo(SaveManager::Instance()->PathOf(SaveData::Game, Account::Instance()->LocalId()));
  Do("pause");
  Do("run 5");
  Do("resume");
  Do("run 0.5");
  EXPECT_TRUE(IsTheNoticeShown());
  Do("run 3");
  // Still the same stretch of failures.
  Do("pause");
  Do("resume");
  Do("run 0.5");
  EXPECT_FALSE(IsTheNoticeShown());
  Singletons::Get<DiskGate>().Allows = nullptr;
  Do("quit");
}

}  // namespace
}  // namespace sprout
