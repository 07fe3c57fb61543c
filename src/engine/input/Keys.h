#pragma once

#include <optional>
#include <string_view>

namespace sprout {

// A letter or digit key is its own lower-case character, as in Key('g').
enum class Key {
  None = 0,
  Backspace = '\b',
  Tab = '\t',
  Enter = '\r',
  Escape = 27,
  Space = ' ',
  Delete = 127,
  Left = 128,
  Right,
  Up,
  Down,
  Home,
  End,
  PageUp,
  PageDown,
  Insert,
  Control,
  Shift,
  Alt,
  Count,
};

// A key going down, with the modifiers held at that moment.
struct KeyStroke {
  Key Code = Key::None;
  bool Control = false;
  bool Shift = false;
  bool Alt = false;

  // From a name such as "enter", "left" or "ctrl+g".
  static std::optional<KeyStroke> Parse(std::string_view name);
  bool operator==(const KeyStroke&) const = default;
};

}  // namespace sprout
