/*
 * Fills the maps from table to template and answers from them. Listed panels and whole folders are
 * entered by OnInit, but a resource layout only when ContainsKey first asks for it. OnAddView
 * throws for a table not yet entered, so ContainsKey has to come first.
 */
#include "ui/view/config/ViewConfigs.h"

#include <ranges>

#include "engine/assets/Packages.h"
#include "engine/core/Strings.h"
#include "ui/view/SW_AbstractView.h"
#include "ui/view/ViewServices.h"

namespace sprout {

Ref<SW_AbstractView> SW_ViewInfo::GetView() const {
  // This is the view on the template itself, not on a panel made from it.
  return View ? View->Root().GetComponent<SW_AbstractView>() : nullptr;
}

std::vector<std::string> MappedViewConfig::Tables() const {
  const auto tables = std::views::keys(mViewDic);
  return {tables.begin(), tables.end()};
}

void MappedViewConfig::OnRemoveView(SW_AbstractView& view) {
  // The whole node goes, not just the view component.
  view.GetNode().Destroy();
}

bool MappedViewConfig::AddTemplate(std::string table, std::shared_ptr<Layout> layout,
                                   std::span<const std::string> persistent) {
  SW_ViewInfo info;
  info.View = std::move(layout);
  if (!info.GetView()) return false;
  info.Table = table;
  info.autoLoad = std::ranges::find(persistent, table) != persistent.end();
  // With persistent {"HomePanel"}, HomePanel is made ahead and kept; ShopPanel is neither, and is
  // destroyed when it closes.
  info.isOnce = !info.autoLoad;
  mViewDic[std::move(table)] = std::move(info);
  return true;
}

void MappedViewConfig::LoadFolder(const std::string& folder, std::span<const std::string> persistent) {
  mViewDic.clear();
  const auto layouts = ViewServices::Get().LoadLayouts(folder);
  if (!layouts) return;
  for (const std::shared_ptr<Layout>& layout : *layouts) {
    // If two roots share a name, the later layout replaces the earlier.
    AddTemplate(layout->Root().Name(), layout, persistent);
  }
}

void SW_ViewConfig::OnInit() {
  Log::Info("Init ViewConfig : {}", ConfigName);
  mViewDic.clear();
  // By reference, so that a name filled in here is also there for GetCacheTables, which reads the
  // list.
  for (SW_ViewInfo& info : GameViewList) {
    if (info.Table.empty()) info.Table = info.View->Root().Name();
    // Emplace keeps the first entry of a repeated name; the later one is only logged.
    if (!mViewDic.emplace(info.Table, info).second) Log::Error("[SorbetView] View数据出现重名数据：{}", info.Table);
  }
}

std::vector<std::string> SW_ViewConfig::GetCacheTables() const {
  std::vector<std::string> tables;
  for (const SW_ViewInfo& info : GameViewList) {
    if (info.autoLoad) tables.push_back(info.Table);
  }
  return tables;
}

bool SW_Resource_ViewConfig::ContainsKey(std::string_view viewTable) {
  if (mViewDic.contains(viewTable)) return true;
  const std::string table(viewTable);
  // A miss is not remembered, so the next question tries the load again.
  return AddTemplate(table, LoadResource<Layout>(ResourceViewPath + table, IfMissing::Ignore), persistenceList);
}

void SW_Resource_ViewConfig::OnDispose() {
  // The map lets go of its templates first; while it held them they would still count as used.
  mViewDic.clear();
  Packages::Get().Shipped()->UnloadUnused();
}

std::string SW_Addressable_ViewConfig::NormalizeFolder(std::string_view folder) {
  const std::string path = ReplaceAll(folder, "\\", "/");
  const size_t first = path.find_first_not_of('/');
  // "\View\Sub//" becomes "/View/Sub//", then "View/Sub": first is 1, the last other character is
  // at 8, so 8 characters stay. Slashes alone give an empty string.
  return first == std::string::npos ? std::string() : path.substr(first, path.find_last_not_of('/') + 1 - first);
}

void SW_Addressable_ViewConfig::OnInit() {
  LoadFolder(std::string(AssetRoot) + NormalizeFolder(AddressableViewPath), persistenceList);
}

}  // namespace sprout
