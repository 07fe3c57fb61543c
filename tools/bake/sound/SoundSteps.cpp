/*
 * Bakes recipes and ABC tunes into Ogg clips of even loudness. Both kinds are rendered, given an
 * echo, cut or looped, and only then brought to their level, so that the level is measured on what
 * will be heard. Deliver comes last, as it may lower the result again to limit its peak.
 */
#include "bake/sound/SoundSteps.h"

#include "bake/sound/Recipe.h"
#include "bake/sound/Studio.h"
#include "engine/audio/AudioClip.h"

namespace sprout {
namespace {

// Levels are in decibels below full scale. An effect is measured where it is loudest, and a tune as a whole.
constexpr float EffectLevel = -17;
constexpr double EffectWindow = 0.05;
constexpr float TuneLevel = -21;
// Compression moves peaks a little.
constexpr float HighestPeak = -2;
constexpr float Silence = -90;
constexpr double TuneRoom = 0.5;

bool IsSilent(const Wave& wave) {
  return wave.Peak() < DecibelsToFactor(Silence);
}

// Divides by the loudness, so the wave must not be silent. Phrases, mixes and tunes are tested
// with IsSilent beforehand.
void MatchLevel(Wave& wave, float decibels, double window) {
  wave.Scale(DecibelsToFactor(decibels) / wave.Loudness(window));
}

void Deliver(BakeJob& job, Wave wave) {
  // The min means that this only ever turns a wave down.
  wave.Scale(std::min(1.0f, DecibelsToFactor(HighestPeak) / wave.Peak()));
  job.Write(job.AssetPath(AudioClip::Extension), Studio(job).EncodeOgg(wave));
}

Wave RenderOnce(BakeJob& job, const RecipeLayer& layer, uint64_t seed) {
  if (const Glide* glide = std::get_if<Glide>(&layer.Sound)) return glide->Render(seed);
  const Phrase& phrase = std::get<Phrase>(layer.Sound);
  Wave performed = Studio(job).Perform(WriteMidi(phrase.Instrument, phrase.Notes)).ToMono();
  if (IsSilent(performed)) job.Fail(layer.Line, "the instrument does not reach these notes");
  // The synthesiser starts a little late, which would make a tap feel slow.
  performed.TrimStart();
  Wave wave;
  // Trimming also removes any rests before the first note, so its start time is put back here. For
  // "- C4" with step=0.1 that is 0.1 s.
  wave.Add(performed, phrase.Notes.front().Start);
  return wave;
}

void BakeEffect(BakeJob& job) {
  const Recipe recipe = Recipe::Parse(job.ReadSource(), job.SourceName());
  Wave mix;
  uint64_t seed = 0;
  for (const RecipeLayer& layer : recipe.Layers) {
    // Each layer has its own seed, so two layers of noise differ, yet every bake gives the same
    // ones.
    Wave wave = RenderOnce(job, layer, ++seed);
    MatchLevel(wave, float(layer.Gain), EffectWindow);
    for (int repeat = 0; repeat < layer.Repeat; ++repeat) {
      mix.Add(wave, layer.At + repeat * layer.Every);
      // Scaling after the wave is added leaves the first repeat at full level and lets the fade
      // build up: fade=-6 with three repeats gives 0, -6 and -12 dB.
      wave.Scale(DecibelsToFactor(float(layer.Fade)));
    }
  }

  mix = Studio(job).Reverberate(std::move(mix), recipe.Room);
  mix.TrimEnd();
  if (recipe.Length) mix.FadeOutAt(*recipe.Length);
  if (recipe.Loop) mix.FoldIntoLoop(*recipe.Loop);
  if (IsSilent(mix)) job.Fail(1, "the recipe ends before it makes a sound");
  MatchLevel(mix, EffectLevel + float(recipe.Level), EffectWindow);
  Deliver(job, std::move(mix));
}

void BakeTune(BakeJob& job) {
  Studio studio(job);
  const std::string midi = studio.AbcToMidi(job.ReadSource());
  // The length comes from the score, because the performance goes on while the last notes ring.
  const double seconds = MidiSeconds(midi);
  Wave wave = studio.Perform(midi);
  if (seconds <= 0 || IsSilent(wave)) job.Fail(1, "the tune makes no sound");
  wave = studio.Reverberate(std::move(wave), TuneRoom);
  wave.FoldIntoLoop(seconds);
  MatchLevel(wave, TuneLevel, seconds);
  Deliver(job, std::move(wave));
}

}  // namespace

void AddSoundSteps(BakePlan& plan) {
  plan.Steps.push_back({.Folder = "sounds", .Extension = ".sfx", .Run = BakeEffect});
  plan.Steps.push_back({.Folder = "sounds", .Extension = ".abc", .Run = BakeTune});
}

}  // namespace sprout
