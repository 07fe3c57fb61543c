#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace sprout {

// Gives a graphic a copy of its material to change freely, and later the shared one back.
class MaterialCopy {
 public:
  // Does nothing for a graphic that has no material.
  void Give(Ref<Graphic> graphic);
  void TakeBack();

 private:
  Ref<Graphic> _graphic;
  std::shared_ptr<Material> _shared;
  std::shared_ptr<Material> _copy;
};

}  // namespace sprout
