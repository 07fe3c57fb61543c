#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace sprout {

// A place in a content file. Lines and columns count from 1; 0 is unknown.
struct SourcePosition {
  std::string File;
  int Line = 0;
  int Column = 0;

  // "file:line:column", as far as known.
  std::string ToString() const {
    std::string text = File;
    if (Line > 0) text += ":" + std::to_string(Line);
    if (Line > 0 && Column > 0) text += ":" + std::to_string(Column);
    return text;
  }
};

// A mistake in content. `what()` gives "file:line: message".
class ContentError : public std::runtime_error {
 public:
  ContentError(SourcePosition position, std::string message)
      : std::runtime_error(position.ToString() + ": " + message),
        Position(std::move(position)),
        Message(std::move(message)) {}

  SourcePosition Position;
  std::string Message;
};

}  // namespace sprout
