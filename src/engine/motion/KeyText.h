#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/Ease.h"

// The pieces of the texts in which motion is written by hand: words apart by spaces, made of parts apart by colons.
namespace sprout::KeyText {

std::vector<std::string> Words(std::string_view text);
// At least one, of which any may be empty.
std::vector<std::string> Parts(std::string_view word);
// Only a whole text that is a finite number.
std::optional<float> Number(std::string_view text);
std::optional<Ease> EaseNamed(std::string_view name);
// The time of a key that gives none: its place among `count` spread from 0 to 1.
float EvenTime(size_t index, size_t count);
void AddWord(std::string& text, std::string_view word);

}  // namespace sprout::KeyText
