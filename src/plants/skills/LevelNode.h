#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/ui/graphics/Image.h"

namespace sprout {

// A mark on a protocol's row of levels, lit once the level is reached.
class LevelNode : public Component {
 public:
  // Nothing for a name that is no strategy.
  static std::optional<Color> ColorOf(std::string_view strategyName);

  virtual void Init(int nodeLevel);
  virtual void SetActiveState(bool active);
  void Updatecolor(std::string_view strategyName);
  int GetLevel() const { return level; }

  int level = 0;
  Ref<Image> activeIcon;
  bool isLevelReached = false;
  // Updatecolor, from Init on.
  Callback<std::string_view> UpdateColor;

 protected:
  // A layout may leave any picture out.
  static void Show(const Ref<Image>& image, bool isShown);

  FIELDS_DERIVED(LevelNode, Component, level, activeIcon, isLevelReached)
};

}  // namespace sprout
