/*
 * Plays tweens in frames of 0.25 s and compares the exact list of values they apply. Make builds a
 * tween from 0 to 4 whose setter appends to values and whose OnComplete listener appends E to
 * notes; a test then starts, seeks, pauses or kills it and moves time with Tick. With a duration
 * of 1 s, a linear tween advances by 1 per tick, so the expected lists can be worked out by hand.
 * Both records last for the whole test, so a loop over cases has to clear what it compares in
 * full.
 */
#include "engine/core/FrameLoop.h"
#include "support/EngineTest.h"
#include "ui/tween/BasilDriveComponent.h"
#include "ui/tween/BasilTween.h"

namespace sprout {
namespace {

using testing::ElementsAre;

class BasilTweenTest : public EngineTest {
 protected:
  static void Tick(int count) {
    for (int frame = 0; frame < count; ++frame) {
      FrameLoop::Get().RunFrame(0.25);
    }
  }
  static BasilTween::Options Options(std::string_view text) {
    return std::make_shared<BasilTweenOptions>(TextForm<BasilTweenOptions>::Parse(text).value());
  }
  static Ref<BasilDriveComponent> Drive(TweenType type) { return (*BasilDriveComponentSinge::Instance())[type]; }

  // From 0 to 4.
  std::shared_ptr<BasilTween> Make(std::string_view options) {
    auto tween = BasilTween::Create([this](float value) { values.push_back(value); }, 0, 4, Options(options));
    tween->OnComplete.Add(Note('E'));
    return tween;
  }
  Callback<> Note(char letter) {
    return [this, letter] { notes += letter; };
  }

  std::vector<float> values;
  std::string notes;
};

TEST_F(BasilTweenTest, AppliesEachValueOneTickLate) {
  // Start applies the first value at once and the first tick applies it again, hence 0, 0, then 1
  // more per tick. A curve replaces the ease: at half time its key 2 gives 4 * 2 = 8, where InQuad
  // gives 4 * 0.25 = 1. A loop count of 0 still plays once, and a duration of 0 applies just the
  // final value, even when looping.
  const std::pair<const char*, std::vector<float>> cases[] = {
      {"1", {0, 0, 1, 2, 3, 4}},
      {"1 Update Ui", {0, 0, 1, 2, 3, 4}},
      {"1 back", {0, 0, 2, 4, 2, 0}},
      {"1 flip", {4, 4, 3, 2, 1, 0}},
      {"1 back flip", {4, 4, 2, 0, 2, 4}},
      {"0.5 InQuad", {0, 0, 1, 4}},
      {"0.5 InQuad curve 0 2 1", {0, 0, 8, 4}},
      {"0.25 loop:3", {0, 0, 4, 0, 4, 0, 4}},
      {"0.25 loop:0", {0, 0, 4}},
      {"0", {4}},
      {"0 flip loop", {0}},
  };
  for (const auto& [options, expected] : cases) {
    values.clear();
    notes.clear();
    const auto tween = Make(options);
    Tick(1);
    // SetOnComplete holds a single callback, so o replaces x, and it runs after the OnComplete
    // listeners.
    tween->SetOnComplete(Note('x')).SetOnComplete(Note('o')).Start(0);
    Tick(8);
    EXPECT_EQ(values, expected) << options;
    EXPECT_EQ(notes, "Eo") << options;
    EXPECT_FALSE(tween->IsPlaying()) << options;
  }
}

TEST_F(BasilTweenTest, OptionsSurviveTheirTextFormAndRefuseNonsense) {
  const auto options = Options("2 OutBack back flip loop:4 Scene FixedUpdate curve 0:0 1:2");
  EXPECT_EQ(*Options(TextForm<BasilTweenOptions>::Format(*options)), *options);
  // Refused are a negative duration, an ease name in the wrong case, a loop count that is no
  // number, and curve keys that go back in time.
  for (const char* text : {"-1", "Outback", "loop:x", "curve 1:1 0:0"}) {
    EXPECT_FALSE(TextForm<BasilTweenOptions>::Parse(text)) << text;
  }
}

TEST_F(BasilTweenTest, FixedUpdateTweensFollowTheFixedStep) {
  Make("1 FixedUpdate")->Start(0);
  Tick(1);
  // Start gives one value and the fixed steps within 0.25 s give twelve. The first step still
  // applies 0, so the last one stands at 11 steps.
  ASSERT_EQ(values.size(), 13u);
  EXPECT_NEAR(values.back(), 4 * 11 * FrameLoop::FixedStep, 1e-4f);
}

TEST_F(BasilTweenTest, EndCompletesOnce) {
  for (const char* options : {"1", "1 loop", "1 loop:1"}) {
    notes.clear();
    const auto tween = Make(options);
    tween->SetOnComplete(Note('o')).Start(0);
    tween->End();
    Tick(2);
    EXPECT_EQ(values.back(), 4) << options;
    EXPECT_EQ(notes, "Eo") << options;
  }
}

TEST_F(BasilTweenTest, SeekingAppliesWithoutPlaying) {
  const auto tween = Make("1");
  tween->SetPlayTime(-1);
  tween->SetPlayTime(0.5f);
  // Resume does not start a tween that has never been started, so these ticks add no value.
  tween->Resume();
  Tick(2);
  tween->SetPlayTime(5);
  tween->End();
  EXPECT_THAT(values, ElementsAre(0, 2, 4));
  EXPECT_EQ(notes, "E");
}

TEST_F(BasilTweenTest, SharedOptionsAndRetargetingReachTheNextPlay) {
  const auto tween = Make("1");
  tween->TweenOption()->IsFlip = true;
  tween->Start(0);
  tween->RefreshValue(10.0f, 20.0f);
  // Flipped, the new range runs from 20 to 10, with 15 halfway. RefreshValue applies nothing by
  // itself.
  tween->Start(0.5f);
  EXPECT_THAT(values, ElementsAre(4, 15));
}

TEST_F(BasilTweenTest, PausingAndChangingDriverKeepTheClockAndTheCounts) {
  const auto tween = Make("1");
  tween->Start(0);
  Tick(1);
  tween->SetDriver(TweenType::Scene);
  EXPECT_EQ(Drive(TweenType::Game)->RunningCount(UpdaterTypeEnum::Coroutine), 0);
  EXPECT_EQ(Drive(TweenType::Scene)->RunningCount(UpdaterTypeEnum::Coroutine), 1);
  EXPECT_EQ(Drive(TweenType::Scene)->GetNode().Path(), "[ BasilAnimationDrive ]/Drive_Scene");
  tween->Pause();
  Tick(3);
  tween->Resume();
  Tick(2);
  EXPECT_THAT(values, ElementsAre(0, 0, 1, 2));
}

TEST_F(BasilTweenTest, AKilledTweenIsInertEvenWhenKilledFromItsOwnCallback) {
  std::shared_ptr<BasilTween> tween;
  const auto killAtEnd = [&](float value) {
    // The outer pointer is emptied first, while the temporary keeps the tween alive until Kill has
    // returned.
    if (value == 1) std::exchange(tween, nullptr)->Kill();
  };
  tween = BasilTween::Create(killAtEnd, 0, 1, Options("0.25"));
  tween->SetOnComplete(Note('o')).Start(0);
  const auto neighbour = Make("1");
  neighbour->Start(0);
  Tick(3);
  EXPECT_FALSE(tween);

  neighbour->Kill();
  neighbour->Kill();
  neighbour->Start(0);
  neighbour->End();
  Tick(3);
  EXPECT_THAT(values, ElementsAre(0, 0, 1, 2));
  EXPECT_EQ(notes, "");
  EXPECT_FALSE(neighbour->IsPlaying());
}

TEST_F(BasilTweenTest, TheDriverHoldsATweenOnlyWhileItPlays) {
  std::weak_ptr<BasilTween> forgotten = Make("0.5");
  // Make's own pointer is gone by now, so a tween not yet started must be kept elsewhere for a
  // while; the 200 further ones below push such a tween out.
  forgotten.lock()->Start(0);
  Tick(3);
  EXPECT_EQ(notes, "E");
  EXPECT_TRUE(forgotten.expired());

  forgotten = Make("1");
  for (int count = 0; count < 200; ++count) {
    Make("1");
  }
  EXPECT_TRUE(forgotten.expired());
}

TEST_F(BasilTweenTest, AThrowingChannelStillCompletes) {
  ExpectError("broken");
  BasilTween::Create([](float) { throw std::runtime_error("broken"); }, 0, 1)->SetOnComplete(Note('o')).Start(0);
  Tick(4);
  EXPECT_EQ(notes, "o");
}

TEST_F(BasilTweenTest, OnlyNumbersAndVectorsOvershoot) {
  Color color;
  BasilTween::Create([&](Color value) { color = value; }, Color::Black(), Color::White(), Options("1 OutBack"))
      ->SetPlayTime(0.5f);
  Make("1 OutBack")->SetPlayTime(0.5f);
  EXPECT_EQ(color, Color::White());
  EXPECT_GT(values.back(), 4);
  // The angle takes the short way, 20 degrees up from 350, and is not wrapped back to 0.
  EXPECT_FLOAT_EQ(BasilEaseAction::Clerp(350, 10, 0.5f), 360);
}

TEST_F(BasilTweenTest, ADestroyedDriverKillsItsTweensAndIsNotReplaced) {
  const auto running = Make("1");
  running->Start(0);
  BasilDriveComponentSinge::Instance()->GetNode().DestroyNow();
  Make("1")->Start(0);
  Tick(8);
  EXPECT_TRUE(running->IsKilled());
  // One 0 comes from each Start; with the driver gone, no tick adds another.
  EXPECT_THAT(values, ElementsAre(0, 0));
}

}  // namespace
}  // namespace sprout
