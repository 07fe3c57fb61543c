/*
 * Keeps the sizes and places of nodes up to date by applying the enabled layout rules whose inputs
 * have changed. A rule enlists in the one LayoutPass when it is enabled, and the pass runs in the
 * frame loop's Layout stage. From a stale rule it climbs to the outermost node affected, then
 * works downwards, so that a group sizes its members before they lay out their own. Rules note the
 * sizes they ended with, and a later difference counts as a change just as the dirty flag does.
 */
#include "engine/ui/layout/LayoutRule.h"

#include <climits>

#include "engine/core/FrameLoop.h"
#include "engine/core/Singletons.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace sprout {
namespace {

template <class T>
T* FindEnabled(const Node& node) {
  for (const auto& component : node.Components()) {
    T* match = dynamic_cast<T*>(component.get());
    if (match && component->IsEnabled()) return match;
  }
  return nullptr;
}

bool IsInGroup(const Node& node) {
  const Ref<Node> parent = node.Parent();
  return parent && FindEnabled<LayoutGroup>(*parent) && LayoutGroup::IsMember(node);
}

// Climbs as long as the node is a member of its parent's group, because a changed wish may alter
// the shares in each of those groups.
Node& OutermostAffected(Node& node) {
  return IsInGroup(node) ? OutermostAffected(*node.Parent()) : node;
}

Vec2 ParentSizeOf(const Node& node) {
  const Ref<Node> parent = node.Parent();
  return parent ? parent->Size() : Vec2(0);
}

// One value of a wish: the greatest among the sources of the highest priority that say anything.
struct Vote {
  float Value = 0;
  int Priority = INT_MIN;

  // A negative value is no vote, a lower priority is ignored, and a higher one replaces what was
  // heard even if it is smaller. After 50 at priority 1 and 30 at priority 2 the value is 30;
  // another 40 at priority 2 makes it 40.
  void Hear(float value, int priority) {
    if (value < 0 || priority < Priority) return;
    Value = priority > Priority ? value : std::max(Value, value);
    Priority = priority;
  }
};

template <class Ask>
SizeWish GatherWishes(const Node& node, const Ask& ask) {
  Vote min, preferred, flexible;
  for (const auto& component : node.Components()) {
    auto* source = dynamic_cast<SizeSource*>(component.get());
    if (!source || !component->IsEnabled()) continue;
    const SizeWish wish = ask(*source);
    min.Hear(wish.Min, source->SizePriority());
    preferred.Hear(wish.Preferred, source->SizePriority());
    flexible.Hear(wish.Flexible, source->SizePriority());
  }
  return {min.Value, std::max(min.Value, preferred.Value), flexible.Value};
}

}  // namespace

// Applies the layout rules of the scene, once a frame and only where something has changed.
class LayoutPass : public Object {
 public:
  LayoutPass() { FrameLoop::Get().On(FrameStage::Layout).Add(this, &LayoutPass::Run); }

  void Enlist(LayoutRule& rule) {
    if (!std::exchange(rule._isListed, true)) _rules.push_back(rule);
  }

  // Applies the rules of the node and of the members of its group, and so on down.
  static void Apply(Node& node) {
    // The flags are cleared before anything is applied, so that a rule marked again by the work
    // below stays dirty for the next round.
    for (const auto& component : node.Components()) {
      if (auto* rule = dynamic_cast<LayoutRule*>(component.get())) rule->_isDirty = false;
    }
    const Ref<SizeFitter> fitter = FindEnabled<SizeFitter>(node);
    // Inside a group the size is left to the group; setting it here would overrule what the group
    // has just given the member.
    if (fitter && !IsInGroup(node)) {
      const float width = fitter->FittedWidth();
      node.SetSize({width, fitter->FittedHeight(width)});
    }
    if (const Ref<LayoutGroup> group = FindEnabled<LayoutGroup>(node)) ApplyGroup(group);
    if (fitter) static_cast<LayoutRule&>(*fitter).NoteInputs();
  }

 private:
  // A rule may resize a node that another watches; more rounds than this means that two are fighting.
  static constexpr int MaxRounds = 8;

  static void ApplyGroup(const Ref<LayoutGroup>& group) {
    const std::vector<Ref<Node>> members = group->Members();
    group->Arrange(members);
    for (const Ref<Node>& member : members) {
      if (member) Apply(*member);
    }
    // Noted last, since the members may have changed their sizes while they were applied.
    if (group) static_cast<LayoutRule&>(*group).NoteInputs();
  }

  void Run() {
    std::erase_if(_rules, [](const Ref<LayoutRule>& rule) {
      // Unlisting a disabled rule lets Enlist add it again when it is next enabled.
      if (rule) rule->_isListed = rule->IsActiveAndEnabled();
      return !rule || !rule->_isListed;
    });
    for (int round = 0; round < MaxRounds; ++round) {
      if (!ApplyStale()) return;
    }
  }

  bool ApplyStale() {
    bool appliedAny = false;
    // By index, because a resized node's components may enable more rules.
    for (size_t index = 0; index < _rules.size(); ++index) {
      const Ref<LayoutRule> rule = _rules[index];
      if (!rule || !rule->IsActiveAndEnabled() || !(rule->_isDirty || rule->HaveInputsChanged())) continue;
      Guarded("a layout", [&] { Apply(OutermostAffected(rule->GetNode())); });
      // Apply notes only the first enabled group and fitter of a node, so a further fitter there
      // could look changed in every round without this.
      if (rule) rule->NoteInputs();
      appliedAny = true;
    }
    return appliedAny;
  }

  std::vector<Ref<LayoutRule>> _rules;
};

void MarkLayoutDirty(const Node& node) {
  if (auto* fitter = FindEnabled<SizeFitter>(node)) fitter->MarkDirty();
  const Ref<Node> parent = node.Parent();
  if (auto* group = parent ? FindEnabled<LayoutGroup>(*parent) : nullptr) group->MarkDirty();
}

void RebuildLayoutNow(Node& node) {
  LayoutPass::Apply(OutermostAffected(node));
  // Apply goes down only through groups, so rules below a plain node are started here one by one.
  for (const Ref<LayoutRule>& rule : node.GetComponentsInChildren<LayoutRule>()) {
    if (rule && &rule->GetNode() != &node && !IsInGroup(rule->GetNode())) LayoutPass::Apply(rule->GetNode());
  }
}

SizeWish WishedWidthOf(const Node& node) {
  return GatherWishes(node, [](SizeSource& source) { return source.WishedWidth(); });
}

SizeWish WishedHeightOf(const Node& node, float width) {
  return GatherWishes(node, [width](SizeSource& source) { return source.WishedHeight(width); });
}

float OwnWidthOf(const Node& node) {
  const auto* fitter = FindEnabled<SizeFitter>(node);
  return fitter ? fitter->FittedWidth() : node.Size().x;
}

float OwnHeightOf(const Node& node, float width) {
  const auto* fitter = FindEnabled<SizeFitter>(node);
  return fitter ? fitter->FittedHeight(width) : node.Size().y;
}

void LayoutRule::OnEnable() {
  MarkDirty();
  Singletons::Get<LayoutPass>().Enlist(*this);
}

void LayoutRule::OnDisable() {
  MarkLayoutDirty(GetNode());
}

bool SizeFitter::HaveInputsChanged() const {
  return GetNode().Size() != _seenSize || ParentSizeOf(GetNode()) != _seenParentSize;
}

void SizeFitter::NoteInputs() {
  _seenSize = GetNode().Size();
  _seenParentSize = ParentSizeOf(GetNode());
}

}  // namespace sprout
