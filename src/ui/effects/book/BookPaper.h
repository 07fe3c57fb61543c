#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace sprout {

// One page that curls away: an image with the material of the shader UI/PageCurl. Places are fractions of the page.
class BookPaper : public MeshEffect {
 public:
  // The corner is drawn towards the target. The lifted part may reach `expandFactor` half pages beyond the rectangle.
  void Init(float expandFactor, Vec2 corner, Vec2 target);
  // From 0, flat, to 2, where the fold has reached the target.
  void SetProgress(float progress);
  void UpdateRectSize();
  Node& RectTransform() const { return GetNode(); }
  bool IsInitialized() const { return _matInstance != nullptr; }

  void ModifyMesh(Mesh& mesh) override;

  // For a page whose size changes.
  bool HasUpdateSize = false;

 protected:
  void OnEnable() override;

 private:
  void Update() override;
  void EnsureMaterial();

  std::shared_ptr<Material> _matInstance;
  float _expandFactor = 0;

  FIELDS_DERIVED(BookPaper, Component, HasUpdateSize)
};

}  // namespace sprout
