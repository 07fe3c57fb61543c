#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace sprout {

class Texture;

// What a vertex's texture holds.
enum class VertexMode : uint8_t {
  Picture,
  // A signed distance in the first channel, growing towards the inside of a shape such as a glyph.
  Distance,
};

// A corner of a triangle, in the space of its node. The members from Mode on must agree within a triangle.
struct Vertex {
  Vec2 Position{0};
  Vec2 Uv{0};
  sprout::Color Color;
  // For shaders. The graphic sets it to the place in the node's rectangle before mesh effects run.
  Vec2 RectUv{0};
  VertexMode Mode = VertexMode::Picture;
  // For a distance, from 0 to 1: the value at the edge, and how far to either side of it the edge fades. A pixel of
  // smoothing is always added.
  float Edge = 0.5f;
  float Softness = 0;
  // How much a distance would change across a whole unit of Uv. With 0 that is judged from the pixels around, which
  // loses strokes that are thinner than two of them.
  float Slope = 0;
  // Takes only the alpha of the graphic's colour, as an outline does. The tint still applies in full.
  bool KeepsColor = false;
  bool Additive = false;
};

// Triangles, drawn in the order they were added and from both sides. Clearing keeps the memory.
class Mesh {
 public:
  // A run of vertices and triangles with one texture.
  struct Section {
    std::shared_ptr<sprout::Texture> Texture;
    uint32_t FirstVertex = 0;
    uint32_t FirstIndex = 0;
  };

  void Clear();
  // For what is added from here on, whose triangles may use only vertices added from here on. With none, which is how
  // a mesh begins, the colours are drawn solid.
  void SetTexture(const std::shared_ptr<Texture>& texture);

  // Gives its index.
  int AddVertex(const Vertex& vertex);
  void AddTriangle(int first, int second, int third);
  // The corners go round the quad.
  void AddQuad(const Vertex& first, const Vertex& second, const Vertex& third, const Vertex& fourth);
  // An upright quad; all but Position and Uv comes from `style`.
  void AddRect(const Rect& rect, const Rect& uv, const Vertex& style = {});

  bool IsEmpty() const { return _indices.empty(); }
  int VertexCount() const { return int(_vertices.size()); }
  std::span<Vertex> Vertices() { return _vertices; }
  std::span<const Vertex> Vertices() const { return _vertices; }
  std::span<const uint32_t> Indices() const { return _indices; }
  std::span<const Section> Sections() const { return _sections; }

 private:
  std::vector<Vertex> _vertices;
  std::vector<uint32_t> _indices;
  std::vector<Section> _sections;
};

}  // namespace sprout
