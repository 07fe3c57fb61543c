#include <filesystem>

#include "collection/room/CollectionRoomOpenArgs.h"
#include "collection/room/CollectionRoomSaveGateway.h"
#include "game/startup/account/Account.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "support/RoadTest.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

// A month: longer than any plant keeps fresh.
constexpr double MonthSeconds = 30.0 * 86400;

class RoomRoadTest : public RoadTest {
 protected:
  // Experience and gold from the quests and runs of many days, up to the room's level.
  static void GrowToTheRoom() {
    GainExperienceTo(ResearchInstituteMgr::UNLOCK_LEVEL_COLLECTION_ROOM);
    EventManager::Instance()->SendEvent(GameEventCode::AddGold, 200000);
  }

  static int64_t Gold() { return Account::Instance()->AccountGameData->GoldCurrency(); }

  // A run from the home whose settled plant goes into the room.
  void GrowAndKeep() {
    OpenSeedDraw();
    for (int spins = 0; spins < 12 && !SpinSeed().Won; ++spins) {
    }
    StartGrowing();
    PlaySeedling();
    SpinRoulette();
    PlayProtocol("自然协议");
    const Settlement settled = Settle();
    ASSERT_THAT(settled.Exits, testing::Contains(testing::HasSubstr("收藏")));
    const nlohmann::json look = Look();
    Think();
    Tap(*ButtonLabelled(look, "收藏"));
    WaitFor([](const nlohmann::json& shown) { return !IsOpen(shown, "PlantV3HostPanel"); }, 60);
  }

  // The cabinet's cells, in order.
  std::vector<nlohmann::json> Cells() {
    std::vector<nlohmann::json> cells;
    const nlohmann::json look = Look();
    for (const nlohmann::json& button : look["buttons"]) {
      const std::string path = button["path"].get<std::string>();
      if (path.find("BagPanel/") != std::string::npos && path.find("/Cell") != std::string::npos) {
        cells.push_back(button);
      }
    }
    return cells;
  }

  // Another player's room that holds a copy of this room's plants, with their pictures or, as rooms that come from
  // the generated rankings, without.
  static std::shared_ptr<CollectionRoomOpenArgs> VisitCopy(const CollectionRoomSaveData& room, bool pictures) {
    auto args = std::make_shared<CollectionRoomOpenArgs>();
    args->Mode = CollectionRoomMode::Visitor;
    args->PlayerId = "visited";
    args->PlayerName = "小番茄";
    args->TargetSaveData = std::make_shared<CollectionRoomSaveData>(room);
    for (std::shared_ptr<InventorySlot>& slot : args->TargetSaveData->PlantSlots) {
      slot = std::make_shared<InventorySlot>(*slot);
      if (!slot->PlantData) continue;
      slot->PlantData = std::make_shared<PlantInventoryData>(*slot->PlantData);
      if (!pictures) slot->PlantData->Skin.reset();
    }
    return args;
  }

  void ShowVisit(const std::shared_ptr<CollectionRoomOpenArgs>& args, std::string_view shot) {
    UIManager::Instance()->OpenView(UIPanel::BagPanel, SW_ViewData(args));
    WaitFor([](const nlohmann::json& shown) { return Button(shown, "VisitorCloseBtn") != nullptr; });
    Run(2);
    EXPECT_EQ(Shown("PanelTitle"), "小番茄的收藏室");
    EXPECT_EQ(Button(Look(), "MaintenanceBtn"), nullptr);
    Shot(shot);
    TapWhenReady("VisitorCloseBtn");
    WaitFor([](const nlohmann::json& shown) { return !IsOpen(shown, "BagPanel"); });
  }

  std::string Shown(std::string_view pathEnding) { return Text(Look(), pathEnding).value_or(""); }

  void Shot(std::string_view name) {
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "room-shots";
    std::filesystem::create_directories(folder);
    Do(fmt::format("shot {}", (folder / (std::string(name) + ".png")).string()));
  }

  // Taps the button and waits for the confirmation, which has a way out.
  void AskFor(std::string_view button, std::string_view title, std::string_view shot) {
    TapWhenReady(button);
    WaitFor([&](const nlohmann::json& shown) {
      return IsOpen(shown, "CommonTipPanel") && Button(shown, "Buttons/Cancel") != nullptr;
    });
    Run(1);
    const nlohmann::json dialog = Look();
    EXPECT_TRUE(std::ranges::any_of(dialog["texts"], [&](const nlohmann::json& text) { return text["text"] == title; }))
        << dialog["texts"].dump();
    Shot(shot);
  }
  void Answer(std::string_view button) {
    TapWhenReady(fmt::format("Buttons/{}", button));
    WaitFor([](const nlohmann::json& shown) { return !IsOpen(shown, "CommonTipPanel"); });
    Run(1);
  }
};

TEST_F(RoomRoadTest, APlayerKeepsAPlantAndLooksAfterItInTheRoomByTaps) {
  PlayOpening();
  GrowToTheRoom();
  SettleHome();
  GrowAndKeep();
  SettleHome();

  TapWhenReady("Tabs/Bag");
  WaitFor([](const nlohmann::json& shown) { return IsOpen(shown, "BagPanel"); });
  Run(2);
  Shot("owner-fresh");
  EXPECT_EQ(Shown("CabinetText"), "展柜:1/1");
  EXPECT_NE(Shown("ItemTime"), "");
  EXPECT_NE(Shown("ItemTime"), "已过期");
  ASSERT_EQ(Cells().size(), 2u);

  // Expand: the last cell buys a second place.
  int64_t gold = Gold();
  Tap(Cells().back());
  WaitFor([](const nlohmann::json& shown) { return IsOpen(shown, "CommonTipPanel"); });
  Run(1);
  Shot("confirm-expand");
  Answer("Confirm");
  EXPECT_EQ(Gold(), gold - 20000);
  EXPECT_EQ(Shown("CabinetText"), "展柜:1/2");
  Shot("owner-empty-and-expand");

  // Maintain.
  gold = Gold();
  AskFor("MaintenanceBtn", "确认保养", "confirm-maintain");
  Answer("Confirm");
  EXPECT_EQ(Gold(), gold - 5000);

  // Let it expire: a month away with the room open.
  Do(fmt::format("jump {}", MonthSeconds));
  Run(2);
  EXPECT_EQ(Shown("ItemTime"), "已过期");
  const nlohmann::json expired = Look();
  ASSERT_TRUE(Button(expired, "MaintenanceBtn"));
  EXPECT_EQ((*Button(expired, "MaintenanceBtn"))["text"], "恢复");
  Shot("owner-expired");

  // Recover.
  gold = Gold();
  AskFor("MaintenanceBtn", "确认恢复", "confirm-recover");
  Answer("Confirm");
  EXPECT_LT(Gold(), gold);
  EXPECT_NE(Shown("ItemTime"), "已过期");

  const auto withPictures = VisitCopy(*CollectionRoomSaveGateway::MainData(), true);
  const auto withoutPictures = VisitCopy(*CollectionRoomSaveGateway::MainData(), false);

  // A removal that is cancelled keeps the plant; a confirmed one empties the room.
  AskFor("ClearBtn", "确认移出", "confirm-remove");
  Answer("Cancel");
  EXPECT_EQ(Shown("CabinetText"), "展柜:1/2");
  AskFor("ClearBtn", "确认移出", "confirm-remove-again");
  Answer("Confirm");
  EXPECT_EQ(Shown("CabinetText"), "展柜:0/2");
  EXPECT_EQ(Shown("Desc"), "当前收藏室没有植物");
  Shot("owner-emptied");

  // The same plant seen in another player's room, with its picture and without.
  TapWhenReady("Tabs/Home");
  WaitFor([](const nlohmann::json& shown) { return !IsOpen(shown, "BagPanel"); });
  ShowVisit(withPictures, "visitor-pictures");
  ShowVisit(withoutPictures, "visitor-no-pictures");
  EXPECT_EQ(Do("stats")["errors"], 0);
  EXPECT_EQ(Do("stats")["missing_assets"], 0);
}

}  // namespace
}  // namespace sprout
