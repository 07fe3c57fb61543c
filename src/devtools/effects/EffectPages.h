#pragma once

#include "devtools/widgets/WidgetShow.h"
#include "engine/render/Texture.h"

namespace sprout {

// The three books.
class BooksPage : public WidgetPage {
 protected:
  void Start() override;

 private:
  Routine LeafThrough();
};

// Water, the hologram, the flipbook, tinting and cropping.
class MaterialsPage : public WidgetPage {
 protected:
  void Start() override;

 private:
  void Crop();
  void Tint();

  std::shared_ptr<Texture> _photo;
  std::vector<Color> _tints;
  size_t _nextTint = 0;

  FIELDS_DERIVED(MaterialsPage, Component, (_photo, Required), (_tints, Required))
};

// The comics and the dark room. They play once, so each showing is a new copy.
class ComicsPage : public WidgetPage {
 protected:
  void Start() override;

 private:
  void Replay();

  Ref<Node> _showing;
};

// The doors of the boot screen.
class DoorsPage : public WidgetPage {
 protected:
  void Start() override;
};

// Stands in for the device's sensors with two sliders and a button.
class SensorsPage : public WidgetPage {
 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void Tilt();
  Routine Jolt();
};

}  // namespace sprout
