/*
 * Parses a recipe line by line. Each line becomes a Statement, which either sets a value for the
 * whole recipe or is built into a layer of notes or of gliding pitches. Options are removed as
 * they are read, so one that is left over at the end of a line is unknown and stops the parse.
 * Numbers are checked against their bounds as they are read, and the rendering code relies on some
 * of those bounds.
 */
#include "bake/sound/Recipe.h"

#include <cmath>
#include <map>

#include <fmt/format.h>

#include "bake/sound/Instruments.h"
#include "engine/assets/ContentError.h"
#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"

namespace sprout {
namespace {

struct Bounds {
  double Lowest;
  double Highest;
};

constexpr Bounds Moment{0, 20};
// The lower bound matters to Glide, whose envelope needs room for two ramps of 0.002 s and divides
// by the length.
constexpr Bounds Duration{0.005, 20};
constexpr Bounds Share{0, 1};
constexpr Bounds Decibels{-40, 12};
constexpr Bounds Audible{20, 16'000};
constexpr int HighestVelocity = 127;

// One line, taken apart into a verb, plain words and name=value options.
class Statement {
 public:
  Statement(std::string_view line, SourcePosition position) : _position(std::move(position)) {
    for (std::string& word : SplitAtAny(line, " \t\r", EmptyPieces::Drop)) {
      // Only a # at the start of a word begins a comment, so the note F#5 survives.
      if (word.starts_with('#')) break;
      const size_t equals = word.find('=');
      // The first word is the verb whatever it contains. In "piano C4 E4 step=0.1" the verb is
      // piano, the words are C4 and E4, and step is an option.
      if (Verb.empty()) {
        Verb = std::move(word);
      } else if (equals == std::string::npos) {
        Words.push_back(std::move(word));
      } else if (!_options.emplace(word.substr(0, equals), word.substr(equals + 1)).second) {
        Fail(fmt::format("'{}' is given twice", word.substr(0, equals)));
      }
    }
  }

  int Line() const { return _position.Line; }
  [[noreturn]] void Fail(std::string message) const { throw ContentError(_position, std::move(message)); }

  double Number(std::string_view what, const std::string& text, Bounds bounds) const {
    const std::optional<double> value = ParseDouble(text);
    // Both bounds are allowed. The comparisons are written so that a NaN fails them too.
    if (value && *value >= bounds.Lowest && *value <= bounds.Highest) return *value;
    Fail(fmt::format("{} must be a number from {} to {}, not '{}'", what, bounds.Lowest, bounds.Highest, text));
  }

  double OnlyNumber(Bounds bounds) const {
    if (Words.size() != 1) Fail(fmt::format("{} takes one number", Verb));
    return Number(Verb, Words.front(), bounds);
  }

  // Extracting the option is what marks it as known to RequireAllOptionsTaken. The fallback is
  // returned without a check against the bounds.
  double TakeOption(const std::string& name, double fallback, Bounds bounds) {
    const auto option = _options.extract(name);
    return option ? Number(name, option.mapped(), bounds) : fallback;
  }

  // Must come after every TakeOption call for the line, or valid options would be reported as
  // unknown.
  void RequireAllOptionsTaken() const {
    if (!_options.empty()) Fail(fmt::format("{} has no option '{}'", Verb, _options.begin()->first));
  }

  std::string Verb;
  std::vector<std::string> Words;

 private:
  SourcePosition _position;
  std::map<std::string, std::string> _options;
};

int ReadKey(const Statement& statement, MidiInstrument instrument, const std::string& name) {
  if (const std::optional<int> key = instrument.IsDrumKit ? FindDrum(name) : FindNote(name)) return *key;
  if (instrument.IsDrumKit) statement.Fail(fmt::format("'{}' is none of the drums: {}", name, DrumNames()));
  statement.Fail(fmt::format("'{}' is not a note such as C5, F#4 or Bb3", name));
}

// Each word takes up one step, "-" is a rest and "+" joins the notes of a chord. With step=0.1,
// "C4 - E4+G4" puts C4 at 0 and both E4 and G4 at 0.2. Notes are added in order of their start,
// and RenderOnce relies on the first being the earliest.
Phrase ReadPhrase(Statement& statement, MidiInstrument instrument) {
  const double step = statement.TakeOption("step", 0.08, Duration);
  const double hold = statement.TakeOption("hold", 0.3, Duration);
  // The lowest force still gives velocity 6. A velocity of 0 must not occur, because MIDI reads
  // such a note-on as a note-off.
  const double force = statement.TakeOption("force", 0.65, {0.05, 1});
  const double finalForce = statement.TakeOption("to", force, {0.05, 1});

  Phrase phrase{instrument};
  const size_t count = statement.Words.size();
  for (size_t index = 0; index < count; ++index) {
    if (statement.Words[index] == "-") continue;
    const double start = double(index) * step;
    // Runs from 0 at the first word to 1 at the last, rests included. The max keeps a single word
    // from dividing 0 by 0.
    const double progress = double(index) / double(std::max<size_t>(count - 1, 1));
    const auto velocity = int(std::lerp(force, finalForce, progress) * HighestVelocity);
    for (const std::string& name : Split(statement.Words[index], '+')) {
      const int key = ReadKey(statement, instrument, name);
      // A key that is struck again is let go first, or the end of the old note would silence the new.
      for (MidiNote& earlier : phrase.Notes) {
        // With the default hold of 0.3 and step of 0.08, a key repeated in the next word has its
        // first note cut to 0.08. The min only ever shortens, so notes that ended earlier are left
        // alone.
        if (earlier.Key == key) earlier.Hold = std::min(earlier.Hold, start - earlier.Start);
      }
      phrase.Notes.push_back({key, start, hold, velocity});
    }
  }
  if (phrase.Notes.empty()) statement.Fail(fmt::format("{} needs a note", statement.Verb));
  return phrase;
}

double ReadHertz(const Statement& statement, const std::string& word) {
  constexpr int ConcertKey = 69;
  constexpr double ConcertHertz = 440;
  // Twelve keys double the frequency: A4 is key 69 and gives 440, A5 is key 81 and gives 880. The
  // bounds apply only to pitches written as numbers.
  if (const std::optional<int> key = FindNote(word)) return ConcertHertz * std::exp2((*key - ConcertKey) / 12.0);
  return statement.Number("a pitch that is not a note", word, Audible);
}

Glide ReadGlide(Statement& statement, bool isNoise) {
  Glide glide{.IsNoise = isNoise};
  for (const std::string& word : statement.Words)
    glide.Hertz.push_back(ReadHertz(statement, word));
  // Glide::Render takes the index of the last pitch, so the list must not be empty.
  if (glide.Hertz.empty()) statement.Fail(fmt::format("{} needs a pitch", statement.Verb));
  glide.Length = statement.TakeOption("length", 0.2, Duration);
  // A peak of 0 makes a tone start at once, apart from the short ramp that the envelope keeps.
  glide.Peak = statement.TakeOption("peak", isNoise ? 0.4 : 0, Share);
  // Only the option that suits the kind is taken, so "bright" on a swish is refused as unknown.
  glide.Colour = isNoise ? statement.TakeOption("width", 0.4, {0.02, 1}) : statement.TakeOption("bright", 0, Share);
  glide.Wobble = statement.TakeOption("wobble", 0, {0, 24});
  glide.WobbleRate = statement.TakeOption("rate", 12, {0.1, 200});
  return glide;
}

RecipeLayer ReadLayer(Statement& statement) {
  // The line is kept because some faults, such as notes out of an instrument's reach, show only
  // when the layer is rendered.
  RecipeLayer layer{.Line = statement.Line()};
  if (statement.Verb == "sweep" || statement.Verb == "swish") {
    layer.Sound = ReadGlide(statement, statement.Verb == "swish");
  } else if (const std::optional<MidiInstrument> instrument = FindInstrument(statement.Verb)) {
    layer.Sound = ReadPhrase(statement, *instrument);
  } else {
    statement.Fail(fmt::format("'{}' is not sweep, swish, room, level, length, loop or an instrument: {}",
                               statement.Verb, InstrumentNames()));
  }
  layer.At = statement.TakeOption("at", 0, Moment);
  layer.Gain = statement.TakeOption("gain", 0, Decibels);
  // The cast drops any fraction, so repeat=2.9 plays twice.
  layer.Repeat = int(statement.TakeOption("repeat", 1, {1, 100}));
  layer.Every = statement.TakeOption("every", 0.1, Duration);
  layer.Fade = statement.TakeOption("fade", 0, {-20, 6});
  return layer;
}

void Apply(Statement& statement, Recipe& recipe) {
  if (statement.Verb == "room") {
    recipe.Room = statement.OnlyNumber(Share);
  } else if (statement.Verb == "level") {
    recipe.Level = statement.OnlyNumber(Decibels);
  } else if (statement.Verb == "length") {
    recipe.Length = statement.OnlyNumber(Duration);
  } else if (statement.Verb == "loop") {
    recipe.Loop = statement.OnlyNumber(Duration);
  } else {
    recipe.Layers.push_back(ReadLayer(statement));
  }
  statement.RequireAllOptionsTaken();
  // Checked after each line, so the complaint points at whichever of the two came second.
  if (recipe.Length && recipe.Loop) statement.Fail("a recipe has a length or a loop, not both");
}

}  // namespace

Recipe Recipe::Parse(std::string_view text, const std::string& fileName) {
  Recipe recipe;
  int lineNumber = 0;
  for (const std::string& line : Split(text, '\n')) {
    Statement statement(line, {fileName, ++lineNumber});
    // Blank lines and pure comments have no verb. They are skipped but still counted, which keeps
    // the line numbers right.
    if (!statement.Verb.empty()) Apply(statement, recipe);
  }
  if (recipe.Layers.empty()) throw ContentError({fileName, 1}, "the recipe makes no sound");
  return recipe;
}

}  // namespace sprout
