#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "bake/sound/Midi.h"

// The names that a recipe may use.
namespace sprout {

std::optional<MidiInstrument> FindInstrument(std::string_view name);
// The key of a drum in the kit.
std::optional<int> FindDrum(std::string_view name);
// The key of a note such as "C4" (middle C), "F#5" or "Bb3".
std::optional<int> FindNote(std::string_view name);

// For messages.
std::string InstrumentNames();
std::string DrumNames();

}  // namespace sprout
