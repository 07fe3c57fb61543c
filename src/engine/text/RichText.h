#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace sprout {

// Rich text knows these tags. Anything else in angle brackets is shown as it stands, and a tag left open lasts to the
// end of the text.
//
//   <color=#FFBE2E> <color=#FFBE2E80> <color=yellow> … </color>
//   <size=40> <size=+8> <size=-8> <size=125%> … </size>        the last three relative to the label's size
//   <b> … </b>
//   <voffset=12> <voffset=0.3em> … </voffset>                  above the baseline
//   <nobr> … </nobr>                                           no line breaks inside
//   <sprite name=gold>                                         a picture named in TextSettings
//   <lt>                                                       the character '<'

// Stands in the text for an inline picture.
inline constexpr char32_t PictureCharacter = U'\uFFFC';

// One character, with what the tags around it say.
struct StyledCharacter {
  char32_t Code = 0;
  float Size = 0;
  float Rise = 0;
  bool Bold = false;
  std::optional<Color> Tint;
  // Points into the parsed text.
  std::string_view PictureName;
};

enum class Markup { Rich, Literal };

// Bytes that are not UTF-8 become U+FFFD.
std::vector<StyledCharacter> ParseText(std::string_view text, Markup markup, float size);

// What a reader sees of rich text: no tags and no pictures.
std::string StripTags(std::string_view text);

// Makes a text, such as a stranger's name, safe to put inside rich text: it will be shown exactly as it is.
std::string EscapeTags(std::string_view text);

}  // namespace sprout
