/*
 * Reads key names by stripping modifier prefixes and then taking the rest as one printable
 * character or as an entry in a table of names.
 */
#include "engine/input/Keys.h"

#include <utility>

namespace sprout {
namespace {

constexpr std::pair<std::string_view, Key> NamedKeys[] = {
    {"backspace", Key::Backspace}, {"tab", Key::Tab},       {"enter", Key::Enter},
    {"escape", Key::Escape},       {"space", Key::Space},   {"delete", Key::Delete},
    {"left", Key::Left},           {"right", Key::Right},   {"up", Key::Up},
    {"down", Key::Down},           {"home", Key::Home},     {"end", Key::End},
    {"pageup", Key::PageUp},       {"insert", Key::Insert}, {"pagedown", Key::PageDown},
};

bool TakePrefix(std::string_view& text, std::string_view prefix) {
  const bool present = text.starts_with(prefix);
  if (present) text.remove_prefix(prefix.size());
  return present;
}

}  // namespace

std::optional<KeyStroke> KeyStroke::Parse(std::string_view name) {
  KeyStroke stroke;
  // Prefixes may come in any order, and a repeated one does no harm. "ctrl++" works too: the
  // prefix goes and "+" is left as the key.
  while (true) {
    if (TakePrefix(name, "ctrl+")) {
      stroke.Control = true;
    } else if (TakePrefix(name, "shift+")) {
      stroke.Shift = true;
    } else if (TakePrefix(name, "alt+")) {
      stroke.Alt = true;
    } else {
      break;
    }
  }
  // Space is outside the range and goes by its name. A capital is folded without adding Shift, so
  // "ctrl+G" equals "ctrl+g".
  if (name.size() == 1 && name[0] > ' ' && name[0] <= '~') {
    stroke.Code = Key(name[0] >= 'A' && name[0] <= 'Z' ? name[0] - 'A' + 'a' : name[0]);
  }
  for (const auto& [keyName, key] : NamedKeys) {
    if (keyName == name) stroke.Code = key;
  }
  // An unknown name, or a bare "ctrl+", leaves Code at None and so gives nothing.
  return stroke.Code == Key::None ? std::nullopt : std::optional(stroke);
}

}  // namespace sprout
