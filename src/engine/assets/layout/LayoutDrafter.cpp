/*
 * Turns a tree of XML elements into a tree of node drafts. DraftFile settles a file's parameters
 * and root name, DraftNode applies styles and makes the node, and Fill sorts attributes and
 * children into node attributes, fields, components and child nodes. A Use element goes back
 * through DraftFile with the root of its template, and what is left of it is then filled in over
 * the result as an override. Elements carry the record of the file they came from, and slots and
 * name searches compare those records by address.
 */
#include "engine/assets/layout/LayoutDrafter.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/AssetSource.h"
#include "engine/assets/Layout.h"
#include "engine/assets/layout/NodeAttributes.h"
#include "engine/assets/reading/Parameters.h"
#include "engine/assets/reading/Words.h"
#include "engine/scene/Component.h"

namespace sprout {
namespace {

const TypeRegistry::Entry* FindComponentKind(std::string_view name) {
  const TypeRegistry::Entry* entry = TypeRegistry::Get().Find(name);
  // A registered type that cannot be created as a component counts as not found.
  return entry && entry->CreateComponent ? entry : nullptr;
}

ComponentDraft MakeComponentDraft(const XmlElement& element) {
  const TypeRegistry::Entry* kind = FindComponentKind(element.Name);
  if (!kind) element.Place.Fail(fmt::format("there is no component <{}>", element.Name));
  // The component is created already here, because IsFieldElement looks up fields on its record
  // while the children are sorted.
  return {kind, {.Name = element.Name, .Place = element.Place}, kind->CreateComponent()};
}

bool IsNodeElement(const XmlElement& element) {
  // A name attribute makes a node even of an element called after a component. Without one, such
  // an element adds a component to the node around it.
  return element.Name == "Node" || element.Name == "Use" || element.Find("name");
}

// Within an element that is both a node and a component, a child may be named like a field and like a component.
bool IsFieldElement(const ComponentDraft& component, const XmlElement& element) {
  // Text between the tags arrives as an element without a name, and belongs to the main component.
  if (element.Name.empty()) return true;
  const BoundField field = FindField(*component.Kind->Type, component.Built->AsRecord(), element.Name);
  if (!field || element.Name == "Node" || element.Name == "Use" || element.Name == "Slot") return false;
  const TypeKind kind = field.Info->Type().Kind;
  const bool hasParts = kind == TypeKind::Record || kind == TypeKind::Nullable || kind == TypeKind::Asset;
  // Where the name fits both, the field wins only if its type can have parts and the element has
  // no name attribute.
  return !FindComponentKind(element.Name) || (hasParts && !element.Find("name"));
}

void PutField(ComponentDraft& component, XmlAttribute attribute) {
  // A field may have been written as an attribute or as a child element, so both forms give way to
  // the new value.
  const auto isReplaced = [&](const auto& earlier) { return IsSameName(earlier.Name, attribute.Name); };
  std::erase_if(component.Fields.Attributes, isReplaced);
  std::erase_if(component.Fields.Children, isReplaced);
  component.Fields.Attributes.push_back(std::move(attribute));
}

void PutNodeAttribute(NodeDraft& node, XmlAttribute attribute) {
  if (attribute.Name == "name") {
    node.Name = std::move(attribute.Value);
  } else if (IsNodeAttribute(attribute.Name)) {
    // ReadSize lets width and height win over size. A template's width would therefore still hold
    // against a size given by its user, unless it is dropped here.
    if (attribute.Name == "size") {
      node.Own.Remove("width");
      node.Own.Remove("height");
    }
    node.Own.Put(std::move(attribute));
  } else if (node.HasMainComponent) {
    PutField(node.Components.front(), std::move(attribute));
  } else {
    // What a Use element says beyond its template's parameters also ends up here, hence the
    // mention of parameters.
    attribute.Place.Fail(fmt::format("the node has no attribute or parameter '{}'", attribute.Name));
  }
}

void MoveToFile(XmlElement& element, const std::shared_ptr<const XmlFile>& file) {
  // Only the file changes. The positions within it stay as they were parsed.
  element.Place.File = file;
  for (XmlAttribute& attribute : element.Attributes) {
    attribute.Place.File = file;
  }
  for (XmlElement& child : element.Children) {
    MoveToFile(child, file);
  }
}

// Takes <Params> out of the root, and gives each parameter its default or what `use` says.
XmlElement TakeParameters(XmlElement& root, XmlElement* use) {
  // The attributes of Params are the parameters with their defaults, and "required" lists names
  // that have none. With required="title" and gap="4", a use that says only title="Hi" gets title
  // "Hi" and gap "4".
  const auto declaration = std::ranges::find(root.Children, "Params", &XmlElement::Name);
  if (declaration == root.Children.end()) return {};
  XmlElement values = std::move(*declaration);
  root.Children.erase(declaration);

  for (const std::string& name : SplitWords(values.ValueOr("required"))) {
    const XmlPlace& place = use ? use->Place : values.Place;
    if (!use || !use->Find(name)) place.Fail(fmt::format("the parameter '{}' is required", name));
    // An empty entry makes the name one of the values, so that the loop below fetches what the use
    // gives for it.
    values.Put({.Name = name});
  }
  values.Remove("required");
  if (!use) return values;
  for (XmlAttribute& value : values.Attributes) {
    // Copies the place too, so that a bad value can be reported where the user wrote it.
    if (const XmlAttribute* given = use->Find(value.Name)) value = *given;
    // What remains on the use is later filled in as attributes of the node, so the parameters must
    // be gone by then.
    use->Remove(value.Name);
  }
  return values;
}

NodeDraft& FindTarget(NodeDraft& node, const XmlAttribute& path) {
  NodeDraft* target = nullptr;
  try {
    target = node.Follow(path.Value);
    // The exact path has been tried first. The search by name then prefers nodes written in the
    // outermost file whose root this node is, which is the last in RootOf.
    if (!target) target = node.Seek(path.Value, node.RootOf.empty() ? nullptr : node.RootOf.back().get());
  } catch (const std::runtime_error& error) {
    // The drafts' own errors do not tell where the path was written, so the place is added here.
    path.Place.Fail(error.what());
  }
  if (!target) path.Place.Fail(fmt::format("there is no node '{}' in {}", path.Value, node.Name));
  return *target;
}

// The slot that the template whose root is `node` offers, if any.
NodeDraft* FindSlot(NodeDraft& node) {
  if (node.Slot) return &node;
  for (const auto& child : node.Children) {
    if (NodeDraft* slot = FindSlot(*child)) return slot;
  }
  return nullptr;
}

void CloseSlots(NodeDraft& node, const XmlFile* keep) {
  // Once a template has been used, its own slots are filled for good. A slot that the user wrote
  // inside the Use element has the user's file and stays open, so that a template can pass content
  // on to the one it uses.
  if (node.Slot && node.SlotFile != keep) node.Slot.reset();
  for (const auto& child : node.Children) {
    CloseSlots(*child, keep);
  }
}

}  // namespace

bool NeedsParameters(const XmlElement& root) {
  const auto declaration = std::ranges::find(root.Children, "Params", &XmlElement::Name);
  return declaration != root.Children.end() && declaration->Find("required");
}

std::unique_ptr<NodeDraft> LayoutDrafter::Draft(XmlElement root) {
  return DraftFile(std::move(root), nullptr);
}

std::unique_ptr<NodeDraft> LayoutDrafter::DraftFile(XmlElement root, XmlElement* use) {
  const std::shared_ptr<const XmlFile> file = root.Place.File;
  const XmlElement parameters = TakeParameters(root, use);
  FillInParameters(root, parameters);
  // A root without a name is called after its file: "menu/button.layout" gives "button". The user
  // of a template can still rename it, as overrides come later.
  if (!root.Find("name")) root.Put({"name", std::filesystem::path(file->Name).stem().string(), root.Place});

  std::unique_ptr<NodeDraft> node = DraftNode(std::move(root));
  // Added after drafting, so when the root is itself a Use, the inner template's file comes first
  // and the outermost stays last, where FindTarget expects it.
  node->RootOf.push_back(file);
  return node;
}

std::unique_ptr<NodeDraft> LayoutDrafter::DraftNode(XmlElement element) {
  // Comes before the element is looked at further, so a style can also supply attributes of a Use,
  // even its template.
  _names.Colors->ApplyStyles(element);
  if (element.Name == "Use") return DraftUse(element);

  auto node = std::make_unique<NodeDraft>();
  node->Name = element.Name;
  node->Own.Place = element.Place;
  node->HasMainComponent = element.Name != "Node";
  if (node->HasMainComponent) node->Components.push_back(MakeComponentDraft(element));
  Fill(*node, std::move(element), Writing::Fresh);
  return node;
}

std::unique_ptr<NodeDraft> LayoutDrafter::DraftUse(XmlElement& use) {
  XmlElement root = ReadTemplate(use);
  use.Remove("template");
  std::unique_ptr<NodeDraft> node = DraftFile(std::move(root), &use);

  // Copied, because `use` is moved from before the place is needed again.
  const XmlPlace place = use.Place;
  // From here on the node counts as written by the user's file, which is what Seek compares.
  node->Own.Place = place;
  Fill(*node, std::move(use), Writing::Override);
  CloseSlots(*node, place.File.get());
  return node;
}

XmlElement LayoutDrafter::ReadTemplate(const XmlElement& use) {
  const XmlAttribute& name = use.Require("template");
  const ManifestEntry* entry = nullptr;
  try {
    entry = &_names.Assets->Resolve(name.Value + std::string(Layout::Extension));
  } catch (const std::runtime_error& error) {
    name.Place.Fail(error.what());
  }
  const AssetSource source(*_names.Assets, *entry);
  // Follows the chain of uses outwards. If a uses b and b uses a, the second a finds its own name
  // in the chain and fails instead of recursing without end. Names are compared because each use
  // has a file record of its own.
  for (const XmlFile* user = use.Place.File.get(); user; user = user->UsedAt.File.get()) {
    if (user->Name == source.SourceName()) name.Place.Fail(fmt::format("the template '{}' uses itself", name.Value));
  }
  if (!_templates.contains(entry)) _templates[entry] = XmlElement::Parse(source.ReadBytes(), source.SourceName());

  // A copy, since drafting changes the element while the parsed template must stay as it is for
  // the next use.
  XmlElement root = _templates[entry];
  MoveToFile(root, std::make_shared<XmlFile>(XmlFile{source.SourceName(), use.Place}));
  return root;
}

void LayoutDrafter::Fill(NodeDraft& node, XmlElement element, Writing writing) {
  for (XmlAttribute& attribute : element.Attributes) {
    PutNodeAttribute(node, std::move(attribute));
  }
  // Looked up once, before children are added. The reference stays valid as they are, because
  // drafts are held by pointer and do not move when a list of children grows.
  NodeDraft* slot = writing == Writing::Override ? FindSlot(node) : nullptr;
  for (XmlElement& child : element.Children) {
    AddContent(node, slot ? *slot : node, std::move(child), writing);
  }
}

void LayoutDrafter::AddContent(NodeDraft& node, NodeDraft& holder, XmlElement element, Writing writing) {
  // Has to come first, because a field of the main component may share its name with a component.
  if (node.HasMainComponent && IsFieldElement(node.Components.front(), element)) {
    node.Components.front().Fields.Children.push_back(std::move(element));
  } else if (element.Name.empty()) {
    element.Place.Fail("stray text");
  } else if (element.Name == "Slot") {
    holder.Slot = holder.Slot.value_or(holder.Children.size());
    holder.SlotFile = element.Place.File.get();
  } else if (element.Name == "Set") {
    // Searched from the node and not from the slot's holder, so that an override can reach any
    // part of the template.
    NodeDraft& target = FindTarget(node, element.Require("node"));
    element.Remove("node");
    _names.Colors->ApplyStyles(element);
    Fill(target, std::move(element), Writing::Override);
  } else if (IsNodeElement(element)) {
    const XmlAttribute* into = element.Find("into");
    NodeDraft& parent = into ? FindTarget(node, *into) : holder;
    // Removed only after the target is found, since `into` points at this attribute.
    element.Remove("into");
    AddChild(parent, std::move(element));
  } else {
    AddComponent(node, std::move(element), writing);
  }
}

void LayoutDrafter::AddChild(NodeDraft& parent, XmlElement element) {
  // Children that follow a <Slot/> in its own file come after it.
  const bool fillsSlot = parent.Slot && parent.SlotFile != element.Place.File.get();

  std::unique_ptr<NodeDraft> child = DraftNode(std::move(element));
  // Set only after the child is drafted, so a ".." path used inside it cannot lead out of it.
  child->Parent = &parent;
  // The slot moves on with each child, which keeps them in written order. With children A and B
  // and the slot at 1, adding X and then Y gives A, X, Y, B.
  const size_t index = fillsSlot ? (*parent.Slot)++ : parent.Children.size();
  parent.Children.insert(parent.Children.begin() + ptrdiff_t(index), std::move(child));
}

void LayoutDrafter::AddComponent(NodeDraft& node, XmlElement element, Writing writing) {
  _names.Colors->ApplyStyles(element);
  // An unknown name gives a null kind, which matches no draft, so MakeComponentDraft reports it.
  auto component = std::ranges::find(node.Components, FindComponentKind(element.Name), &ComponentDraft::Kind);
  // A fresh node may hold several components of one kind. An override changes the first of that
  // kind, and adds one only if there is none.
  if (writing == Writing::Fresh || component == node.Components.end()) {
    component = node.Components.insert(node.Components.end(), MakeComponentDraft(element));
  }
  for (XmlAttribute& attribute : element.Attributes) {
    PutField(*component, std::move(attribute));
  }
  std::ranges::move(element.Children, std::back_inserter(component->Fields.Children));
}

}  // namespace sprout
