#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sprout {

// What plays a note: a General MIDI program, counted from 0, or the drum kit.
struct MidiInstrument {
  int Program = 0;
  bool IsDrumKit = false;
};

// Times are in seconds; key 60 is middle C.
struct MidiNote {
  int Key = 0;
  double Start = 0;
  double Hold = 0;
  int Velocity = 0;
};

// A standard MIDI file of one instrument.
std::string WriteMidi(MidiInstrument instrument, const std::vector<MidiNote>& notes);
// How long a MIDI file plays, closing rests included, to the nearest semiquaver. Throws for a damaged file.
double MidiSeconds(std::string_view midi);

}  // namespace sprout
