/*
 * Drives the camera controller through its events and impulses, then reads the result from where
 * the node named Base stands. The fixture builds one small scene that the tests share in form: two
 * game cameras at (0, 0) and (100, 0), an observer at (0, 300), and a rig that blends in 0.2
 * seconds. Events go over the shared bus, frames are run, and the position, zoom or noise gain is
 * compared.
 */
#include "support/Content.h"
#include "support/EngineTest.h"
#include "ui/cameras/CameraController.h"
#include "ui/cameras/CameraGroup.h"
#include "ui/cameras/CameraImpulseUtils.h"
#include "ui/view/events/EventManager.h"

namespace sprout {
namespace {

class CamerasTest : public EngineTest {
 protected:
  // The scene is a member, so it is already built when this body runs.
  CamerasTest() { scene->GetComponent<CameraController>()->Init(); }

  Vec2 Eye() const { return scene->Find("Base")->WorldPosition(); }
  // The furthest that the camera strays from the origin in that time.
  float Stray(int frames) {
    float furthest = 0;
    for (int frame = 0; frame < frames; ++frame) {
      RunFrames();
      furthest = std::max(furthest, glm::length(Eye()));
    }
    return furthest;
  }

  const Ref<Node> scene = BuildNodes(R"(<CameraController IsAutoFirstSelect="true">
      <CameraGroup><Cameras><Item Type="Base" Camera="@Base"/><Item Type="Base"/></Cameras></CameraGroup>
      <Camera name="Base">
        <CameraRig BlendSeconds="0.2"/>
        <ImpulseSource name="ImpulsLegacy" Settings.Type="Noise" Settings.Noise="Config/Shake"/>
        <ImpulseSource name="ImpulsNormal"/>
      </Camera>
      <CameraNode name="First" CameraType="Game"><VirtualCamera/></CameraNode>
      <CameraNode name="Second" CameraType="Game" at="100,0"><VirtualCamera/></CameraNode>
      <CameraNode name="Observer" at="0,300"><VirtualCamera Zoom="2"/></CameraNode>
    </CameraController>)");
  SW_UIEventManager& bus = *EventManager::Instance();
};

TEST_F(CamerasTest, TheFirstGroupAndItsFirstRecordHold) {
  // The fixture's group came first, so this later one has to be gone after a frame, and its Ref
  // then tests false.
  const auto second = BuildNodes("<CameraGroup/>");
  RunFrames();
  EXPECT_FALSE(second);
  EXPECT_EQ(CameraGroup::GetCamera(CameraType::Base)->GetNode().Name(), "Base");
  EXPECT_FALSE(CameraGroup::HasCamera(CameraType::Ui));
}

TEST_F(CamerasTest, EventsGoRoundTheGameCamerasOrPickAny) {
  RunFrames();
  // Halfway through the 0.2 second blend from x = 0 to x = 100 the eye is near 50.
  bus.SendEvent(CameraController::NextEvent);
  RunSeconds(0.1);
  EXPECT_NEAR(Eye().x, 50, 1);
  // The step after Second returns to First. Observer has no CameraType of Game, so the round
  // passes it by.
  bus.SendEvent(CameraController::NextEvent);
  RunSeconds(0.3);
  EXPECT_EQ(Eye(), Vec2(0));
  // Two requests arrive with no frame between them, and the eye must end at the place the later
  // one asks for.
  bus.SendEvent(CameraController::ChangeTypeEvent, 2);
  bus.SendEvent(CameraController::ChangeTypeEvent, 3);
  RunSeconds(0.3);
  EXPECT_EQ(Eye(), Vec2(0, 300));
  EXPECT_EQ(CameraGroup::GetCamera(CameraType::Base)->Zoom(), 2);
}

TEST_F(CamerasTest, AShakeRisesHoldsAndEndsAtRest) {
  const auto noise = scene->Find("First")->GetComponent<CameraNoise>();
  // The gain rises for 0.2 seconds, holds at 2 for 1 second and falls for 0.5, so it is over after
  // 1.7 seconds.
  bus.SendEvent(CameraController::ShakeEvent, 0.2f, 1.0f, 0.5f, 2.0f);
  RunSeconds(0.12);
  EXPECT_NEAR(noise->AmplitudeGain, 1, 0.2f);
  EXPECT_GT(Stray(60), 10);
  EXPECT_EQ(noise->AmplitudeGain, 2);
  RunSeconds(0.8);
  EXPECT_EQ(Stray(5), 0);
}

TEST_F(CamerasTest, ANewShakeReplacesTheOldAndOneWithNoTimeEndsAtOnce) {
  const auto noise = scene->Find("First")->GetComponent<CameraNoise>();
  bus.SendEvent(CameraController::ShakeEvent, 0.2f, 1.0f, 0.5f, 2.0f);
  RunSeconds(0.5);
  ASSERT_EQ(noise->AmplitudeGain, 2);
  // One frame into a 0.4 second rise to 1 the gain is about 0.04, so the old gain of 2 must not
  // carry over.
  bus.SendEvent(CameraController::ShakeEvent, 0.4f, 5.0f, 0.1f, 1.0f);
  RunFrames();
  EXPECT_LT(noise->AmplitudeGain, 0.1f);
  // When the first shake would be dying away, the second holds.
  RunSeconds(1);
  EXPECT_EQ(noise->AmplitudeGain, 1);

  // The gain is read before any frame runs. The 6 seconds that follow outlast the replaced shake's
  // 5.5, which must not come back.
  bus.SendEvent(CameraController::ShakeEvent, 0.0f, 0.0f, 0.0f, 3.0f);
  EXPECT_EQ(noise->AmplitudeGain, 0);
  RunSeconds(6);
  EXPECT_EQ(noise->AmplitudeGain, 0);
}

TEST_F(CamerasTest, ImpulsesJoltTheCameraUntilTheyEndOrAreCleared) {
  const auto jolts = CameraImpulseUtils::Instance();
  jolts->SampleImpulseCamera(0.5f, {9, 0, 0}, 1, ImpulseType::Uniform, ImpulseShape::Recoil);
  EXPECT_NEAR(Stray(35), 60, 1);
  EXPECT_EQ(Impulses::Get().Count(), 0);
  jolts->ExplosionImpulseCamera(5, 1, 0, 1);
  EXPECT_GT(Stray(30), 5);
  // No frame runs before the next check, so this call itself has to silence what the explosion
  // left.
  jolts->UniformImpulseCamera(1, 0, 0, 0);
  EXPECT_EQ(Stray(5), 0);
}

}  // namespace

}  // namespace sprout
