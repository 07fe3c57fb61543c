#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace sprout {

// One pixel in sRGB with straight alpha.
struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  static Rgba From(Color color) {
    const auto byte = [](float channel) { return uint8_t(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
  }
  Color ToColor() const { return Color{float(r), float(g), float(b), float(a)} * (1.0f / 255); }
  bool operator==(const Rgba&) const = default;
};

// Whole pixels, counted from the top left.
struct PixelRect {
  int X = 0, Y = 0, Width = 0, Height = 0;

  bool IsEmpty() const { return Width <= 0 || Height <= 0; }
  bool FitsIn(glm::ivec2 size) const {
    return X >= 0 && Y >= 0 && Width >= 0 && Height >= 0 && Width <= size.x - X && Height <= size.y - Y;
  }
  bool operator==(const PixelRect&) const = default;
};

// The most that decoding will take on.
struct PictureLimits {
  int MaxSide = 8192;
  int64_t MaxPixels = 4096 * 4096;
};

// Pixels in memory, row by row from the top.
class Picture {
 public:
  Picture() = default;
  explicit Picture(glm::ivec2 size, Rgba fill = {});

  // Reads the bytes of a PNG or JPEG file, which may come from anyone: the size is checked before anything is
  // allocated. On failure gives nothing and says why in `error`.
  static std::optional<Picture> Decode(std::string_view file, std::string* error = nullptr, PictureLimits limits = {});
  // The size that a PNG or JPEG file declares.
  static std::optional<glm::ivec2> PeekSize(std::string_view file);
  // The bytes of a PNG file. Throws for an empty picture.
  std::string EncodePng() const;

  glm::ivec2 Size() const { return _size; }
  int Width() const { return _size.x; }
  int Height() const { return _size.y; }
  bool IsEmpty() const { return _pixels.empty(); }
  Rgba& At(int x, int y) { return _pixels[size_t(y) * _size.x + x]; }
  const Rgba& At(int x, int y) const { return _pixels[size_t(y) * _size.x + x]; }
  std::span<Rgba> Pixels() { return _pixels; }
  std::span<const Rgba> Pixels() const { return _pixels; }

  // These two throw std::out_of_range for an area that does not fit.
  Picture Crop(PixelRect area) const;
  void Paste(const Picture& source, glm::ivec2 topLeft);

  bool operator==(const Picture&) const = default;

 private:
  glm::ivec2 _size{0};
  std::vector<Rgba> _pixels;
};

}  // namespace sprout
