#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Picture.h"

namespace sprout {

// A vertex as the device reads it, in world space.
struct DeviceVertex {
  static constexpr uint8_t NoTexture = 255;

  Vec2 Position{0};
  Vec2 Uv{0};
  Vec2 RectUv{0};
  Rgba Color;
  // Which of its batch's textures it reads.
  uint8_t Slot = NoTexture;
  // These five are fractions of their type's range.
  uint8_t IsDistance = 0;
  uint8_t Grey = 0;
  uint8_t Additive = 0;
  uint16_t Edge = 0;
  uint16_t Softness = 0;
  // In whole numbers.
  uint16_t Slope = 0;
};

// What a graphic and its ancestors do to its mesh, apart from moving it.
struct MeshStyle {
  sprout::Color Color;
  sprout::Color Tint;
  float Grey = 0;
  bool Additive = false;
  // In world space.
  std::optional<Rect> Clip;

  bool operator==(const MeshStyle&) const = default;
};

// How fast texture coordinates change across the world: for each of u and v, the most it moves in a unit along x and
// in a unit along y. A texture drawn small changes fast, and needs its smaller levels of detail.
struct UvRates {
  Vec2 AlongX{0};
  Vec2 AlongY{0};

  void Include(const UvRates& other);
  // At most how many texels of a texture of that size one pixel spans, for any judgement of it that the device may
  // make from the changes in both coordinates, when a unit of world space is that many pixels wide and high.
  float MostTexelsPerPixel(glm::ivec2 textureSize, Vec2 pixelsPerUnit) const;
};

// A mesh moved into the world, coloured and clipped, ready to be copied into a batch. Clipping cuts the triangles
// themselves, so it needs no change of state on the device and what lies outside costs nothing to draw.
struct PlacedMesh {
  // One for each section of the mesh. Its indices count from its first vertex.
  struct Section {
    uint32_t FirstVertex = 0, VertexCount = 0;
    uint32_t FirstIndex = 0, IndexCount = 0;
    // The texture coordinates that it spanned before it was clipped.
    Rect UvBounds;
    UvRates Rates;
  };

  void Place(const Mesh& mesh, const Mat4& toWorld, const MeshStyle& style);

  std::vector<DeviceVertex> Vertices;
  std::vector<uint32_t> Indices;
  std::vector<Section> Sections;
  // In world space, clipped. Meaningless while there are no indices.
  Rect Bounds;
};

}  // namespace sprout
