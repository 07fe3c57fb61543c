/*
 * Parses rich text in one pass into characters that each carry their full style. TextParser keeps
 * a stack of open values for each kind of tag, so tags of different kinds may overlap without
 * nesting. A tag that is accepted changes a stack or adds a character; one that is refused falls
 * through, and its '<' is added like any other character. StripTags runs the same parser, so it
 * agrees with what is shown.
 */
#include "engine/text/RichText.h"

#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf.h"
#include "engine/text/TextSettings.h"

namespace sprout {
namespace {

// Bounds both the search for a tag's end and what a tag can ask for.
constexpr size_t LongestTag = 64;
// Applies in both directions, in units and after "em" or "%" has been worked out.
constexpr float LargestLength = 2000;
constexpr char32_t WordJoiner = U'\u2060';

std::string_view Unquoted(std::string_view value) {
  // A single quote mark on its own is both start and end, so the size is checked to keep it as it
  // is.
  const bool isQuoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
  return isQuoted ? value.substr(1, value.size() - 2) : value;
}

// A number of units, or a number followed by "em" or "%".
std::optional<float> ParseLength(std::string_view text, float em) {
  float unit = 1;
  if (text.ends_with("em")) {
    text.remove_suffix(2);
    unit = em;
  } else if (text.ends_with('%')) {
    text.remove_suffix(1);
    // With an em of 36, "125%" is 125 * 0.36 = 45.
    unit = em / 100;
  }
  const std::optional<float> number = ParseFloat(text);
  // Nothing is returned for infinity or NaN, so the tag is refused and no such length reaches the
  // layout.
  if (!number || !std::isfinite(*number)) return std::nullopt;
  return Clamp(*number * unit, -LargestLength, LargestLength);
}

// The values of the tags of one kind that are open, the innermost last.
template <class T>
class OpenTags {
 public:
  explicit OpenTags(T outside) : _current(outside) {}

  const T& Current() const { return _current; }

  // Answers whether there was a value.
  template <class U>
  bool Open(const std::optional<U>& value) {
    // The value in force moves to the stack and the new one takes its place. Without a value
    // nothing changes, so the tag can still be shown as text.
    if (value) _outer.push_back(std::exchange(_current, *value));
    return value.has_value();
  }

  // One end tag too many does nothing.
  bool Close() {
    // Still answers true, so that the stray end tag is swallowed and not shown.
    if (_outer.empty()) return true;
    _current = _outer.back();
    _outer.pop_back();
    return true;
  }

 private:
  T _current;
  std::vector<T> _outer;
};

// Reads one text from start to end.
class TextParser {
 public:
  explicit TextParser(float size) : _baseSize(size), _size(size) {}

  std::vector<StyledCharacter> Run(std::string_view text, Markup markup) {
    _characters.reserve(text.size());
    for (size_t position = 0; position < text.size();) {
      if (markup == Markup::Rich && text[position] == '<') {
        // The '>' has to lie within these bytes, so a lone '<' in a long text costs only a short
        // search.
        const std::string_view ahead = text.substr(position + 1, LongestTag);
        const size_t length = ahead.find('>');
        if (length != std::string_view::npos && ApplyTag(ahead.substr(0, length))) {
          // Skips the name and both brackets: "<b>" has length 1 and moves on by 3.
          position += length + 2;
          continue;
        }
      }
      // The loop has no step of its own; decoding moves the position on.
      Add(DecodeUtf8(text, position));
    }
    return std::move(_characters);
  }

 private:
  bool Add(char32_t code, std::string_view pictureName = {}) {
    // Inside <nobr> a word joiner stands between two characters: it takes no room, and no line may break beside it.
    const bool isKeptTogether = _noBreak.Current();
    // In "a<nobr>bc</nobr>d" only b and c get a joiner between them, so breaks before b and after
    // c remain possible.
    if (isKeptTogether && _isPreviousKeptTogether) Push(WordJoiner, {});
    Push(code, pictureName);
    _isPreviousKeptTogether = isKeptTogether;
    return true;
  }

  void Push(char32_t code, std::string_view pictureName) {
    _characters.push_back({code, _size.Current(), _rise.Current(), _bold.Current(), _tint.Current(), pictureName});
  }

  // Answers whether it was a tag.
  bool ApplyTag(std::string_view tag) {
    const size_t equals = tag.find('=');
    // Only the name ignores case; the value keeps its own.
    const std::string name = ToLowerAscii(tag.substr(0, equals));
    if (equals == std::string_view::npos) return ApplyBareTag(name);
    const std::string_view value = Unquoted(tag.substr(equals + 1));
    // In "<color=a<b>" the first '<' is refused and shown, and "<b>" then gets its own chance.
    if (value.empty() || Contains(value, "<")) return false;
    if (name == "color") return _tint.Open(ParseColor(value));
    if (name == "size") return _size.Open(ParseSize(value));
    // An em here is the size in force, so 0.3em inside <size=40> is 12. An inner offset replaces
    // the outer one and does not add to it.
    if (name == "voffset") return _rise.Open(ParseLength(value, _size.Current()));
    if (name == "sprite name") return Add(PictureCharacter, value);
    return false;
  }

  bool ApplyBareTag(std::string_view name) {
    if (name == "b") return _bold.Open(std::optional(true));
    if (name == "/b") return _bold.Close();
    if (name == "/color") return _tint.Close();
    if (name == "/size") return _size.Close();
    if (name == "/voffset") return _rise.Close();
    if (name == "nobr") {
      // Otherwise two <nobr> spans side by side would be joined and no line could break between
      // them.
      _isPreviousKeptTogether = false;
      return _noBreak.Open(std::optional(true));
    }
    if (name == "/nobr") return _noBreak.Close();
    if (name == "lt") return Add('<');
    return false;
  }

  static std::optional<Color> ParseColor(std::string_view value) {
    return value.starts_with('#') ? TextForm<Color>::Parse(value) : TextSettings::Current().FindColor(value);
  }

  std::optional<float> ParseSize(std::string_view value) const {
    const std::optional<float> length = ParseLength(value, _baseSize);
    if (!length) return std::nullopt;
    const bool isRelative = value.starts_with('+') || value.starts_with('-');
    // Relative sizes start from the label's size, so nested ones do not add up: with 36, "-8"
    // gives 28 and "-50" stops at 1.
    return std::max(1.0f, isRelative ? _baseSize + *length : *length);
  }

  float _baseSize;
  OpenTags<float> _size;
  OpenTags<float> _rise{0};
  OpenTags<bool> _bold{false};
  OpenTags<std::optional<Color>> _tint{std::nullopt};
  OpenTags<bool> _noBreak{false};
  bool _isPreviousKeptTogether = false;
  std::vector<StyledCharacter> _characters;
};

}  // namespace

std::vector<StyledCharacter> ParseText(std::string_view text, Markup markup, float size) {
  return TextParser(size).Run(text, markup);
}

std::string StripTags(std::string_view text) {
  std::string plain;
  for (const StyledCharacter& character : ParseText(text, Markup::Rich, 1)) {
    // Pictures are told by their name, so a U+FFFC typed in the text is kept. Word joiners go,
    // including those that Add put in.
    if (character.PictureName.empty() && character.Code != WordJoiner) AppendUtf8(plain, character.Code);
  }
  return plain;
}

std::string EscapeTags(std::string_view text) {
  // "a<b" becomes "a<lt>b", which parses back to the same three characters. Markup::Literal would
  // show the "<lt>".
  return ReplaceAll(text, "<", "<lt>");
}

}  // namespace sprout
