#pragma once

#include "devtools/widgets/WidgetShow.h"
#include "ui/view/config/ViewConfigs.h"

namespace sprout {

// The full-screen effects over a greenhouse: a button chooses one, and a slider sets its strength.
class FiltersPage : public WidgetPage {
 protected:
  void Start() override;
  void OnDisable() override { Clear(); }

 private:
  // The button of that name fades the effect in, and gives it the slider.
  void Offer(std::string_view name, Callback<float> setStrength);
  void Clear();

  // What the highlight frames.
  Ref<Node> _plant;
  // Has the panel that blurs what is behind it.
  std::shared_ptr<SW_ViewConfig> _panels;
  Callback<float> _setStrength;

  FIELDS_DERIVED(FiltersPage, Component, (_plant, Required), (_panels, Required))
};

}  // namespace sprout
