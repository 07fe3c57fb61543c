#pragma once

#include "ui/view/config/SW_IViewConfig.h"

namespace sprout {

// A controller's configurations, which are asked in the order they were added.
class SW_ViewConfigGroup final : public SW_IViewConfig {
 public:
  // False when it was there already.
  bool AddConfig(std::shared_ptr<SW_IViewConfig> config);
  void RemoveConfig(const std::shared_ptr<SW_IViewConfig>& config);
  // The first that contains the table, or null.
  std::shared_ptr<SW_IViewConfig> TryContainsKeyConfig(std::string_view table);

  void OnInit() override { _configs.clear(); }
  // That of the last one added.
  std::string GetDefaultViewTable() const override;
  bool ContainsKey(std::string_view viewTable) override { return TryContainsKeyConfig(viewTable) != nullptr; }
  std::vector<std::string> GetCacheTables() const override;
  // Throws: ask the configuration that contains the table.
  const SW_IViewInfo& OnAddView(std::string_view viewTable) override;
  void OnRemoveView(SW_AbstractView& view) override;
  void OnDispose() override;

 private:
  std::vector<std::shared_ptr<SW_IViewConfig>> _configs;
};

}  // namespace sprout
