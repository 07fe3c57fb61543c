#pragma once

#include <memory>
#include <optional>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PlacedMesh.h"
#include "engine/scene/Component.h"

namespace sprout {

// The base of everything that is drawn. Under a canvas, parents are drawn before their children and siblings in order.
// A node shows one graphic, its first that is enabled.
//
// A subclass builds a mesh in its node's space. That is kept until MarkMeshDirty or a change of the node's rectangle;
// moving and colouring it are the renderer's work.
class Graphic : public Component {
 public:
  // Multiplies the colours of the mesh.
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }
  // A second multiplier, with which a button shows its state and leaves the colour to the game.
  Color Tint() const { return _tint; }
  void SetTint(Color tint) { _tint = tint; }
  // From 0, in colour, to 1, fully grey. The greatest of this and its groups' holds.
  float Grey() const { return _grey; }
  void SetGrey(float grey) { _grey = grey; }
  // Adds its light to what is behind it.
  void SetAdditive(bool additive) { _additive = additive; }

  // Null for the standard way of drawing, which batches best.
  const std::shared_ptr<Material>& GetMaterial() const { return _material; }
  void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
  // Values that hold for this graphic alone, over those of its material.
  ShaderValues& OwnShaderValues();

  bool TakesTouches() const { return _takesTouches; }
  void SetTakesTouches(bool takesTouches) { _takesTouches = takesTouches; }
  // Whether a touch at that point of the node's space is on it: by default, within the rectangle and the touch margin.
  virtual bool HitTest(Vec2 localPoint) const;

  void MarkMeshDirty() { _meshIsDirty = true; }
  // Up to date, with its effects applied.
  const Mesh& CurrentMesh();

  // Outside any canvas only a graphic that has a sort order is drawn: by the game camera, among its canvases.
  virtual std::optional<int> WorldSortOrder() const { return std::nullopt; }

 protected:
  explicit Graphic(bool takesTouches = true) : _takesTouches(takesTouches) {}

  // Fills the empty mesh. One that adds nothing is invisible and still takes touches.
  virtual void BuildMesh(Mesh& mesh) = 0;
  // Called in every frame in which it may be drawn, before any graphic's mesh is asked for: the place to notice that
  // the mesh has gone stale. It must not change the scene.
  virtual void BeforeBatching() {}

 private:
  friend class DrawList;

  // Up to date for this style.
  const PlacedMesh& Placed(const MeshStyle& style);
  void RebuildMesh();
  std::shared_ptr<Material> MaterialAfterEffects() const;

  Color _color;
  Color _tint;
  float _grey = 0;
  bool _additive = false;
  bool _takesTouches = true;
  bool _meshIsDirty = true;
  bool _placedIsStale = true;
  bool _hasEffects = false;
  uint32_t _placedPose = 0;
  // How far beyond the rectangle a touch still counts.
  Insets _touchMargin;
  std::shared_ptr<Material> _material;
  std::shared_ptr<ShaderValues> _ownValues;
  Rect _meshRect;
  Mesh _mesh;
  MeshStyle _placedStyle;
  PlacedMesh _placed;

  FIELDS_DERIVED(Graphic, Component, _color, _grey, _additive, _material, _takesTouches, _touchMargin)
};

// Alters the mesh, or the material, of the graphic on its node. Several apply in the order of the components.
class MeshEffect : public Component {
 public:
  virtual void ModifyMesh(Mesh& mesh) = 0;
  // Asked in every frame in which the graphic is drawn. `material` may be null, and so may the answer.
  virtual std::shared_ptr<Material> ModifyMaterial(std::shared_ptr<Material> material) { return material; }

 protected:
  // An override calls these too.
  void OnEnable() override { MarkGraphicDirty(); }
  void OnDisable() override { MarkGraphicDirty(); }
  void MarkGraphicDirty();
};

}  // namespace sprout
