#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/assets/ContentError.h"
#include "engine/scene/Node.h"

namespace sprout {

class Package;

// Sees a component, with its fields set, and the place where it was written. It objects by throwing.
using ComponentCheck = std::function<void(Component& component, const SourcePosition& position)>;

// A tree of nodes read from a layout file (docs/content.md), ready to be copied into the scene.
class Layout : public Asset {
 public:
  static constexpr std::string_view Extension = ".layout";

  explicit Layout(std::shared_ptr<Node> root) : _root(std::move(root)) {}
  // Takes templates, assets and the theme from `package`. Throws ContentError, naming `fileName`.
  static std::shared_ptr<Layout> Parse(std::string_view xml, const std::string& fileName, Package& package,
                                       const ComponentCheck& check = {});

  // Outside the scene: nothing in it ever wakes.
  const Node& Root() const { return *_root; }
  // A live copy under `parent`, or at the top of the scene.
  Ref<Node> Instantiate(Ref<Node> parent = {}) const { return _root->Clone(parent); }

 private:
  std::shared_ptr<Node> _root;
};

}  // namespace sprout
