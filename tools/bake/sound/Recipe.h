#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "bake/sound/Glide.h"
#include "bake/sound/Midi.h"

namespace sprout {

// Notes on one instrument.
struct Phrase {
  MidiInstrument Instrument;
  std::vector<MidiNote> Notes;
};

// One line of a recipe that makes a sound. Times are in seconds and levels in decibels.
struct RecipeLayer {
  int Line = 0;
  std::variant<Phrase, Glide> Sound;
  double At = 0;
  double Gain = 0;
  int Repeat = 1;
  double Every = 0;
  // How much louder each repeat is than the one before.
  double Fade = 0;
};

// A sound effect as its source describes it (docs/content.md).
struct Recipe {
  // Throws ContentError, naming `fileName`.
  static Recipe Parse(std::string_view text, const std::string& fileName);

  std::vector<RecipeLayer> Layers;
  double Room = 0;
  double Level = 0;
  std::optional<double> Length;
  std::optional<double> Loop;
};

}  // namespace sprout
