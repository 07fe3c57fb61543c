/*
 * Checks how a chip's rarity and sweep flags become shader properties, how the foil moves, and
 * what reaches the screen. CreateRuntimeMaterial copies a source material and sets the effect
 * values on the copy; ApplyFoilMotion then writes the view and pose for a phase that
 * AdvanceFoilPhase moves on. The first tests read these properties back, and the last one draws
 * two chips and samples their pixels.
 */
#include "cultivation/screens/shared/PlantV3ProtocolChipMaterialUtility.h"
#include "game/startup/assets/AssetManager.h"
#include "game/startup/assets/DefaultPackage.h"
#include "support/Content.h"
#include "support/DrawingTest.h"
#include "support/PanelTest.h"

namespace sprout {
namespace {

namespace Foil = PlantV3ProtocolChipMaterialUtility;
using Rarity = PlantV3ProtocolChipRarity;

// The chip foil of the game, whose shader has all five properties.
class ChipMaterialTest : public PanelTest {
 protected:
  ChipMaterialTest() {
    foil = Material::Create(AssetManager::Instance()->LoadAsset<Shader>("UI/ProtocolChipFoil"));
    // A constructor cannot hold an ASSERT, which returns a value-less return, so a missing shader
    // is reported here and the test body still runs.
    EXPECT_TRUE(foil->Shader);
  }

  std::shared_ptr<Material> foil;
};

TEST_F(ChipMaterialTest, TheRarityChoosesTheEffectsAndTheSweepIsAddedOrAlone) {
  struct Case {
    Rarity Rarity;
    bool IncludeSweep, SweepOnly;
    float Mask, Laser, Rainbow;
  };
  // The sweep adds 4 to the mask of the rarity: 18 becomes 22 for laser and 17 becomes 21 for
  // rainbow. Sweep alone drops the rarity's share and both switches, leaving 4, or 0 when the
  // sweep is not included either.
  const Case cases[] = {
      {Rarity::Normal, false, false, 0, 0, 0},   {Rarity::Normal, true, false, 4, 0, 0},
      {Rarity::Laser, false, false, 18, 1, 0},   {Rarity::Laser, true, false, 22, 1, 0},
      {Rarity::Rainbow, false, false, 17, 0, 1}, {Rarity::Rainbow, true, false, 21, 0, 1},
      {Rarity::Laser, true, true, 4, 0, 0},      {Rarity::Rainbow, false, true, 0, 0, 0},
  };
  for (const Case& test : cases) {
    const std::shared_ptr<Material> copy =
        Foil::CreateRuntimeMaterial(foil, test.Rarity, test.IncludeSweep, test.SweepOnly);
    ASSERT_NE(copy, foil);
    EXPECT_EQ(copy->GetFloat("_EffectMask"), test.Mask);
    EXPECT_EQ(copy->GetFloat("_EnableLaser"), test.Laser);
    EXPECT_EQ(copy->GetFloat("_EnableRainbow"), test.Rainbow);
  }
  // The source must keep its values, since other chips may be copied from it.
  EXPECT_EQ(foil->GetFloat("_EffectMask"), 0);
  EXPECT_EQ(Foil::CreateRuntimeMaterial(nullptr, Rarity::Laser, false, false), nullptr);
}

TEST_F(ChipMaterialTest, AMaterialWithoutTheFoilIsLeftAlone) {
  // Without a shader there are no foil properties, so both calls must return before they write
  // anything.
  const std::shared_ptr<Material> plain = Material::Create(nullptr);
  Foil::Configure(plain, Rarity::Rainbow, true, false);
  Foil::ApplyFoilMotion(plain, 1, 10, 0.5f, 1, 0.5f);
  EXPECT_TRUE(plain->Floats.empty() && plain->Vectors.empty());
}

TEST_F(ChipMaterialTest, TheFoilTracesAnEllipseOncePerTurn) {
  // At a quarter turn the sine is 1 and the cosine 0, so the whole tilt of 10 degrees lies on x.
  // The view scales it by the strength: 2 * sin(10°) is about 0.347.
  const float phase = Foil::PhaseLength / 4;
  Foil::ApplyFoilMotion(foil, phase, 10, 1.5f, 2, 0.3f);
  const Vec4 view = foil->GetVector("_FoilView");
  EXPECT_NEAR(view.x, 2 * std::sin(10 * RadiansPerDegree), 1e-4f);
  EXPECT_NEAR(view.y, 0, 1e-4f);
  EXPECT_NEAR(view.z, 0.25f, 1e-5f);
  EXPECT_FLOAT_EQ(view.w, 0.3f);
  const Vec4 pose = foil->GetVector("_FoilPose");
  EXPECT_NEAR(pose.x, 10, 1e-4f);
  EXPECT_NEAR(pose.y, 0, 1e-4f);
  EXPECT_EQ(pose.z, 1);
  // At phase 0 a tilt would show on y, yet -5 gives none: a negative angle counts as 0.
  Foil::ApplyFoilMotion(foil, 0, -5, 0, 1, 0);
  EXPECT_EQ(foil->GetVector("_FoilView").x, 0);
  EXPECT_EQ(foil->GetVector("_FoilView").y, 0);
  Foil::ApplyFoilMotion(foil, 0, 10, 0, 1, 0);
  // The upright axis is the shorter one, 0.82 of the angle: 10 degrees become 8.2.
  EXPECT_NEAR(foil->GetVector("_FoilPose").y, 8.2f, 1e-4f);
}

TEST(ChipFoilPhaseTest, ThePhaseNeverStopsAndWrapsIntoOneTurn) {
  const float slow = Foil::AdvanceFoilPhase(6.2f, 0.1f, 0);
  // A speed of 0 still moves the foil by a hundredth of a turn per second, here 0.001 of a turn in
  // 0.1 seconds.
  EXPECT_NEAR(slow, 6.2f + 0.01f * 0.1f * Foil::PhaseLength, 1e-5f);
  EXPECT_LT(slow, Foil::PhaseLength);
  EXPECT_NEAR(Foil::AdvanceFoilPhase(6, 0.5f, 1), 6 + 0.5f * Foil::PhaseLength - Foil::PhaseLength, 1e-4f);
  // From 2.25 turns both whole turns are removed, so one long frame cannot leave the phase outside
  // its range.
  EXPECT_NEAR(Foil::AdvanceFoilPhase(0, 2.25f, 1), 0.25f * Foil::PhaseLength, 1e-4f);
}

using ChipFoilDrawingTest = DrawingTest;

TEST_F(ChipFoilDrawingTest, TheSweepBitSendsABandOfLightAcrossTheChip) {
  UseShippedPackage();
  const auto foil = Material::Create(AssetManager::Instance()->LoadAsset<Shader>("UI/ProtocolChipFoil"));
  const Color grey{0.4f, 0.4f, 0.4f};
  for (const bool sweep : {true, false}) {
    // One flag feeds both parameters: the left chip carries the sweep alone and the right one no
    // effect, as a control.
    const auto material = Foil::CreateRuntimeMaterial(foil, Rarity::Normal, sweep, sweep);
    // Half way, the band lies across the middle of the chip.
    Foil::ApplyFoilMotion(material, 0, 0, 0, 0, 0.5f);
    AddBox(grey, {sweep ? -200.0f : 200.0f, 0}, Vec2(200))->SetMaterial(material);
  }
  Shoot();
  EXPECT_GT(PixelAt({-200, 0}).r, 0.9f);
  EXPECT_THAT(PixelAt({200, 0}), LooksLike(grey));
  // A corner of the swept chip keeps its grey, so the light is a band and not a brightening of the
  // whole chip.
  EXPECT_THAT(PixelAt({-280, -80}), LooksLike(grey));
}

}  // namespace
}  // namespace sprout
