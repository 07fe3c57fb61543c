#pragma once

#include "engine/scene/Component.h"

namespace sprout {

// Starts the game's states. It lies in the first scene.
class GameSetup : public Component {
 protected:
  void Awake() override;
};

}  // namespace sprout
