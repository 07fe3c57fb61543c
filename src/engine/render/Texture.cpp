/*
 * Holds a texture's pixels in main memory, top row first, and remembers the area written since the
 * device last asked. Bytes is where the pixels come into being, from the loader or as zeros, and
 * both Write and ToPicture go through it.
 */
#include "engine/render/Texture.h"

#include <cstring>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"

namespace sprout {
namespace {

std::vector<uint8_t> BytesOf(const Picture& picture) {
  const auto* first = reinterpret_cast<const uint8_t*>(picture.Pixels().data());
  return {first, first + picture.Pixels().size_bytes()};
}

// The smallest rectangle around both, which may take in pixels of neither: 2 by 2 at 0,0 and 2 by
// 2 at 6,0 give 8 by 2. An empty left side is skipped so that it does not stretch the result to
// the origin.
PixelRect Union(PixelRect left, PixelRect right) {
  if (left.IsEmpty()) return right;
  const int x = std::min(left.X, right.X);
  const int y = std::min(left.Y, right.Y);
  return {x, y, std::max(left.X + left.Width, right.X + right.Width) - x,
          std::max(left.Y + left.Height, right.Y + right.Height) - y};
}

}  // namespace

Texture::Texture(const Picture& picture, Sampling sampling)
    : _size(picture.Size()), _sampling(sampling), _bytes(BytesOf(picture)) {}

Texture::Texture(glm::ivec2 size, std::function<Picture()> load, Sampling sampling)
    : _size(glm::max(size, 0)), _sampling(sampling), _load(std::move(load)) {}

Texture::Texture(glm::ivec2 size, TextureFormat format, Sampling sampling)
    : _size(glm::max(size, 0)), _format(format), _sampling(sampling) {}

std::shared_ptr<Texture> Texture::CreateTarget(glm::ivec2 size, Sampling sampling) {
  // A framebuffer cannot draw into an attachment without area, so a size of 0 becomes 1.
  auto target = std::make_shared<Texture>(glm::max(size, 1), TextureFormat::Rgba, sampling);
  target->_isTarget = true;
  return target;
}

// Areas count y from the top but texture coordinates from the bottom. In a texture 100 high, an
// area at y 10 that is 20 high spans v from 0.7 to 0.9.
Rect Texture::UvOf(PixelRect area) const {
  const Vec2 size = glm::max(_size, 1);
  return {Vec2(area.X, _size.y - area.Y - area.Height) / size, Vec2(area.X + area.Width, _size.y - area.Y) / size};
}

void Texture::Write(PixelRect area, std::span<const uint8_t> bytes) {
  const size_t rowBytes = size_t(area.Width) * BytesPerPixel();
  if (_isTarget || !area.FitsIn(_size) || bytes.size() != rowBytes * area.Height) {
    throw std::invalid_argument("the pixels to write do not fit the texture");
  }
  if (area.IsEmpty()) return;
  // The old pixels must be there first, as the area may be only a part. After that the loader has
  // to go, or a reload would undo the write.
  Bytes();
  _load = nullptr;
  for (int row = 0; row < area.Height; ++row) {
    const size_t start = (size_t(area.Y + row) * _size.x + area.X) * BytesPerPixel();
    std::memcpy(&_bytes[start], &bytes[row * rowBytes], rowBytes);
  }
  _changed = Union(_changed, area);
}

Picture Texture::ToPicture() const {
  Picture picture(_size);
  const uint8_t* bytes = Bytes().data();
  for (Rgba& pixel : picture.Pixels()) {
    pixel = _format == TextureFormat::Rgba ? Rgba{bytes[0], bytes[1], bytes[2], bytes[3]} : Rgba{255, 255, 255, *bytes};
    bytes += BytesPerPixel();
  }
  return picture;
}

std::span<const uint8_t> Texture::Bytes() const {
  if (_bytes.empty() && _load) {
    Guarded("loading a texture", [this] {
      const Picture picture = _load();
      if (picture.Size() != _size) throw std::runtime_error(Location() + " is not of the size it was said to be");
      _bytes = BytesOf(picture);
    });
  }
  // Changes nothing after a load, whose size was checked; without a loader it supplies the zeros.
  _bytes.resize(size_t(_size.x) * _size.y * BytesPerPixel());
  return _bytes;
}

PixelRect Texture::TakeChangedArea() {
  return std::exchange(_changed, {});
}

// Assigning a new vector gives the memory back, which clear() would not.
void Texture::DropReloadableBytes() {
  if (_load) _bytes = std::vector<uint8_t>();
}

}  // namespace sprout
