#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "bake/Bake.h"
#include "engine/scene/Node.h"
#include "support/Folders.h"

namespace sprout {

// Live nodes from the text of a layout, which may use the templates, pictures and theme of the current package: the
// game's own, unless a TestContent has been baked. Throws ContentError.
Ref<Node> BuildNodes(std::string_view xml, Ref<Node> parent = {});

// A content folder of the test's own, and the package baked from it.
class TestContent {
 public:
  // The plan starts with layouts, configuration, the theme, shaders and pictures.
  TestContent();

  // `name` lies within the content folder, as "layouts/View/Home.xml" does.
  void Write(const std::string& name, std::string_view text) const;
  void Remove(const std::string& name) const;
  // Gives the errors, one to a line. When there are none, the package becomes the shipped one.
  std::string Bake();

  const BakeFolders& Folders() const { return _folders; }
  const BakeResult& LastResult() const { return _result; }

  BakePlan Plan;
  std::string ProgramStamp = "first";

 private:
  TemporaryFolder _root;
  BakeFolders _folders;
  BakeResult _result;
};

}  // namespace sprout
