/*
 * Shows a node tree as a flat list of pooled entities. Refresh hands the old ones back, and Place
 * then adds one for each node by recursion. Init has to set up the pool first.
 */
#include "plants/legacy/CropNodeEntity.h"

namespace sprout {

void CropNodeEntity::RefreshSkin(std::shared_ptr<CropNodeData> data) {
  // Must not be null, as it is read at once.
  Data = std::move(data);
  Type = Data->Type;
  const CropNodeEntityData& pose = Data->EntityData;
  Rect->SetPivot(pose.ImgPivot);
  // Takes the size from the sprite already set, since none is assigned here.
  Img->SetNativeSize();
  Rect->SetLocalEulerAngles({0, 0, pose.RotationEuler});
  Rect->SetLocalScale(Vec3(pose.Scale, 1));
  Rect->SetAnchoredPosition(pose.Position);
}

void CropNodeEntityRender::Init() {
  _pool.InitPool(_entityPrefab);
  _activeEntities.clear();
}

void CropNodeEntityRender::Refresh(const std::shared_ptr<CropNodeData>& data) {
  _pool.DestroyList(std::exchange(_activeEntities, {}));
  if (data) Place(data);
}

void CropNodeEntityRender::Place(const std::shared_ptr<CropNodeData>& data) {
  const Ref<CropNodeEntity> entity = _pool.Create(GetNode());
  entity->Index = int(_activeEntities.size());
  entity->RefreshSkin(data);
  _activeEntities.push_back(entity);
  for (const std::shared_ptr<CropNodeData>& child : data->ChildNodes) {
    Place(child);
  }
}

}  // namespace sprout
