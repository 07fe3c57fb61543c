/*
 * Turns PNG and JPEG files into rows of RGBA pixels and back to PNG, and copies rectangles between
 * pictures. Decode first has PeekSize read the declared size from the raw bytes and holds it to
 * the limits, and only then hands the file to SDL_image through LoadSurface. The surface's rows
 * are then copied into a Picture. EncodePng goes the other way, with a surface that borrows the
 * pixels and a stream that appends to a string.
 */
#include "engine/render/Picture.h"

#include <climits>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/core.h>

namespace sprout {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The signature, and the length and name of the chunk that must come first.
constexpr std::string_view PngStart{"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16};
constexpr std::string_view JpegStart = "\xFF\xD8";
constexpr std::string_view JpegEnd = "\xFF\xD9";

// The first byte weighs most: 00 00 01 02 gives 258.
uint32_t BigEndian(std::string_view bytes) {
  uint32_t value = 0;
  for (const char byte : bytes) {
    value = value << 8 | uint8_t(byte);
  }
  return value;
}

std::optional<glm::ivec2> SizeOf(uint32_t width, uint32_t height) {
  if (width == 0 || height == 0 || width > INT_MAX || height > INT_MAX) return std::nullopt;
  return glm::ivec2(width, height);
}

// The file from the length of its frame header on. Stricter than the decoder, which would skip stray bytes and so
// might find another header than this.
std::optional<std::string_view> FindJpegFrame(std::string_view file) {
  constexpr uint8_t Prefix = 0xFF;
  std::string_view rest = file.substr(JpegStart.size());
  // Each round needs two bytes of marker and two of length.
  while (rest.size() >= 4 && uint8_t(rest[0]) == Prefix) {
    const uint8_t marker = rest[1];
    // A marker may be preceded by any number of 0xFF fill bytes, so only one is dropped and the
    // next byte is looked at again.
    if (marker == Prefix) {
      rest.remove_prefix(1);
      continue;
    }
    rest.remove_prefix(2);
    // These two lie in the range of the frame headers but define coding tables, so they are
    // skipped like other segments.
    const bool isTable = marker == 0xC4 || marker == 0xCC;
    if (marker >= 0xC0 && marker <= 0xCF && !isTable) return rest;
    const uint32_t length = BigEndian(rest.substr(0, 2));
    // The length counts its own two bytes, so less than 2 is malformed, and the next marker lies
    // exactly that far on.
    if ((marker < 0xDB && !isTable) || length < 2 || length > rest.size()) break;
    rest.remove_prefix(length);
  }
  return std::nullopt;
}

Surface LoadSurface(std::string_view file) {
  // The stream reads the caller's bytes in place and takes an int for their size, which is why
  // Decode turns away files above INT_MAX first.
  SDL_RWops* stream = SDL_RWFromConstMem(file.data(), int(file.size()));
  if (!stream) return {nullptr, SDL_FreeSurface};
  const Surface loaded(file.starts_with(PngStart) ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream), SDL_FreeSurface);
  // The loaders leave the stream open, so it is closed here whether or not they succeeded.
  SDL_RWclose(stream);
  // RGBA32 means the byte order r, g, b, a on every platform, which is the layout of Rgba, so
  // Decode can copy whole rows.
  return {loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface};
}

// A stream that can only be written, and appends to the string in its first data pointer.
SDL_RWops AppendingStream(std::string& target) {
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &target;
  stream.write = [](SDL_RWops* self, const void* bytes, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
    return count;
  };
  // Reports that seeking is not possible.
  stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  return stream;
}

}  // namespace

// A negative side counts as 0, as it would otherwise become a huge size_t in the pixel count.
Picture::Picture(glm::ivec2 size, Rgba fill) : _size(glm::max(size, 0)), _pixels(size_t(_size.x) * _size.y, fill) {}

std::optional<glm::ivec2> Picture::PeekSize(std::string_view file) {
  if (file.starts_with(PngStart)) {
    const std::string_view header = file.substr(PngStart.size());
    if (header.size() < 8) return std::nullopt;
    return SizeOf(BigEndian(header.substr(0, 4)), BigEndian(header.substr(4, 4)));
  }
  const auto frame = file.starts_with(JpegStart) ? FindJpegFrame(file) : std::nullopt;
  if (!frame || frame->size() < 7) return std::nullopt;
  // The frame holds a length of two bytes, one byte of precision, then the height and only then
  // the width, two bytes each.
  return SizeOf(BigEndian(frame->substr(5, 2)), BigEndian(frame->substr(3, 2)));
}

std::optional<Picture> Picture::Decode(std::string_view file, std::string* error, PictureLimits limits) {
  const auto fail = [error](std::string reason) {
    if (error) *error = std::move(reason);
    return std::nullopt;
  };
  const std::optional<glm::ivec2> size = PeekSize(file);
  if (!size || file.size() > INT_MAX) return fail("not a PNG or JPEG picture");
  // The product is taken in 64 bits, where two int sides cannot overflow. By default 8192x2048
  // just passes and 8192x2049 does not.
  if (std::max(size->x, size->y) > limits.MaxSide || int64_t(size->x) * size->y > limits.MaxPixels) {
    return fail(fmt::format("a picture of {}x{} is too large", size->x, size->y));
  }
  // The decoder would make up the missing part of a JPEG and call that a success.
  if (file.starts_with(JpegStart) && FindJpegFrame(file)->rfind(JpegEnd) == std::string_view::npos) {
    return fail("the picture is cut short");
  }
  const Surface surface = LoadSurface(file);
  if (!surface) return fail(fmt::format("the picture is damaged: {}", SDL_GetError()));

  Picture picture({surface->w, surface->h});
  for (int y = 0; y < surface->h; ++y) {
    // A surface may pad its rows, so each is found by the pitch and copied by itself.
    const char* row = static_cast<const char*>(surface->pixels) + size_t(y) * surface->pitch;
    std::memcpy(&picture.At(0, y), row, surface->w * sizeof(Rgba));
  }
  return picture;
}

std::string Picture::EncodePng() const {
  if (IsEmpty()) throw std::invalid_argument("an empty picture cannot be encoded");
  // The surface only borrows the pixels, and freeing it leaves them alone. SDL asks for a mutable
  // pointer, hence the cast.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(_pixels.data()), _size.x, _size.y, 32,
                                                           _size.x * int(sizeof(Rgba)), SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  std::string file;
  SDL_RWops stream = AppendingStream(file);
  // The stream lives on the stack, so SDL must not close or free it.
  if (!surface || IMG_SavePNG_RW(surface.get(), &stream, /*freedst=*/0) != 0) {
    throw std::runtime_error(fmt::format("cannot encode a picture: {}", SDL_GetError()));
  }
  return file;
}

Picture Picture::Crop(PixelRect area) const {
  if (!area.FitsIn(_size)) throw std::out_of_range("the area to crop is not within the picture");
  Picture part({area.Width, area.Height});
  // An area of 0x5 fits but has no pixel whose address could be taken, so the loop must not start.
  for (int y = 0; y < area.Height && !part.IsEmpty(); ++y) {
    std::copy_n(&At(area.X, area.Y + y), area.Width, &part.At(0, y));
  }
  return part;
}

void Picture::Paste(const Picture& source, glm::ivec2 topLeft) {
  const PixelRect area{topLeft.x, topLeft.y, source.Width(), source.Height()};
  if (!area.FitsIn(_size)) throw std::out_of_range("the pasted picture does not fit");
  for (int y = 0; y < area.Height && !source.IsEmpty(); ++y) {
    std::copy_n(&source.At(0, y), area.Width, &At(area.X, area.Y + y));
  }
}

}  // namespace sprout
