/*
 * Plays real clips through a SoundSource, first with no output at all and then with one in memory
 * whose samples can be measured. Without an output, the tests look at position and playing state
 * as frames go by. With one, Listen alternates between a game frame and a mix, and Peak reduces
 * the samples to a loudness. OpenInMemory must come before Listen, which mixes from the current
 * output.
 */
#include "engine/assets/Packages.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Time.h"
#include "engine/host/Application.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

class SoundSourceTest : public EngineTest {
 protected:
  static constexpr int FramesPerMix = SoundOutput::MemorySampleRate / 60;

  // Runs frames with an output in memory, and gives what it played.
  static std::vector<float> Listen(double seconds) {
    std::vector<float> heard;
    // Frames and mixing take turns, so the game can feed a stream and notice its end while sound
    // is being taken. Mixing everything at once would be a stall, which another test does on
    // purpose.
    for (long frame = std::lround(seconds / FrameSeconds); frame > 0; --frame) {
      RunFrames();
      const std::vector<float> mixed = SoundOutput::Current()->Mix(FramesPerMix);
      heard.insert(heard.end(), mixed.begin(), mixed.end());
    }
    return heard;
  }

  static float Peak(const std::vector<float>& samples, size_t channel = 0) {
    float peak = 0;
    // Samples alternate between left and right, so a step of two stays in one channel: 0 is left
    // and 1 is right.
    for (size_t index = channel; index < samples.size(); index += 2)
      peak = std::max(peak, std::abs(samples[index]));
    return peak;
  }

  // A change of level takes a moment.
  static float SettledPeak() {
    Listen(0.1);
    return Peak(Listen(0.3));
  }

  const std::shared_ptr<AudioClip> _effect = LoadContent<AudioClip>("Gallery/Reward");
  const std::shared_ptr<AudioClip> _tune = LoadContent<AudioClip>("Gallery/Greenhouse");
  const Ref<SoundSource> _source = Node::Create("Speaker")->AddComponent<SoundSource>();
};

TEST_F(SoundSourceTest, EndsOnTimeWithNoDeviceWhateverTheTimeScale) {
  // Sound keeps real time, so a stopped game clock must not hold it up.
  Time::SetScale(0);
  _source->Clip = _effect;
  _source->Pitch = 2;
  _source->Play();
  RunSeconds(0.25);
  _source->Pause();
  RunSeconds(5);
  EXPECT_FALSE(_source->IsPlaying());
  // A quarter of a second at pitch 2 covers half a second of the clip, and the five paused seconds
  // add nothing.
  EXPECT_NEAR(_source->Position(), 0.5f, 1e-3f);
  _source->Resume();
  // The rest of the clip takes half its length at pitch 2. Two frames before that it still plays,
  // and three frames later it has ended.
  RunSeconds((_effect->Length() - 0.5) / 2 - 2 * FrameSeconds);
  EXPECT_TRUE(_source->IsPlaying());
  RunFrames(3);
  EXPECT_FALSE(_source->IsPlaying());
  // Resuming is for paused sounds and does not start an ended one again.
  _source->Resume();
  EXPECT_FALSE(_source->IsPlaying());
}

TEST_F(SoundSourceTest, LoopsUntilItsClipIsTakenOrItsNodeDeactivated) {
  _source->Clip = _effect;
  _source->Loop = true;
  _source->Play();
  RunSeconds(_effect->Length() * 2.5);
  // Two and a half rounds leave the position in the middle of the third.
  EXPECT_NEAR(_source->Position(), _effect->Length() / 2, 0.02f);
  _source->Clip = nullptr;
  EXPECT_FALSE(_source->IsPlaying());
  _source->Clip = _tune;
  _source->Play();
  _source->GetNode().SetActive(false);
  EXPECT_FALSE(_source->IsPlaying());
}

TEST_F(SoundSourceTest, AnEffectIsHeardAtItsVolumeAndPlaceUntilItEnds) {
  SoundOutput::OpenInMemory();
  _source->Clip = _effect;
  // Volume is capped at 1. Half of what is heard here must match a volume of 0.5 below; uncapped,
  // the ratio would be 0.5 / 1.6, about 0.31.
  _source->Volume = 1.6f;
  _source->Play();
  const float full = Peak(Listen(_effect->Length() + 0.1));
  EXPECT_GT(full, 0.1f);
  EXPECT_FALSE(_source->IsPlaying());
  _source->Volume = 0.5f;
  _source->Play();
  EXPECT_NEAR(Peak(Listen(1)), full / 2, 0.005f);

  // With full blend, a source far to the right has to be clearly louder in the right channel.
  _source->SpatialBlend = 1;
  _source->GetNode().SetWorldPosition({500, 0, 0});
  _source->Play();
  const std::vector<float> heard = Listen(1);
  EXPECT_GT(Peak(heard, 1), 3 * Peak(heard, 0));
}

TEST_F(SoundSourceTest, AStreamedTuneLoopsSampleForSample) {
  SoundOutput::OpenInMemory();
  ASSERT_TRUE(_tune->IsStreamed());
  _source->Clip = _tune;
  _source->Loop = true;
  _source->Play();
  _source->Seek(_tune->Length() - 2);
  const std::vector<float> heard = Listen(4);
  const std::span<const int16_t> samples = _tune->Samples();
  // Listening for four seconds from two before the end crosses the seam in the middle, so half of
  // what was heard is the tune's tail. The index then wraps round to the beginning. Dividing by
  // 32768 brings 16-bit samples to the range of the output.
  const size_t start = samples.size() - heard.size() / 2;
  float worst = 0;
  for (size_t index = 0; index < heard.size(); ++index) {
    worst = std::max(worst, std::abs(heard[index] - samples[(start + index) % samples.size()] / 32768.0f));
  }
  EXPECT_LT(worst, 0.002f);

  _source->Loop = false;
  _source->Seek(_tune->Length() - 2);
  // Two seconds remain after the seek: at 1.9 it still plays, and at 2.1 it has ended.
  Listen(1.9);
  EXPECT_TRUE(_source->IsPlaying());
  Listen(0.2);
  EXPECT_FALSE(_source->IsPlaying());
}

TEST_F(SoundSourceTest, ATuneComesBackAfterAPauseAStallAndTheBackground) {
  SoundOutput& output = SoundOutput::OpenInMemory();
  _source->Clip = _tune;
  _source->Play();
  _source->Pause();
  EXPECT_LT(SettledPeak(), 1e-4f);
  _source->Resume();
  EXPECT_GT(SettledPeak(), 0.02f);
  // Takes three seconds of sound with no frame in between, as if the game had hung. The tune must
  // be heard again afterwards.
  output.Mix(3 * SoundOutput::MemorySampleRate);
  EXPECT_GT(SettledPeak(), 0.02f);
  Application::Get().SetPaused(true);
  EXPECT_LT(SettledPeak(), 1e-4f);
  Application::Get().SetPaused(false);
  EXPECT_GT(SettledPeak(), 0.02f);
  _source->GetNode().Destroy();
  EXPECT_LT(SettledPeak(), 1e-4f);
}

TEST_F(SoundSourceTest, ADamagedClipIsRefused) {
  EXPECT_THROW(AudioClip(""), std::runtime_error);
  // Cut after 500 bytes, the clip still has its true beginning, so looking at the first bytes
  // alone would not refuse it.
  EXPECT_THROW(AudioClip(std::string(_effect->Compressed().substr(0, 500))), std::runtime_error);
}

}  // namespace
}  // namespace sprout
