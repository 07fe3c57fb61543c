/*
 * Checks the mathematics behind animation without a running engine: easing, curves, keyframes,
 * damping, noise and rotation. Curves, keyframes and gradients are written as text, so their
 * parsers are exercised along with their evaluation, and formatted results are read back to prove
 * that nothing is lost. Expected values can be worked out by hand from the formulas, and most
 * comparisons allow a small tolerance.
 */
#include <gtest/gtest.h>

#include "engine/motion/Curve.h"
#include "engine/motion/Keyframes.h"
#include "engine/motion/Rotation.h"
#include "engine/motion/Smoothing.h"

namespace sprout {
namespace {

constexpr float Tolerance = 1e-4f;

template <class T>
T Parsed(std::string_view text) {
  return TextForm<T>::Parse(text).value();
}

TEST(EaseTest, AllButExpoRunFromZeroToOne) {
  for (const auto& [name, value] : TypeOf<Ease>().Enumerators) {
    // The Expo eases do not quite touch their ends: InExpo starts at 2^-10, about 0.000977, and
    // OutExpo stops the same distance short of 1.
    if (name.ends_with("Expo")) continue;
    EXPECT_NEAR(Eased(Ease(value), 0), 0, 1e-6f) << name;
    EXPECT_NEAR(Eased(Ease(value), 1), 1, 1e-6f) << name;
  }
}

TEST(EaseTest, MatchesThePublishedEquations) {
  // OutQuad at 0.25, for example, is 1 - 0.75 * 0.75 = 0.4375. The last case shows that a value
  // outside the enumeration returns the time as it is, without clamping it to 1.
  const std::tuple<Ease, float, float> cases[] = {
      {Ease::OutQuad, 0.25f, 0.4375f},
      {Ease::InOutCubic, 0.75f, 0.9375f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::OutSine, 0.5f, 0.707107f},
      {Ease::InCirc, 0.6f, 0.2f},
      {Ease::OutBack, 0.5f, 1.087698f},
      {Ease::InOutBack, 0.25f, -0.099682f},
      {Ease::InExpo, 0, 0.000977f},
      {Ease::OutExpo, 1, 0.999023f},
      {Ease::InOutExpo, 0.75f, 0.984375f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InOutBounce, 0.25f, 0.11719f},
      {Ease::OutElastic, 0.15f, 1.353553f},
      {Ease::InOutElastic, 0.575f, 1.17678f},
      {Ease::Spring, 0.5f, 1.051016f},
      {Ease(40), 1.7f, 1.7f},
  };
  for (const auto& [ease, time, expected] : cases) {
    EXPECT_NEAR(Eased(ease, time), expected, Tolerance) << EnumName(ease);
  }
  // With no overshoot, OutBack becomes plain OutCubic.
  EXPECT_FLOAT_EQ(Eased(Ease::OutBack, 0.5f, 0), Eased(Ease::OutCubic, 0.5f));
}

TEST(CurveTest, ReadsEachWayOfWritingKeys) {
  // A key is written as time, value, arriving slope and leaving slope. In the case with slopes of
  // 9, only the leaving 0 and arriving 2 lie between the keys, so the middle is 0.5 + (0 - 2) / 8
  // = 0.25. Values without times are spread evenly from 0 to 1.
  const std::tuple<const char*, float, float> cases[] = {
      {"0:0 1:1", 0.25f, 0.15625f},
      {"linear 0:0 2:1 3:0", 0.5f, 0.25f},
      {"0:0:1 1:1:1", 0.3f, 0.3f},
      {"0 4 0", 0.5f, 4},
      {"7", -3, 7},
      {"1:2 2:5", 9, 5},
      {"0:0:9:0 1:1:2:9", 0.5f, 0.25f},
      {"", 1, 0},
  };
  for (const auto& [text, time, expected] : cases) {
    const auto curve = Parsed<Curve>(text);
    EXPECT_NEAR(curve.Evaluate(time), expected, Tolerance) << text;
    EXPECT_EQ(Parsed<Curve>(TextForm<Curve>::Format(curve)), curve) << text;
  }
  for (const char* text : {"1:0 0:1", "0:x", "0:1:2:3:4", "0:", "0:NaN"}) {
    EXPECT_FALSE(TextForm<Curve>::Parse(text)) << text;
  }
}

TEST(CurveTest, ChosenSlopesNeverCarryItBeyondItsKeys) {
  // A steep rise followed by a nearly flat stretch is where smooth slopes would most easily
  // overshoot.
  const auto curve = Parsed<Curve>("0:0 0.1:0.95 1:1");
  for (float time = 0; time < 1; time += 0.01f) {
    EXPECT_LE(curve.Evaluate(time), 1);
  }
}

TEST(KeyframesTest, BlendsEasesAndJumps) {
  const auto keys = Parsed<Keyframes<Vec2>>("0:0,0 1:8,4:InQuad 1:20 2:30");
  // The ease belongs to the key being approached: InQuad turns 0.5 into 0.25, and a quarter of (8,
  // 4) is (2, 1).
  EXPECT_EQ(keys.Evaluate(0.5f), Vec2(2, 1));
  // Two keys share time 1, which makes a jump, and the later one counts from that moment on.
  EXPECT_EQ(keys.Evaluate(1), Vec2(20));
  // The second segment names no ease, so the given one applies: OutQuad at 0.5 is 0.75, and 20 +
  // 0.75 * 10 = 27.5.
  EXPECT_EQ(keys.Evaluate(1.5f, Ease::OutQuad), Vec2(27.5f));
  EXPECT_EQ(keys.StepAt(1.9f), Vec2(20));
  EXPECT_EQ(Parsed<Keyframes<Vec2>>(TextForm<Keyframes<Vec2>>::Format(keys)), keys);
  EXPECT_EQ(Parsed<Gradient>("#000 #FFF #FFFFFF00").Evaluate(0.75f), Color::White().WithAlpha(0.5f));
  for (const char* text : {"1:0 0:1", "0:1:Wobbly", "0:a", "0:1:InQuad:2"}) {
    EXPECT_FALSE(TextForm<Keyframes<float>>::Parse(text)) << text;
  }
}

TEST(SmoothDampTest, ArrivesWithoutPassingAndKeepsToItsSpeedLimit) {
  constexpr float Step = 0.02f;
  float position = 0;
  float velocity = 0;
  // At 50 per second the distance of 100 needs at least 2 seconds; 200 steps of 0.02 give it 4.
  for (int frame = 0; frame < 200; ++frame) {
    const float next = SmoothDamp(position, 100, velocity, 0.1f, Step, 50);
    EXPECT_LE(next - position, 50 * Step + Tolerance);
    position = next;
  }
  EXPECT_NEAR(position, 100, 0.01f);

  // This speed would carry the value far past a target only 1 away, so it has to stop exactly
  // there and lose its velocity.
  velocity = 5000;
  EXPECT_EQ(SmoothDamp(99.0f, 100, velocity, 0.5f, Step), 100);
  EXPECT_EQ(velocity, 0);
}

TEST(GradientNoiseTest, IsContinuousAndUsesItsRange) {
  float lowest = 1;
  float highest = 0;
  for (float x = -50; x < 50; x += 0.01f) {
    const float value = GradientNoise(x, 11.37f);
    // Samples 0.01 apart may differ by 0.02 at most. The assertion stops at the first break
    // instead of reporting thousands.
    ASSERT_NEAR(value, GradientNoise(x + 0.01f, 11.37f), 0.02f) << x;
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
  }
  EXPECT_LT(lowest, 0.25f);
  EXPECT_GT(highest, 0.75f);
}

TEST(QuaternionTest, KeepsAnglesAndTurnsTheShortWay) {
  const Vec3 angles(20, -130, 75);
  EXPECT_LT(glm::distance(Quaternion::FromEuler(angles).ToEuler(), angles), 0.01f);
  const Quaternion from = Quaternion::FromEuler({0, 0, 350});
  const Quaternion to = Quaternion::FromEuler({0, 0, 30});
  // From 350 to 30 the short way is 40 degrees through zero, so the middle is 10 and not 190.
  EXPECT_NEAR(Quaternion::Slerp(from, to, 0.5f).ToEuler().z, 10, 0.01f);
  EXPECT_NEAR(Quaternion::Blend(from, to, 0.5f).ToEuler().z, 10, 0.01f);
  // Quaternions of length zero cannot be normalized, yet the result has to be zero angles and not
  // NaN.
  EXPECT_EQ(Quaternion::Slerp({0, 0, 0, 0}, {0, 0, 0, 0}, 0.5f).ToEuler(), Vec3(0));
}

}  // namespace
}  // namespace sprout
