/*
 * Checks the sound catalogue and the shipped clips themselves. The first cases cover how a path or
 * an effect gets its volume scale and how a bake reports catalogue entries without a sound. The
 * last two decode each shipped effect and tune into a Wave and measure its length, peak, loudness
 * and loop seam, with file digests to show that no two are the same.
 */
#include <cmath>
#include <set>

#include "bake/sound/SoundChecks.h"
#include "bake/sound/SoundSteps.h"
#include "bake/sound/Wave.h"
#include "engine/assets/Packages.h"
#include "engine/audio/AudioClip.h"
#include "game/startup/audio/AudioCode.h"
#include "support/Content.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using testing::HasSubstr;

class SoundCatalogueTest : public EngineTest {
 protected:
  static std::vector<std::string> Clips(std::string_view folder) {
    return Packages::Get().Shipped()->List(fmt::format("Assets/GameRes/Audio/{}/", folder));
  }

  // Dividing by 32768 brings 16-bit samples into the range from -1 to 1, so that full scale is 0
  // dB in the checks below.
  static Wave Decode(const std::string& name) {
    const auto clip = Packages::Get().Shipped()->Require<AudioClip>(name);
    Wave wave{clip->Channels(), {clip->Samples().begin(), clip->Samples().end()}};
    wave.Scale(1.0f / 32768);
    return wave;
  }

  static float Decibels(float level) { return 20 * std::log10(level); }

  // Nothing is clamped here: the caller keeps from + seconds within the wave.
  static Wave Excerpt(const Wave& wave, double from, double seconds) {
    const auto begin = wave.Samples.begin() + std::ptrdiff_t(wave.SamplesIn(from));
    return {wave.Channels, {begin, begin + std::ptrdiff_t(wave.SamplesIn(seconds))}};
  }

  // A step from the end to the beginning that is much larger than those around it is heard as a click.
  static void ExpectNoSeam(const Wave& wave) {
    const size_t frame = size_t(wave.Channels);
    const size_t count = wave.Samples.size();
    // The index wraps, so stepTo(count) is the step from the last frame to the first. Stepping by
    // whole frames compares samples of the same channel.
    const auto stepTo = [&](size_t index) {
      return std::abs(wave.Samples[index % count] - wave.Samples[(index - frame) % count]);
    };
    float largestNearby = 0;
    for (size_t distance = frame; distance < wave.SamplesIn(0.01); distance += frame) {
      largestNearby = std::max({largestNearby, stepTo(count - distance), stepTo(count + distance)});
    }
    // With a largest nearby step of 0.01 the seam must stay below 0.025. The 0.005 leaves room
    // where the sound around the seam is almost silent.
    EXPECT_LT(stepTo(count), 2 * largestNearby + 0.005f);
  }
};

TEST_F(SoundCatalogueTest, LoudnessComesFromTheFirstKeywordOfAPath) {
  const std::pair<const char*, float> cases[] = {
      {"", 1},
      {"GamePlay\\PlantGrowth_Negative_01", 0.68f},
      {"UI\\BUTTON\\Plant", 0.58f},
      {"GamePlay/BeanBatch_Arrive_03", 0.46f},
      {"GamePlay/Plant_Growth_GrowBigger_01", 0.78f},
      {"GamePlay/摇奖棘轮2", 0.45f},
      {"UI/Gaming/StarCombo/Combo_01", 0.66f},
  };
  for (const auto& [path, scale] : cases) {
    // Either slash and any letter case will do, and UI\BUTTON\Plant gets the button's 0.58
    // although Plant is in it too.
    EXPECT_EQ(AudioCode::GetAudioPathVolumeScale(path), scale) << path;
  }
}

TEST_F(SoundCatalogueTest, OnlyAnEffectWithoutAFixedScaleFollowsItsClip) {
  AudioCode catalogue;
  // Both effects get the same clip, so their different scales cannot both come from its path.
  catalogue.SE_Get_Reward = "Table_Thud";
  catalogue.SE_Gaming_SkillUp = "Table_Thud";
  EXPECT_EQ(catalogue.GetSeAudioVolumeScale(SeAudio::Get_Rewarad), 0.48f);
  EXPECT_EQ(catalogue.GetSeAudioVolumeScale(SeAudio::Skill_Up), 0.74f);
  EXPECT_EQ(catalogue.GetSeAudio(SeAudio::None), "UI/Button/Btn_Click");
  EXPECT_EQ(catalogue.GetSeAudio(SeAudio(-1)), "");
  EXPECT_EQ(catalogue.GetBgmAudio(BgmAudio(7)), "");
}

TEST_F(SoundCatalogueTest, AMissingSoundStopsTheBake) {
  TestContent content;
  AddSoundSteps(content.Plan);
  AddSoundChecks(content.Plan);
  // Only Btn_Back is pointed at a sound that exists here, so it alone must be absent from the
  // errors while other entries are named in them.
  content.Write("config/Config/Audio/AudioCode.json", R"({"$type": "AudioCode", "SE_Btn_Back": "Beep"})");
  content.Write("sounds/Audio/SE/Beep.sfx", "sweep C5");
  const std::string errors = content.Bake();
  EXPECT_THAT(errors, HasSubstr("Btn_Close has no sound at Assets/GameRes/Audio/SE/UI/Button/Btn_Close"));
  EXPECT_THAT(errors, HasSubstr("ExpoBgm has no sound"));
  EXPECT_THAT(errors, HasSubstr("BeanBatch_Arrive_03"));
  EXPECT_THAT(errors, testing::Not(HasSubstr("Btn_Back")));
}

TEST_F(SoundCatalogueTest, EveryEffectIsItsOwnPromptLevelMatchedAndUnclipped) {
  std::set<std::string> digests;
  for (const std::string& location : Clips("SE")) {
    SCOPED_TRACE(location);
    const Wave wave = Decode(location);
    EXPECT_GT(wave.Seconds(), 0.1);
    EXPECT_LE(wave.Seconds(), AudioClip::LongestDecoded);
    EXPECT_LT(Decibels(wave.Peak()), -1);
    EXPECT_NEAR(Decibels(wave.Loudness(0.05)), -19, 3.5);
    // The first tenth of a second must reach about a twentieth of the clip's peak (-26 dB), so no
    // effect starts with a long silence.
    EXPECT_GT(Decibels(Excerpt(wave, 0, 0.1).Peak() / wave.Peak()), -26);
    ExpectNoSeam(wave);
    digests.insert(Packages::Get().Shipped()->Find(location)->Sha256);
  }
  EXPECT_GE(digests.size(), size_t(SeCount));
  // A set drops equal digests, so matching sizes mean that no two effects are the same file.
  EXPECT_EQ(digests.size(), Clips("SE").size());
}

TEST_F(SoundCatalogueTest, EveryTuneIsLongLevelUnclippedAndLoopsWithNoGap) {
  ASSERT_EQ(Clips("BGM").size(), size_t(BgmCount));
  std::set<std::string> digests;
  for (const std::string& location : Clips("BGM")) {
    SCOPED_TRACE(location);
    digests.insert(Packages::Get().Shipped()->Find(location)->Sha256);
    const Wave wave = Decode(location);
    EXPECT_GE(wave.Seconds(), 40);
    EXPECT_LT(Decibels(wave.Peak()), -1);
    EXPECT_NEAR(Decibels(wave.Loudness(wave.Seconds())), -21, 1);
    // Takes the last tenth of a second but stops 0.01 s short of the end, which keeps the excerpt
    // inside the wave. A tune that faded out to silence would leave a gap at each loop and fail
    // here.
    EXPECT_GT(Decibels(Excerpt(wave, wave.Seconds() - 0.11, 0.1).Loudness(0.1)), -40);
    ExpectNoSeam(wave);
  }
  EXPECT_EQ(digests.size(), size_t(BgmCount));
}

}  // namespace
}  // namespace sprout
