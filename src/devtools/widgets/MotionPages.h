#pragma once

#include "devtools/widgets/WidgetShow.h"
#include "engine/flow/Routine.h"
#include "engine/render/Sprite.h"
#include "ui/cameras/CameraController.h"

namespace sprout {

class CardEffectShower;

// Cards that turn over, shake, and pay out into a purse.
class CardsPage : public WidgetPage {
 protected:
  void Start() override;

 private:
  void Open(Ref<CardEffectShower> card);
  void PayOut(Ref<CardEffectShower> card);
  void SetJitter(bool jitters);

  std::vector<Ref<CardEffectShower>> _cards;
};

// The tween components and the motion components.
class MovesPage : public WidgetPage {
 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void Deal();
  void Pop();

  RoutineHandle _flight;
  Ref<Node> _bouquet;
};

// The adjusters, the simple layouts, the masks and the delays.
class PlacingPage : public WidgetPage {
 protected:
  void Start() override;

 private:
  void ShowTip(Ref<Node> beside);
  void ShowMembers(float count);
  void BorrowStar();

  std::vector<std::shared_ptr<Sprite>> _pictures;
  size_t _nextPicture = 0;

  FIELDS_DERIVED(PlacingPage, Component, (_pictures, Required))
};

// The camera switcher and the impulses.
class LensesPage : public WidgetPage {
 protected:
  void Start() override;

 private:
  Ref<CameraController> _cameras;

  FIELDS_DERIVED(LensesPage, Component, (_cameras, Required))
};

}  // namespace sprout
