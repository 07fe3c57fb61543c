/*
 * Looks sprites up in the shared cache by path and puts them on images, touching an image only
 * when its sprite was found.
 */
#include "cultivation/reveals/RevealArt.h"

#include "game/startup/assets/SpriteCacheManager.h"

namespace sprout::RevealArt {

namespace {

std::shared_ptr<Sprite> Find(std::string_view path) {
  return SpriteCacheManager::Instance()->Get(path, /*isLocal=*/true);
}

}  // namespace

// Key and part are joined without a separator: "RED" and "Bg" give "AutoSource/UI/Up/REDBg".
std::string UpPath(std::string_view key, std::string_view part) {
  return "AutoSource/UI/Up/" + std::string(key) + std::string(part);
}

bool Show(Ref<Image> image, std::string_view path) {
  const std::shared_ptr<Sprite> sprite = Find(path);
  if (!sprite || !image) return false;
  image->SetSprite(sprite);
  return true;
}

bool ShowWithPivot(Ref<Image> image, std::string_view path) {
  const std::shared_ptr<Sprite> sprite = Find(path);
  if (!sprite || !image) return false;
  image->SetSprite(sprite);
  if (sprite->Size.x > 0 && sprite->Size.y > 0) image->GetNode().SetPivot(sprite->Pivot);
  return true;
}

}  // namespace sprout::RevealArt
