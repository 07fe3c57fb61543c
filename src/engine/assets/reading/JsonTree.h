#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sprout {

// A value of a plain JSON document that knows its line. Numbers keep their spelling, so none loses digits.
struct JsonTree {
  enum class Form { Null, Flag, Number, Text, List, Members };

  Form Kind = Form::Null;
  // For a flag, number or text.
  std::string Text;
  // For a list or an object, in order. A member of an object has a Key.
  std::vector<JsonTree> Children;
  std::string Key;
  int Line = 0;

  // Comments are allowed. Throws ContentError.
  static JsonTree Parse(std::string_view json, const std::string& fileName);
  // Indented, with a line break at the end.
  std::string Format() const;

  const JsonTree* Find(std::string_view key) const;
};

}  // namespace sprout
