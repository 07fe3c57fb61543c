/*
 * Keeps two results for each graphic: the mesh in its node's space, with effects applied, and the
 * placed copy made from it for one pose and style. Placed goes through CurrentMesh first, so a
 * rebuilt mesh marks the copy stale before that is checked. Moving or colouring a graphic
 * therefore places it again without rebuilding the mesh.
 */
#include "engine/ui/graphics/Graphic.h"

namespace sprout {
namespace {

constexpr float SmallestSide = 1e-5f;

// The enabled effect at that place among the node's components, or null.
MeshEffect* EffectAt(const Node& node, size_t index) {
  auto* effect = dynamic_cast<MeshEffect*>(node.Components()[index].get());
  return effect && effect->IsActiveAndEnabled() ? effect : nullptr;
}

}  // namespace

ShaderValues& Graphic::OwnShaderValues() {
  // Made on first request, so a graphic without values of its own keeps a null pointer.
  if (!_ownValues) _ownValues = std::make_shared<ShaderValues>();
  return *_ownValues;
}

bool Graphic::HitTest(Vec2 localPoint) const {
  const Rect rect = GetNode().LocalRect();
  const Rect reach{rect.Min - Vec2(_touchMargin.Left, _touchMargin.Bottom),
                   rect.Max + Vec2(_touchMargin.Right, _touchMargin.Top)};
  return reach.Contains(localPoint);
}

const Mesh& Graphic::CurrentMesh() {
  if (_meshIsDirty || _meshRect != GetNode().LocalRect()) RebuildMesh();
  return _mesh;
}

void Graphic::RebuildMesh() {
  const Node& node = GetNode();
  _meshRect = node.LocalRect();
  _placedIsStale = true;
  _hasEffects = false;
  _mesh.Clear();
  Guarded("building a mesh", [&] {
    BuildMesh(_mesh);
    // The smallest side keeps a rectangle without width or height from dividing by zero.
    const Vec2 scale = 1.0f / glm::max(_meshRect.Size(), SmallestSide);
    for (Vertex& vertex : _mesh.Vertices()) {
      // Runs from 0 to 1 across the rectangle: x = 30 between 10 and 50 gives 0.5. Set before the
      // effects, which may then read it.
      vertex.RectUv = (vertex.Position - _meshRect.Min) * scale;
    }
    for (size_t index = 0; index < node.Components().size(); ++index) {
      if (MeshEffect* effect = EffectAt(node, index)) {
        _hasEffects = true;
        effect->ModifyMesh(_mesh);
      }
    }
  });
  // Only now, because a graphic that brings itself up to date while building may mark itself.
  _meshIsDirty = false;
}

const PlacedMesh& Graphic::Placed(const MeshStyle& style) {
  const Mesh& mesh = CurrentMesh();
  const Node& node = GetNode();
  // Comparing the pose version spares comparing matrices.
  if (_placedIsStale || _placedPose != node.PoseVersion() || _placedStyle != style) {
    _placed.Place(mesh, node.WorldMatrix(), style);
    _placedIsStale = false;
    _placedPose = node.PoseVersion();
    _placedStyle = style;
  }
  return _placed;
}

std::shared_ptr<Material> Graphic::MaterialAfterEffects() const {
  std::shared_ptr<Material> material = _material;
  // The flag dates from the last rebuild, so CurrentMesh must come first, as it does in
  // DrawList::Append. Each effect receives the answer of the one before.
  for (size_t index = 0; _hasEffects && index < GetNode().Components().size(); ++index) {
    if (MeshEffect* effect = EffectAt(GetNode(), index)) {
      Guarded("a mesh effect", [&] { material = effect->ModifyMaterial(material); });
    }
  }
  return material;
}

void MeshEffect::MarkGraphicDirty() {
  for (const auto& component : GetNode().Components()) {
    if (auto* graphic = dynamic_cast<Graphic*>(component.get())) graphic->MarkMeshDirty();
  }
}

}  // namespace sprout
