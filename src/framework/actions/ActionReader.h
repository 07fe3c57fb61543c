#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/actions/ActionParser.h"

// Cuts a text such as "[Fight:1,8,9][Story:10]" into actions. Text outside the brackets is ignored, and an action that
// never closes ends the text. A malformed argument throws, as ActionParser says.
namespace sprout::ActionReader {

inline constexpr char ActionStart = '[';
inline constexpr char ActionEnd = ']';
inline constexpr char ActionMethodEnd = ':';
inline constexpr char ActionArgsEnd = ',';

// Every action but the empty ones.
std::vector<ActionParser> ReadActionParsers(std::string_view str, bool isDecodeArgs = true);
// The first action; nothing when there is none or it is empty.
std::optional<ActionParser> ReadActionParser(std::string_view str, bool isDecodeArgs = true);
// Takes the next action off the front of `str` and gives what stands between its brackets. With no whole action left,
// it empties `str` and gives nothing.
std::optional<std::string_view> ReadNext(std::string_view& str);

// Logs how two sample texts are read.
void test();

}  // namespace sprout::ActionReader
