#pragma once

#include <optional>

#include "ui/widgets/choosers/ChooseController.h"

namespace sprout {

// Marks which of two ways the player has chosen: to have a plant assessed, or to keep it.
class ChoicePanel : public Component {
 public:
  void Init();
  void OnChooseEntitySelected(Ref<ChooseEntity> entity);
  std::optional<int> GetSelectedChoice() const { return _selectedChoice; }
  // Leaves the markers as they are.
  void ResetChoice() { _selectedChoice.reset(); }

 protected:
  void OnDestroy() override;

 private:
  void ShowMarkers(bool evaluate, bool bag);

  Ref<ChooseController> chooseController;
  Ref<Node> evaluateSelect;
  Ref<Node> bagSelect;
  std::optional<int> _selectedChoice;

  FIELDS_DERIVED(ChoicePanel, Component, chooseController, evaluateSelect, bagSelect)
};

}  // namespace sprout
