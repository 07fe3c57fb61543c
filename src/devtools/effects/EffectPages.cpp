/*
 * Wires the buttons and sliders of the demonstration pages to the effects they show. Parts are
 * looked up by name, so these strings and the layouts must change together. What takes time runs
 * as a routine: leafing through the diary waits between two stages, and a shake lasts a few
 * frames. The sensor page writes to the shared MotionSensors, so it puts the acceleration back
 * when it is disabled.
 */
#include "devtools/effects/EffectPages.h"

#include "engine/flow/Waits.h"
#include "engine/input/MotionSensors.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Slider.h"
#include "platform/device/AccelerationListener.h"
#include "ui/effects/book/BookAnimController.h"
#include "ui/effects/book/BookFlipController.h"
#include "ui/effects/book/BookTranstitionEffect.h"
#include "ui/effects/materials/GraphicColorControl.h"
#include "ui/effects/materials/HoloTV.h"
#include "ui/effects/materials/ImageAdaptiveCropper.h"
#include "ui/effects/materials/UIFlipbookOverlay.h"
#include "ui/effects/materials/Water2DController.h"
#include "ui/effects/sequences/BeginStaticDoorController.h"
#include "ui/effects/sequences/SceneIntroAnimator.h"
#include "ui/widgets/graphics/MultiGraphicControl.h"

namespace sprout {
namespace {

constexpr float LastPageSeconds = 1.2f;
constexpr float SloshDegrees = 80;
constexpr float TiltDegrees = 60;
constexpr int JoltFrames = 2;

}  // namespace

void BooksPage::Start() {
  OnTap("Leaf", [this] {
    // A second tap starts the book over. Two routines at once would each turn the last page at its
    // own time.
    StopAllRoutines();
    StartRoutine(LeafThrough());
  });
  OnTap("Flip", [this] { Part<BookFlipController>("Album").PlayFlipAnimation(); });
  OnTap("Riffle", [this] { Part<BookTranstitionEffect>("Stack").PlayTransition(); });
}

Routine BooksPage::LeafThrough() {
  const Ref<BookAnimController> book = Part<BookAnimController>("Diary");
  // Undoes an earlier showing: the target paper goes back to its start and behind its siblings
  // before the book plays.
  book->targetObject->SetProgress(0);
  book->targetObject->GetNode().SetAsFirstSibling();
  book->Play();
  // The last page waits for the whole animation and one page more, so that it does not turn among
  // the others.
  co_await Delay(book->TotalDuration() + book->singlePageDuration);
  book->PlayTargetPaper(LastPageSeconds);
}

void MaterialsPage::Start() {
  const Ref<Water2DController> water = Part<Water2DController>("Water");
  Part<Slider>("Level").Changed.Add([water](float level) { water->SetWaterLevel(level); });
  // A lean of 0.5 is level, 0 gives -40 degrees and 1 gives 40.
  Part<Slider>("Lean").Changed.Add([water](float lean) { water->SetGravityAngle((lean - 0.5f) * SloshDegrees); });
  OnTap("Switch", [this] { Part<HoloTV_Anim>("Call").StartAnim(); });
  OnTap("Shine", [this] { Part<UIFlipbookOverlay>("Medal").Play(); });
  OnTap("Tint", &MaterialsPage::Tint);
  Crop();
}

void MaterialsPage::Crop() {
  for (const auto& cropper : GetNode().GetComponentsInChildren<ImageAdaptiveCropper>()) {
    cropper->SetAdjustTexture(_photo);
  }
}

// Each tint in turn, and then none.
void MaterialsPage::Tint() {
  auto& badge = Part<GraphicColorControl>("Badge");
  auto& frames = Part<MultiGraphicControl>("Frames");
  // One step more than there are tints, so the divisor is never zero. With three tints the taps
  // give 0, 1, 2, then 3, which restores the default colours, then 0 again.
  const size_t index = _nextTint++ % (_tints.size() + 1);
  if (index < _tints.size()) {
    badge.SetColor(_tints[index]);
    frames.SetColor(_tints[index]);
  } else {
    badge.SetDefaultColor();
    frames.ResetDefaultColor();
  }
}

void ComicsPage::Start() {
  OnTap("Replay", &ComicsPage::Replay);
  Replay();
}

void ComicsPage::Replay() {
  // The earlier copy goes at once, so two showings are never on top of each other. The first call
  // finds none.
  if (_showing) _showing->DestroyNow();
  _showing = Part("Reel").Clone(Part("Reel").Parent());
  _showing->SetActive(true);
  _showing->GetComponentInChildren<SceneIntroAnimator>()->Init();
}

void DoorsPage::Start() {
  OnTap("Open", [this] { GetComponent<BeginStaticDoorController>()->PlayOpen({}); });
  OnTap("Shut", [this] { GetComponent<BeginStaticDoorController>()->ResetClosedState(); });
}

void SensorsPage::Start() {
  // Either slider calls Tilt, which reads both, so moving one keeps the angle set by the other.
  for (const std::string_view axis : {"Yaw", "Pitch"}) {
    Part<Slider>(axis).Changed.Add(this, [this](float) { Tilt(); });
  }
  OnTap("Shake", [this] { StartRoutine(Jolt()); });
  const Ref<AccelerationListener> listener = GetComponent<AccelerationListener>();
  const Ref<Label> tally = Part<Label>("Tally");
  listener->SingeAcceleration = [listener, tally] {
    tally->SetText(fmt::format("{}/{}", listener->CurActiveCount() + 1, listener->ActiveCount));
  };
  listener->AccelerationComplete = [tally] { tally->SetText("摇下来啦！"); };
}

void SensorsPage::OnDisable() {
  // A jolt cut short by leaving the page must not leave its acceleration behind.
  MotionSensors::Get().Acceleration = Vec3(0);
}

void SensorsPage::Tilt() {
  // Pitch turns about x and yaw about y. The middle of a slider is no tilt: 0.5 gives 0 degrees,
  // and 1 gives 0.5 * 60 = 30.
  const Vec2 tilt = Vec2(Part<Slider>("Pitch").Value(), Part<Slider>("Yaw").Value()) - 0.5f;
  MotionSensors::Get().Attitude = Quaternion::FromEuler(Vec3(tilt * TiltDegrees, 0));
}

Routine SensorsPage::Jolt() {
  MotionSensors::Get().Acceleration.x = 1;
  // The acceleration is held over frames, so that code which polls the sensor once a frame can see
  // it.
  co_await WaitFrames(JoltFrames);
  MotionSensors::Get().Acceleration.x = 0;
}

}  // namespace sprout
