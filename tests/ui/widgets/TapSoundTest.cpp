/*
 * Taps controls made from the shipped part templates and checks which sound effects are playing
 * just after. The plain click is the default; a listener added with a sound of its own replaces
 * it, and removing that listener brings it back. Each tap ends by stopping all sounds, so that the
 * next starts from silence.
 */
#include "game/startup/audio/AudioManager.h"
#include "support/Content.h"
#include "support/Finger.h"
#include "support/PanelTest.h"
#include "support/Sounds.h"
#include "ui/view/UIManagerExtend.h"
#include "ui/widgets/buttons/QButton.h"

namespace sprout {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TapSoundTest : public PanelTest {
 protected:
  static Ref<Node> Build(std::string_view part, std::string_view attributes = {}) {
    return BuildNodes(fmt::format(R"(<Use template="parts/{}" {}/>)", part, attributes), Views().GetCanvasParent(0));
  }

  // Taps the control, and clears it and its sounds away.
  static std::vector<SeAudio> Hear(Ref<Node> control) {
    // The effects are read before anything is stopped or destroyed. The last frames let the
    // control go, so that it is not in the way of the next one's tap.
    RunFrames();
    Finger::Tap(*control);
    RunFrames();
    const std::vector<SeAudio> heard = SoundingEffects();
    control->Destroy();
    AudioManager::Instance()->StopAllPlayer();
    RunFrames(2);
    return heard;
  }
};

TEST_F(TapSoundTest, EveryControlOfTheKitClicks) {
  for (const char* part :
       {"BigButton", "SmallButton", "IconButton", "RoundButton", "CloseButton", "Tab", "Switch", "SliderBar"}) {
    EXPECT_THAT(Hear(Build(part)), ElementsAre(SeAudio::Btn_Click)) << part;
  }
  EXPECT_THAT(Hear(Build("BigButton", R"(interactable="false")")), IsEmpty());
  EXPECT_THAT(Hear(Build("BigButton", R"(silent="true")")), IsEmpty());
}

TEST_F(TapSoundTest, ASoundOfItsOwnReplacesTheClickAndHidingDoesNot) {
  const Ref<Node> wired = Build("BigButton");
  // With no callback the listener brings only its sound, which is enough to replace the click.
  UIManagerExtend::AddListener(wired->GetComponent<Button>()->Clicked, nullptr, SeAudio::Btn_Confirm);
  EXPECT_THAT(Hear(wired), ElementsAre(SeAudio::Btn_Confirm));

  const Ref<Node> hiding = Build("CloseButton");
  // The control switches itself off in the middle of its own click, and the sound must still come.
  hiding->GetComponent<Button>()->Clicked.Add([hiding] { hiding->SetActive(false); });
  EXPECT_THAT(Hear(hiding), ElementsAre(SeAudio::Btn_Click));
}

TEST_F(TapSoundTest, AListenerHeldByAnOwnerComesOffAgainAndTheClickReturns) {
  const Ref<Node> wired = Build("BigButton");
  const Ref<Node> owner = BuildNodes("<Node/>");
  Signal<>& clicked = wired->GetComponent<Button>()->Clicked;
  int presses = 0;
  UIManagerExtend::AddListener(clicked, *owner, [&presses] { ++presses; }, SeAudio::Btn_Confirm);
  // Unlike Hear, this keeps the control, since the same one is tapped before and after the
  // listener is removed.
  const auto tap = [&wired] {
    RunFrames();
    Finger::Tap(*wired);
    RunFrames();
    const std::vector<SeAudio> heard = SoundingEffects();
    AudioManager::Instance()->StopAllPlayer();
    RunFrames(2);
    return heard;
  };
  EXPECT_THAT(tap(), ElementsAre(SeAudio::Btn_Confirm));
  EXPECT_EQ(presses, 1);

  // Takes off both the callback and its sound: the count stays at 1 while the click is heard
  // again.
  UIManagerExtend::RemoveListeners(clicked, *owner);
  EXPECT_THAT(tap(), ElementsAre(SeAudio::Btn_Click));
  EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace sprout
