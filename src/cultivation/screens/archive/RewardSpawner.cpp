#include "cultivation/screens/archive/RewardSpawner.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/flow/Waits.h"
#include "engine/ui/graphics/Image.h"
#include "game/startup/audio/AudioManagerExpend.h"

namespace sprout {

Ref<Node> RewardSpawner::PlayDropAnimation(std::shared_ptr<Sprite> sprite) {
  const Vec3 start = spawnPoint ? spawnPoint->WorldPosition() : GetNode().WorldPosition();
  const float targetY = stopPoint ? stopPoint->WorldPosition().y : start.y - Screen::Get().Size().y;
  const Ref<Node> parent = dropContainer ? dropContainer : GetNode().Parent();
  const Ref<Node> icon = rewardPrefab->Instantiate(parent);
  icon->SetWorldPosition(start);
  icon->SetLocalScale(Vec3(1));
  icon->SetLocalEulerAngles(Vec3(0));
  if (const Ref<Node> picture = icon->FindDescendant("Image")) {
    if (const Ref<Image> image = picture->GetComponent<Image>()) {
      image->SetSprite(std::move(sprite));
      image->SetNativeSize();
    }
  }
  StartRoutine(Drop(icon, start, Vec3(start.x, targetY, start.z)));
  return icon;
}

Routine RewardSpawner::Drop(Ref<Node> icon, Vec3 start, Vec3 end) {
  float elapsed = 0;
  while (elapsed < dropDuration) {
    elapsed += Time::Delta();
    const float t = Clamp01(elapsed / dropDuration);
    if (!icon) co_return;
    icon->SetWorldPosition(start + (end - start) * t);
    if (elapsed >= dropDuration) break;
    co_await NextFrame();
  }
  if (icon) icon->SetWorldPosition(end);
  AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_Wheel_Result_01, 1);
}

}  // namespace sprout
