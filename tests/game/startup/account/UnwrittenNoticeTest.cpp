#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "collection/room/CollectionRoomMessagePackStorage.h"
#include "collection/room/CollectionRoomPendingIncomeData.h"
#include "collection/room/CollectionRoomSaveData.h"
#include "collection/room/CollectionRoomSaveGateway.h"
#include "collection/room/CollectionRoomService.h"
#include "cultivation/strategy/catalogue/IllustratedMessagePackStorage.h"
#include "cultivation/strategy/catalogue/IllustratedSaveData.h"
#include "cultivation/strategy/catalogue/IllustratedSaveGateway.h"
#include "engine/core/Singletons.h"
#include "engine/host/Application.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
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
  }

  static Account& Player() { return *Account::Instance(); }

  // The game document's file, and its side files, take nothing.
  static void RefuseTheGameDocument(bool refused) {
    if (!refused) {
      Singletons::Get<DiskGate>().Allows = nullptr;
      return;
    }
    ExpectError("写入存档失败");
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

// Every file written beside the two documents keeps their rule on a disk that refuses it: the failure is told once for
// its stretch, what it would have written is kept, and the next write point that works writes it, as a pause does.
TEST_F(UnwrittenNoticeTest, AFileBesideTheDocumentsThatTheDiskRefusesIsToldAndWrittenAtTheNextPause) {
  constexpr int64_t Gold = 100'000;
  const std::filesystem::path preferences = Application::Get().DataFolder() / "preferences.txt";
  // Read once, so that the record's store has its configuration.
  CollectionRoomSaveGateway::PendingIncomeData();
  const std::string pendingIncome = SaveManager::Instance()->PathOf(
      SaveData::PersistentData, Player().LocalId() + CollectionRoomPendingIncomePersistentData().SaveKey());
  const auto entries = [] { return IllustratedSaveGateway::Data()->EntryMap.Count(); };
  const auto record = [&](int count) {
    const std::string id = "0_RED_" + std::to_string(count);
    IllustratedSaveGateway::Data()->EntryMap.Set(id, std::make_shared<IllustratedEntrySaveData>());
    return IllustratedSaveGateway::Save();
  };
  const struct {
    const char* what;
    // What the disk refuses: a file, its side files included, or a folder.
    std::string refused;
    // The change, and whether it answered that it was made.
    std::function<bool()> change;
    bool isMade;
    // Whether the disk holds what the change kept, once the change has been made and the disk read again.
    std::function<bool()> isOnTheDisk;
  } cases[] = {
      {"a room change refused at the room's own file", CollectionRoomMessagePackStorage::GetSaveDirectoryPath(),
       [] { return CollectionRoomService::Instance()->TryExpandCabinet(-1); }, false,
       [] {
         CollectionRoomSaveGateway::Reload();
         return CollectionRoomSaveGateway::MainData()->CabinetCapacity == 1 &&
                Player().AccountGameData->GoldCurrency() == Gold;
       }},
      {"the room's pending income", pendingIncome,
       [] {
         CollectionRoomSaveGateway::PendingIncomeData()->PendingOfflineGold += 500;
         return CollectionRoomSaveGateway::SavePendingIncomeData();
       },
       false,
       [] {
         CollectionRoomSaveGateway::Reload();
         return CollectionRoomSaveGateway::PendingIncomeData()->PendingOfflineGold == 500;
       }},
      {"the catalogue", IllustratedMessagePackStorage::GetSaveDirectoryPath(), [&] { return record(1); }, false,
       [&] {
         IllustratedSaveGateway::Reload();
         return entries() == 1;
       }},
      {"the preferences", preferences,
       [] {
         Preferences::Get().SetInt("UnwrittenNoticeTest", 7);
         return Preferences::Get().Flush();
       },
       false, [&] { return Files::Read(preferences).value_or("").find("UnwrittenNoticeTest") != std::string::npos; }},
  };
  ExpectError("保存失败");
  ExpectError("Save failed");
  ExpectError("The preferences were not saved");
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    Player().AccountGameData->OverlyCurrency(Gold - Player().AccountGameData->GoldCurrency(), false);
    ASSERT_TRUE(Player().ForceSave(SaveData::Game));
    Notices = 0;
    RefuseChangesTo(test.refused);
    EXPECT_EQ(test.change(), test.isMade);
    RunFrames(2);
    EXPECT_EQ(Notices, 1);
    // A pause while the disk still refuses is the same stretch.
    Player().Save(SaveData::Game);
    EXPECT_FALSE(Player().FlushIfDirty()) << "what the refused write kept is still owed";
    RunFrames(2);
    EXPECT_EQ(Notices, 1);

    Singletons::Get<DiskGate>().Allows = nullptr;
    Player().Save(SaveData::Game);
    EXPECT_TRUE(Player().FlushIfDirty());
    EXPECT_TRUE(test.isOnTheDisk());
  }
}

// A stretch of failures lasts while any file is unwritten: a second file refused within it brings no second notice, and
// once every file has been written, the next refusal is told again.
TEST_F(UnwrittenNoticeTest, AFileRefusedWhileAnotherIsUnwrittenBringsNoSecondNotice) {
  ExpectError("写入存档失败");
  ExpectError("Save failed");
  const std::string game = SaveManager::Instance()->PathOf(SaveData::Game, Player().LocalId());
  const std::string catalogue = IllustratedMessagePackStorage::GetSaveDirectoryPath();
  const auto record = [](int count) {
    IllustratedSaveGateway::Data()->EntryMap.Set("0_RED_" + std::to_string(count),
                                                 std::make_shared<IllustratedEntrySaveData>());
    return IllustratedSaveGateway::Save();
  };
  Files::FinishWritesBehind();
  Singletons::Get<DiskGate>().Allows = [&](DiskOperation operation, const std::filesystem::path& file) {
    const bool isRefused = file.string().starts_with(game) || file.string().starts_with(catalogue);
    return operation == DiskOperation::Read || operation == DiskOperation::List || !isRefused;
  };
  EXPECT_FALSE(Player().ForceSave(SaveData::Game));
  RunFrames(2);
  EXPECT_EQ(Notices, 1);
  EXPECT_FALSE(record(1));
  RunFrames(2);
  EXPECT_EQ(Notices, 1) << "the catalogue failed within the game document's stretch";

  Singletons::Get<DiskGate>().Allows = nullptr;
  Player().Save(SaveData::Game);
  EXPECT_TRUE(Player().FlushIfDirty());
  RefuseChangesTo(catalogue);
  EXPECT_FALSE(record(2));
  RunFrames(2);
  EXPECT_EQ(Notices, 2);
}

// A write whose new copy took the file's place holds what it holds when only the folder's flush after it fails: the
// change stays, the player is told, and the next write point flushes the folder again.
TEST_F(UnwrittenNoticeTest, AWriteWhoseFolderCouldNotBeFlushedKeepsItsChangeAndIsTold) {
  const std::filesystem::path folder = IllustratedMessagePackStorage::GetSaveDirectoryPath();
  ASSERT_TRUE(IllustratedSaveGateway::Save());
  ExpectError("Save failed after the file was replaced");
  Singletons::Get<DiskGate>().Allows = [folder](DiskOperation operation, const std::filesystem::path& path) {
    return operation != DiskOperation::Flush || path != folder;
  };
  IllustratedSaveGateway::Data()->EntryMap.Set("0_RED_0", std::make_shared<IllustratedEntrySaveData>());
  EXPECT_TRUE(IllustratedSaveGateway::Save()) << "the new catalogue is in place";
  RunFrames(2);
  EXPECT_EQ(Notices, 1);
  EXPECT_FALSE(Player().FlushIfDirty()) << "the folder is still to be flushed";

  Singletons::Get<DiskGate>().Allows = nullptr;
  EXPECT_TRUE(Player().FlushIfDirty());
  IllustratedSaveGateway::Reload();
  EXPECT_EQ(IllustratedSaveGateway::Data()->EntryMap.Count(), 1);
}

}  // namespace
}  // namespace sprout
