#include <set>

#include "cultivation/engine/host/PlantFlowTransitionGuard.h"
#include "cultivation/engine/host/PlantV3RouteHelper.h"
#include "cultivation/screens/archive/ArchivePanel.h"
#include "cultivation/screens/guide/CardPanel.h"
#include "engine/assets/Packages.h"
#include "engine/core/Time.h"
#include "engine/ui/graphics/Image.h"
#include "game/startup/account/Account.h"
#include "plants/model/UserCultivateData.h"
#include "support/Accounts.h"
#include "support/PanelTest.h"
#include "support/Sounds.h"

namespace sprout {
namespace {

// The seed draw through its real layout, with a loaded account.
class ArchivePanelTest : public PanelTest {
 protected:
  ArchivePanelTest() { LoadAccount(); }

  static AccountGameData& Game() { return *Account::Instance()->AccountGameData; }
  static const std::shared_ptr<UserCultivateData>& Record() { return Game().CultivateData; }
  static void Unlock(std::vector<int> seeds) { Game().UnlockSeedList = std::move(seeds); }

  // Opens the screen; the machine plays short spins.
  static Ref<ArchivePanel> Open(bool settle = true) {
    Views().OpenView(UIPanel::ArchivePanel);
    const Ref<ArchivePanel> panel = Panel();
    panel->SlotMachine()->spinDuration = 0.3f;
    if (settle) RunSeconds(ArchivePanel::EnterAnimationDuration + 0.1);
    return panel;
  }
  static Ref<ArchivePanel> Panel() {
    const auto view = Views().GetView(UIPanel::ArchivePanel);
    return view ? view->GetNode().GetComponent<ArchivePanel>() : nullptr;
  }
  static Label& LabelOf(std::string_view path) {
    return *NodeOf(UIPanel::ArchivePanel, "Plate").Find(path)->GetComponent<Label>();
  }
  static QButton& Button(std::string_view name) { return *NodeOf(UIPanel::ArchivePanel, name).GetComponent<QButton>(); }
  static bool IsShown(std::string_view name) { return NodeOf(UIPanel::ArchivePanel, name).IsActiveInHierarchy(); }
  // Taps through the button's own click, as a finger would after the button has taken it.
  static void Tap(std::string_view name) { Button(name).Clicked.Emit(); }
  static void SpinAndSettle(const Ref<ArchivePanel>& panel) {
    panel->ExecuteAfkSpin();
    RunUntilStill(panel);
  }
  static void RunUntilStill(const Ref<ArchivePanel>& panel) {
    for (int frame = 0; frame < 60 * 20 && panel && panel->SlotMachine()->IsProcessRunning(); ++frame)
      RunFrames();
    RunFrames();
  }
  static std::vector<int> CentreIcons(const Ref<ArchivePanel>& panel) {
    std::vector<int> icons;
    for (const Ref<SlotReel>& reel : panel->SlotMachine()->reels)
      icons.push_back(reel->CentreIconIndex());
    return icons;
  }
};

TEST_F(ArchivePanelTest, AReelKeepsItsSymbolsInOrderThroughAFrameOfAnyLength) {
  const Ref<ArchivePanel> panel = Open();
  SlotReel& reel = *panel->SlotMachine()->reels.front();
  const float pitch = reel.Pitch();
  const auto topToBottom = [&] {
    std::vector<std::pair<float, Node*>> rows;
    for (const Ref<Node>& symbol : reel.Symbols())
      rows.emplace_back(symbol->AnchoredPosition().y, symbol.Get());
    std::ranges::sort(rows, std::greater<>());
    return rows;
  };
  std::vector<Node*> order;
  for (const auto& [y, symbol] : topToBottom())
    order.push_back(symbol);
  // A long frame carries the strip past several whole lengths at once.
  for (const float rows : {0.4f, 2.6f, 5.0f, 13.7f}) {
    SCOPED_TRACE(rows);
    reel.MoveSymbols(-rows * pitch, pitch, /*allowRandomChange=*/false);
    const auto now = topToBottom();
    // The same cycle of symbols, one pitch apart, none below the bottom.
    const auto first = std::ranges::find(order, now.front().second);
    ASSERT_NE(first, order.end());
    for (size_t row = 0; row < now.size(); ++row) {
      EXPECT_EQ(now[row].second, order[(size_t(first - order.begin()) + row) % order.size()]);
      EXPECT_GE(now[row].first, -2 * pitch);
      if (row > 0) EXPECT_NEAR(now[row - 1].first - now[row].first, pitch, 0.01f);
    }
  }
}

TEST_F(ArchivePanelTest, AReelStopsOnItsIconInTheMiddleRowEvenWhenFramesAreLong) {
  const Ref<ArchivePanel> panel = Open();
  SlotReel& reel = *panel->SlotMachine()->reels[1];
  for (const float scale : {1.0f, 12.0f, 30.0f}) {
    Time::SetScale(scale);
    for (int target = 0; target < 5; ++target) {
      SCOPED_TRACE(testing::Message() << "scale " << scale << ", icon " << target);
      reel.StartSpin();
      RunSeconds(0.3 / scale);
      reel.StopSpin(target);
      for (int frame = 0; frame < 600 && reel.IsActive(); ++frame)
        RunFrames();
      ASSERT_FALSE(reel.IsActive());
      EXPECT_EQ(reel.CentreIconIndex(), target);
    }
  }
  Time::SetScale(1);
}

TEST_F(ArchivePanelTest, ALosingRowIsMixedEvenForAPlayerWithOneSeed) {
  for (const std::vector<int>& seeds : {std::vector<int>{0}, std::vector<int>{0, 1, 2, 3, 4}}) {
    SCOPED_TRACE(seeds.size());
    Unlock(seeds);
    const Ref<ArchivePanel> panel = Open();
    SlotMachineController& machine = *panel->SlotMachine();
    std::set<int> thirds;
    for (int row = 0; row < 300; ++row) {
      const std::vector<int> reels = machine.GenerateLosingResults();
      ASSERT_EQ(reels.size(), 3u);
      EXPECT_FALSE(reels[0] == reels[1] && reels[1] == reels[2]);
      for (const int reward : reels)
        EXPECT_TRUE(reward >= 0 && reward < 5);
      thirds.insert(reels[2]);
      // The first two reels only show what the player owns.
      if (seeds.size() == 1) EXPECT_EQ(reels[0] + reels[1], 0);
    }
    // With one seed the third reel shows any of the others.
    EXPECT_EQ(thirds.size(), seeds.size() == 1 ? 4u : 5u);
    Views().CloseAllView();
    RunSeconds(0.5);
  }
  // And on the reels themselves.
  Unlock({0});
  const Ref<ArchivePanel> panel = Open();
  panel->SlotMachine()->winningProbability = 0;
  for (int spin = 0; spin < 3; ++spin) {
    SpinAndSettle(panel);
    const std::vector<int> icons = CentreIcons(panel);
    EXPECT_FALSE(icons[0] == icons[1] && icons[1] == icons[2]) << icons[0] << icons[1] << icons[2];
  }
}

TEST_F(ArchivePanelTest, AfterTheThresholdOfLossesTheNextSpinWinsWhateverTheChance) {
  Unlock({1});
  const Ref<ArchivePanel> panel = Open();
  SlotMachineController& machine = *panel->SlotMachine();
  machine.winningProbability = 0;
  const int threshold = machine.CurrentRandomThreshold();
  EXPECT_TRUE(threshold >= 6 && threshold <= 10) << threshold;
  for (int loss = 0; loss < threshold; ++loss) {
    SpinAndSettle(panel);
    ASSERT_EQ(Button("SubBtn").GetText(), ArchivePanel::RetryButtonText) << "loss " << loss;
    EXPECT_FALSE(Record());
  }
  EXPECT_EQ(machine.CurrentLossCount(), threshold);
  SpinAndSettle(panel);
  EXPECT_TRUE(panel->IsStartCultivateReady());
  EXPECT_EQ(machine.CurrentLossCount(), 0);
  const int next = machine.CurrentRandomThreshold();
  EXPECT_TRUE(next >= 6 && next <= 10) << next;

  // A range the wrong way round is raised to its lower end.
  machine.pityMin = 4;
  machine.pityMax = 2;
  machine.GenerateNewPityThreshold();
  EXPECT_EQ(machine.CurrentRandomThreshold(), 4);
  EXPECT_EQ(machine.pityMax, 4);
}

TEST_F(ArchivePanelTest, ALossOffersAnotherSpinAndKeepsTheOldRecord) {
  const Ref<ArchivePanel> panel = Open();
  EXPECT_EQ(Button("SubBtn").GetText(), ArchivePanel::SpinButtonDefaultText);
  EXPECT_TRUE(panel->CanAfkSpin());
  panel->SlotMachine()->winningProbability = 0;
  panel->ExecuteAfkSpin();
  EXPECT_FALSE(IsShown("SubBtn"));
  EXPECT_FALSE(panel->CanAfkSpin());
  EXPECT_TRUE(panel->IsSpinFlowLocked());
  RunUntilStill(panel);
  EXPECT_THAT(SoundingEffects(), testing::Contains(SeAudio::Gameplay_CommonFail));
  EXPECT_TRUE(IsShown("SubBtn"));
  EXPECT_EQ(Button("SubBtn").GetText(), ArchivePanel::RetryButtonText);
  EXPECT_FALSE(IsShown("StartBtn"));
  EXPECT_TRUE(panel->CanAfkSpin());
  EXPECT_FALSE(panel->CanAfkStartCultivate());
  EXPECT_FALSE(Record());
  EXPECT_EQ(LabelOf("Name").Text(), "");
}

TEST_F(ArchivePanelTest, AWinWritesTheRecordAtOnceAndShowsEachStatBesideItsName) {
  Unlock({1});
  const Ref<ArchivePanel> panel = Open();
  panel->SlotMachine()->winningProbability = 1;
  Account::Instance()->ForceSave(SaveData::Game);
  panel->ExecuteAfkSpin();
  // Decided in the press: the record is there before the reels have moved, and waits to be written.
  ASSERT_TRUE(Record());
  EXPECT_EQ(Record()->CropId, 1);
  EXPECT_FALSE(PlantV3RouteHelper::HasV3Run(Record().get()));
  EXPECT_TRUE(Account::Instance()->IsDirty(SaveData::Game));
  EXPECT_EQ(LabelOf("Name").Text(), "");
  RunUntilStill(panel);
  RunSeconds(0.6);

  EXPECT_EQ(LabelOf("Name").Text(), "玉米");
  // Corn: appearance 26, taste 30, quality 32, storage 40, nutrition 32. The label beside 质量 is CunChu.
  EXPECT_EQ(LabelOf("Stats/Appearance/Value").Text(), "26");
  EXPECT_EQ(LabelOf("Stats/Taste/Value").Text(), "30");
  EXPECT_EQ(LabelOf("Stats/Quality/Value").Text(), "32");
  EXPECT_EQ(LabelOf("Stats/Storage/Value").Text(), "40");
  EXPECT_EQ(LabelOf("Stats/Nutrition/Value").Text(), "32");
  EXPECT_EQ(CentreIcons(panel), (std::vector<int>{1, 1, 1}));
  // The seed fell into the tray, and lies where the spawner stops it.
  const Node& drops = NodeOf(UIPanel::ArchivePanel, "Drops");
  ASSERT_EQ(drops.ChildCount(), 1);
  EXPECT_NEAR(drops.Children().front()->WorldPosition().y,
              NodeOf(UIPanel::ArchivePanel, "Tray").Find("Spawner/Bottom")->WorldPosition().y, 0.5f);
  EXPECT_TRUE(IsShown("StartBtn"));
  EXPECT_EQ(Button("StartBtn").GetText(), ArchivePanel::StartButtonText);
  EXPECT_FALSE(IsShown("SubBtn"));
  // Only Start leaves now.
  EXPECT_EQ(Button("QuitBtn").GetText(), "");
  EXPECT_FALSE(Button("QuitBtn").IsInteractable());
  Tap("QuitBtn");
  RunSeconds(0.5);
  EXPECT_TRUE(Views().IsOpenedView(UIPanel::ArchivePanel));
  EXPECT_TRUE(panel->CanAfkStartCultivate());
  EXPECT_FALSE(panel->CanAfkSpin());
  EXPECT_FALSE(panel->IsSpinFlowLocked()) << "a won seed waits for Start; no spin is under way";
}

TEST_F(ArchivePanelTest, QuitDoesNothingWhileTheScreenArrivesOrASpinRuns) {
  const Ref<ArchivePanel> panel = Open(/*settle=*/false);
  EXPECT_FALSE(panel->CanAfkSpin());
  Tap("QuitBtn");
  RunSeconds(0.5);
  EXPECT_TRUE(Views().IsOpenedView(UIPanel::ArchivePanel));
  RunSeconds(0.6);
  EXPECT_TRUE(Button("QuitBtn").IsInteractable());
  panel->SlotMachine()->winningProbability = 0;
  panel->ExecuteAfkSpin();
  RunSeconds(0.5);
  Tap("QuitBtn");
  RunSeconds(0.3);
  EXPECT_TRUE(Views().IsOpenedView(UIPanel::ArchivePanel));
  RunUntilStill(panel);
  Tap("QuitBtn");
  RunSeconds(0.5);
  EXPECT_FALSE(Views().IsOpenedView(UIPanel::ArchivePanel));
}

TEST_F(ArchivePanelTest, EachOpeningIsAFreshScreenWhoseEntranceTheLastOneCannotCut) {
  const Ref<ArchivePanel> first = Open(/*settle=*/false);
  RunSeconds(0.6);
  Views().CloseView(UIPanel::ArchivePanel);
  RunSeconds(0.2);
  const Ref<ArchivePanel> second = Open(/*settle=*/false);
  EXPECT_NE(first, second);
  // The first opening's timer would have ended here.
  RunSeconds(0.5);
  EXPECT_TRUE(second->IsEnterAnimating());
  RunSeconds(0.6);
  EXPECT_FALSE(second->IsEnterAnimating());
  // The new screen hears its machine's end of spin.
  second->SlotMachine()->winningProbability = 0;
  SpinAndSettle(second);
  EXPECT_EQ(Button("SubBtn").GetText(), ArchivePanel::RetryButtonText);
}

// Once a seed is won the back button loses its word and greys; its arrow stays, so that it still reads as the way
// back, now shut, and not as an empty slab.
TEST_F(ArchivePanelTest, AWonSeedLeavesTheBackButtonItsArrowButNotItsWord) {
  Unlock({1});
  const Ref<ArchivePanel> panel = Open();
  const Ref<Node> arrow = NodeOf(UIPanel::ArchivePanel, "QuitBtn").Find("Face/Icon");
  ASSERT_TRUE(arrow);
  EXPECT_TRUE(arrow->IsActiveInHierarchy());
  EXPECT_EQ(Button("QuitBtn").GetText(), "返回");
  panel->SlotMachine()->winningProbability = 1;
  SpinAndSettle(panel);
  RunSeconds(0.6);
  ASSERT_TRUE(panel->CanAfkStartCultivate());
  EXPECT_EQ(Button("QuitBtn").GetText(), "");
  EXPECT_FALSE(Button("QuitBtn").IsInteractable());
  EXPECT_TRUE(arrow->IsActiveInHierarchy());
  ASSERT_TRUE(arrow->GetComponent<Image>());
  EXPECT_TRUE(arrow->GetComponent<Image>()->GetSprite());
  EXPECT_EQ(Packages::Get().MissingCount(), 0);
}

// Left by its own back button and opened again, the screen still hears the end of each spin; it used to wait for it
// for ever, with no button left to tap.
TEST_F(ArchivePanelTest, AScreenLeftByItsBackButtonHearsTheEndOfTheNextSpin) {
  const Ref<ArchivePanel> first = Open();
  Tap("QuitBtn");
  // Opened again at once, while the last one is still on its way out.
  RunFrames();
  const Ref<ArchivePanel> again = Open();
  EXPECT_EQ(again, first) << "the screen that was closing is taken back";
  again->SlotMachine()->winningProbability = 0;
  SpinAndSettle(again);
  EXPECT_TRUE(IsShown("SubBtn"));
  EXPECT_EQ(Button("SubBtn").GetText(), ArchivePanel::RetryButtonText);
}

TEST_F(ArchivePanelTest, StartOpensTheCardGuideBeforeTheFirstRunAndTheRunScreenAfterIt) {
  Unlock({0});
  for (const bool seen : {false, true}) {
    SCOPED_TRACE(seen ? "guide seen" : "first run");
    Game().CultivateData = nullptr;
    const Ref<ArchivePanel> panel = Open();
    panel->SlotMachine()->winningProbability = 1;
    SpinAndSettle(panel);
    RunSeconds(0.6);
    ASSERT_TRUE(panel->CanAfkStartCultivate());
    panel->ExecuteAfkStartCultivate();
    EXPECT_TRUE(PlantV3RouteHelper::HasV3Run(Record().get()));
    // The hand-over lasts until the run screen opens: at once when the guide has been seen, else when it closes.
    EXPECT_EQ(PlantFlowTransitionGuard::IsTransitioning(), !seen);
    RunSeconds(0.5);
    EXPECT_FALSE(Views().IsOpenedView(UIPanel::ArchivePanel));
    EXPECT_EQ(Views().IsOpenedView(UIPanel::CardPanel), !seen);
    const auto& guides = Account::Instance()->AccountSystemData->CompleteGuideTable;
    EXPECT_EQ(std::ranges::count(guides, CardPanel::GuideRecordKey), 1);
    // The guide hands over to the run when it closes.
    if (!seen) Views().CloseView(UIPanel::CardPanel);
    RunSeconds(0.5);
    EXPECT_TRUE(Views().IsOpenedView(UIPanel::PlantV3HostPanel));
    Views().CloseAllView();
    RunSeconds(0.5);
  }
}

TEST_F(ArchivePanelTest, AStartThatCannotMakeTheRunSaysSoAndWaitsForAnotherTry) {
  const Ref<ArchivePanel> panel = Open();
  panel->SlotMachine()->winningProbability = 1;
  SpinAndSettle(panel);
  RunSeconds(0.6);
  const std::shared_ptr<UserCultivateData> won = Record();
  Game().CultivateData = nullptr;
  ExpectError("CultivateData");
  panel->ExecuteAfkStartCultivate();
  RunSeconds(0.3);
  EXPECT_THAT(ShownTexts(), testing::Contains("V3 配置加载失败，请检查 _active-config.json。"));
  EXPECT_TRUE(Views().IsOpenedView(UIPanel::ArchivePanel));
  EXPECT_TRUE(panel->CanAfkStartCultivate());
  EXPECT_FALSE(PlantFlowTransitionGuard::IsTransitioning());
  // The second try goes through.
  Game().CultivateData = won;
  panel->ExecuteAfkStartCultivate();
  RunSeconds(0.5);
  EXPECT_TRUE(Views().IsOpenedView(UIPanel::CardPanel));
}

}  // namespace
}  // namespace sprout
