/*
 * Lights or hides a level mark and tints it by strategy. Init must come before UpdateColor is
 * used, since it binds that callback to Updatecolor on this node.
 */
#include "plants/skills/LevelNode.h"

namespace sprout {

std::optional<Color> LevelNode::ColorOf(std::string_view strategyName) {
  if (strategyName == "GREEN") return Color::FromHex(0x54CFB3);
  if (strategyName == "RED") return Color::FromHex(0xF06314);
  if (strategyName == "BLUE") return Color::FromHex(0x4BABE5);
  return std::nullopt;
}

void LevelNode::Init(int nodeLevel) {
  level = nodeLevel;
  Show(activeIcon, true);
  UpdateColor = {this, &LevelNode::Updatecolor};
}

void LevelNode::SetActiveState(bool active) {
  isLevelReached = active;
  Show(activeIcon, active);
}

void LevelNode::Updatecolor(std::string_view strategyName) {
  const std::optional<Color> color = ColorOf(strategyName);
  // An unknown name leaves the present colour in place.
  if (color && activeIcon) activeIcon->SetColor(*color);
}

void LevelNode::Show(const Ref<Image>& image, bool isShown) {
  if (image) image->GetNode().SetActive(isShown);
}

}  // namespace sprout
