#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/reading/Xml.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/scene/Node.h"

namespace sprout {

// A component as written: the element holds only its fields.
struct ComponentDraft {
  const TypeRegistry::Entry* Kind = nullptr;
  XmlElement Fields;
  std::shared_ptr<Component> Built;
};

// A node of a layout once its templates, parameters, styles and overrides are worked in, and before it is built.
struct NodeDraft {
  std::string Name;
  // Holds the node's own attributes, and the place where the outermost file that mentions it does so.
  XmlElement Own;
  std::vector<ComponentDraft> Components;
  // Whether it was written as its first component, which then takes the attributes that are not the node's.
  bool HasMainComponent = false;
  std::vector<std::unique_ptr<NodeDraft>> Children;
  NodeDraft* Parent = nullptr;
  // The files whose root it is: one, and another for each template that it comes from.
  std::vector<std::shared_ptr<const XmlFile>> RootOf;
  // Where among its children go those that the user of the template adds.
  std::optional<size_t> Slot;
  const XmlFile* SlotFile = nullptr;
  Ref<Node> Built;

  // By a path of names, "." and "..". Null when there is none; throws std::runtime_error when two siblings fit.
  NodeDraft* Follow(std::string_view path);
  // By a path whose first name is that of any one node below. Those written in `file` come before those within the
  // templates that it uses. Null when there is none; throws when several fit.
  NodeDraft* Seek(std::string_view path, const XmlFile* file);
  // The nearest node, from here up, that is the root of `file`; failing that, the topmost.
  NodeDraft& RootFor(const XmlFile* file);
};

}  // namespace sprout
