/*
 * Passes a controller's questions on to a list of configurations whose order matters: the earliest
 * wins a table that several contain, but the last supplies the default panel. A view goes back to
 * the configuration that made it.
 */
#include "ui/view/config/SW_ViewConfigGroup.h"

#include "ui/view/SW_AbstractView.h"

namespace sprout {

bool SW_ViewConfigGroup::AddConfig(std::shared_ptr<SW_IViewConfig> config) {
  // Compares pointers, not contents.
  if (std::ranges::find(_configs, config) != _configs.end()) return false;
  _configs.push_back(std::move(config));
  return true;
}

void SW_ViewConfigGroup::RemoveConfig(const std::shared_ptr<SW_IViewConfig>& config) {
  std::erase(_configs, config);
  // Disposed even if it was not in the group.
  config->OnDispose();
}

std::shared_ptr<SW_IViewConfig> SW_ViewConfigGroup::TryContainsKeyConfig(std::string_view table) {
  // Asking can load a layout, as SW_Resource_ViewConfig does.
  const auto found = std::ranges::find_if(_configs, [&](const auto& config) { return config->ContainsKey(table); });
  return found == _configs.end() ? nullptr : *found;
}

std::string SW_ViewConfigGroup::GetDefaultViewTable() const {
  return _configs.empty() ? std::string() : _configs.back()->GetDefaultViewTable();
}

std::vector<std::string> SW_ViewConfigGroup::GetCacheTables() const {
  std::vector<std::string> tables;
  for (const auto& config : _configs) {
    // Repeats stay: lists {A} and {A, B} give A, A, B.
    std::ranges::move(config->GetCacheTables(), std::back_inserter(tables));
  }
  return tables;
}

const SW_IViewInfo& SW_ViewConfigGroup::OnAddView(std::string_view) {
  throw std::logic_error("OnAddView is not implemented for a group of view configurations");
}

void SW_ViewConfigGroup::OnRemoveView(SW_AbstractView& view) {
  // ConfigId is matched against addresses. If the maker has left the group, the view is not
  // touched.
  const auto maker = std::ranges::find(_configs, view.ConfigId(), &std::shared_ptr<SW_IViewConfig>::get);
  if (maker != _configs.end()) (*maker)->OnRemoveView(view);
}

void SW_ViewConfigGroup::OnDispose() {
  // The list is emptied first, so a call back into the group finds no configurations.
  for (const auto& config : std::exchange(_configs, {})) {
    config->OnDispose();
  }
}

}  // namespace sprout
