/*
 * Plays the animated pieces of the interface against the clock and checks them at moments chosen
 * on either side of a change. Each test builds a small node tree from markup, starts a component,
 * runs some seconds, and reads a frame number, an alpha, a material value or the drawn picture.
 * The times add up within a test, so changing one RunSeconds moves the later checks along the
 * timeline too. Where materials are involved, the tests also hold on to the shared one to see that
 * it stays as it was.
 */
#include "engine/core/Screen.h"
#include "engine/input/MotionSensors.h"
#include "engine/render/Picture.h"
#include "support/Content.h"
#include "support/DrawingTest.h"
#include "support/LogCheck.h"
#include "ui/effects/book/BookAnimController.h"
#include "ui/effects/book/BookFlipController.h"
#include "ui/effects/materials/GraphicColorControl.h"
#include "ui/effects/materials/HoloTV.h"
#include "ui/effects/materials/ImageAdaptiveCropper.h"
#include "ui/effects/materials/UIFlipbookOverlay.h"
#include "ui/effects/materials/Water2DController.h"
#include "ui/effects/sequences/BeginStaticDoorController.h"
#include "ui/effects/sequences/SceneIntroAnimator.h"

namespace sprout {
namespace {

using SequencesTest = DrawingTest;

TEST_F(SequencesTest, TheDoorsCoverEveryScreenAndOpenThroughAResize) {
  // The red box lies under the doors and fills the tallest screen used here, so red pixels mean
  // open and none mean covered.
  AddBox(Red, {0, 0}, {1080, 2400});
  const Ref<Node> doors = BuildNodes(R"(
    <Node anchor="fill">
      <BeginStaticDoorController doorTop="@DoorTop" doorBottom="@DoorBottom" outerTop="@OuterTop" outerBottom="@OuterBottom"/>
      <Use template="parts/Airlock" name="Airlock"/>
    </Node>)",
                                     Root);
  const float height = doors->FindDescendant("DoorTop")->Size().y;
  bool isOpen = false;
  doors->GetComponent<BeginStaticDoorController>()->PlayOpen([&] { isOpen = true; });
  RunSeconds(0.6);
  // A 270 by 600 window is 2400 units tall at a width of 1080, which is 480 more than 1920, so
  // each of the two doors grows by 240.
  Screen::Get().SetWindowPixels({270, 600});
  EXPECT_EQ(doors->FindDescendant("DoorTop")->Size().y, height + 240);
  // The opening ends between 1.3 and 1.45 seconds after PlayOpen, so the resize at 0.6 must
  // neither restart nor finish it.
  RunSeconds(0.7);
  EXPECT_FALSE(isOpen);
  RunSeconds(0.15);
  EXPECT_TRUE(isOpen);
  const auto isRed = [](Rgba pixel) { return pixel == Rgba::From(Red); };
  EXPECT_TRUE(std::ranges::all_of(Shoot().Pixels(), isRed));

  doors->GetComponent<BeginStaticDoorController>()->ResetClosedState();
  // The strip runs the full 600 pixels of the window's height, so a gap between the doors or at
  // either end would show red.
  const Picture edge = Shoot().Crop({0, 0, 20, 600});
  EXPECT_TRUE(std::ranges::none_of(edge.Pixels(), isRed));
}

TEST_F(SequencesTest, ABookEndsWithNoPageAndItsLastPageLeavesTheScreen) {
  const Ref<Node> node = BuildNodes(R"(
    <BookAnimController anchor="fill" paperPrefab="@Sheet" coverObject="@Cover" targetObject="@Last">
      <Use template="effects/Paper" name="Last" active="false"/>
      <Use template="effects/Paper" name="Sheet"/>
      <Use template="effects/Paper" name="Cover"/>
    </BookAnimController>)",
                                    Root);
  const Ref<BookAnimController> book = node->GetComponent<BookAnimController>();
  book->Play();
  RunSeconds(1);
  // Playing again after a second starts the book over: one page is left 3.2 seconds after this
  // call, and none at 3.5.
  book->Play();
  RunSeconds(3.2);
  EXPECT_EQ(node->GetComponentsInChildren<BookPaper>().size(), 1);
  RunSeconds(0.3);
  EXPECT_FALSE(book->IsPlaying());
  EXPECT_TRUE(node->GetComponentsInChildren<BookPaper>().empty());

  // This picture is kept so that the screen can be compared whole once the target page has passed.
  const Picture empty = Shoot();
  book->PlayTargetPaper(0.3f);
  Shoot();
  EXPECT_THAT(PixelAt({-400, 800}), LooksLike(White));
  RunSeconds(0.4);
  EXPECT_TRUE(Shoot() == empty);
}

TEST_F(SequencesTest, OneProgressRunsThroughAWholeBook) {
  const Ref<Node> node = BuildNodes(R"(<Image><BookFlipController targetPageTex="pages/photo"/></Image>)", Root);
  // The material is looked up once, so the controller has to go on writing to this same one.
  const Material& material = *node->GetComponent<Image>()->GetMaterial();
  node->GetComponent<BookFlipController>()->UpdateBookState(0.5f);
  EXPECT_EQ(material.GetFloat("_Amount"), 0.5f);
  // The target page is put underneath late in the book: it is absent at 0.5 and there at 1.
  EXPECT_FALSE(material.GetTexture("_UnderTex"));
  node->GetComponent<BookFlipController>()->UpdateBookState(1);
  EXPECT_EQ(material.GetFloat("_Amount"), 1);
  EXPECT_TRUE(material.GetTexture("_UnderTex"));
}

TEST_F(SequencesTest, AFlipbookPlayedTwiceKeepsItsPaceAndPausesBetweenLoops) {
  const auto flipbook = BuildNodes(R"(<Image><UIFlipbookOverlay loopCount="2" interval="0.5"/></Image>)", Root)
                            ->GetComponent<UIFlipbookOverlay>();
  flipbook->Play();
  // The second Play must not add a second clock. Frame 7 after 0.35 seconds means about 0.05
  // seconds a frame.
  flipbook->Play();
  RunSeconds(0.35);
  EXPECT_EQ(flipbook->Frame(), 7);
  // At 0.95 seconds the first loop is over and the half-second pause holds the flipbook at frame
  // 0. After the second loop it rests on frame 8 instead.
  RunSeconds(0.6);
  EXPECT_EQ(flipbook->Frame(), 0);
  RunSeconds(0.9);
  EXPECT_EQ(flipbook->Frame(), 8);
  EXPECT_FALSE(flipbook->IsPlaying());
}

TEST_F(SequencesTest, WaterAndHologramsChangeOnlyTheirOwnCopyOfAMaterial) {
  // The image starts inactive so that its shared material can be read before the component swaps
  // in a copy.
  const Ref<Node> screen = BuildNodes(R"(
    <Image active="false">
      <material shader="UI/HoloTV"/>
      <HoloTV_Anim TotalDuration="1"/>
    </Image>)",
                                      Root);
  const Ref<Image> image = screen->GetComponent<Image>();
  const auto shared = image->GetMaterial();
  screen->SetActive(true);
  // Half of the 1 second TotalDuration gives a progress of about 0.5, and that value must be on
  // the copy alone.
  screen->GetComponent<HoloTV_Anim>()->StartAnim(0);
  RunSeconds(0.5);
  EXPECT_NEAR(image->GetMaterial()->GetFloat("_OpenProgress"), 0.5f, 0.05f);
  screen->SetActive(false);
  EXPECT_EQ(image->GetMaterial(), shared);
  EXPECT_EQ(shared->GetFloat("_OpenProgress"), 0);

  const Ref<Node> tank = BuildNodes(R"(<Image active="false"><Water2DController/></Image>)", Root);
  // The tank gets the same shared material while inactive, so the copy is made from it on
  // activation.
  tank->GetComponent<Image>()->SetMaterial(shared);
  tank->SetActive(true);
  // Angles are brought into the range from 0 up to 360: -90 + 360 = 270.
  tank->GetComponent<Water2DController>()->SetGravityAngle(-90);
  RunFrames(2);
  EXPECT_EQ(tank->GetComponent<Image>()->GetMaterial()->GetFloat("_GravityAngle"), 270);
  EXPECT_EQ(shared->GetFloat("_GravityAngle"), 0);
}

TEST_F(SequencesTest, ATintMultipliesTheFirstColourAndNotTheLastResult) {
  const Ref<Node> badge = BuildNodes(R"(<Image><GraphicColorControl isOverlyColor="true"/></Image>)", Root);
  const Ref<Image> image = badge->GetComponent<Image>();
  const Ref<GraphicColorControl> tint = badge->GetComponent<GraphicColorControl>();
  const Color first{1, 0.5f, 0.5f, 1};
  image->SetColor(first);
  // Black comes first on purpose: a tint that multiplied its last result would stay black. From
  // the first colour, (0.5, 1, 1) times (1, 0.5, 0.5) gives 0.5 in each channel.
  tint->SetColor(Black);
  tint->SetColor({0.5f, 1, 1, 1});
  EXPECT_EQ(image->GetColor(), Color(0.5f, 0.5f, 0.5f, 1));
  tint->SetDefaultColor();
  EXPECT_EQ(image->GetColor(), first);
}

TEST_F(SequencesTest, TheCropperCountsRowsFromTheBottom) {
  const auto cropper = BuildNodes(R"(<Image size="200,100"><ImageAdaptiveCropper/></Image>)", Root)
                           ->GetComponent<ImageAdaptiveCropper>();
  // The image is 2:1, so a texture 2 wide and 4 high is cut to a single row. That row is the third
  // listed, second from the bottom.
  cropper->SetAdjustTexture(MakeTexture({"rr", "ww", "gb", "kk"}));
  EXPECT_TRUE(cropper->Texture2D()->ToPicture() == MakeTexture({"gb"})->ToPicture());
  // To cover 300 by 300 at 2:1 the height stays 300 and the width becomes 600.
  cropper->AdjustImage({300, 300});
  EXPECT_EQ(cropper->RectTransform().Size(), Vec2(600, 300));
}

TEST_F(SequencesTest, AComicNeedsTwoPicturesAndEndsOnItsLast) {
  const auto build = [this](std::string_view pictures) {
    return BuildNodes(fmt::format(R"(<ComicCrossfade imageA="@A" imageB="@B" comicImages="{}">
                                       <Image name="A"/><Image name="B"/></ComicCrossfade>)",
                                  pictures),
                      Root);
  };
  // The warning is announced before the build that raises it. One picture is too few to fade
  // between.
  ExpectWarning("至少添加两张图片");
  build("icons/coin");
  const Ref<Image> first = build("icons/coin;icons/leaf;icons/star")->Find("A")->GetComponent<Image>();
  // The two images take turns: A shows the coin, B the leaf, then A the star. A is therefore clear
  // at 3 seconds and opaque with the last picture at 5.5.
  RunSeconds(3);
  EXPECT_EQ(first->Alpha(), 0);
  RunSeconds(2.5);
  EXPECT_EQ(first->Alpha(), 1);
  EXPECT_EQ(first->GetSprite()->Name(), "star");
}

TEST_F(SequencesTest, ARoomIsDarkUntilItsMainBulbHasSettled) {
  const Ref<Node> room = BuildNodes(R"(<SceneIntroAnimator darknessOverlay="@Dark">
    <Image name="Dark"/><BulbFlashAnimator name="Bulb" isMainLight="true"/></SceneIntroAnimator>)",
                                    Root);
  const Ref<Image> dark = room->Find("Dark")->GetComponent<Image>();
  // Counted from Init, the room is dark at 0.9 seconds, bright in a flash at 1.1, dark again at
  // 1.27 and bright for good by 2.77, when the bulb is fully lit.
  room->GetComponent<SceneIntroAnimator>()->Init();
  RunSeconds(0.9);
  EXPECT_EQ(dark->Alpha(), 0.98f);
  RunSeconds(0.2);
  EXPECT_EQ(dark->Alpha(), 0);
  RunSeconds(0.17);
  EXPECT_EQ(dark->Alpha(), 0.98f);
  RunSeconds(1.5);
  EXPECT_EQ(dark->Alpha(), 0);
  EXPECT_EQ(room->Find("Bulb")->GetComponent<AlphaGroup>()->Alpha(), 1);
}

TEST_F(SequencesTest, TiltIsClampedAndCreepsBackWhileTheDeviceIsStill) {
  MotionSensors& sensors = MotionSensors::Get();
  // The sensor has to be present before the controllers are built, since they switch it on.
  sensors.HasGyroscope = true;
  const Ref<Node> node = BuildNodes(R"(<Node><GyroscopeEulerController/><GyroscopePositionController/></Node>)", Root);
  RunFrames(5);
  EXPECT_TRUE(sensors.IsGyroscopeOn);
  EXPECT_EQ(node->LocalEulerAngles(), Vec3(0));

  sensors.Attitude = Quaternion::FromEuler({0, -30, 0});
  // A rotation rate other than zero marks the device as moving, which keeps the tilt from creeping
  // back. The angle stops at exactly -15 although the device is turned by 30.
  sensors.RotationRate = {0, 1, 0};
  RunSeconds(1);
  EXPECT_EQ(node->LocalEulerAngles().x, -15);
  EXPECT_NEAR(node->LocalPosition().x, -30, 0.1f);
  // The attitude stays turned, so the return to zero comes from the still device and not from a
  // new reading.
  sensors.RotationRate = Vec3(0);
  RunSeconds(4);
  EXPECT_NEAR(node->LocalEulerAngles().x, 0, 0.1f);
  // Both controllers sit on this node, so turning it off leaves nobody using the sensor.
  node->SetActive(false);
  EXPECT_FALSE(sensors.IsGyroscopeOn);
}

}  // namespace
}  // namespace sprout
