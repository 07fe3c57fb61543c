#pragma once

#include "engine/scene/Component.h"

namespace sprout {

// Makes the game's panels ready to be opened in a scene that skips start-up: a developer scene, or a test.
// The template parts/DeveloperStage has it, with the cameras and the canvases.
class ViewBoot : public Component {
 protected:
  void Awake() override;

 private:
  // Opened at once, in this order.
  std::vector<std::string> _open;

  FIELDS_DERIVED(ViewBoot, Component, _open)
};

}  // namespace sprout
