#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/Picture.h"

namespace sprout {

enum class TextureFormat { Rgba, SingleChannel };

// How a texture is read between and beyond its pixels.
struct Sampling {
  bool Smooth = true;
  bool Repeats = false;
  // Keeps copies at a half and a quarter of the size, so that it does not sparkle when shown small. The sprites of such
  // an atlas need Texture::AtlasPadding pixels between them.
  bool Mipmaps = true;

  bool operator==(const Sampling&) const = default;
};

// Pixels for drawing. It needs no GL context: the pixels go to the device when they are first really drawn.
// Texture coordinates (uv) run from 0,0 at the lower left to 1,1 at the upper right.
class Texture : public Asset {
 public:
  static constexpr int AtlasPadding = 4;

  explicit Texture(const Picture& picture, Sampling sampling = {});
  // `load` is called only when the pixels are needed, so a run that draws nothing decodes nothing.
  Texture(glm::ivec2 size, std::function<Picture()> load, Sampling sampling = {});
  // All zero, to be filled by Write.
  Texture(glm::ivec2 size, TextureFormat format, Sampling sampling = {.Mipmaps = false});
  // For a camera or a post pass to draw into. Its pixels exist only on the device.
  static std::shared_ptr<Texture> CreateTarget(glm::ivec2 size, Sampling sampling = {.Mipmaps = false});

  glm::ivec2 Size() const { return _size; }
  int Width() const { return _size.x; }
  int Height() const { return _size.y; }
  TextureFormat Format() const { return _format; }
  int BytesPerPixel() const { return _format == TextureFormat::Rgba ? 4 : 1; }
  bool IsTarget() const { return _isTarget; }
  Sampling GetSampling() const { return _sampling; }
  void SetSampling(Sampling sampling) { _sampling = sampling; }

  // The texture coordinates of an area.
  Rect UvOf(PixelRect area) const;
  // Replaces an area by tightly packed rows, the top one first. Throws if the area or the byte count does not fit.
  void Write(PixelRect area, std::span<const uint8_t> bytes);
  // A single channel comes out as the alpha of white. For a target see Renderer::Capture.
  Picture ToPicture() const;

  // For the device: all rows from the top, the area written since the last call, and leave to forget what can be
  // loaded again.
  std::span<const uint8_t> Bytes() const;
  PixelRect TakeChangedArea();
  void DropReloadableBytes();

 private:
  glm::ivec2 _size{0};
  TextureFormat _format = TextureFormat::Rgba;
  Sampling _sampling;
  bool _isTarget = false;
  std::function<Picture()> _load;
  mutable std::vector<uint8_t> _bytes;
  PixelRect _changed;
};

}  // namespace sprout
