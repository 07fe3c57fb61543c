#pragma once

#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "ui/scroll/kit/ScrollCellLogic.h"
#include "ui/scroll/view/QCommonScrollView.h"

// The cells of the lists scene. Every item there is the number of a specimen.
namespace sprout {

// Draws a specimen, whose picture and name follow from its number.
class SpecimenLook : public Component {
 public:
  void Show(int number);
  void SetChosen(bool chosen) { _chosen->SetActive(chosen); }

 private:
  std::vector<std::shared_ptr<Sprite>> _icons;
  std::vector<std::shared_ptr<Sprite>> _grounds;
  std::vector<std::string> _names;
  std::vector<std::string> _traits;
  Ref<Image> _icon;
  Ref<Image> _ground;
  Ref<Label> _number;
  Ref<Label> _title;
  Ref<Node> _chosen;

  FIELDS_DERIVED(SpecimenLook, Component, _icons, _grounds, _names, _traits, (_icon, Required), (_ground, Required),
                 (_number, Required), _title, (_chosen, Required))
};

// For a QCommonScrollView.
class SpecimenRow : public QScrollCellLogic {
 public:
  void OnBindData(const ScrollItem& data, int) override { GetComponent<SpecimenLook>()->Show(data.Get<int>()); }
  void OnRecycle() override { OnSelectedChanged(false); }
  void OnSelectedChanged(bool selected) override { GetComponent<SpecimenLook>()->SetChosen(selected); }
};

// For a list with a type of its own, which needs no logic.
class SpecimenCell : public QScrollCellBase<int> {
 protected:
  void OnBindData(const int& number, int) override { GetComponent<SpecimenLook>()->Show(number); }
  void OnRecycleCell() override { OnSelectedChanged(false); }
  void OnSelectedChanged(bool selected) override { GetComponent<SpecimenLook>()->SetChosen(selected); }
};

// A recycling list of plain numbers.
class SpecimenList : public QScrollView<int, SpecimenCell> {};

// For a CommonScrollView, a CommonGridView or a ScrollController. A refresh makes it hop.
class SpecimenTile : public ScrollCellLogic {
 public:
  void OnInit(const std::shared_ptr<IScrollContext>& context) override;
  void OnUpdateData(const ScrollItem& data, int index) override;
  void OnRefresh(const ScrollItem& data) override;
  void OnUpdatePosition(float position, float localPosition) override;

 private:
  void OnClicked();

  // Its scale at either end of the viewport.
  float _edgeScale = 1;
  Ref<Node> _hopper;
  std::shared_ptr<IScrollContext> _context;

  FIELDS_DERIVED(SpecimenTile, Component, _edgeScale, (_hopper, Required))
};

}  // namespace sprout
