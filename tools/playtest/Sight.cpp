/*
 * Answers what can be read, tapped or dragged by querying the live scene afresh on each call, so
 * no state is kept here. Texts come from the visible labels, which also give buttons their
 * captions. Buttons and draggables come from walking the scene's components and measuring their
 * touch areas. Rectangles stay in screen coordinates until WindowBox turns them into window pixels
 * for the result.
 */
#include "playtest/Sight.h"

#include <optional>

#include "engine/core/Screen.h"
#include "engine/input/Handlers.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneTree.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/GraphicQueries.h"

namespace sprout {
namespace {

constexpr float FaintestSeen = 0.02f;
// A partly covered button is probed on a grid of this many points each way.
constexpr int Probes = 13;

// Recurses up to a top node, and at each level counts the earlier siblings of the same name. The
// third Row under List becomes List/Row[2], so a path changes when an earlier namesake is added or
// removed.
std::string UniquePath(const Node& node) {
  const Ref<Node> parent = node.Parent();
  int namesakesBefore = 0;
  for (const auto& sibling : parent ? parent->Children() : SceneTree::Get().TopNodes()) {
    if (sibling.get() == &node) break;
    namesakesBefore += sibling->Name() == node.Name();
  }
  const std::string name = namesakesBefore == 0 ? node.Name() : fmt::format("{}[{}]", node.Name(), namesakesBefore);
  return parent ? UniquePath(*parent) + '/' + name : name;
}

// The top left is At({0, 1}) because y grows upwards in a Rect but downwards in the window.
// Corners are rounded before subtracting: edges at 10.4 and 20.6 become 10 and 21, a width of 11.
glm::ivec4 WindowBox(const Rect& bounds) {
  const glm::ivec2 topLeft = glm::round(Screen::Get().ToWindow(bounds.At({0, 1})));
  const glm::ivec2 bottomRight = glm::round(Screen::Get().ToWindow(bounds.At({1, 0})));
  return {topLeft, bottomRight - topLeft};
}

std::vector<std::pair<Ref<Label>, Rect>> VisibleLabels() {
  std::vector<std::pair<Ref<Label>, Rect>> labels;
  for (const VisibleGraphic& visible : VisibleGraphics()) {
    const Ref<Label> label = visible.Graphic.As<Label>();
    if (label && visible.Alpha >= FaintestSeen && !label->PlainText().empty())
      labels.emplace_back(label, visible.Bounds);
  }
  return labels;
}

bool AnswersTaps(const Component& component) {
  // A Control's own answer is final, so one that refuses input is not counted even if it is also a
  // ClickHandler.
  if (const auto* control = dynamic_cast<const Control*>(&component)) return control->AcceptsInput();
  return component.IsActiveAndEnabled() && dynamic_cast<const ClickHandler*>(&component);
}

// Its own rectangle and those of the graphics that take touches for it, as far as they are on the screen.
Rect TouchBounds(const Node& node) {
  Rect bounds = ScreenBounds(node);
  for (const Ref<Graphic>& graphic : node.GetComponentsInChildren<Graphic>()) {
    if (!bounds.IsEmpty() || !graphic->TakesTouches()) continue;
    bounds = ScreenBounds(graphic->GetNode());
  }
  return bounds.Intersection({Vec2(0), Screen::Get().Size()});
}

// The reachable pixel nearest the middle.
std::optional<glm::ivec2> FindTapPoint(const Ref<Node>& node, const Rect& bounds) {
  std::vector<Vec2> fractions;
  for (int probe = 0; probe < Probes * Probes; ++probe) {
    fractions.push_back((Vec2(probe % Probes, probe / Probes) + 0.5f) / float(Probes));
  }
  // Nearest the middle first, so the first hit can be returned. Probe 84 has column 6 and row 6,
  // and 6.5 / 13 is exactly 0.5.
  std::ranges::stable_sort(fractions, {}, [](Vec2 fraction) { return glm::distance(fraction, Vec2(0.5f)); });
  for (const Vec2 fraction : fractions) {
    const glm::ivec2 pixel = glm::round(Screen::Get().ToWindow(bounds.At(fraction)));
    // Tests the point that the rounded pixel maps back to, not the unrounded one, since the caller
    // is given whole pixels.
    const Vec2 point = Screen::Get().FromWindow(pixel);
    if (PointerRouter::TapTargetAt(point) == node || PointerRouter::ClickTargetAt(point) == node) return pixel;
  }
  return std::nullopt;
}

}  // namespace

std::vector<SeenText> SeeTexts() {
  std::vector<SeenText> texts;
  for (const auto& [label, bounds] : VisibleLabels()) {
    texts.push_back({UniquePath(label->GetNode()), label->PlainText(), WindowBox(bounds), label->Overflows()});
  }
  return texts;
}

std::vector<SeenButton> SeeButtons() {
  if (!Input::Get().IsEnabled()) return {};
  const auto labels = VisibleLabels();
  std::vector<SeenButton> buttons;
  Ref<Node> lastSeen;
  for (const Ref<Component>& component : SceneTree::Get().FindComponents<Component>()) {
    const Ref<Node> node = component->GetNode();
    // Lists a node once though several of its components answer taps. This relies on
    // FindComponents returning a node's components one after another.
    if (node == lastSeen || !AnswersTaps(*component)) continue;
    lastSeen = node;
    const Rect bounds = TouchBounds(*node);
    const std::optional<glm::ivec2> at = bounds.IsEmpty() ? std::nullopt : FindTapPoint(node, bounds);
    if (!at) continue;

    std::string text;
    for (const auto& [label, labelBounds] : labels) {
      if (label->GetNode().IsWithin(*node)) text += (text.empty() ? "" : " ") + label->PlainText();
    }
    buttons.push_back({UniquePath(*node), text, WindowBox(bounds), *at});
  }
  return buttons;
}

std::vector<glm::ivec4> SeeDraggables() {
  std::vector<glm::ivec4> boxes;
  if (!Input::Get().IsEnabled()) return boxes;
  for (const Ref<Component>& component : SceneTree::Get().FindComponents<Component>()) {
    if (!component->IsActiveAndEnabled() || !dynamic_cast<const DragHandler*>(component.Get())) continue;
    const Rect bounds = TouchBounds(component->GetNode());
    if (!bounds.IsEmpty()) boxes.push_back(WindowBox(bounds));
  }
  return boxes;
}

}  // namespace sprout
