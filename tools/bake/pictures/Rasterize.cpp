/*
 * Draws an SVG document into a picture of a given size, using librsvg and cairo. The C objects are
 * held by owners that release them on every way out, including exceptions, and errors from the
 * library become exceptions. Cairo's premultiplied pixels are converted to straight alpha at the
 * end.
 */
#include "bake/pictures/Rasterize.h"

#include <cstring>
#include <memory>

#include <librsvg/rsvg.h>

namespace sprout {
namespace {

template <auto Free, class T>
auto Owned(T* object) {
  // The deleter is a type without state, and unique_ptr does not call it for null.
  return std::unique_ptr<T, decltype([](T* owned) { Free(owned); })>(object);
}

[[noreturn]] void Fail(GError* error) {
  // Owned before the throw: the exception copies the message, and then the error is freed.
  const auto owned = Owned<g_error_free>(error);
  throw std::runtime_error(error ? error->message : "the picture cannot be drawn");
}

// From cairo's premultiplied 0xAARRGGBB.
Rgba ToStraightAlpha(uint32_t pixel) {
  const uint32_t alpha = pixel >> 24;
  // Keeps a fully transparent pixel from dividing by zero below.
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    // Divides the alpha out again, rounding to the nearest: a channel of 64 at alpha 128 gives (64
    // * 255 + 64) / 128 = 128.
    return uint8_t(std::min(255u, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha));
  };
  return {channel(16), channel(8), channel(0), uint8_t(alpha)};
}

}  // namespace

Picture Rasterize(std::string_view svg, glm::ivec2 size) {
  GError* error = nullptr;
  const auto* bytes = reinterpret_cast<const guint8*>(svg.data());
  const auto document = Owned<g_object_unref>(rsvg_handle_new_from_data(bytes, svg.size(), &error));
  if (!document) Fail(error);

  // Starts out transparent. The surface draws straight into this memory, so it is declared first
  // and outlives the surface.
  std::vector<uint32_t> pixels(size_t(size.x) * size.y);
  const auto surface = Owned<cairo_surface_destroy>(cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, size.x, size.y, size.x * sizeof(uint32_t)));
  const auto pen = Owned<cairo_destroy>(cairo_create(surface.get()));
  const RsvgRectangle viewport{0, 0, double(size.x), double(size.y)};
  if (!rsvg_handle_render_document(document.get(), pen.get(), &viewport, &error)) Fail(error);
  // Makes sure that pending drawing has reached the pixels before they are read.
  cairo_surface_flush(surface.get());

  Picture picture(size);
  std::ranges::transform(pixels, picture.Pixels().begin(), ToStraightAlpha);
  return picture;
}

}  // namespace sprout
