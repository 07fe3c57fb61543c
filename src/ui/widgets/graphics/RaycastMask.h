#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace sprout {

// Draws nothing and takes the touches within its rectangle.
class RaycastMask : public Graphic {
 public:
  static constexpr Color DefaultColor{0.51f, 0, 0, 0.67f};

  RaycastMask() { SetColor(DefaultColor); }

  using Graphic::SetColor;
  // Answers whether `current` changed.
  static bool SetColor(Color& current, Color wanted) { return std::exchange(current, wanted) != wanted; }

 protected:
  void BuildMesh(Mesh&) override {}
};

}  // namespace sprout
