#pragma once

#include <memory>

#include "engine/assets/Layout.h"
#include "engine/flow/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace sprout {

// Drops the icon of a won crop from the machine's mouth into its tray, where it stays until the screen goes.
class RewardSpawner : public Component {
 public:
  // Has a child "Image" that shows the icon.
  std::shared_ptr<Layout> rewardPrefab;
  // Where the icon appears, and where it lands; the spawner's own place and a screen's height below it without them.
  Ref<Node> spawnPoint;
  Ref<Node> stopPoint;
  // The parent of dropped icons; the spawner's parent when empty.
  Ref<Node> dropContainer;
  float dropDuration = 0.5f;

  // Drops one icon, and returns it.
  Ref<Node> PlayDropAnimation(std::shared_ptr<Sprite> sprite);

 private:
  Routine Drop(Ref<Node> icon, Vec3 start, Vec3 end);

  FIELDS_DERIVED(RewardSpawner, Component, (rewardPrefab, Required), spawnPoint, stopPoint, dropContainer, dropDuration)
};

}  // namespace sprout
