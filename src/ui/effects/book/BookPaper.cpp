/*
 * Drives the page curl of one sheet through its own copy of the graphic's material. Init sets the
 * shape and resets the progress, which SetProgress then moves, while ModifyMesh widens the quad.
 */
#include "ui/effects/book/BookPaper.h"

namespace sprout {

void BookPaper::OnEnable() {
  MeshEffect::OnEnable();
  EnsureMaterial();
}

void BookPaper::Update() {
  if (HasUpdateSize) UpdateRectSize();
}

void BookPaper::EnsureMaterial() {
  // Both OnEnable and Init call this, and whichever comes first makes the copy.
  if (_matInstance) return;
  const Ref<Graphic> image = GetComponent<Graphic>();
  _matInstance = image->GetMaterial() ? image->GetMaterial()->Copy() : std::make_shared<Material>();
  image->SetMaterial(_matInstance);
}

void BookPaper::Init(float expandFactor, Vec2 corner, Vec2 target) {
  EnsureMaterial();
  _expandFactor = expandFactor;
  // ModifyMesh reads the expand factor, so the mesh has to be built again.
  MarkGraphicDirty();
  _matInstance->SetFloat("_ExpandFactor", expandFactor);
  _matInstance->SetVector("_CornerPos", Vec4(corner, 0, 0));
  _matInstance->SetVector("_TargetPos", Vec4(target, 0, 0));
  UpdateRectSize();
  SetProgress(0);
}

void BookPaper::SetProgress(float progress) {
  if (_matInstance) _matInstance->SetFloat("_Progress", progress);
}

void BookPaper::UpdateRectSize() {
  if (!_matInstance) return;
  _matInstance->SetVector("_RectSize", Vec4(GetNode().Size(), 0, 0));
  _matInstance->SetVector("_RectScale", Vec4(GetNode().WorldScale(), 0));
}

void BookPaper::ModifyMesh(Mesh& mesh) {
  if (!_matInstance || !_matInstance->Shader) return;
  for (Vertex& vertex : mesh.Vertices()) {
    // A factor of 1 moves 0 to -0.5 and 1 to 1.5, doubling the sheet about its centre; 0 leaves it
    // as it was.
    vertex.RectUv += (vertex.RectUv - 0.5f) * _expandFactor;
    vertex.Position = GetNode().LocalRect().At(vertex.RectUv);
  }
}

}  // namespace sprout
