/*
 * Turns a mesh into vertices ready for the device: in world space, coloured, quantized and cut to
 * an optional clip rectangle. Place walks the mesh's sections and hands each to a Placer, which
 * appends to the shared vertex and index lists and records one section for it. Indices count from
 * the start of their own section, and whoever joins the sections must add the offset. Each section
 * also gets the rates at which its texture coordinates change, from which MostTexelsPerPixel
 * judges how much the texture is shrunk.
 */
#include "engine/render/PlacedMesh.h"

#include <limits>

#include "engine/render/ConvexPolygon.h"

namespace sprout {
namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();
// Including any point in this gives that point.
constexpr Rect NoBounds{{Infinity, Infinity}, {-Infinity, -Infinity}};

// Rounds to the nearest step after limiting to 0 to 1, so 0.5 becomes 128 in a uint8_t. NaN fails
// the comparison and becomes 0.
template <class Integer>
Integer Quantize(float fraction) {
  return Integer(fraction > 0 ? std::min(fraction, 1.0f) * std::numeric_limits<Integer>::max() + 0.5f : 0);
}

bool Encloses(const Rect& outer, const Rect& inner) {
  return outer.Intersection(inner) == inner;
}

// Across each triangle position and texture coordinates are in proportion, and these are the proportions.
UvRates RatesOf(std::span<const DeviceVertex> vertices, std::span<const uint32_t> indices) {
  UvRates rates;
  for (size_t at = 0; at + 2 < indices.size(); at += 3) {
    const DeviceVertex& first = vertices[indices[at]];
    const Vec2 side = vertices[indices[at + 1]].Position - first.Position;
    const Vec2 other = vertices[indices[at + 2]].Position - first.Position;
    const Vec2 sideUv = vertices[indices[at + 1]].Uv - first.Uv;
    const Vec2 otherUv = vertices[indices[at + 2]].Uv - first.Uv;
    const float area = side.x * other.y - other.x * side.y;
    // Such a triangle covers no pixel.
    if (area == 0) continue;
    // With sides (100, 0) and (0, 100) and their Uv changes (0.5, 0) and (0, 0.5), the area is
    // 10000 and the rates are (0.005, 0) and (0, 0.005). The area's sign depends on the winding,
    // which the absolute value removes.
    rates.Include({.AlongX = glm::abs((sideUv * other.y - otherUv * side.y) / area),
                   .AlongY = glm::abs((otherUv * side.x - sideUv * other.x) / area)});
  }
  return rates;
}

// Appends the sections of a mesh to a PlacedMesh.
class Placer {
 public:
  // Takes the x axis, y axis and translation from the matrix's columns. The placed mesh and the
  // style are held by reference and must outlive the placer.
  Placer(PlacedMesh& placed, const Mat4& toWorld, const MeshStyle& style)
      : _placed(placed),
        _style(style),
        _right(toWorld[0]),
        _up(toWorld[1]),
        _origin(toWorld[3]),
        _fullColor(style.Color * style.Tint),
        _alphaOnly(style.Tint.WithAlpha(_fullColor.a)),
        _grey(Quantize<uint8_t>(style.Grey)) {}

  // The indices count from `indexBase`.
  void AddSection(std::span<const Vertex> vertices, std::span<const uint32_t> indices, uint32_t indexBase) {
    _section = {.FirstVertex = uint32_t(_placed.Vertices.size()), .FirstIndex = uint32_t(_placed.Indices.size())};
    _section.UvBounds = NoBounds;
    Rect bounds = NoBounds;
    for (const Vertex& vertex : vertices) {
      const Vec2 position = ToWorld(vertex.Position);
      Add(vertex, position);
      bounds = bounds.Including(position);
      _section.UvBounds = _section.UvBounds.Including(vertex.Uv);
    }

    const Rect visible = _style.Clip ? _style.Clip->Intersection(bounds) : bounds;
    // Nothing can be seen, so the vertices just added are taken back and no indices follow.
    if (visible.IsEmpty()) {
      _placed.Vertices.resize(_section.FirstVertex);
    } else {
      _placed.Bounds = _placed.Bounds.Including(visible.Min).Including(visible.Max);
      for (size_t at = 0; at < indices.size(); at += 3) {
        const Triangle triangle{indices[at] - indexBase, indices[at + 1] - indexBase, indices[at + 2] - indexBase};
        // Without a clip the two rectangles are the same, so AddClipped can count on there being
        // one.
        visible == bounds ? AddWhole(triangle) : AddClipped(triangle, vertices);
      }
    }
    _section.VertexCount = uint32_t(_placed.Vertices.size()) - _section.FirstVertex;
    _section.IndexCount = uint32_t(_placed.Indices.size()) - _section.FirstIndex;
    // Measured in world units, and only over the triangles left after clipping.
    _section.Rates = RatesOf(std::span(_placed.Vertices).subspan(_section.FirstVertex),
                             std::span(_placed.Indices).subspan(_section.FirstIndex));
    // Pushed even when empty, because FrameBatches::Add finds the texture by using the same index
    // in the mesh's sections.
    _placed.Sections.push_back(_section);
  }

 private:
  using Triangle = std::array<uint32_t, 3>;

  Vec2 ToWorld(Vec2 point) const { return _origin + _right * point.x + _up * point.y; }

  // Flags become 0 or 255. Slope is divided by the largest uint16_t before Quantize multiplies by
  // it, so it is stored as a whole number: 40 stays 40, and anything above 65535 is capped.
  void Add(const Vertex& vertex, Vec2 position) {
    _placed.Vertices.push_back({
        .Position = position,
        .Uv = vertex.Uv,
        .RectUv = vertex.RectUv,
        .Color = Rgba::From(vertex.Color * (vertex.KeepsColor ? _alphaOnly : _fullColor)),
        .IsDistance = Quantize<uint8_t>(vertex.Mode == VertexMode::Distance),
        .Grey = _grey,
        .Additive = Quantize<uint8_t>(vertex.Additive || _style.Additive),
        .Edge = Quantize<uint16_t>(vertex.Edge),
        .Softness = Quantize<uint16_t>(vertex.Softness),
        .Slope = Quantize<uint16_t>(vertex.Slope / UINT16_MAX),
    });
  }

  void AddWhole(const Triangle& triangle) {
    for (const uint32_t index : triangle) {
      _placed.Indices.push_back(index);
    }
  }

  void AddClipped(const Triangle& triangle, std::span<const Vertex> vertices) {
    // Copies, since the corners are moved to world space before cutting and the mesh must stay as
    // it is.
    std::array corners{vertices[triangle[0]], vertices[triangle[1]], vertices[triangle[2]]};
    Rect bounds = NoBounds;
    for (Vertex& corner : corners) {
      corner.Position = ToWorld(corner.Position);
      bounds = bounds.Including(corner.Position);
    }
    // Most of the work is avoided for a triangle wholly inside, which uses the vertices that
    // AddSection has already placed.
    if (Encloses(*_style.Clip, bounds)) return AddWhole(triangle);
    if (_style.Clip->Intersection(bounds).IsEmpty()) return;

    ConvexPolygon polygon(corners[0], corners[1], corners[2]);
    polygon.KeepWithin(HalfPlane::Around(*_style.Clip));
    // Taken before the new corners are added, so it is the index that the first of them will get
    // within the section.
    const uint32_t first = uint32_t(_placed.Vertices.size()) - _section.FirstVertex;
    for (const Vertex& corner : polygon.Corners()) {
      Add(corner, corner.Position);
    }
    // A fan around the first corner: five corners from index 4 give 4 5 6, 4 6 7 and 4 7 8. Fewer
    // than three give no triangle.
    for (uint32_t corner = 2; corner < polygon.Corners().size(); ++corner) {
      AddWhole({first, first + corner - 1, first + corner});
    }
  }

  PlacedMesh& _placed;
  const MeshStyle& _style;
  const Vec2 _right, _up, _origin;
  // The order matters, as members are initialised as declared and _alphaOnly reads the alpha of
  // _fullColor. A red of alpha 0.5 under a white tint of alpha 0.8 gives red and white, both at
  // 0.4.
  const Color _fullColor, _alphaOnly;
  const uint8_t _grey;
  PlacedMesh::Section _section;
};

}  // namespace

// Keeps the larger of each part, so the result covers the steepest change in any triangle, even if
// the parts come from different ones.
void UvRates::Include(const UvRates& other) {
  AlongX = glm::max(AlongX, other.AlongX);
  AlongY = glm::max(AlongY, other.AlongY);
}

float UvRates::MostTexelsPerPixel(glm::ivec2 textureSize, Vec2 pixelsPerUnit) const {
  // The device may take the length of each direction's change, or any figure up to the sum of its parts.
  const Vec2 size(textureSize);
  // A rate of 0.005 on a texture 256 wide is 1.28 texels per unit, and at 2 pixels per unit 0.64
  // texels per pixel.
  return std::max(glm::dot(AlongX, size) / pixelsPerUnit.x, glm::dot(AlongY, size) / pixelsPerUnit.y);
}

void PlacedMesh::Place(const Mesh& mesh, const Mat4& toWorld, const MeshStyle& style) {
  Vertices.clear();
  Indices.clear();
  Sections.clear();
  Bounds = NoBounds;

  Placer placer(*this, toWorld, style);
  const std::span<const Mesh::Section> sections = mesh.Sections();
  for (size_t index = 0; index < sections.size(); ++index) {
    const bool isLast = index + 1 == sections.size();
    // A section stores only its start, so it ends where the next begins or, for the last, where
    // the mesh ends. Mesh::AddTriangle keeps triangles to their own section's vertices, which
    // makes this split possible.
    const size_t vertexEnd = isLast ? mesh.Vertices().size() : sections[index + 1].FirstVertex;
    const size_t indexEnd = isLast ? mesh.Indices().size() : sections[index + 1].FirstIndex;
    const Mesh::Section& section = sections[index];
    placer.AddSection(mesh.Vertices().first(vertexEnd).subspan(section.FirstVertex),
                      mesh.Indices().first(indexEnd).subspan(section.FirstIndex), section.FirstVertex);
  }
}

}  // namespace sprout
