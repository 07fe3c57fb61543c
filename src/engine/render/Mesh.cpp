/*
 * Gathers vertices and triangles in growing lists, where a section marks only where its texture
 * starts and lasts until the next one begins. SetTexture opens sections and the adding methods
 * fill the last one. AddRect goes through AddQuad, which relies on AddVertex to make sure that
 * there is a section.
 */
#include "engine/render/Mesh.h"

#include <stdexcept>

namespace sprout {

void Mesh::Clear() {
  _vertices.clear();
  _indices.clear();
  _sections.clear();
}

void Mesh::SetTexture(const std::shared_ptr<Texture>& texture) {
  // A section that got no vertices is dropped, so A with vertices, then B with none, then A again
  // carries on in the first A.
  if (!_sections.empty() && _sections.back().FirstVertex == _vertices.size()) _sections.pop_back();
  if (!_sections.empty() && _sections.back().Texture == texture) return;
  _sections.push_back({texture, uint32_t(_vertices.size()), uint32_t(_indices.size())});
}

int Mesh::AddVertex(const Vertex& vertex) {
  if (_sections.empty()) _sections.emplace_back();
  _vertices.push_back(vertex);
  return VertexCount() - 1;
}

void Mesh::AddTriangle(int first, int second, int third) {
  const auto [lowest, highest] = std::minmax({first, second, third});
  // With a section that starts at vertex 4 and 8 vertices in all, 4 to 7 are allowed.
  if (_sections.empty() || lowest < int(_sections.back().FirstVertex) || highest >= VertexCount()) {
    throw std::out_of_range("a triangle may use only vertices added since the texture was set");
  }
  _indices.insert(_indices.end(), {uint32_t(first), uint32_t(second), uint32_t(third)});
}

void Mesh::AddQuad(const Vertex& first, const Vertex& second, const Vertex& third, const Vertex& fourth) {
  const uint32_t start = AddVertex(first);
  _vertices.insert(_vertices.end(), {second, third, fourth});
  _indices.insert(_indices.end(), {start, start + 1, start + 2, start + 2, start + 3, start});
}

void Mesh::AddRect(const Rect& rect, const Rect& uv, const Vertex& style) {
  const auto corner = [&](bool right, bool top) {
    Vertex vertex = style;
    vertex.Position = {right ? rect.Max.x : rect.Min.x, top ? rect.Max.y : rect.Min.y};
    vertex.Uv = {right ? uv.Max.x : uv.Min.x, top ? uv.Max.y : uv.Min.y};
    return vertex;
  };
  AddQuad(corner(false, false), corner(false, true), corner(true, true), corner(true, false));
}

}  // namespace sprout
