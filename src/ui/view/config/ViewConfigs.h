#pragma once

#include <map>

#include "engine/assets/Layout.h"
#include "engine/fields/Fields.h"
#include "ui/view/config/SW_IViewConfig.h"

namespace sprout {

// One panel's template, and whether its view is kept.
struct SW_ViewInfo final : SW_IViewInfo {
  std::shared_ptr<Layout> View;
  std::string Table;
  bool autoLoad = false;
  bool isOnce = false;

  std::string GetTable() const override { return Table; }
  bool IsOnce() const override { return isOnce; }
  bool IsCache() const override { return autoLoad; }
  Ref<SW_AbstractView> GetView() const override;

  FIELDS(SW_ViewInfo, (View, Required), Table, autoLoad, isOnce)
};

// What the kinds of configuration share: a map from table to template.
class MappedViewConfig : public SW_IViewConfig {
 public:
  // Those known so far, in byte order.
  std::vector<std::string> Tables() const;

  bool ContainsKey(std::string_view viewTable) override { return mViewDic.contains(viewTable); }
  const SW_IViewInfo& OnAddView(std::string_view viewTable) override { return mViewDic.at(std::string(viewTable)); }
  void OnRemoveView(SW_AbstractView& view) override;
  void OnDispose() override { mViewDic.clear(); }

 protected:
  // False for a layout that is null or has no view on its root.
  bool AddTemplate(std::string table, std::shared_ptr<Layout> layout, std::span<const std::string> persistent);
  void LoadFolder(const std::string& folder, std::span<const std::string> persistent);

  std::map<std::string, SW_ViewInfo, std::less<>> mViewDic;
};

// Panels listed by hand.
class SW_ViewConfig final : public Asset, public MappedViewConfig {
 public:
  std::string ConfigName;
  std::string DefaultViewTable;
  std::vector<SW_ViewInfo> GameViewList;

  void OnInit() override;
  std::string GetDefaultViewTable() const override { return DefaultViewTable; }
  std::vector<std::string> GetCacheTables() const override;
  void OnDispose() override {}

  FIELDS(SW_ViewConfig, ConfigName, DefaultViewTable, GameViewList)
};

// Panels loaded from the resources when they are first asked for: the system layer's, which needs no asset package.
class SW_Resource_ViewConfig final : public Asset, public MappedViewConfig {
 public:
  // Goes in front of the table.
  std::string ResourceViewPath;
  std::string DefaultView;
  // These are made ahead of time and hidden when they close. The others are destroyed.
  std::vector<std::string> persistenceList;

  void OnInit() override { mViewDic.clear(); }
  std::string GetDefaultViewTable() const override { return DefaultView; }
  bool ContainsKey(std::string_view viewTable) override;
  std::vector<std::string> GetCacheTables() const override { return persistenceList; }
  void OnDispose() override;

  FIELDS(SW_Resource_ViewConfig, ResourceViewPath, DefaultView, persistenceList)
};

// Every panel in one folder of the asset package: the game's own.
class SW_Addressable_ViewConfig final : public Asset, public MappedViewConfig {
 public:
  // Among the resident assets.
  static constexpr std::string_view GameConfigPath = "Config/SW_Addressable_ViewConfig.asset";

  static std::string NormalizeFolder(std::string_view folder);

  std::string AddressableViewPath = "View";
  std::string DefaultView;
  // These are made ahead of time and hidden when they close. The others are destroyed.
  std::vector<std::string> persistenceList;

  void OnInit() override;
  std::string GetDefaultViewTable() const override { return DefaultView; }
  std::vector<std::string> GetCacheTables() const override { return persistenceList; }

  FIELDS(SW_Addressable_ViewConfig, AddressableViewPath, DefaultView, persistenceList)
};

// The same with no asset behind it: the usual folder, and no panel kept.
class SW_AddressabelConfig final : public MappedViewConfig {
 public:
  void OnInit() override { LoadFolder("Assets/GameRes/View", {}); }
  std::string GetDefaultViewTable() const override { return {}; }
  std::vector<std::string> GetCacheTables() const override { return {}; }
};

}  // namespace sprout
