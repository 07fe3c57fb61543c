#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/NumberText.h"
#include "framework/json/JsonMapping.h"
#include "framework/json/JsonNodes.h"

namespace sprout {
namespace {

// At 15 digits anything larger would round to a number that cannot be read back.
constexpr double LargestWritableDouble = 1.79769313486231e308;

// For each byte, the letter that follows the backslash, or 0 when it is written as it is.
constexpr std::array<char, 256> EscapeLetters = [] {
  std::array<char, 256> letters{};
  letters['"'] = '"';
  letters['\\'] = '\\';
  letters['\b'] = 'b';
  letters['\t'] = 't';
  letters['\n'] = 'n';
  letters['\f'] = 'f';
  letters['\r'] = 'r';
  return letters;
}();

// Writes a node and everything below it into one buffer.
class JsonWriter {
 public:
  template <class Node>
  static std::string TextOf(const Node& node) {
    JsonWriter writer;
    writer.Write(node);
    return std::move(writer._text);
  }

 private:
  void Write(const JsonObject& object) {
    Open('{');
    for (const auto& [key, value] : object) {
      Write(key);
      _text += ':';
      WriteItem(value);
    }
    Close('}');
  }

  void Write(const JsonArray& array) {
    Open('[');
    for (const JsonValue& element : array) {
      WriteItem(element);
    }
    Close(']');
  }

  template <class Node>
  void Write(const std::shared_ptr<Node>& node) {
    Write(*node);
  }

  void Write(std::monostate) { _text += "null"; }
  void Write(bool value) { _text += value ? "true" : "false"; }
  void Write(const Decimal& value) { _text += value.ToString(); }

  template <std::integral T>
  void Write(T value) {
    const fmt::format_int digits(value);
    _text.append(digits.data(), digits.size());
  }

  template <std::floating_point T>
  void Write(T value) {
    if (!std::isfinite(value)) return Write(NumberToText(value));
    _text += NumberToText(T(std::clamp<double>(value, -LargestWritableDouble, LargestWritableDouble)));
  }

  void Write(const std::string& text) {
    _text += '"';
    size_t written = 0;
    for (size_t index = 0; index < text.size(); ++index) {
      const char letter = EscapeLetters[static_cast<unsigned char>(text[index])];
      if (letter == 0) continue;
      _text.append(text, written, index - written);
      _text += {'\\', letter};
      written = index + 1;
    }
    _text.append(text, written);
    _text += '"';
  }

  void WriteItem(const JsonValue& value) {
    std::visit([this](const auto& stored) { Write(stored); }, value.Stored());
    _text += ',';
  }

  void Open(char bracket) {
    _depth = JsonMapping::Deeper(_depth);
    _text += bracket;
  }

  void Close(char bracket) {
    --_depth;
    if (_text.back() == ',') _text.pop_back();
    _text += bracket;
  }

  std::string _text;
  int _depth = 0;
};

}  // namespace

std::string JsonObject::Serialization() const {
  return JsonWriter::TextOf(*this);
}

std::string JsonArray::Serialization() const {
  return JsonWriter::TextOf(*this);
}

}  // namespace sprout
