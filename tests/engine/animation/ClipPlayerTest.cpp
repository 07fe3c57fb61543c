/*
 * Plays two small clips on a lever and checks its pose, the events and the ends of clips.
 * Triggers, Play and PlayAsync choose the clip, the frame loop moves it on, and the player writes
 * the tracks to the nodes they name. Most tests advance by quarter seconds and read the notes the
 * fixture collects.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/core/FrameLoop.h"
#include "engine/ui/graphics/Image.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

// Keys without times are spread evenly over the clip, so "0 40" gives 10 after a quarter.
template <class T = float>
Keyframes<T> Keys(std::string_view text) {
  return TextForm<Keyframes<T>>::Parse(text).value();
}

class ClipPlayerTest : public EngineTest {
 protected:
  ClipPlayerTest() {
    lever->SetAnchoredPosition({100, 0});
    // At speed 2 the pull takes half a second. Its offset is added to the lever's rest position of
    // (100, 0).
    player->Clips = {
        {.Name = "pull",
         .Speed = 2,
         .Trigger = "IsOn",
         .Next = "idle",
         .Tracks = {{.Path = "Lever", .Offset = Keys<Vec2>("0,0 0,-80"), .Active = Keys("0:1 1:0")}},
         .Events = {{0.5f, "click"}}},
        {.Name = "idle",
         .Loop = true,
         .Tracks = {{.Path = "Lever", .Rotation = Keys("0 40"), .Alpha = Keys("1 0")}},
         .Events = {{0.9f, "tick"}}},
    };
    // An event is noted as its name and the end of a clip as its name with a dot, so one string
    // shows their order.
    player->EventReached.Add([this](const std::string& name) { notes += name + ' '; });
    player->ClipEnded.Add([this](const std::string& name) { notes += name + ". "; });
  }

  static void RunQuarters(int count) {
    for (int frame = 0; frame < count; ++frame) {
      // 0.25 is exact in binary, which lets the tests compare poses for equality.
      FrameLoop::Get().RunFrame(0.25);
    }
  }

  Ref<Node> root = Node::Create("Machine");
  Ref<Node> lever = Node::Create("Lever", root);
  Ref<Image> image = lever->AddComponent<Image>();
  Ref<ClipPlayer> player = root->AddComponent<ClipPlayer>();
  std::string notes;
};

TEST_F(ClipPlayerTest, TheDefaultClipLoopsFromWhenItIsEnabled) {
  root->SetActive(false);
  root->SetActive(true);
  // 2.25 seconds are two full loops and a quarter of the third: 40 * 0.25 = 10 degrees, and two
  // ticks.
  RunQuarters(9);
  EXPECT_EQ(lever->LocalEulerAngles().z, 10);
  EXPECT_EQ(image->Alpha(), 0.75f);
  EXPECT_EQ(notes, "tick tick ");
}

TEST_F(ClipPlayerTest, ATriggeredClipPlaysFromTheRestPoseAndLeadsToTheNext) {
  player->SetTrigger("IsOn");
  RunQuarters(1);
  // Triggering again restarts the clip halfway through. The offset is half of -80 from the rest
  // pose; counted from the lever's current place it would end at -80.
  player->SetTrigger("IsOn");
  RunQuarters(1);
  EXPECT_EQ(lever->AnchoredPosition(), Vec2(100, -40));
  EXPECT_TRUE(lever->IsActiveSelf());
  RunQuarters(1);
  EXPECT_FALSE(lever->IsActiveSelf());
  EXPECT_EQ(notes, "click click pull. ");
  EXPECT_EQ(player->CurrentClip(), "idle");
  EXPECT_EQ(player->ClipSeconds("pull"), 0.5f);
  EXPECT_FALSE(player->Play("push"));
}

TEST_F(ClipPlayerTest, WaitersWakeHoweverTheClipEnds) {
  const Task<> replaced = player->PlayAsync("idle");
  const Task<> finished = player->PlayAsync("pull");
  // Starting another clip ends the first, so its waiter wakes at once.
  EXPECT_TRUE(replaced.IsDone());
  EXPECT_FALSE(finished.IsDone());
  RunQuarters(2);
  EXPECT_TRUE(finished.IsDone());

  const Task<> destroyed = player->PlayAsync("pull");
  // Destroys the player from inside its own event, in the middle of a frame, and the waiter must
  // still wake.
  player->EventReached.Add([this](const std::string&) { root->DestroyNow(); });
  RunQuarters(3);
  EXPECT_TRUE(destroyed.IsDone());
}

TEST_F(ClipPlayerTest, FramesStepThroughSprites) {
  const std::vector sprites{std::make_shared<Sprite>(), std::make_shared<Sprite>()};
  player->Clips[1].Tracks = {{.Path = "Lever", .Frame = Keys("0 2"), .Sprites = sprites}};
  // The frame number is rounded down and held at the last sprite: 0.4 gives 0.8 and sprite 0,
  // while 1.0 gives 2 and stays at sprite 1.
  for (const auto [time, index] : {std::pair{0.4f, 0}, {0.6f, 1}, {1.0f, 1}}) {
    player->ShowAt("idle", time);
    EXPECT_EQ(image->GetSprite(), sprites[index]) << time;
  }
}

TEST_F(ClipPlayerTest, CheckingFindsWhatAClipLacks) {
  player->CheckClips();
  // The alpha track needs a graphic, whereas the tracks of "pull" manage with the node alone.
  image->DestroyNow();
  EXPECT_THAT([&] { player->CheckClips(); },
              testing::ThrowsMessage<std::invalid_argument>("clip \"idle\" finds no graphic for \"Lever\""));
}

}  // namespace
}  // namespace sprout
