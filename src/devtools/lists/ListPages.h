#pragma once

#include "devtools/lists/Specimens.h"
#include "ui/scroll/kit/CommonGridView.h"
#include "ui/scroll/kit/CommonScrollView.h"
#include "ui/scroll/kit/ScrollController.h"

namespace sprout {

// A long list whose rows can be added, removed, and opened by a click.
class LongListPage : public Component {
 protected:
  void Start() override;

 private:
  void Fill();
  void RemoveMiddle();
  void ShowStatus();

  Ref<QCommonScrollView> _list;
  Ref<Label> _status;
  Ref<Button> _insert;
  Ref<Button> _remove;
  Ref<Button> _travel;
  Ref<Button> _refill;
  int _rows = 0;
  float _closedHeight = 0;
  float _openHeight = 0;

  int _middleIndex = 0;
  int _lastNumber = 0;

  FIELDS_DERIVED(LongListPage, Component, (_list, Required), (_status, Required), (_insert, Required),
                 (_remove, Required), (_travel, Required), (_refill, Required), _rows, _closedHeight, _openHeight)
};

// Three horizontal lists: one that snaps, one with many selected, and one on a data source of the page's own.
class ShelvesPage : public Component {
 protected:
  void Start() override;

 private:
  Ref<QCommonScrollView> _snapping;
  Ref<QCommonScrollView> _picking;
  Ref<Label> _picked;
  Ref<SpecimenList> _queue;
  Ref<Button> _rotate;
  Ref<Button> _replace;

  std::shared_ptr<QScrollDataSource<int>> _source = std::make_shared<QScrollDataSource<int>>();

  FIELDS_DERIVED(ShelvesPage, Component, (_snapping, Required), (_picking, Required), (_picked, Required),
                 (_queue, Required), (_rotate, Required), (_replace, Required))
};

// A grid that tells which cell was clicked.
class GridPage : public Component {
 protected:
  void Start() override;

 private:
  void ShowStatus();

  Ref<CommonGridView> _grid;
  Ref<Label> _status;
  Ref<Button> _first;
  Ref<Button> _onward;
  Ref<Button> _water;

  FIELDS_DERIVED(GridPage, Component, (_grid, Required), (_status, Required), (_first, Required), (_onward, Required),
                 (_water, Required))
};

// A carousel and a list of the same items, each of which follows the other's selection.
class CarouselPage : public Component {
 protected:
  void Start() override;

 private:
  Ref<ScrollController> _carousel;
  Ref<CommonScrollView> _list;

  FIELDS_DERIVED(CarouselPage, Component, (_carousel, Required), (_list, Required))
};

}  // namespace sprout
