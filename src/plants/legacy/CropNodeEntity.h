#pragma once

#include "engine/ui/graphics/Image.h"
#include "framework/pools/MiniGameObjectPool.h"
#include "plants/legacy/CropNodeData.h"

namespace sprout {

// The image of one CropNodeData.
class CropNodeEntity : public Component {
 public:
  // Lays the image out, and leaves its sprite as it is.
  void RefreshSkin(std::shared_ptr<CropNodeData> data);

  Ref<Image> Img;
  Ref<Node> Rect;
  ECropNodeType Type = ECropNodeType::Main;
  std::shared_ptr<CropNodeData> Data;
  int Index = 0;

  FIELDS_DERIVED(CropNodeEntity, Component, (Img, Required), (Rect, Required))
};

// Shows a tree of CropNodeData as pooled copies of one entity.
class CropNodeEntityRender : public Component {
 public:
  void Init();
  void Refresh(const std::shared_ptr<CropNodeData>& data);
  // Each node comes before its children.
  const std::vector<Ref<CropNodeEntity>>& ActiveEntities() const { return _activeEntities; }

 private:
  void Place(const std::shared_ptr<CropNodeData>& data);

  Ref<CropNodeEntity> _entityPrefab;
  MiniGameObjectPool<CropNodeEntity> _pool;
  std::vector<Ref<CropNodeEntity>> _activeEntities;

  FIELDS_DERIVED(CropNodeEntityRender, Component, (_entityPrefab, Required))
};

}  // namespace sprout
