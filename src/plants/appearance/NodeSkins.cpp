/*
 * Puts a seed's picture on an image: the chosen list entry names an atlas and a sprite in it, and
 * that sprite sets the picture, its size and the node's pivot.
 */
#include "plants/appearance/NodeSkins.h"

#include "game/startup/assets/AssetManager.h"

namespace sprout {

void SeedNodeSkin::Init(Ref<PlantNode> node, int index) {
  if (seedNodeDataList.empty()) return;
  // With three entries, index 7 takes entry 2 and index -1 takes entry 0.
  SeedNodeData& entry = seedNodeDataList[Clamp(index, 0, int(seedNodeDataList.size()) - 1)];
  const auto atlas = AssetManager::Instance()->LoadAlwaysAsset<SpriteAtlas>(entry.imageAtlasPath);
  // The entry is a reference, so the count also stays in the list.
  if (atlas) entry.imageCount = int(atlas->Sprites.size());
  seedNodeData = entry;
  if (!atlas) return Log::Error("[SeedNodeSkin] 图集为空, path = {}", entry.imageAtlasPath);
  const std::shared_ptr<Sprite> sprite = atlas->Find(entry.imageName);
  if (!sprite) return Log::Error("[SeedNodeSkin] 图集中找不到 sprite: {}", entry.imageName);
  InitFromSprite(node, sprite);
}

void SeedNodeSkin::InitFromSprite(Ref<PlantNode> /*node*/, const std::shared_ptr<Sprite>& sprite) {
  if (!sprite) return Log::Error("[SeedNodeSkin.InitFromSprite] sprite 为空");
  image->SetSprite(sprite);
  image->SetNativeSize();
  GetNode().SetPivot(sprite->Pivot);
}

void SeedNodeSkin::UpdateSkin() {
  GetNode().SetLocalEulerAngles(Vec3(0));
  GetNode().SetLocalScale(Vec3(1));
  GetNode().SetLocalPosition(Vec3(0));
}

}  // namespace sprout
