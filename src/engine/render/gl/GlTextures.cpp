/*
 * Keeps a device copy of each texture that is bound or drawn into, and brings it up to date at the
 * moment of use. Bind and DrawInto both rely on Prepare, which creates the copy, uploads what
 * changed, applies the sampling and leaves the texture bound on the active unit. Copies do not
 * keep their textures alive, so Sweep must run now and then to free those left behind. All of it
 * needs the GL context current.
 */
#include "engine/render/gl/GlTextures.h"

#include <algorithm>
#include <bit>
#include <utility>
#include <vector>

namespace sprout {
namespace {

// Deeper levels would mix the neighbours in an atlas.
constexpr int LastMipLevel = std::countr_zero(unsigned(Texture::AtlasPadding));

bool HasMipmaps(const Texture& texture) {
  return texture.GetSampling().Mipmaps && !texture.IsTarget();
}

GLenum PixelFormat(const Texture& texture) {
  return texture.Format() == TextureFormat::Rgba ? GL_RGBA : GL_RED;
}

void Premultiply(std::span<uint8_t> bytes) {
  for (size_t pixel = 0; pixel < bytes.size(); pixel += 4) {
    const int alpha = bytes[pixel + 3];
    for (size_t channel = pixel; channel < pixel + 3; ++channel) {
      // Adding 127 rounds to the nearest: a channel of 101 at an alpha of 128 gives 51, where
      // plain division would give 50.
      bytes[channel] = uint8_t((bytes[channel] * alpha + 127) / 255);
    }
  }
}

// The device keeps its rows from the bottom, and its colours premultiplied so that filtering leaves no fringes.
void Upload(Texture& texture, PixelRect area) {
  const std::span<const uint8_t> source = texture.Bytes();
  const size_t rowBytes = size_t(area.Width) * texture.BytesPerPixel();
  std::vector<uint8_t> rows;
  rows.reserve(rowBytes * area.Height);
  for (int y = area.Y + area.Height - 1; y >= area.Y; --y) {
    const auto row = source.subspan((size_t(y) * texture.Width() + area.X) * texture.BytesPerPixel(), rowBytes);
    rows.insert(rows.end(), row.begin(), row.end());
  }
  if (texture.Format() == TextureFormat::Rgba) Premultiply(rows);
  // The rows are packed without gaps. GL's default alignment of 4 would expect padding after a row
  // of, say, 5 single-channel pixels.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // The area's place is turned over like its rows: at y 10 and 20 high, in a texture 100 high, it
  // starts at device row 70.
  glTexSubImage2D(GL_TEXTURE_2D, 0, area.X, texture.Height() - area.Y - area.Height, area.Width, area.Height,
                  PixelFormat(texture), GL_UNSIGNED_BYTE, rows.data());
  // Must come last, because `source` points into these bytes.
  texture.DropReloadableBytes();
}

void Allocate(const Texture& texture) {
  const bool isRgba = texture.Format() == TextureFormat::Rgba;
  // A target is given zeros, because one may be shown before anything has drawn into it.
  const std::vector<Rgba> zeros(texture.IsTarget() ? size_t(texture.Width()) * texture.Height() : 0);
  glTexImage2D(GL_TEXTURE_2D, 0, isRgba ? GL_RGBA8 : GL_R8, texture.Width(), texture.Height(), 0, PixelFormat(texture),
               GL_UNSIGNED_BYTE, zeros.empty() ? nullptr : zeros.data());
  // A padding of 4 makes this level 2, a quarter of the size, where the padding is still one pixel
  // wide.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, LastMipLevel);
  if (isRgba) return;
  // The one channel reads as premultiplied white.
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
}

// Sets them on a texture or a sampler object.
template <class SetParameter>
void ApplySampling(Sampling sampling, bool usesMipmaps, SetParameter set) {
  const GLint filter = sampling.Smooth ? GL_LINEAR : GL_NEAREST;
  // Reads the one level that fits best instead of mixing two.
  const GLint mipFilter = sampling.Smooth ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
  const GLint wrap = sampling.Repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  set(GL_TEXTURE_MAG_FILTER, filter);
  set(GL_TEXTURE_MIN_FILTER, usesMipmaps ? mipFilter : filter);
  set(GL_TEXTURE_WRAP_S, wrap);
  set(GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

void GlTextures::Bind(int unit, const std::shared_ptr<Texture>& texture, bool fullSizeOnly) {
  glActiveTexture(GL_TEXTURE0 + unit);
  // GL leaves it undefined to read a texture while drawing into it, so the current target is
  // replaced just as a missing texture is.
  const std::shared_ptr<Texture>& shown = texture && texture != _currentTarget.lock() ? texture : _white;
  Prepare(shown);
  // A sampler object overrides the texture's own settings on this unit alone, so one texture can
  // be read with its smaller levels here and without them there. Binding 0 clears what an earlier
  // call may have left on the unit.
  glBindSampler(unit, fullSizeOnly && HasMipmaps(*shown) ? FullSizeSampler(shown->GetSampling()) : 0);
}

GLuint GlTextures::FullSizeSampler(Sampling sampling) {
  // One for each pairing of the two flags, made on first use. Mipmaps is no part of the key, since
  // these samplers ignore the smaller levels.
  GLuint& sampler = _fullSizeSamplers[sampling.Smooth][sampling.Repeats];
  if (sampler == 0) {
    glGenSamplers(1, &sampler);
    ApplySampling(sampling, /*usesMipmaps=*/false,
                  [sampler](GLenum name, GLint value) { glSamplerParameteri(sampler, name, value); });
  }
  return sampler;
}

GlTextures::Copy& GlTextures::Prepare(const std::shared_ptr<Texture>& texture) {
  Copy& copy = _copies[texture.get()];
  PixelRect changed = texture->TakeChangedArea();
  // An expired source may also be an earlier texture at the same address.
  const bool isNew = copy.Source.expired();
  if (isNew) {
    // Releases what an earlier texture at this address left behind. For a fresh entry the names
    // are 0, which GL ignores.
    Free(copy);
    copy.Source = texture;
    glGenTextures(1, &copy.Name);
  }
  glBindTexture(GL_TEXTURE_2D, copy.Name);
  if (isNew) {
    Allocate(*texture);
    // A new copy needs all the pixels, whatever was written lately. A target has none to send.
    if (!texture->IsTarget()) changed = {0, 0, texture->Width(), texture->Height()};
  }
  // Stores the new sampling while comparing the old. A new copy counts as changed even if the two
  // are equal, because its GL texture has had no settings applied yet.
  const bool samplingChanged = std::exchange(copy.Applied, texture->GetSampling()) != texture->GetSampling() || isNew;
  if (samplingChanged) {
    ApplySampling(texture->GetSampling(), HasMipmaps(*texture),
                  [](GLenum name, GLint value) { glTexParameteri(GL_TEXTURE_2D, name, value); });
  }
  if (!changed.IsEmpty()) Upload(*texture, changed);
  // An upload makes the smaller levels stale, and a change of sampling may have just turned them
  // on, so either one rebuilds them.
  if ((samplingChanged || !changed.IsEmpty()) && HasMipmaps(*texture)) glGenerateMipmap(GL_TEXTURE_2D);
  return copy;
}

void GlTextures::DrawInto(const std::shared_ptr<Texture>& target, bool needsStencil) {
  // Bind compares against this to notice a texture that is being drawn into.
  _currentTarget = target;
  if (!target) return glBindFramebuffer(GL_FRAMEBUFFER, 0);

  Copy& copy = Prepare(target);
  // Undoes the binding that Prepare made, so that the target is not left readable on the active
  // unit while it is drawn into.
  glBindTexture(GL_TEXTURE_2D, 0);
  // Made here and not in Prepare, so a texture that is only read never gets a framebuffer.
  const bool isNew = copy.Framebuffer == 0;
  if (isNew) glGenFramebuffers(1, &copy.Framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, copy.Framebuffer);
  if (isNew) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.Name, 0);
  // Added when first needed, even to an older framebuffer, and attached from then on. It has the
  // target's size.
  if (needsStencil && copy.StencilBuffer == 0) {
    glGenRenderbuffers(1, &copy.StencilBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, copy.StencilBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, target->Width(), target->Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, copy.StencilBuffer);
  }
}

Picture GlTextures::Read(const std::shared_ptr<Texture>& target) {
  // The target stays bound for drawing afterwards, so the caller has to choose its next target
  // itself.
  DrawInto(target);
  Picture picture(target->Size());
  glReadPixels(0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
  // GL delivers the bottom row first and a picture starts at the top. Of 5 rows, 0 swaps with 4
  // and 1 with 3, and the middle one stays.
  for (int y = 0; y < picture.Height() / 2; ++y) {
    Rgba* row = &picture.At(0, y);
    std::swap_ranges(row, row + picture.Width(), &picture.At(0, picture.Height() - 1 - y));
  }
  return picture;
}

void GlTextures::Sweep() {
  for (auto entry = _copies.begin(); entry != _copies.end();) {
    if (entry->second.Source.expired()) {
      Free(entry->second);
      // Erasing returns the next entry, so only the other branch steps on.
      entry = _copies.erase(entry);
    } else {
      ++entry;
    }
  }
}

void GlTextures::Free(Copy& copy) {
  glDeleteFramebuffers(1, &copy.Framebuffer);
  glDeleteRenderbuffers(1, &copy.StencilBuffer);
  glDeleteTextures(1, &copy.Name);
  // With its names back at 0 and no source, the entry looks new to Prepare, and freeing it again
  // does nothing.
  copy = {};
}

}  // namespace sprout
