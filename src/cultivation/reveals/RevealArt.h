#pragma once

#include <string>
#include <string_view>

#include "engine/ui/graphics/Image.h"

namespace sprout {

// Where the reveal cards and the level screen find their pictures.
namespace RevealArt {

// "AutoSource/UI/Up/" + key + part, the part being "Level" for the badge or "Bg" for the background.
std::string UpPath(std::string_view key, std::string_view part);
// Shows that sprite from the cache; a picture that is not there leaves the image as it was. Answers whether it was.
bool Show(Ref<Image> image, std::string_view path);
// The same, and the image's node takes the sprite's pivot, unless the sprite has no area.
bool ShowWithPivot(Ref<Image> image, std::string_view path);

}  // namespace RevealArt

}  // namespace sprout
