#pragma once

#include "ui/widgets/choosers/ChooseController.h"

namespace sprout {

// The developer scene "widgets": shows the page whose tab is chosen.
class WidgetShow : public Component {
 protected:
  void Start() override;

 private:
  void ShowPage(Ref<ChooseEntity> tab);

  Ref<ChooseController> _tabs;
  std::vector<Ref<Node>> _pages;

  FIELDS_DERIVED(WidgetShow, Component, (_tabs, Required), _pages)
};

// The base of its pages. Each has dozens of parts, and so finds them by name.
class WidgetPage : public Component {
 protected:
  Node& Part(std::string_view name) const { return *GetNode().FindDescendant(name); }
  template <class T>
  T& Part(std::string_view name) const {
    return *Part(name).GetComponent<T>();
  }

  template <class Action>
  void OnTap(std::string_view name, Action action) {
    Part<Button>(name).Clicked.Add(this, std::move(action));
  }
  template <class Page>
  void OnTap(std::string_view name, void (Page::*method)()) {
    Part<Button>(name).Clicked.Add(static_cast<Page*>(this), method);
  }
};

}  // namespace sprout
