#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/render/FrameBatches.h"

namespace sprout {

// The least that GL can be asked to do to draw a frame's quads: one upload, one texture, one call and a shader of one
// line. It shares the renderer's context, so it sets what it needs for every frame.
class BareGlLoop {
 public:
  BareGlLoop(const FrameBatches& frame, const Texture& texture, glm::ivec2 size);

  // Returns when the pixels are there.
  void DrawFrame() const;
  // Each iteration runs one of the engine's frames and rasterises it, then draws this frame, so that whatever else the
  // machine does slows both. The counters give the two times, their ratio and the engine's draw calls.
  void RaceEngine(benchmark::State& state, const std::function<void()>& runFrame) const;

 private:
  struct BareVertex {
    Vec2 Position{0};
    Vec2 Uv{0};
    Rgba Color;
  };

  std::vector<BareVertex> _vertices;
  std::vector<uint32_t> _indices;
  glm::ivec2 _size;
  uint32_t _program = 0, _texture = 0, _framebuffer = 0, _layout = 0, _vertexBuffer = 0, _indexBuffer = 0;
};

}  // namespace sprout
