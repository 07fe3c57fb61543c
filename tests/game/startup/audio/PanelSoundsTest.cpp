/*
 * Opens and closes panels as a player would and checks which effects sound and how loud the music
 * is at moments chosen around each fade and delay.
 */
#include "game/startup/audio/AudioManager.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "support/Content.h"
#include "support/Finger.h"
#include "support/PanelTest.h"
#include "support/Sounds.h"
#include "ui/view/UIManagerExtend.h"
#include "ui/view/config/ViewConfigs.h"

namespace sprout {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using PanelSoundsTest = PanelTest;

TEST_F(PanelSoundsTest, ADialogAndItsButtonsSound) {
  UIManagerExtend::OpenTip("问", {});
  EXPECT_THAT(SoundingEffects(), ElementsAre(SeAudio::PanelPop_Pop01));
  RunSeconds(1);
  Finger::Tap(NodeOf(UIPanel::CommonTipPanel, "Confirm"));
  // Contains and not ElementsAre, since other effects may be sounding at the same moment as the
  // button's.
  EXPECT_THAT(SoundingEffects(), testing::Contains(SeAudio::Gameplay_ShortBtn_02));
  RunSeconds(0.25);
  EXPECT_THAT(SoundingEffects(), testing::Contains(SeAudio::PanelPop_Pop02));
}

TEST_F(PanelSoundsTest, APanelLowersTheMusicWhileOpenAndClosingCancelsItsLateSound) {
  const auto config = std::make_shared<SW_ViewConfig>();
  config->GameViewList.emplace_back().View = std::make_shared<Layout>(BuildNodes(R"(<Node name="Quiet">
      <SW_ModuleConnector DefaultStory="30"/>
      <CommonAudioModule BseVolumeScaleOffset="0.5" openAudioData.AudioName="Gameplay_Win_S" openAudioData.Delay="1"
                         closeAudioData.AudioName="None"/>
    </Node>)")
                                                                          ->CloneAsTemplate());
  Views().AddConfig(config);
  AudioManager::Instance()->SetMusicValue(0.8f);
  AudioManagerExpend::PlayBGM(BgmAudio::LobbyBgm);
  const SoundSource& music = AudioManager::Instance()->GetBGM().Track()->AudioSource();
  RunFrames();

  Views().OpenView("Quiet");
  RunSeconds(0.2);
  // The module's 0.5 takes the music from 0.8 down to 0.4, and 0.6 is the halfway point after 0.2
  // s.
  EXPECT_NEAR(music.Volume, 0.6f, 0.03f);
  RunSeconds(0.2);
  EXPECT_FLOAT_EQ(music.Volume, 0.4f);
  Views().CloseView("Quiet");
  // Ends 1.4 s after the opening, past the sound's delay of 1 s, so silence means that closing
  // cancelled it. The closing sound is None and adds nothing.
  RunSeconds(1);
  EXPECT_FLOAT_EQ(music.Volume, 0.8f);
  EXPECT_THAT(SoundingEffects(), IsEmpty());

  Views().OpenView("Quiet");
  // Left open past the delay, the same panel does sound, which shows that the silence above came
  // from closing it.
  RunSeconds(1.1);
  EXPECT_THAT(SoundingEffects(), ElementsAre(SeAudio::Gameplay_Win_S));
}

}  // namespace
}  // namespace sprout
