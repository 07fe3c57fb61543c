#pragma once

#include <vector>

#include "engine/ui/controls/Button.h"

namespace sprout {

// One tab or option of a chooser.
class ChooseEntity : public Component {
 public:
  bool IsOn = false;
  // By default the button on its own node.
  Ref<Button> ChooseButton;
  // Active while it is on.
  Ref<Node> ChooseObject;
  // Raised with its id whenever it is turned on, even if it was on already.
  Signal<int> OnSelectEvent;
  Signal<bool> OnChangeStateEvent;
  // The controller's ear for clicks.
  Callback<int> ActiveCallback;
  int ChooseIndex = 0;

  int ChooseID() const { return ChooseIndex; }
  void InitChoose(int id, Callback<int> activeCallback);
  void ChangeState(bool isOn);
  // Without OnSelectEvent, and without ChangeState's other work.
  void TurnOffSilently();
  void OnSelectClick();

  // Takes the button over, dropping its other listeners, and turns the entry off.
  virtual void OnInit();
  virtual void OnChangeState(bool isOn);
  // False vetoes a click.
  virtual bool OnClickHook() { return true; }

  FIELDS_DERIVED(ChooseEntity, Component, ChooseButton, ChooseObject)
};

// Entries by id, which is their place in the list.
using ChooseEntities = std::vector<Ref<ChooseEntity>>;

// Empty for an id that is not among them.
Ref<ChooseEntity> FindChooseEntity(const ChooseEntities& entries, int id);

}  // namespace sprout
