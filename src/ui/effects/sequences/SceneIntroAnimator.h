#pragma once

#include "engine/ui/graphics/AlphaGroup.h"
#include "engine/ui/graphics/Image.h"

namespace sprout {

class SceneIntroAnimator;

// A bulb that flickers a few times, in a rhythm of its own, and then stays lit.
class BulbFlashAnimator : public Component {
 public:
  void InitializeDark();
  void StartFlicker();

  // The room is as bright as this one.
  bool isMainLight = false;
  Ref<SceneIntroAnimator> roomManager;
  int minFlickers = 1;
  int maxFlickers = 3;
  float minLightOnDuration = 0.15f;
  float maxLightOnDuration = 0.2f;
  float minLightOffDuration = 0.15f;
  float maxLightOffDuration = 0.25f;
  Ref<AlphaGroup> canvasGroup;

 private:
  Routine Flicker();
  void SetLight(float alpha);

  FIELDS_DERIVED(BulbFlashAnimator, Component, isMainLight, minFlickers, maxFlickers, minLightOnDuration,
                 maxLightOnDuration, minLightOffDuration, maxLightOffDuration, canvasGroup)
};

// A dark room whose bulbs come on after a while.
class SceneIntroAnimator : public Component {
 public:
  void Init();
  void SetRoomLightState(bool isBright);

  float entryDelayTime = 1;
  Ref<Image> darknessOverlay;
  // With none, every bulb in the scene.
  std::vector<Ref<BulbFlashAnimator>> lightEffects;
  float darkAlpha = 0.98f;

 private:
  Routine LightUp();

  FIELDS_DERIVED(SceneIntroAnimator, Component, entryDelayTime, darknessOverlay, lightEffects, darkAlpha)
};

}  // namespace sprout
