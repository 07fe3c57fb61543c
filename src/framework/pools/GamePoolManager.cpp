/*
 * Lends out copies of loaded layouts and takes them back for reuse. Loading wraps an asset in a
 * PoolAsset and files it under its root's name. Take looks that template up, prefers a waiting
 * copy to a new clone and lists it as handed out; Destroy moves it to the waiting list. Group
 * calls go by the group on the object, which may differ from its template's. Returning an object
 * changes the handed-out list, so bulk returns walk a copy of it.
 */
#include "framework/pools/GamePoolManager.h"

#include "engine/assets/Layout.h"
#include "engine/core/Strings.h"
#include "framework/assets/AssetProvider.h"

namespace sprout {

PoolAsset::PoolAsset(AssetHandle assetRequest, std::string group)
    : _assetRequest(std::move(assetRequest)), _group(std::move(group)) {
  if (const auto layout = _assetRequest.Get<Layout>()) _poolAbstract = layout->Root().GetComponent<GamePoolAbstract>();
}

void GamePoolManager::LoadPoolObjects(std::string_view path, std::string_view group, int preloadCount) {
  for (const AssetHandle& handle : AssetProvider::Get().RequestFolder(std::string(ResRootPath).append(path))) {
    const std::optional<std::string> table = AddTemplate(handle, group);
    for (int count = 0; table && count < preloadCount; ++count) {
      Destroy(InstantiatePoolObject<GamePoolAbstract>(*table, Vec3(0), Vec3(0), Vec3(1), nullptr, ""));
    }
  }
}

void GamePoolManager::LoadPoolObject(std::string_view path, std::string_view group) {
  std::string location = std::string(ResRootPath).append(path);
  if (!Contains(path, Layout::Extension)) location += Layout::Extension;
  AddTemplate(AssetProvider::Get().Request(location), group);
}

std::optional<std::string> GamePoolManager::AddTemplate(const AssetHandle& handle, std::string_view group) {
  const PoolAsset asset(handle, std::string(group));
  // Must come before Table(), which goes through this very reference.
  if (!asset.PoolAbstract()) return std::nullopt;
  _gamePoolDic.try_emplace(asset.Table(), asset);
  // Also given when the name was already taken, so preloading then uses the template stored first.
  return asset.Table();
}

Ref<Node> GamePoolManager::Take(std::string_view table, std::string_view subTable, Vec3 position, Ref<Node> parent,
                                std::string_view group) {
  const auto found = _gamePoolDic.find(table);
  if (found == _gamePoolDic.end()) {
    Log::Info("<color=red> 错误的从对象池实例化 </color> {}", table);
    return nullptr;
  }
  // A copy, so that the template stays usable here even if its map entry is erased meanwhile.
  const PoolAsset asset = found->second;
  if (!parent) parent = GetNode();

  Ref<GamePoolAbstract> object = TakeRecycled(table, subTable);
  const bool isNew = !object;
  if (isNew) object = asset.PoolAbstract()->GetNode().Clone(parent)->GetComponent<GamePoolAbstract>();
  Node& node = object->GetNode();
  if (node.Parent() != parent) node.SetParent(parent, Keep::WorldPose);
  // Position and scale start afresh, but a recycled object keeps its rotation unless the caller
  // sets one afterwards.
  node.SetLocalPosition(position);
  node.SetLocalScale(Vec3(1));
  object->Group = group.empty() ? asset.Group() : group;
  if (isNew) {
    // Filled in before OnPool_Init, which can therefore read them. A recycled object keeps its
    // own: asked for with an empty sub-table, one made for "Red" still says "Red".
    object->Table = table;
    object->SubTable = subTable;
    object->OnPool_Init();
  }
  // Listed first, since it may hand itself straight back.
  _gamePoolList.push_back(object);
  object->Pool_Enable();
  return node;
}

Ref<GamePoolAbstract> GamePoolManager::TakeRecycled(std::string_view table, std::string_view subTable) {
  // Searches from the front, so the copy that has waited longest goes first. Empty references are
  // passed over.
  const auto found = std::ranges::find_if(_gamePoolDisableList, [&](const Ref<GamePoolAbstract>& object) {
    return object && object->Table == table && (subTable.empty() || object->SubTable == subTable);
  });
  if (found == _gamePoolDisableList.end()) return nullptr;
  const Ref<GamePoolAbstract> object = *found;
  _gamePoolDisableList.erase(found);
  return object;
}

void GamePoolManager::Destroy(Ref<Component> poolObject) {
  Ref<GamePoolAbstract> object = poolObject.As<GamePoolAbstract>();
  if (!object && poolObject) object = poolObject->GetComponent<GamePoolAbstract>();
  // The flag makes a second return do nothing, which keeps an object from waiting in the list
  // twice.
  if (!object || object->IsDisable()) return;
  object->Pool_Disable();
  std::erase(_gamePoolList, object);
  _gamePoolDisableList.push_back(object);
}

void GamePoolManager::DestroyObjectWitchTable(std::string_view table) {
  const Objects handedOut = _gamePoolList;
  // Newest first: with A, B and C out and none waiting, they queue as C, B, A, and the next Take
  // gives C.
  for (auto object = handedOut.rbegin(); object != handedOut.rend(); ++object) {
    if (*object && (*object)->Table == table) Destroy(*object);
  }
}

void GamePoolManager::DestroyObjectWitchGroup(std::string_view group) {
  for (const Ref<GamePoolAbstract>& object : Objects(_gamePoolList)) {
    if (object && object->Group == group) Destroy(object);
  }
}

std::vector<Ref<Node>> GamePoolManager::GetActiveObjectAll(std::string_view objectName) const {
  std::vector<Ref<Node>> nodes;
  for (const Ref<GamePoolAbstract>& object : _gamePoolList) {
    if (object && object->Table == objectName) nodes.emplace_back(object->GetNode());
  }
  return nodes;
}

void GamePoolManager::CheckNullObject() {
  std::erase(_gamePoolList, Ref<GamePoolAbstract>());
}

void GamePoolManager::KillForGroup(std::string_view group) {
  CheckNullObject();
  // Objects in use go back to the waiting list first, because the step below destroys only what it
  // finds there.
  const Objects handedOut = _gamePoolList;
  for (auto object = handedOut.rbegin(); object != handedOut.rend(); ++object) {
    if (*object && (*object)->Group == group) Destroy(*object);
  }
  std::erase_if(_gamePoolDisableList, [&](const Ref<GamePoolAbstract>& object) {
    if (object && object->Group != group) return false;
    if (object) object->GetNode().Destroy();
    return true;
  });
  // Compares the template's own group. Once a template is gone, Take finds nothing for its name,
  // even if copies still wait.
  std::erase_if(_gamePoolDic, [&](const auto& named) { return named.second.Group() == group; });
}

void GamePoolManager::KillAll(bool isClearDic) {
  for (Objects* objects : {&_gamePoolList, &_gamePoolDisableList}) {
    // Each list is emptied before its objects are destroyed, so nothing called meanwhile finds
    // them there.
    for (const Ref<GamePoolAbstract>& object : std::exchange(*objects, {})) {
      if (!object) continue;
      // It lasts until the frame ends, and must not be returned and handed out again meanwhile.
      object->_isDisable = true;
      object->GetNode().Destroy();
    }
  }
  if (isClearDic) _gamePoolDic.clear();
}

}  // namespace sprout
