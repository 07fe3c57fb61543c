/*
 * Builds a template node tree from layout XML in separate passes over one draft. LayoutDrafter
 * turns the XML into NodeDrafts, BuildNodes creates the nodes, SetFields fills in components and
 * node attributes, and CheckComponents runs the caller's check. The passes share state through the
 * draft, which remembers each built node and component, so their order is fixed. By the time the
 * first field is read, every node in the tree exists, even those further down the XML.
 */
#include "engine/assets/Layout.h"

#include "engine/assets/layout/LayoutDrafter.h"
#include "engine/assets/layout/NodeAttributes.h"
#include "engine/assets/layout/XmlFieldReader.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace sprout {
namespace {

void BuildNodes(NodeDraft& draft, Node& node) {
  // SetFields reaches the node through this, so it has to be set for the whole tree first.
  draft.Built = node;
  for (const ComponentDraft& component : draft.Components) {
    node.AddComponent(component.Built, *component.Kind->Type);
  }
  for (const auto& child : draft.Children) {
    BuildNodes(*child, *Node::Create(child->Name, node));
  }
}

// What the first component with a field called `sprite` shows.
std::shared_ptr<Sprite> SpriteOf(const NodeDraft& draft) {
  for (const ComponentDraft& component : draft.Components) {
    const BoundField field = FindField(*component.Kind->Type, component.Built->AsRecord(), "sprite");
    // A field of that name that holds no asset is passed over. The first one that does decides,
    // even if it is empty.
    if (!field || field.Info->Type().Kind != TypeKind::Asset) continue;
    return std::dynamic_pointer_cast<Sprite>(field.Info->Type().As<AssetType>().Get(field.Value));
  }
  return nullptr;
}

void SetFields(NodeDraft& draft, const ContentNames& names) {
  const XmlFieldReader reader(names, draft);
  for (const ComponentDraft& component : draft.Components) {
    const RecordType& type = *component.Kind->Type;
    reader.ReadRecord(type, component.Built->AsRecord(), component.Fields);
    // Checked only after reading, when a required field has had its chance to be set; a mistake is
    // placed at the component.
    Blame(component.Fields.Place, {}, [&] { CheckRequiredFields(type, component.Built->AsRecord()); });
  }
  // Comes after the components, because SpriteOf reads a field that the loop above has just
  // filled.
  ApplyNodeAttributes(*draft.Built, draft.Own, SpriteOf(draft).get());
  for (const auto& child : draft.Children) {
    SetFields(*child, names);
  }
}

// Where the component's text was written, which for a template is often in the file that uses it.
const XmlPlace& PlaceToCheck(const ComponentDraft& component) {
  const XmlAttribute* text = component.Fields.Find("text");
  return text ? text->Place : component.Fields.Place;
}

void CheckComponents(const NodeDraft& draft, const ComponentCheck& check) {
  for (const ComponentDraft& component : draft.Components) {
    const XmlPlace& place = PlaceToCheck(component);
    Blame(place, {}, [&] { check(*component.Built, place.Position()); });
  }
  for (const auto& child : draft.Children) {
    CheckComponents(*child, check);
  }
}

}  // namespace

std::shared_ptr<Layout> Layout::Parse(std::string_view xml, const std::string& fileName, Package& package,
                                      const ComponentCheck& check) {
  const ContentNames names(package);
  const std::unique_ptr<NodeDraft> draft = LayoutDrafter(names).Draft(XmlElement::Parse(xml, fileName));
  const std::shared_ptr<Node> root = Node::CreateTemplate(draft->Name);
  BuildNodes(*draft, *root);
  SetFields(*draft, names);
  // The check is optional. It runs last, so it sees components with all their fields set.
  if (check) CheckComponents(*draft, check);
  return std::make_shared<Layout>(root);
}

}  // namespace sprout
