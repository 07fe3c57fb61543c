#pragma once

#include "engine/scene/Component.h"

namespace sprout {

// The developer scene `quests`: the communication screen with quests of the shipped table in each state that the list
// shows. It works on the real account of the data folder, which keeps what is claimed.
class QuestsScene : public Component {
 protected:
  void Awake() override;
  void Start() override;

 private:
  void LateUpdate() override;

  FIELDS_DERIVED(QuestsScene, Component)
};

}  // namespace sprout
