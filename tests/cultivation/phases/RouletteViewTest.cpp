/*
 * Checks the roulette of phase 2 from its timing arithmetic up to a complete spin on a built
 * machine. The static functions plan the reels and choose symbols, and the view then plays a
 * result with them as a task that advances with the simulated frames. A spin ends on the symbols
 * of its result, while the symbols passing by come from a seed built from that result.
 * RestoreForRecovery can be called before, during or after a spin and returns the machine to what
 * the run's phase asks for.
 */
#include "cultivation/cardkit/PlantV3LabelHelper.h"
#include "cultivation/engine/chips/PlantV3ProtocolChipCatalog.h"
#include "cultivation/phases/Phase2RouletteView.h"
#include "support/RunTableTest.h"
#include "support/Sounds.h"

namespace sprout {
namespace {

using View = Phase2RouletteView;
using testing::Contains;
using testing::Not;

// Serves one unchanging configuration to a host. The constructor copies what it is given, so a
// test has to finish its changes before it builds the provider.
struct FixedConfigProvider : IPlantV3ConfigProvider {
  explicit FixedConfigProvider(const PlantV3ConfigData& config)
      : Config(std::make_shared<const PlantV3ConfigData>(config)) {}
  std::shared_ptr<const PlantV3ConfigData> GetActiveConfig() override { return Config; }
  std::shared_ptr<const PlantV3ConfigData> Config;
};

// Puts a fresh run through phase 1, so that the roulette is the step it owes next, and builds the
// machine without starting a spin.
class RouletteViewTest : public RunTableTest {
 protected:
  RouletteViewTest() {
    Begin(7);
    Host.ExecutePhase1();
    Machine = BuildPart("RouletteMachine");
    Roulette = Machine->GetComponent<Phase2RouletteView>();
    // The view is initialised without a host. Tests hand one over with ShowMachine or with the
    // spin, which lets them look at the state before that.
    Roulette->Init(CardHelper, nullptr);
    RunFrames();
  }

  // A result that the machine can present, without extra cards.
  static std::shared_ptr<Phase2RouletteResult> Result(float multiplier, std::string extra, std::string chipId) {
    auto result = std::make_shared<Phase2RouletteResult>();
    result->Multiplier = multiplier;
    result->ExtraLabel = std::move(extra);
    // An id that is not in the catalog leaves the chip fields empty, which is how a test gets a
    // result without a chip.
    if (const PlantV3ProtocolChipDefinition* chip = PlantV3ProtocolChipCatalog::Get(chipId)) {
      result->ProtocolChipId = chip->Id;
      result->ProtocolChipName = chip->Name;
      result->ProtocolChipIconPath = chip->IconPath;
    }
    return result;
  }

  Ref<Node> Machine;
  Ref<Phase2RouletteView> Roulette;
};

TEST(RouletteTimingTest, ReelsSlowDownAndStopOneAfterAnother) {
  struct Case {
    float Spin;
    int Reel;
    float Stop;
    int Shifts;
    float Final;
  };
  // The reels stop at 0.775, 0.8875 and 1 of the total. For 1.5 s that is 1.1625, 1.33125 and 1.5
  // s. The last shift takes longer from reel to reel but is the same for both spin lengths.
  const Case cases[] = {
      {1.5f, 0, 1.1625f, 15, 0.147f},
      {1.5f, 1, 1.33125f, 16, 0.206f},
      {1.5f, 2, 1.5f, 17, 0.28f},
      // A spin shorter than the least is read as 0.6 s.
      {0.3f, 0, 0.465f, 2, 0.147f},
      {0.3f, 1, 0.5325f, 3, 0.206f},
      {0.3f, 2, 0.6f, 2, 0.28f},
  };
  for (const Case& test : cases) {
    // The least duration has to be applied before the fast part is worked out. With the raw 0.3 s
    // the fast part would not match the stop times, which already use 0.6 s.
    const float total = View::EffectiveSpinDuration(test.Spin);
    const float fast = View::Phase2ReelFastDurationRatio * total;
    const float stop = View::ReelStopTimes(test.Spin)[test.Reel];
    EXPECT_NEAR(stop, test.Stop, 0.001f) << test.Spin << " reel " << test.Reel;
    const View::ReelPlan plan = View::PlanReel(stop, fast, total);
    EXPECT_EQ(plan.SpinShiftCount, test.Shifts) << test.Spin << " reel " << test.Reel;
    EXPECT_NEAR(plan.FinalShiftSeconds, test.Final, 0.001f) << test.Spin << " reel " << test.Reel;
  }
  EXPECT_NEAR(View::PlanReel(0.465f, 0.225f, 0.6f).SpinSeconds, 0.158f, 0.001f);
  // For the last reel, two shifts of 0.16 s and the final one of 0.28 s fill the 0.6 s exactly.
  EXPECT_NEAR(View::PlanReel(0.6f, 0.225f, 0.6f).SpinSeconds, 0.16f, 0.001f);
}

TEST(RouletteSymbolTest, EqualResultsSeedAlike) {
  Phase2RouletteResult first;
  first.Multiplier = 1.8f;
  first.Trait = TraitType::Precision;
  first.ExtraLabel = "根牌+1";
  Phase2RouletteResult second = first;
  // The chip id does not enter the seed, so both results still pass the same symbols. The extra
  // label does enter it.
  second.ProtocolChipId = "chip_common_root_boost";
  EXPECT_EQ(View::BuildSymbolSeed(first), View::BuildSymbolSeed(second));
  second.ExtraLabel = "叶牌+1";
  EXPECT_NE(View::BuildSymbolSeed(first), View::BuildSymbolSeed(second));
}

TEST_F(RouletteViewTest, SymbolsComeFromTheConfigurationOrStandInWithoutIt) {
  RandomStream random(3);
  // Without a host there is no configuration to draw from, so the multiplier reel shows 1 and the
  // other one the word for nothing.
  const View::ReelRows bare = View::BuildRandomRows(0, nullptr, random);
  EXPECT_EQ(bare.Top.Text, "1");
  EXPECT_EQ(bare.Bottom.Text, "1");
  EXPECT_EQ(View::BuildRandomRows(1, nullptr, random).Hit.Text, "无");

  const View::ReelRows multipliers = View::BuildRandomRows(0, &Host, random);
  // Neighbouring rows must differ, or a shift by one row would look as if the reel stood still.
  EXPECT_NE(multipliers.Top, multipliers.Hit);
  EXPECT_NE(multipliers.Hit, multipliers.Bottom);
  const View::ReelEntry chip = View::PickSymbol(View::ChipReelIndex, &Host, random);
  EXPECT_FALSE(chip.IconPath.empty());

  // With a single multiplier every search for another gives up, and all three rows show it.
  PlantV3ConfigData config = *Host.BaseConfig();
  config.p2.multipliers = {2.5f};
  PlantV3Host single(std::make_shared<FixedConfigProvider>(config));
  // The second host works on the same saved record and differs only in its configuration.
  single.Init(Saved().CultivateData);
  const View::ReelRows rows = View::BuildRandomRows(0, &single, random);
  EXPECT_EQ(rows.Top.Text, "2.5");
  EXPECT_EQ(rows.Hit.Text, "2.5");
  EXPECT_EQ(rows.Bottom.Text, "2.5");
}

TEST_F(RouletteViewTest, TheIdleMachineShowsSymbolsOfItsHost) {
  EXPECT_TRUE(View::ShouldShowMachine(&Run()));
  // Recovery shows the machine itself, but idle symbols need a host to draw them from.
  Roulette->RestoreForRecovery(&Run());
  EXPECT_TRUE(Roulette->IsMachineShown());
  EXPECT_FALSE(Roulette->IsIdleDisplayShown());  // no host yet

  Roulette->ShowMachine(/*immediate=*/true, SharedHost());
  ASSERT_TRUE(Roulette->IsIdleDisplayShown());
  const View::ReelRows idle = Roulette->GetReelRows(0);
  EXPECT_FALSE(idle.Hit.Text.empty());
  EXPECT_EQ(Roulette->GetRowText(0, View::Hit)->Text(), idle.Hit.Text);
  // Showing for the same host again keeps the symbols.
  Roulette->ShowMachine(true, SharedHost());
  // A new draw here would make the symbols jump whenever the machine is shown again.
  EXPECT_EQ(Roulette->GetReelRows(0).Top, idle.Top);

  Roulette->HideMachine(true);
  EXPECT_FALSE(Roulette->IsMachineShown());
  EXPECT_FALSE(Roulette->IsIdleDisplayShown());

  // Once the run has moved past the roulette, recovery must leave the machine hidden.
  Run().CurrentPhase = PlantV3Phase::Maturity;
  Roulette->RestoreForRecovery(&Run());
  EXPECT_FALSE(Roulette->IsMachineShown());
}

TEST_F(RouletteViewTest, TheCaptionNamesThePrice) {
  // A price of zero gives the plain start caption instead of naming an amount of 0.
  Roulette->SetButtonCostText(0);
  EXPECT_EQ(Roulette->phase2Button->Text(), "启动轮盘");
  Roulette->SetButtonCostText(120);
  EXPECT_EQ(Roulette->phase2Button->Text(), "消耗120金币");
}

TEST_F(RouletteViewTest, ASpinStopsEveryReelOnTheResultWithItsIconBesideItsName) {
  Roulette->ShowMachine(true, SharedHost());
  const auto result = Result(1.8f, "根牌+2", "chip_precision_laser");
  Task<> spin = Roulette->PlayPhase2FlowAsync(result, SharedHost());
  // Half a second is enough for the start sound to be playing while the reels still turn.
  RunSeconds(0.5);
  EXPECT_THAT(SoundingEffects(), Contains(SeAudio::Gameplay_Slot_Start_01));
  RunSeconds(3);
  ASSERT_TRUE(spin.IsDone());

  EXPECT_EQ(Roulette->GetReelRows(0).Hit.Text, "1.8");
  EXPECT_EQ(Roulette->GetReelRows(1).Hit.Text, "根牌+2");
  const PlantV3ProtocolChipDefinition& chip = *PlantV3ProtocolChipCatalog::Get("chip_precision_laser");
  const View::ReelEntry hit = Roulette->GetReelRows(View::ChipReelIndex).Hit;
  // The reel shows the chip's name as the label helper colours it, not the bare name from the
  // catalog.
  EXPECT_EQ(hit.Text, PlantV3LabelHelper::ColorProtocolChipName(&chip));
  EXPECT_EQ(hit.Rarity, PlantV3ProtocolChipRarity::Laser);

  // Whatever labels and icons now stand in the hit row, they stand there together.
  const Ref<Label> hitText = Roulette->GetRowText(View::ChipReelIndex, View::Hit);
  const Ref<Image> hitIcon = Roulette->GetRowIcon(View::ChipReelIndex, View::Hit);
  EXPECT_EQ(hitText->Text(), hit.Text);
  ASSERT_TRUE(hitIcon->IsEnabled());
  // Rows change places while a reel turns, so the distance between icon and label is checked
  // instead of fixed objects. It must equal the difference of the two configured offsets.
  const Vec2 gap = hitIcon->GetNode().AnchoredPosition() - hitText->GetNode().AnchoredPosition();
  EXPECT_NEAR(gap.y, Roulette->chipReelIconOffset.y - Roulette->chipReelTextOffset.y, 0.01f);
  EXPECT_NEAR(hitText->GetNode().AnchoredPosition().y, Roulette->chipReelTextOffset.y, 0.01f);
  // The label that waits to enter the reel must be switched off, or it would stay visible beside
  // the three rows.
  EXPECT_FALSE(Roulette->GetRowText(View::ChipReelIndex, View::Enter)->GetNode().IsActiveSelf());

  EXPECT_FALSE(Roulette->phase2Button->GetNode().IsActiveSelf());
  EXPECT_THAT(SoundingEffects(), Not(Contains(SeAudio::Gameplay_Slot_Start_01)));

  // A reload while the roulette is still owed puts the lever back.
  Roulette->RestoreForRecovery(&Run());
  EXPECT_TRUE(Roulette->phase2Button->GetNode().IsActiveSelf());
}

TEST_F(RouletteViewTest, EqualResultsSpinPastTheSameSymbols) {
  const auto spinAndLook = [this] {
    // Recovery returns the machine to its idle state, so the second spin does not start from where
    // the first one stopped.
    Roulette->RestoreForRecovery(&Run());
    // A new result object is built for each spin, so the match rests on its content and not on a
    // shared pointer.
    Task<> spin = Roulette->PlayPhase2FlowAsync(Result(1.8f, "根牌+2", "chip_precision_laser"), SharedHost());
    std::vector<View::ReelEntry> seen;
    // Six looks at three reels with three rows give 54 symbols, taken during the first 1.2 s while
    // the reels are moving.
    for (int look = 0; look < 6; ++look) {
      RunSeconds(0.2);
      for (int reel = 0; reel < View::ReelCount; ++reel) {
        const View::ReelRows rows = Roulette->GetReelRows(reel);
        seen.insert(seen.end(), {rows.Top, rows.Hit, rows.Bottom});
      }
    }
    RunSeconds(2);
    EXPECT_TRUE(spin.IsDone());
    return seen;
  };
  EXPECT_EQ(spinAndLook(), spinAndLook());
}

TEST_F(RouletteViewTest, AResultWithoutAChipStopsOnNothing) {
  Roulette->ShowMachine(true, SharedHost());
  Task<> spin = Roulette->PlayPhase2FlowAsync(Result(1, "", ""), SharedHost());
  RunSeconds(1.6);
  EXPECT_FALSE(spin.IsDone());  // a second's pause without extra cards
  RunSeconds(1.2);
  ASSERT_TRUE(spin.IsDone());
  const View::ReelEntry hit = Roulette->GetReelRows(View::ChipReelIndex).Hit;
  // An empty chip and an empty extra label both stop on the word for nothing. The icon must be
  // switched off too, or one from a passing symbol would remain.
  EXPECT_EQ(hit.Text, "无");
  EXPECT_TRUE(hit.IconPath.empty());
  EXPECT_FALSE(Roulette->GetRowIcon(View::ChipReelIndex, View::Hit)->IsEnabled());
  EXPECT_EQ(Roulette->GetReelRows(1).Hit.Text, "无");
}

TEST_F(RouletteViewTest, ARestoreInTheMiddleOfASpinLeavesTheIdleMachine) {
  Roulette->ShowMachine(true, SharedHost());
  Task<> spin = Roulette->PlayPhase2FlowAsync(Result(2.5f, "万能+4", "chip_extreme_normal"), SharedHost());
  RunSeconds(0.4);
  Roulette->RestoreForRecovery(&Run());
  // The idle symbols are noted right after the restore. If the interrupted spin still wrote its
  // result of 2.5 later, the comparison after 3 s would catch it.
  const View::ReelRows idle = Roulette->GetReelRows(0);
  RunSeconds(3);
  // The interrupted task must come to an end, because a caller waiting for it would otherwise
  // hang.
  EXPECT_TRUE(spin.IsDone());
  EXPECT_EQ(Roulette->GetReelRows(0).Hit, idle.Hit);
  EXPECT_EQ(Roulette->GetRowText(0, View::Hit)->Text(), idle.Hit.Text);
  EXPECT_TRUE(Roulette->phase2Button->GetNode().IsActiveSelf());
  EXPECT_THAT(SoundingEffects(), Not(Contains(SeAudio::Gameplay_Slot_Start_01)));
}

}  // namespace
}  // namespace sprout
