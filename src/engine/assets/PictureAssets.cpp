#include "engine/assets/PictureAssets.h"

#include <fmt/format.h>

#include "engine/assets/Package.h"
#include "engine/assets/reading/Words.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"

namespace sprout {
namespace {

// The numbers of a record, in order. A '|' and the page follow them.
enum Number { UseCode, X, Y, Width, Height, SizeX, SizeY, PivotX, PivotY, Left, Top, Right, Bottom, NumberCount };
constexpr float LargestNumber = 1 << 20;

std::shared_ptr<Texture> LoadPage(const AssetSource& source, Sampling sampling) {
  std::string file = source.ReadBytes();
  const std::optional<glm::ivec2> size = Picture::PeekSize(file);
  if (!size) throw std::runtime_error(fmt::format("{} is no picture", source.Path()));
  const auto decode = [file = std::move(file), path = source.Path(), size = *size] {
    std::string error;
    std::optional<Picture> picture = Picture::Decode(file, &error);
    if (!picture) Log::Error("Cannot decode {}: {}", path, error);
    return picture ? std::move(*picture) : Picture(size);
  };
  return std::make_shared<Texture>(*size, decode, sampling);
}

}  // namespace

PictureRecord PictureRecord::Parse(std::string_view line) {
  const std::vector<std::string> parts = Split(line, '|');
  const std::vector<float> at = ParseNumberList(parts.front());
  const auto isTooLarge = [](float number) { return std::abs(number) > LargestNumber; };
  if (parts.size() != 2 || at.size() != NumberCount || std::ranges::any_of(at, isTooLarge)) {
    throw std::runtime_error("the picture's record is damaged");
  }
  return {.Use = PictureUse(int(at[UseCode])),
          .Page = parts.back(),
          .Area = {int(at[X]), int(at[Y]), int(at[Width]), int(at[Height])},
          .Size = {at[SizeX], at[SizeY]},
          .Pivot = {at[PivotX], at[PivotY]},
          .Border = {at[Left], at[Top], at[Right], at[Bottom]}};
}

std::string PictureRecord::Format() const {
  return fmt::format("{} {} {} {} {} {} {} {} {} {} {} {} {}|{}", int(Use), Area.X, Area.Y, Area.Width, Area.Height,
                     Size.x, Size.y, Pivot.x, Pivot.y, Border.Left, Border.Top, Border.Right, Border.Bottom, Page);
}

std::shared_ptr<Asset> LoadPicture(const AssetSource& source) {
  Package& package = source.GetPackage();
  if (!package.Find(source.Path())->Inline) return LoadPage(source, {});

  const PictureRecord record = PictureRecord::Parse(source.ReadBytes());
  if (record.Use != PictureUse::Sprite) {
    const AssetSource page(package, package.Resolve(record.Page));
    return LoadPage(page, {.Repeats = record.Use == PictureUse::RepeatingTexture});
  }
  const float pixelsPerUnit = float(record.Area.Width) / record.Size.x;
  const auto sprite = Sprite::Create(package.Require<Texture>(record.Page), record.Area, pixelsPerUnit);
  sprite->Size = record.Size;
  sprite->Pivot = record.Pivot;
  sprite->Border = record.Border;
  return sprite;
}

std::shared_ptr<Asset> LoadAtlas(const AssetSource& source) {
  const auto atlas = std::make_shared<SpriteAtlas>();
  const std::string folder = fmt::format("{}/", WithoutExtension(source.Path()));
  for (const std::string& path : source.GetPackage().List(folder)) {
    if (!path.ends_with(PictureExtension) || path.find('/', folder.size()) != std::string::npos) continue;
    const auto sprite = source.GetPackage().Require<Sprite>(path);
    atlas->Sprites.emplace(sprite->Name(), sprite);
  }
  return atlas;
}

}  // namespace sprout
