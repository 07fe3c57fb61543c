/*
 * Plays effects and music through the one shared AudioManager, steps the engine by frames or
 * seconds, and reads the outcome from the track behind each returned handle. The volume heard is
 * the product of the volume asked for, the scale of a catalogued effect and the volume of its
 * channel. Cases on AudioManagerTest begin with an account loaded and the manager started, while
 * those on AudioStartTest do their own start, because the start is what they vary.
 */
#include "engine/assets/Packages.h"
#include "engine/host/Application.h"
#include "engine/scene/SceneTree.h"
#include "game/startup/assets/DefaultPackage.h"
#include "game/startup/audio/AudioManager.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "game/startup/audio/AudioSourceHandler.h"
#include "support/Accounts.h"
#include "support/Content.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using AudioManagerExpend::PlayBGM;
using AudioManagerExpend::PlaySoundEffect;

constexpr float DefaultMusic = 0.25f;
constexpr float DefaultEffects = 0.8f;
constexpr const char* Click = "UI/Button/Btn_Click";

AudioManager& Audio() {
  return *AudioManager::Instance();
}

// An empty handle and a source that is paused or has ended both give 0, so the tests check the
// handle itself to learn whether its track was given back.
float Heard(const AudioTrackHandle& handle) {
  return handle && handle.Track()->AudioSource().IsPlaying() ? handle.Track()->AudioSource().Volume : 0;
}

size_t Busy(AudioType channel) {
  return Audio().GetPlayingAudio(channel).size();
}

class AudioManagerTest : public EngineTest {
 protected:
  AudioManagerTest() { Start(); }

  static void Start() {
    LoadAccount();
    Audio().Init(std::make_shared<AudioSourceHandler>(AudioManager::_AUDIO_Path));
    RunFrames();
  }
};

TEST_F(AudioManagerTest, AnEffectPlaysAtItsScaleEndsOnTimeAndGivesItsTrackBack) {
  const AudioTrackHandle click = PlaySoundEffect(SeAudio::Btn_Click, 0.5f);
  const AudioTrack* track = click.Track();
  ASSERT_TRUE(click);
  EXPECT_EQ(track->GetNode().Name(), "Btn_Click");
  // 0.5 asked for, times 0.58 for the button click, times 0.8 for the channel: 0.232.
  EXPECT_FLOAT_EQ(Heard(click), 0.5f * 0.58f * DefaultEffects);
  // Stops two frames short of the clip's end, where the handle must still hold. The four frames
  // after that cross the end, and the handle turns empty without a Kill.
  RunSeconds(track->AudioSource().Clip->Length() - 2 * FrameSeconds);
  EXPECT_TRUE(click);
  RunFrames(4);
  EXPECT_FALSE(click);
  EXPECT_EQ(Busy(AudioType::SOUND), 0u);
  EXPECT_EQ(Audio().GetNode().ChildCount(), 7);
}

TEST_F(AudioManagerTest, ThePoolGrowsAsNeededAndKeepsTwentyIdleTracks) {
  for (int index = 0; index < 25; ++index) {
    PlaySoundEffect(SeAudio::Btn_Click);
  }
  EXPECT_EQ(Audio().GetNode().ChildCount(), 29);
  // While the application is paused an update gives no track back, even after all were stopped, so
  // 25 stay busy. Once it runs again the children fall from 29 to 20.
  Application::Get().SetPaused(true);
  Audio().StopAllPlayer();
  Audio().DoUpdate();
  EXPECT_EQ(Busy(AudioType::SOUND), 25u);
  Application::Get().SetPaused(false);
  RunFrames(2);
  EXPECT_EQ(Audio().GetNode().ChildCount(), 20);
}

TEST_F(AudioManagerTest, AHandleLeavesTheNextSoundOfItsTrackAlone) {
  const AudioTrackHandle stale = PlaySoundEffect(SeAudio::Btn_Click);
  const AudioTrack* track = stale.Track();
  RunSeconds(1);
  AudioTrackHandle next;
  // The click is over and its track idle again. The test does not count on which idle track a play
  // gets, so it tries up to three times to land on the same one.
  for (int tries = 0; tries < 3 && next.Track() != track; ++tries) {
    next = PlaySoundEffect(SeAudio::Gameplay_Slot_Start_01, 1, 0, true);
  }
  ASSERT_EQ(next.Track(), track);
  // The stale handle and the new sound share a track, yet none of these calls may reach the sound:
  // it stays at 0.45 * 0.8 = 0.36.
  stale.SetVolume(0);
  stale.Pause();
  stale.Kill();
  RunSeconds(5);
  EXPECT_FLOAT_EQ(Heard(next), 0.45f * DefaultEffects);
  next.Kill();
  EXPECT_FALSE(next);
}

TEST_F(AudioManagerTest, WhatHasNoClipIsSilentAndRecycled) {
  // The catalogue gives None the path of the button click, so this silence has to come from the
  // play call and not from a missing path.
  EXPECT_FALSE(PlaySoundEffect(SeAudio::None));
  EXPECT_FALSE(PlaySoundEffect(SeAudio(97)));
  EXPECT_FALSE(Audio().PlaySound("UI/Button/Btn"));
  // The same path does play as a sound effect: a clip is found by channel as well as by path.
  EXPECT_FALSE(Audio().PlayBSE(Click));
  RunFrames();
  EXPECT_EQ(Busy(AudioType::SOUND) + Busy(AudioType::BSE), 0u);
  EXPECT_TRUE(Audio().PlaySound("UI\\Button\\Btn_Click"));
}

TEST_F(AudioManagerTest, SwitchingMusicCrossFadesAndReleasesTheOldTune) {
  PlayBGM(BgmAudio::LobbyBgm);
  const AudioTrackHandle lobby = Audio().GetBGM();
  const std::weak_ptr<AudioClip> lobbyClip = lobby.Track()->AudioSource().Clip;
  PlayBGM(BgmAudio::ExpoBgm, 1, 1);
  const AudioTrackHandle expo = Audio().GetBGM();
  EXPECT_EQ(Heard(expo), 0);
  RunSeconds(0.25);
  // A quarter into the one-second fade, the old tune is at 0.75 * 0.25 = 0.1875 and the new one at
  // 0.25 * 0.25 = 0.0625.
  EXPECT_NEAR(Heard(lobby), 0.75f * DefaultMusic, 0.01f);
  EXPECT_NEAR(Heard(expo), 0.25f * DefaultMusic, 0.01f);

  // The fade goes on under the new volume: half a second in, the tune is at 0.5 * 0.6 = 0.3.
  Audio().SetMusicValue(0.6f);
  RunSeconds(0.25);
  EXPECT_NEAR(Heard(expo), 0.3f, 0.02f);
  RunSeconds(0.6);
  EXPECT_FLOAT_EQ(Heard(expo), 0.6f);
  EXPECT_EQ(Busy(AudioType::BGM), 1u);
  Packages::Get().Current().UnloadUnused();
  EXPECT_TRUE(lobbyClip.expired());
}

TEST_F(AudioManagerTest, ReturningToMusicThatIsFadingOutKeepsItPlaying) {
  PlayBGM(BgmAudio::LobbyBgm);
  Audio().StopPlayers(AudioType::BGM, 1);
  RunSeconds(0.5);
  // The fade-out has half a second to go. Asking for the same tune must also cancel its stop, or
  // the music would end when that fade ran out.
  PlayBGM(BgmAudio::LobbyBgm, 1, 0.5f);
  RunSeconds(2);
  EXPECT_FLOAT_EQ(Heard(Audio().GetBGM()), DefaultMusic);
  EXPECT_EQ(Busy(AudioType::BGM), 1u);
}

TEST_F(AudioManagerTest, TheSameMusicIsResumedAndOutlivesScenes) {
  PlayBGM(BgmAudio::LobbyBgm);
  const AudioTrackHandle music = Audio().GetBGM();
  RunSeconds(2);
  Audio().PausePlayers(AudioType::BGM, true, 0.5f);
  SceneTree::Get().ReplaceScene("Next", nullptr);
  RunSeconds(5);
  EXPECT_EQ(Heard(music), 0);
  PlayBGM(BgmAudio::None);
  PlayBGM(BgmAudio::LobbyBgm, 1, 1);
  RunSeconds(0.5);
  EXPECT_NEAR(Heard(music), DefaultMusic / 2, 0.01f);
  // Two seconds of play, half a second of fading before the pause and half a second since the
  // resume make 3. The time spent paused adds nothing.
  EXPECT_NEAR(music.Track()->AudioSource().Position(), 3, 0.1f);

  EXPECT_FALSE(Audio().PlayBGM(""));
  EXPECT_FALSE(music);
}

TEST_F(AudioManagerTest, GroupsAndNamesChooseTheirOwnTracks) {
  const AudioTrackHandle grouped = Audio().PlaySound(Click, "table", 1, 0, true);
  const AudioTrackHandle placed = Audio().PlaySound3D("UI/PropTip", {300, 0, 0}, 1, 0, true);
  EXPECT_EQ(placed.Track()->AudioSource().SpatialBlend, 1);
  EXPECT_EQ(placed.Track()->GetNode().WorldPosition().x, 300);
  Audio().SetGroupVolume("table", 0.5f, 1);
  RunSeconds(0.5);
  // Halfway from 1 to 0.5 the group is at 0.75, which the channel brings to 0.6. No 0.58 comes in,
  // since PlaySound by path applies no catalogue scale.
  EXPECT_NEAR(Heard(grouped), 0.75f * DefaultEffects, 0.02f);
  RunSeconds(1);
  Audio().PausePlayers("table", true);
  EXPECT_EQ(Heard(grouped), 0);
  EXPECT_FLOAT_EQ(Heard(placed), DefaultEffects);
  Audio().PauseAllPlayer(false);
  Audio().StopPlayers("UI/PropTip");
  EXPECT_FALSE(placed);
  EXPECT_FLOAT_EQ(Heard(grouped), DefaultEffects / 2);
}

TEST_F(AudioManagerTest, AClipIsReleasedOnceAndNotWhileAnotherTrackPlaysIt) {
  const AudioTrackHandle first = Audio().PlaySound(Click, 1, 0, true);
  const AudioTrackHandle second = Audio().PlaySound(Click, 1, 0, true);
  const std::weak_ptr<AudioClip> clip = first.Track()->AudioSource().Clip;
  first.Kill();
  RunFrames(2);
  Audio().UnLoadAllInvalid();
  second.Kill();
  Packages::Get().Current().UnloadUnused();
  // No track plays the clip any more, but it stays held until UnLoadAllInvalid lets go of it; only
  // then can the package unload it.
  EXPECT_FALSE(clip.expired());
  Audio().UnLoadAllInvalid();
  Packages::Get().Current().UnloadUnused();
  EXPECT_TRUE(clip.expired());
}

TEST_F(AudioManagerTest, VolumesSurviveARestartAndAreClampedOnlyWhereApplied) {
  // Writes whatever is pending first, so that the later flush saves the volumes only if the
  // setters marked the account as changed.
  Account::Instance()->FlushIfDirty();
  Audio().SetMusicValue(0.1f);
  Audio().SetBSEValue(1.5f);
  Audio().SetSoundValue(0.3f);
  Account::Instance()->FlushIfDirty();
  Restart();
  Start();
  EXPECT_FLOAT_EQ(Audio().MusicValue(), 0.1f);
  EXPECT_FLOAT_EQ(Audio().GetGroupVolume(AudioType::BSE), 1.5f);
  EXPECT_FLOAT_EQ(Audio().GetVolumeOffset(AudioType::BSE), 1);
  EXPECT_FLOAT_EQ(Heard(Audio().PlaySound(Click)), 0.3f);
}

TEST_F(AudioManagerTest, MusicAndEffectsReachTheOutput) {
  SoundOutput& output = SoundOutput::OpenInMemory();
  // Mixes a sixtieth of a second after each step, so the output keeps pace with the engine, and
  // returns the largest sample of either sign.
  const auto peakOfHalfASecond = [&] {
    float peak = 0;
    for (int frame = 0; frame < 30; ++frame) {
      RunFrames();
      for (const float sample : output.Mix(SoundOutput::MemorySampleRate / 60)) {
        peak = std::max(peak, std::abs(sample));
      }
    }
    return peak;
  };
  PlaySoundEffect(SeAudio::Btn_Click);
  EXPECT_GT(peakOfHalfASecond(), 0.03f);
  EXPECT_LT(peakOfHalfASecond(), 1e-4f);
  PlayBGM(BgmAudio::LobbyBgm);
  EXPECT_GT(peakOfHalfASecond(), 0.03f);
  Audio().SetMusicValue(0);
  peakOfHalfASecond();
  EXPECT_LT(peakOfHalfASecond(), 1e-4f);
}

// Delivers its clips when the test says so.
class SlowHandler : public AudioSourceHandler {
 public:
  using AudioSourceHandler::AudioSourceHandler;

  bool IsAsync() const override { return true; }
  // Every request gets the same task, so one Complete serves all the sounds that wait.
  Task<std::shared_ptr<AudioClip>> GetAudioClipAsync(AudioType, std::string) override { return Arrival.GetTask(); }
  void OnAudioInvalid(AudioType, std::string_view) override { ++Returned; }

  CompletionSource<std::shared_ptr<AudioClip>> Arrival;
  int Returned = 0;
};

using AudioStartTest = EngineTest;

TEST_F(AudioStartTest, ASoundWaitsForASlowClipUnlessItIsKilledMeanwhile) {
  LoadAccount();
  const auto handler = std::make_shared<SlowHandler>(AudioManager::_AUDIO_Path);
  Audio().Init(handler);
  const AudioTrackHandle kept = Audio().PlaySound(Click);
  // Killed while its clip is on the way: it must not start when the clip arrives, and its clip is
  // the one return counted at the end.
  Audio().PlaySound(Click).Kill();
  RunSeconds(1);
  EXPECT_EQ(Heard(kept), 0);
  handler->Arrival.Complete(handler->GetAudioClip(AudioType::SOUND, Click));
  RunFrames();
  EXPECT_FLOAT_EQ(Heard(kept), DefaultEffects);
  EXPECT_EQ(Busy(AudioType::SOUND), 1u);
  EXPECT_EQ(handler->Returned, 1);
}

TEST_F(AudioStartTest, NothingPlaysBeforeTheStartAndADeveloperStartMakesNoAccount) {
  EXPECT_FALSE(PlaySoundEffect(SeAudio::Btn_Click));
  PlayBGM(BgmAudio::LobbyBgm);
  UseShippedPackage();
  Audio().InitWithoutAccount();
  Audio().SetSoundValue(1);
  EXPECT_FLOAT_EQ(Heard(PlaySoundEffect(SeAudio::Btn_Click)), 0.58f);
  EXPECT_FALSE(Account::HasInstance());
}

TEST_F(AudioStartTest, AFileThatDoesNotLoadIsReportedOnce) {
  TestContent content;
  content.Write("config/Audio/SE/Lost.txt", "gone");
  ASSERT_EQ(content.Bake(), "");
  Package& package = Packages::Get().Current();
  // Removed after the bake, so that the name still resolves and the failure comes from loading the
  // file.
  std::filesystem::remove(package.FileOf(package.Resolve("Lost")));
  UseShippedPackage();
  Audio().InitWithoutAccount();
  ExpectError("Audio/SE/Lost");
  EXPECT_FALSE(Audio().PlaySound("Lost"));
  EXPECT_FALSE(Audio().PlaySound("Lost"));
  EXPECT_EQ(CountLogged("Error Audio Path : SOUNDLost path: Assets/GameRes/Audio/SE/Lost.txt"), 1);
}

}  // namespace
}  // namespace sprout
