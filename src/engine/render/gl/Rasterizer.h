#pragma once

#include <memory>
#include <vector>

#include "engine/render/FrameBatches.h"
#include "engine/render/gl/GlPrograms.h"
#include "engine/render/gl/GlTextures.h"

namespace sprout {

// Makes pixels of a frame's batches with OpenGL ES, and runs the post passes. It makes no GL call when it is
// destroyed, because the window may have gone before it.
class Rasterizer {
 public:
  explicit Rasterizer(const ShaderValues& globals);

  void DrawWindow(const FrameBatches& frame, Color barColor);
  Picture CaptureWindow(const FrameBatches& frame, Color barColor);
  Picture CaptureScreen(const FrameBatches& frame);
  Picture CaptureTarget(const FrameBatches& frame, const std::shared_ptr<Texture>& target);

 private:
  class PassContext;

  // An area, in pixels from the lower left, of a target texture or (with none) of the window.
  struct Surface {
    std::shared_ptr<Texture> Target;
    Rect Area;
  };
  struct Geometry {
    GLuint Layout = 0, Vertices = 0, Indices = 0;
  };
  struct Spare {
    std::shared_ptr<Texture> Target;
    int64_t LastUse = 0;
  };

  static Geometry CreateGeometry();
  static void Fill(const Geometry& geometry, std::span<const DeviceVertex> vertices, std::span<const uint32_t> indices);
  static Surface Whole(const std::shared_ptr<Texture>& target) { return {target, {Vec2(0), target->Size()}}; }

  // Takes in the geometry and draws the cameras that have targets.
  void BeginFrame(const FrameBatches& frame);
  void DrawWithBars(const FrameBatches& frame, const std::shared_ptr<Texture>& target, Color barColor);
  void DrawScreen(const FrameBatches& frame, const Surface& surface, bool withDeveloperGui);
  void Select(const Surface& surface, bool needsStencil = false);
  void Clear(const Surface& surface, Color color, bool needsStencil);
  void DrawGroup(const FrameBatches& frame, const BatchGroup& group, const Surface& surface);
  void RunPasses(const BatchGroup& group, const std::shared_ptr<Texture>& target);
  void Blit(const std::shared_ptr<Texture>& source, const Surface& surface, const Material* material, int pass);
  // Chooses the program and gives it its textures and values.
  void UseProgram(const Batch& batch, const Material* material, int pass, Vec4 worldToClip);
  void SetProperties(const GlProgram& program, const Batch& batch, const Material& material);
  // A target that nobody else holds.
  std::shared_ptr<Texture> Borrow(glm::ivec2 size);

  const ShaderValues& _globals;
  bool _isOffscreen = false;
  GlTextures _textures;
  GlPrograms _programs;
  Geometry _frameGeometry;
  Geometry _quad;
  std::vector<Spare> _spares;
  int64_t _framesDrawn = 0;
};

}  // namespace sprout
