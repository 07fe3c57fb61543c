#pragma once

#include <array>
#include <memory>
#include <unordered_map>

#include <GLES3/gl3.h>

#include "engine/render/Texture.h"

namespace sprout {

// The device's copies of textures, made when first needed. What is left at the end goes with the GL context.
class GlTextures {
 public:
  // Null stands for white, and so does the target that is being drawn into. With `fullSizeOnly` its smaller levels of
  // detail are left unread, which costs less on some devices.
  void Bind(int unit, const std::shared_ptr<Texture>& texture, bool fullSizeOnly = false);
  // Has drawing go to a target texture, or with null to the window.
  void DrawInto(const std::shared_ptr<Texture>& target, bool needsStencil = false);
  // Its colours come premultiplied.
  Picture Read(const std::shared_ptr<Texture>& target);
  // Frees the copies of textures that are gone.
  void Sweep();

 private:
  struct Copy {
    std::weak_ptr<Texture> Source;
    GLuint Name = 0;
    GLuint Framebuffer = 0;
    GLuint StencilBuffer = 0;
    Sampling Applied;
  };

  // Leaves it bound to the active unit and up to date.
  Copy& Prepare(const std::shared_ptr<Texture>& texture);
  static void Free(Copy& copy);
  // Samples as a texture with that sampling would if it had no smaller levels.
  GLuint FullSizeSampler(Sampling sampling);

  std::unordered_map<const Texture*, Copy> _copies;
  // By smoothness and repetition.
  std::array<std::array<GLuint, 2>, 2> _fullSizeSamplers{};
  std::shared_ptr<Texture> _white = std::make_shared<Texture>(Picture({1, 1}, {255, 255, 255, 255}));
  std::weak_ptr<Texture> _currentTarget;
};

}  // namespace sprout
