/*
 * Clones subtrees by first building matching nodes with blank components, noting which copy stands
 * for which original, and then filling in the fields. All of this happens in a template outside
 * the scene, so no component wakes until Clone hands the finished copy to SetParent.
 */
#include <unordered_map>

#include "engine/fields/Copy.h"
#include "engine/scene/Component.h"

namespace sprout {
namespace {

// Copies a subtree in two passes, so that a field can point at a part that is made after its own.
class Cloner {
 public:
  std::shared_ptr<Node> Clone(const Node& original) {
    const std::shared_ptr<Node> copy = Node::CreateTemplate(original.Name());
    CopyStructure(original, *copy);
    const ReferenceMap remap = [this](Object* target) {
      const auto found = _copies.find(target);
      // A target outside the subtree has no copy, so the clone refers to the same object as the
      // original.
      return found == _copies.end() ? target : found->second;
    };
    for (const auto& [from, to] : _components) {
      DeepCopy(from->GetType(), to->AsRecord(), from->AsRecord(), remap);
    }
    return copy;
  }

 private:
  void CopyStructure(const Node& original, Node& copy) {
    _copies.emplace(&original, &copy);
    copy.SetPlacement(original.GetPlacement());
    copy.SetActive(original.IsActiveSelf());
    for (const auto& component : original.Components()) {
      const std::shared_ptr<Component> blank = CreateBlank(component->GetType());
      _copies.emplace(component.get(), blank.get());
      _components.emplace_back(component.get(), blank.get());
      copy.AddComponent(blank, component->GetType());
    }
    for (const auto& child : original.Children()) {
      CopyStructure(*child, *Node::Create(child->Name(), copy));
    }
  }

  static std::shared_ptr<Component> CreateBlank(const RecordType& type) {
    const std::shared_ptr<void> made = type.Create();
    void* address = made.get();
    // Create gives the address of the whole object, and a base may lie at an offset within it.
    // Each ToBase climbs one level, and the walk ends at the type without a Base.
    for (const RecordType* level = &type; level->Base; level = level->Base) {
      address = level->ToBase(address);
    }
    // Shares ownership with `made` while pointing at the Component part, so the whole object is
    // released correctly.
    return {made, static_cast<Component*>(address)};
  }

  std::unordered_map<const Object*, Object*> _copies;
  std::vector<std::pair<Component*, Component*>> _components;
};

}  // namespace

std::shared_ptr<Node> Node::CloneAsTemplate() const {
  return Cloner().Clone(*this);
}

Ref<Node> Node::Clone(Ref<Node> parent) const {
  const std::shared_ptr<Node> copy = CloneAsTemplate();
  copy->SetParent(parent);
  return copy;
}

}  // namespace sprout
