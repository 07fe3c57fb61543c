#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

// What a player would see on the screen now. Everything is in whole window pixels from the top left.
namespace sprout {

struct SeenText {
  // Node names joined by '/'. Siblings of one name are told apart as Name, Name[1], Name[2].
  std::string Path;
  std::string Text;
  // x, y, width, height.
  glm::ivec4 Box{0};
  bool Overflows = false;
};

struct SeenButton {
  std::string Path;
  // Of the labels on it.
  std::string Text;
  glm::ivec4 Box{0};
  // Where a tap reaches it.
  glm::ivec2 At{0};
};

std::vector<SeenText> SeeTexts();
// Those that are covered or disabled are left out.
std::vector<SeenButton> SeeButtons();
// What a finger can drag now, such as lists and sliders, as x, y, width and height. Each is on the screen, though
// perhaps covered.
std::vector<glm::ivec4> SeeDraggables();

}  // namespace sprout
