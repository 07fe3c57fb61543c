/*
 * Maps the words of a recipe to MIDI numbers by searching two constant tables, and works out note
 * keys from their spelling. An unknown word gives an empty result instead of an error, which
 * leaves the wording of the complaint to the caller.
 */
#include "bake/sound/Instruments.h"

#include <span>

#include "engine/core/Strings.h"

namespace sprout {
namespace {

struct Named {
  std::string_view Name;
  int Number;
};

constexpr std::string_view DrumKitName = "drums";

constexpr Named Programs[] = {
    {"piano", 0},       {"epiano", 4},     {"celesta", 8},   {"glockenspiel", 9}, {"musicbox", 10}, {"vibraphone", 11},
    {"marimba", 12},    {"xylophone", 13}, {"bells", 14},    {"dulcimer", 15},    {"guitar", 24},   {"bass", 32},
    {"pizzicato", 45},  {"harp", 46},      {"timpani", 47},  {"strings", 48},     {"choir", 52},    {"horn", 60},
    {"brass", 61},      {"bassoon", 70},   {"clarinet", 71}, {"flute", 73},       {"ocarina", 79},  {"square", 80},
    {"pad", 89},        {"crystal", 98},   {"koto", 107},    {"kalimba", 108},    {"tinkle", 112},  {"steeldrum", 114},
    {"woodblock", 115}, {"taiko", 116},    {"birds", 123},   {"applause", 126},
};

constexpr Named Drums[] = {
    {"kick", 36},   {"stick", 37},  {"snare", 38},      {"clap", 39},      {"hat", 42},     {"tom", 45},
    {"crash", 49},  {"ride", 51},   {"tambourine", 54}, {"splash", 55},    {"cowbell", 56}, {"bongo", 60},
    {"conga", 63},  {"cabasa", 69}, {"guiro", 74},      {"claves", 75},    {"block", 76},   {"triangle", 81},
    {"shaker", 82}, {"jingle", 83}, {"belltree", 84},   {"castanets", 85},
};

std::optional<int> Find(std::span<const Named> table, std::string_view name) {
  for (const Named& entry : table) {
    if (entry.Name == name) return entry.Number;
  }
  return std::nullopt;
}

std::string NamesIn(std::span<const Named> table) {
  std::vector<std::string> names;
  for (const Named& entry : table)
    names.emplace_back(entry.Name);
  return Join(names, ", ");
}

}  // namespace

std::optional<MidiInstrument> FindInstrument(std::string_view name) {
  // The kit is chosen by channel and not by program, so it has no entry in Programs and
  // InstrumentNames has to add its name separately.
  if (name == DrumKitName) return MidiInstrument{.IsDrumKit = true};
  if (const std::optional<int> program = Find(Programs, name)) return MidiInstrument{*program};
  return std::nullopt;
}

std::optional<int> FindDrum(std::string_view name) {
  return Find(Drums, name);
}

std::optional<int> FindNote(std::string_view name) {
  // A letter's place in this string is its semitone above C, with spaces for the black keys, and
  // the string's length is the 12 semitones of an octave.
  constexpr std::string_view Octave = "C D EF G A B";
  if (name.size() < 2 || name.back() < '0' || name.back() > '8') return std::nullopt;
  const size_t semitone = Octave.find(name.front());
  const std::string_view accidental = name.substr(1, name.size() - 2);
  // Any other accidental leaves the shift at 0 and is refused below, as in "C##4".
  const int shift = int(accidental == "#") - int(accidental == "b");
  if (semitone == std::string_view::npos || (shift == 0 && !accidental.empty())) return std::nullopt;
  // Octave 4 starts at key 60, hence the + 1: "Bb3" gives 12 * 4 + 11 - 1 = 58. Results run from
  // 11 for "Cb0" to 120 for "B#8", which fits a MIDI data byte.
  return int(Octave.size()) * (name.back() - '0' + 1) + int(semitone) + shift;
}

std::string InstrumentNames() {
  return (NamesIn(Programs) + ", ").append(DrumKitName);
}

std::string DrumNames() {
  return NamesIn(Drums);
}

}  // namespace sprout
