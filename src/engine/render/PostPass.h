#pragma once

#include <memory>
#include <string>

#include "engine/render/Material.h"

namespace sprout {

// What a post pass works with while it runs.
class PostContext {
 public:
  virtual ~PostContext() = default;

  // All that this camera and those before it have drawn. What the pass leaves in it is what is shown.
  virtual const std::shared_ptr<Texture>& Frame() const = 0;
  // A target from a pool, which is the pass's own for as long as it holds it. It may hold anything at first.
  virtual std::shared_ptr<Texture> Temporary(glm::ivec2 size) = 0;
  // Replaces all of `target` by `source`, stretched, and drawn through a pass of the material's shader if there is one.
  // The two may be the same texture.
  virtual void Blit(const std::shared_ptr<Texture>& source, const std::shared_ptr<Texture>& target,
                    const Material* material = nullptr, int pass = 0) = 0;
};

// Reworks a camera's picture after the camera has drawn. It runs only in frames that are rasterised, so it must not
// change the game: not even by drawing one of its random numbers.
class PostPass {
 public:
  virtual ~PostPass() = default;

  // While no pass is on, the cameras draw straight to the window.
  virtual bool IsOn() const = 0;
  virtual void Run(PostContext& context) = 0;

  std::string Name;
  // Lower runs first; equals run in the order they were added.
  int Order = 0;
};

}  // namespace sprout
