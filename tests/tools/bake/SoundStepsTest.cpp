/*
 * Bakes short recipes and tunes, loads the finished clips and measures their loudness, pitch,
 * silence and length. What is compared is therefore what the game would load, with some tolerance,
 * and not the synthesis in between. Recipe mistakes are tested on the parser alone.
 */
#include <fmt/format.h>

#include "bake/sound/Recipe.h"
#include "bake/sound/SoundSteps.h"
#include "bake/sound/Wave.h"
#include "engine/assets/Packages.h"
#include "engine/audio/AudioClip.h"
#include "support/Content.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using testing::HasSubstr;

class SoundStepsTest : public EngineTest {
 protected:
  SoundStepsTest() { AddSoundSteps(_content.Plan); }

  // Each sound gets a new name, so loading cannot return an earlier clip. A failed bake throws,
  // which ends the test before it measures anything.
  Wave Bake(const std::string& extension, std::string_view source) {
    const std::string name = fmt::format("Sound{}", ++_baked);
    _content.Write("sounds/" + name + extension, source);
    if (const std::string errors = _content.Bake(); !errors.empty()) throw std::runtime_error(errors);
    const auto clip = LoadContent<AudioClip>(name);
    Wave wave{clip->Channels(), {clip->Samples().begin(), clip->Samples().end()}};
    // Brings the clip's samples to the range from -1 to 1: 16384 becomes 0.5.
    wave.Scale(1.0f / 32768);
    return wave;
  }

  // Copies the samples between two times in seconds. Neither is checked against the wave's end, so
  // both must lie within it.
  static Wave Excerpt(const Wave& wave, double from, double to) {
    const auto at = [&](double seconds) { return wave.Samples.begin() + std::ptrdiff_t(wave.SamplesIn(seconds)); };
    return {wave.Channels, {at(from), at(to)}};
  }

  // Counts the upward zero crossings, one for each cycle: 66 in 0.15 seconds make 440 Hz. One
  // crossing more or less shifts that by about 7 Hz, which the tolerance of 8 allows for.
  static double Hertz(const Wave& wave) {
    int rises = 0;
    for (size_t index = 1; index < wave.Samples.size(); ++index) {
      rises += wave.Samples[index - 1] < 0 && wave.Samples[index] >= 0;
    }
    return rises / wave.Seconds();
  }

  TestContent _content;
  int _baked = 0;
};

TEST(RecipeTest, NamesTheLineOfEachMistake) {
  const std::pair<const char*, const char*> mistakes[] = {
      {"kazoo C5", "or an instrument: piano"},
      {"harp H5", "'H5' is not a note"},
      {"harp C5+", "'' is not a note"},
      {"harp - -", "needs a note"},
      {"drums C5", "none of the drums"},
      {"harp C5 length=1", "harp has no option 'length'"},
      {"harp C5 at=1 at=2", "given twice"},
      {"sweep 440 length=NaN", "length must be a number from"},
      {"swish 5", "from 20 to 16000"},
      {"room", "takes one number"},
      {"length 1", "not both"},
  };
  for (const auto& [line, message] : mistakes) {
    // The two lines before the mistake are sound. They show that the # in F#5 is no comment, that
    // a comment may follow a command and that \r\n counts as one line end. The loop line is also
    // what makes length 1 a mistake.
    EXPECT_THAT([&] { Recipe::Parse(fmt::format("# F#5\r\nloop 1 # soft\r\n{}", line), "a.sfx"); },
                testing::ThrowsMessage<ContentError>(testing::AllOf(HasSubstr("a.sfx:3: "), HasSubstr(message))));
  }
  // A recipe with a room but no sound in it is refused.
  EXPECT_THROW(Recipe::Parse("room 1", "a.sfx"), ContentError);
}

TEST_F(SoundStepsTest, UnlikeEffectsComeOutEquallyLoudAndAtOnce) {
  for (const char* recipe : {"marimba C5 force=0.1", "harp C4+E4+G4+C5 force=1\nroom 1", "sweep 200 900 gain=12",
                             "swish 400 2000 peak=0", "drums tom"}) {
    const Wave wave = Bake(".sfx", recipe);
    // A level of -17 dB is a loudness of about 0.14. Force, gain and peak differ widely between
    // the recipes and must not change it. The checks after it rule out clipping, a silent start
    // and a click at the end.
    EXPECT_NEAR(20 * std::log10(wave.Loudness(0.05)), -17, 1) << recipe;
    EXPECT_LT(wave.Peak(), 0.9f) << recipe;
    EXPECT_GT(Excerpt(wave, 0, 0.015).Peak(), 0.02f) << recipe;
    EXPECT_NEAR(wave.Samples.back(), 0, 0.002f) << recipe;
  }
}

TEST_F(SoundStepsTest, NotesHaveTheirPitchAndTheirPlace) {
  // The hyphen is a rest that takes one step, so the F#5, at about 740 Hz, starts at 0.2 + 0.3 =
  // 0.5 seconds. Until then there must be silence after the sweep.
  const Wave wave = Bake(".sfx", "sweep A4 length=0.2\nocarina - F#5 step=0.3 hold=1 at=0.2\nlength 1.2");
  EXPECT_NEAR(Hertz(Excerpt(wave, 0, 0.15)), 440, 8);
  EXPECT_LT(Excerpt(wave, 0.25, 0.47).Peak(), 0.002f);
  EXPECT_NEAR(Hertz(Excerpt(wave, 0.6, 0.9)), 740, 15);
  EXPECT_DOUBLE_EQ(wave.Seconds(), 1.2);
}

TEST_F(SoundStepsTest, ATuneIsAsLongAsItsBarsAndRingsOnIntoItsStart) {
  // The first bar has four beats of 0.5 seconds and the second, at double tempo, four of 0.25,
  // which makes 3 seconds. The tune opens with a rest, so any sound in its first 0.05 seconds is
  // the last note ringing on across the loop.
  const Wave wave = Bake(".abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 11\nz2 CE|[Q:1/4=240] GEcz|\n");
  EXPECT_NEAR(wave.Seconds(), 3, 0.001);
  EXPECT_GT(Excerpt(wave, 0, 0.05).Peak(), 0.3f * Excerpt(wave, 2.95, 3).Peak());
  EXPECT_NEAR(20 * std::log10(wave.Loudness(3)), -21, 1);
}

TEST_F(SoundStepsTest, ABadBarStopsTheBakeAtItsLine) {
  // The sixth line has five quarter notes in a 4/4 bar. Both files must be reported by the same
  // bake.
  _content.Write("sounds/Tune.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCEGc|CEGc|\nCEGcc|CEGc|\n");
  _content.Write("sounds/Empty.abc", "");
  const std::string errors = _content.Bake();
  EXPECT_THAT(errors, HasSubstr("content/sounds/Tune.abc:6: "));
  EXPECT_THAT(errors, HasSubstr("content/sounds/Empty.abc"));
}

}  // namespace
}  // namespace sprout
