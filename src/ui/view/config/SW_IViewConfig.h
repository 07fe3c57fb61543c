#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace sprout {

class SW_AbstractView;

// What a configuration knows of one panel.
class SW_IViewInfo {
 public:
  virtual ~SW_IViewInfo() = default;

  virtual std::string GetTable() const = 0;
  // Destroyed whenever it closes.
  virtual bool IsOnce() const = 0;
  // Made ahead of time.
  virtual bool IsCache() const = 0;
  // On the root of the panel's template.
  virtual Ref<SW_AbstractView> GetView() const = 0;
};

// Tells a controller which panels it can open and where they come from.
class SW_IViewConfig {
 public:
  virtual ~SW_IViewConfig() = default;

  virtual void OnInit() = 0;
  // Empty when there is none.
  virtual std::string GetDefaultViewTable() const = 0;
  virtual bool ContainsKey(std::string_view viewTable) = 0;
  virtual std::vector<std::string> GetCacheTables() const = 0;
  // Only for a table that it contains.
  virtual const SW_IViewInfo& OnAddView(std::string_view viewTable) = 0;
  virtual void OnRemoveView(SW_AbstractView& view) = 0;
  virtual void OnDispose() = 0;
};

}  // namespace sprout
