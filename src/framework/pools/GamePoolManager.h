#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "framework/pools/GamePoolAbstract.h"
#include "framework/singletons/MgrMonoBase.h"

namespace sprout {

// A loaded template, and the group that it was loaded for.
class PoolAsset {
 public:
  PoolAsset(AssetHandle assetRequest, std::string group);

  const std::string& Table() const { return _poolAbstract->GetNode().Name(); }
  const std::string& Group() const { return _group; }
  // Empty when the asset is no layout with such a component on its root.
  const Ref<GamePoolAbstract>& PoolAbstract() const { return _poolAbstract; }
  void KillAsset() { _assetRequest.Release(); }

 private:
  AssetHandle _assetRequest;
  std::string _group;
  Ref<GamePoolAbstract> _poolAbstract;
};

// Recycles copies of the layouts below "GamePool/", which are asked for by the name of their root: the table. An empty
// sub-table matches any, an empty group means the template's, and no parent means the manager's own node.
class GamePoolManager : public MgrMonoBase<GamePoolManager> {
 public:
  static constexpr std::string_view ResRootPath = "GamePool/";

  // Of two templates with one name the first stays. Any `preloadCount` above 0 leaves one copy of each in the pool.
  void LoadPoolObjects(std::string_view path, std::string_view group, int preloadCount = 0);
  void LoadPoolObject(std::string_view path, std::string_view group);
  // Whether a template of that name is loaded.
  bool SelectObject(std::string_view objectName) const { return _gamePoolDic.contains(objectName); }

  // Each is empty when there is no such template. Rotations are Euler angles in degrees.
  template <class T>
  Ref<T> InstantiatePoolObject(std::string_view table, Ref<Node> parent) {
    return InstantiatePoolObject<T>(table, "", Vec3(0), parent, "");
  }
  template <class T>
  Ref<T> InstantiatePoolObject(std::string_view table, std::string_view subTable, Ref<Node> parent) {
    return InstantiatePoolObject<T>(table, subTable, Vec3(0), parent, "");
  }
  template <class T>
  Ref<T> InstantiatePoolObject(std::string_view table, std::string_view subTable, std::string_view group,
                               Ref<Node> parent) {
    return InstantiatePoolObject<T>(table, subTable, Vec3(0), parent, group);
  }
  template <class T>
  Ref<T> InstantiatePoolObject(std::string_view table, std::string_view subTable, Vec3 position, Ref<Node> parent,
                               std::string_view group) {
    const Ref<Node> node = Take(table, subTable, position, parent, group);
    return node ? node->GetComponent<T>() : nullptr;
  }
  template <class T>
  Ref<T> InstantiatePoolObject(std::string_view table, Vec3 position, Vec3 worldRotation, Ref<Node> parent,
                               std::string_view group) {
    const Ref<Node> node = Take(table, "", position, parent, group);
    if (!node) return nullptr;
    node->SetWorldEulerAngles(worldRotation);
    return node->GetComponent<T>();
  }
  template <class T>
  Ref<T> InstantiatePoolObject(std::string_view table, std::string_view subTable, Vec3 position, Vec3 worldRotation,
                               Vec3 scale, Ref<Node> parent) {
    const Ref<Node> node = Take(table, subTable, position, parent, "");
    if (!node) return nullptr;
    node->SetWorldEulerAngles(worldRotation);
    node->SetLocalScale(scale);
    return node->GetComponent<T>();
  }
  template <class T>
  Ref<T> InstantiatePoolObject(std::string_view table, Vec3 position, Vec3 localRotation, Vec3 scale, Ref<Node> parent,
                               std::string_view group) {
    const Ref<Node> node = Take(table, "", position, parent, group);
    if (!node) return nullptr;
    node->SetLocalEulerAngles(localRotation);
    node->SetLocalScale(scale);
    return node->GetComponent<T>();
  }

  // These return objects to the pool. Any component on an object's root stands for it.
  void Destroy(Ref<Component> poolObject);
  template <class T>
  void DestroyList(std::vector<Ref<T>> cardEntities) {
    for (const Ref<T>& entity : cardEntities) {
      Destroy(entity);
    }
  }
  void DestroyObjectWitchTable(std::string_view table);
  void DestroyObjectWitchGroup(std::string_view group);

  void ResetGroup(const Ref<GamePoolAbstract>& poolObject, std::string group) { poolObject->Group = std::move(group); }

  // The objects of a table that are handed out, oldest first.
  std::vector<Ref<Node>> GetActiveObjectAll(std::string_view objectName) const;
  template <class T>
  std::vector<Ref<T>> GetActiveObjectAll(std::string_view objectName) {
    CheckNullObject();
    std::vector<Ref<T>> components;
    for (const Ref<Node>& node : GetActiveObjectAll(objectName)) {
      if (const Ref<T> component = node->GetComponent<T>()) components.push_back(component);
    }
    return components;
  }
  // Forgets the objects that were destroyed while they were handed out.
  void CheckNullObject();

  // These destroy objects for good. The first also unloads the group's templates, and the second all, if asked to.
  void KillForGroup(std::string_view group);
  void KillAll(bool isClearDic);

 protected:
  void InitMgr() override {}

 private:
  using Objects = std::vector<Ref<GamePoolAbstract>>;

  // Gives the name of the template, or nothing when the asset is none.
  std::optional<std::string> AddTemplate(const AssetHandle& handle, std::string_view group);
  Ref<Node> Take(std::string_view table, std::string_view subTable, Vec3 position, Ref<Node> parent,
                 std::string_view group);
  Ref<GamePoolAbstract> TakeRecycled(std::string_view table, std::string_view subTable);

  std::map<std::string, PoolAsset, std::less<>> _gamePoolDic;
  // In the order in which they were taken, and returned.
  Objects _gamePoolList;
  Objects _gamePoolDisableList;
};

}  // namespace sprout
