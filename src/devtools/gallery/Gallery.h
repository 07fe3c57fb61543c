#pragma once

#include "engine/audio/SoundSource.h"
#include "engine/ui/controls/Button.h"

namespace sprout {

// The developer scene that shows what the engine can do: a bar of tabs, each with its page.
class Gallery : public Component {
 protected:
  void Awake() override;

 private:
  void ShowPage(size_t index);

  // One page for each tab.
  std::vector<Ref<Button>> _tabs;
  std::vector<Ref<Node>> _pages;
  int _firstPage = 0;
  // Slides behind the current tab.
  Ref<Node> _marker;
  Ref<SoundSource> _click;

  FIELDS_DERIVED(Gallery, Component, _tabs, _pages, _firstPage, (_marker, Required), (_click, Required))
};

}  // namespace sprout
