/*
 * Writes notes as a MIDI file with a single track, and measures how long a MIDI file lasts.
 * Writing turns each note into an on and an off event, sorts them and stores the gaps between
 * them. Measuring walks the events of every track only to add up those gaps and to collect tempo
 * changes, which all tracks share in one map.
 */
#include "bake/sound/Midi.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <utility>

namespace sprout {
namespace {

enum Status : uint8_t {
  NoteOff = 0x80,
  NoteOn = 0x90,
  ProgramChange = 0xC0,
  ChannelPressure = 0xD0,
  SystemExclusive = 0xF0,
  Meta = 0xFF,
};

constexpr int TempoMeta = 0x51;
constexpr int EndOfTrackMeta = 0x2F;
constexpr int DrumChannel = 9;
constexpr int DefaultMicrosecondsPerBeat = 500'000;
// At the default tempo this makes a tick a millisecond.
constexpr int WrittenTicksPerBeat = 500;
constexpr uint8_t HighBit = 0x80;
constexpr uint8_t LowBits = 0x7F;

// The cast to char keeps the lowest byte of each shift, so 500 in two bytes becomes 01 F4.
std::string BigEndian(size_t value, int size) {
  std::string bytes;
  while (size-- > 0)
    bytes += char(value >> (8 * size));
  return bytes;
}

// Seven bits go in each byte, and all but the last have the high bit set: 200 becomes 81 48. The
// value must not be negative, since shifting would then settle at -1 and the loop would not end.
std::string VariableLength(int64_t value) {
  std::string bytes(1, char(value & LowBits));
  while (value >>= 7)
    bytes.insert(0, 1, char((value & LowBits) | HighBit));
  return bytes;
}

std::string Chunk(std::string name, const std::string& content) {
  return name + BigEndian(content.size(), 4) + content;
}

// Takes the pieces of a MIDI file off its front.
struct MidiReader {
  std::string_view Take(size_t size) {
    if (size > Rest.size()) throw std::runtime_error("the MIDI file is cut short");
    return std::exchange(Rest, Rest.substr(size)).substr(0, size);
  }

  uint32_t Number(size_t size) {
    uint32_t value = 0;
    for (const uint8_t byte : Take(size))
      value = value << 8 | byte;
    return value;
  }

  uint32_t VariableNumber() {
    for (uint32_t value = 0;;) {
      const uint32_t byte = Number(1);
      value = value << 7 | (byte & LowBits);
      if (byte < HighBit) return value;
    }
  }

  // The reader returned sees only the chunk's content, so a damaged track cannot run on into the
  // next one.
  MidiReader NextChunk() {
    Take(4);
    return {Take(Number(4))};
  }

  std::string_view Rest;
};

// Microseconds to a beat, from each tick on.
using TempoMap = std::map<int64_t, uint32_t>;

// Gives the tick at which the track ends.
int64_t ReadTrack(MidiReader track, TempoMap& tempos) {
  int64_t tick = 0;
  uint32_t status = 0;
  while (!track.Rest.empty()) {
    tick += track.VariableNumber();
    // An event may leave out its status byte when it is the same as the last one. A byte below
    // 0x80 is then already data and must stay unread.
    if (track.Rest.empty() || uint8_t(track.Rest.front()) >= HighBit) status = track.Number(1);
    if (status >= SystemExclusive) {
      // Only meta events have a type byte before their length, so the order of the two tests
      // matters.
      const bool isTempo = status == Meta && track.Number(1) == TempoMeta;
      MidiReader data{track.Take(track.VariableNumber())};
      if (isTempo) tempos[tick] = data.Number(3);
    } else {
      const uint32_t kind = status & 0xF0;
      track.Take(kind == ProgramChange || kind == ChannelPressure ? 1 : 2);
    }
  }
  return tick;
}

}  // namespace

std::string WriteMidi(MidiInstrument instrument, const std::vector<MidiNote>& notes) {
  const int channel = instrument.IsDrumKit ? DrumChannel : 0;
  // Sorting also puts the end of one note before the start of the next.
  std::vector<std::pair<int64_t, std::string>> events;
  for (const MidiNote& note : notes) {
    const auto add = [&](double seconds, Status status) {
      // No tempo is written, so the default one holds and milliseconds serve as ticks. At equal
      // ticks the bytes decide the order, and 0x8n sorts before 0x9n.
      events.push_back({std::llround(seconds * 1000), {char(status | channel), char(note.Key), char(note.Velocity)}});
    };
    add(note.Start, NoteOn);
    add(note.Start + note.Hold, NoteOff);
  }
  std::ranges::sort(events);

  // The leading 0 is the delta time of the program change, as is the first 0 of the end marker
  // below.
  std::string track{0, char(ProgramChange | channel), char(instrument.Program)};
  int64_t lastTick = 0;
  for (const auto& [tick, bytes] : events)
    track += VariableLength(tick - std::exchange(lastTick, tick)) + bytes;
  track += {0, char(Meta), EndOfTrackMeta, 0};
  const std::string formatAndTrackCount = BigEndian(0, 2) + BigEndian(1, 2);
  return Chunk("MThd", formatAndTrackCount + BigEndian(WrittenTicksPerBeat, 2)) + Chunk("MTrk", track);
}

double MidiSeconds(std::string_view midi) {
  MidiReader file{midi};
  MidiReader header = file.NextChunk();
  header.Take(4);
  const double ticksPerBeat = header.Number(2);

  TempoMap tempos{{0, DefaultMicrosecondsPerBeat}};
  int64_t lastTick = 0;
  while (!file.Rest.empty())
    lastTick = std::max(lastTick, ReadTrack(file.NextChunk(), tempos));

  // abc2midi lets every track run on for a few ticks.
  double endBeat = std::round(double(lastTick) / ticksPerBeat * 4) / 4;
  double microseconds = 0;
  // Going backwards, each tempo lasts until the start of the one after it. With 8 beats, 500'000
  // from beat 0 and 1'000'000 from beat 4, this adds 4 s and then 2 s. A change beyond the rounded
  // end is clamped to it and adds nothing.
  for (auto tempo = tempos.rbegin(); tempo != tempos.rend(); ++tempo) {
    const double startBeat = std::min(double(tempo->first) / ticksPerBeat, endBeat);
    microseconds += (std::exchange(endBeat, startBeat) - startBeat) * tempo->second;
  }
  return microseconds / 1e6;
}

}  // namespace sprout
