#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Layout.h"
#include "engine/render/Sprite.h"
#include "ui/view/AudioIds.h"

namespace sprout {

// What the views need of the game's audio and assets, which start up above them. The game chooses one with
// Singletons::Put<ViewServices>.
class ViewServices {
 public:
  virtual ~ViewServices() = default;

  // Throws std::logic_error when none has been chosen.
  static ViewServices& Get();

  // Nothing plays before the audio has started, nor while none has been chosen.
  static void PlaySound(SeAudio sound, float volume = 1);

  virtual void PlaySoundEffect(SeAudio sound, float volume) = 0;
  // Below the root of the game's assets, for the caller alone. A failure shows in the handle.
  virtual AssetHandle RequestAsset(std::string_view path) = 0;
  // Each layout of a folder, by its full path, kept until it is released; nothing when the folder has no assets.
  virtual std::optional<std::vector<std::shared_ptr<Layout>>> LoadLayouts(std::string_view folder) = 0;
  // A sprite of the sprite cache by its path below the root of the game's assets. Null when there is none.
  virtual std::shared_ptr<Sprite> FindSprite(std::string_view path) = 0;
};

}  // namespace sprout
