/*
 * Flattens the scene tree into entries in the order of drawing. Refresh lists the views first,
 * because sheets refer to them by index, then walks the tree with Visit and sorts the result.
 * Visit takes its scope by value, so what a node adds reaches its descendants and ends with its
 * subtree. The scope holds indices into the lists of sheets, groups, clips and masks, which stay
 * valid until the next rebuild clears them together.
 */
#include "engine/ui/graphics/DrawList.h"

#include <bit>
#include <numeric>
#include <tuple>

#include "engine/render/Renderer.h"
#include "engine/scene/SceneTree.h"
#include "engine/ui/graphics/AlphaGroup.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/Mask.h"

namespace sprout {
namespace {

template <class T>
void KeepFirst(T*& first, Component& candidate) {
  // The cast is unchecked, so the caller must have established the type, as PartsOf does through
  // KindOf.
  if (!first) first = static_cast<T*>(&candidate);
}

}  // namespace

void DrawList::Refresh() {
  const SceneTree& tree = SceneTree::Get();
  // Stores the new version and compares the old one in a single step.
  if (std::exchange(_structureVersion, tree.StructureVersion()) == tree.StructureVersion()) return;
  _sheets.clear();
  _entries.clear();
  _groups.clear();
  _clips.clear();
  _masks.clear();
  ListViews();
  for (const auto& node : tree.TopNodes()) {
    Visit(*node, {});
  }
  Sort();
}

void DrawList::ListViews() {
  _views.clear();
  const auto add = [this](View view) {
    const auto key = [](const View& of) { return std::tuple(of.IsOnScreen, of.Layer, of.Depth); };
    // Views with equal keys stay in the order in which they were added. Off-screen views come
    // first, since false sorts below true, and FindAt relies on that.
    _views.insert(std::ranges::upper_bound(_views, key(view), {}, key), std::move(view));
  };
  for (const DrawLayer layer : {DrawLayer::Game, DrawLayer::Ui, DrawLayer::Overlay}) {
    if (!Camera::Find(layer)) add({.Layer = layer});
  }
  for (const Ref<Camera>& camera : Renderer::Get().Cameras()) {
    const bool isOnScreen = !camera->Target();
    add({camera, isOnScreen, isOnScreen ? camera->Layer() : DrawLayer::Game, camera->Depth()});
  }
}

// A camera matches by identity alone. Without one, the layer chooses among the views that have no
// camera.
int DrawList::FindView(const Ref<Camera>& camera, DrawLayer layer) const {
  const auto found = std::ranges::find_if(
      _views, [&](const View& view) { return view.Camera == camera && (camera || view.Layer == layer); });
  return found == _views.end() ? None : int(found - _views.begin());
}

DrawList::Kind DrawList::KindOf(Component& component) {
  // Keyed by type, so the casts below run once for each type of component, not for each component.
  const auto [entry, isNew] = _kinds.try_emplace(&component.GetType(), Kind::Other);
  if (isNew) {
    if (dynamic_cast<Graphic*>(&component)) entry->second = Kind::Graphic;
    if (dynamic_cast<Canvas*>(&component)) entry->second = Kind::Canvas;
    if (dynamic_cast<AlphaGroup*>(&component)) entry->second = Kind::AlphaGroup;
    if (dynamic_cast<RectMask*>(&component)) entry->second = Kind::RectMask;
    if (dynamic_cast<Mask*>(&component)) entry->second = Kind::Mask;
  }
  return entry->second;
}

DrawList::Parts DrawList::PartsOf(const Node& node) {
  Parts parts;
  for (const auto& component : node.Components()) {
    const Kind kind = KindOf(*component);
    // Kept before the check for being enabled, because Visit must see a disabled canvas to skip
    // the subtree below it.
    if (kind == Kind::Canvas) KeepFirst(parts.Canvas, *component);
    if (!component->IsActiveAndEnabled()) continue;
    if (kind == Kind::Graphic) KeepFirst(parts.Graphic, *component);
    if (kind == Kind::AlphaGroup) KeepFirst(parts.AlphaGroup, *component);
    if (kind == Kind::RectMask) KeepFirst(parts.RectMask, *component);
    if (kind == Kind::Mask) KeepFirst(parts.Mask, *component);
  }
  return parts;
}

void DrawList::Visit(const Node& node, Scope scope) {
  if (!node.IsActiveInHierarchy()) return;
  const Parts parts = PartsOf(node);
  if (parts.Canvas) {
    if (!parts.Canvas->IsActiveAndEnabled()) return;
    EnterCanvas(*parts.Canvas, scope);
    // Without a view nothing below can be drawn, not even a nested canvas that overrides sorting.
    if (_sheets[scope.SheetIndex].ViewIndex == None) return;
  }
  if (parts.AlphaGroup) {
    _groups.push_back({parts.AlphaGroup, scope.GroupIndex});
    scope.GroupIndex = int(_groups.size()) - 1;
  }

  const bool masks = CanMask(parts, scope);
  if (parts.Graphic) {
    AddGraphic(*parts.Graphic, scope, masks && !parts.Mask->ShowsGraphic() ? Step::TouchOnly : Step::Draw);
  }
  Scope shape = scope;
  if (masks) {
    // The tested bits fill up from the lowest, so adding one gives the next free bit: 0b011 gives
    // 0b100.
    const auto bit = uint8_t(scope.Stencil.TestedBits + 1);
    shape.Stencil = {.Expected = bit, .WrittenBits = bit};
    AddGraphic(*parts.Graphic, shape, Step::MarkShape);
    _masks.push_back({parts.Mask, scope.MaskIndex});
    scope.MaskIndex = int(_masks.size()) - 1;
    scope.Stencil.TestedBits |= bit;
    // The bit of an inverted mask is tested but expected to be clear. With an ordinary mask and an
    // inverted one inside it, 0b11 is tested and 0b01 expected.
    if (!parts.Mask->IsInverted()) scope.Stencil.Expected |= bit;
  }
  if (parts.RectMask) {
    _clips.push_back({parts.RectMask, scope.ClipIndex});
    scope.ClipIndex = int(_clips.size()) - 1;
  }

  for (const auto& child : node.Children()) {
    Visit(*child, scope);
  }
  // The mark must go once the children are drawn, because a mask on the next sibling is given the
  // same bit.
  if (masks) {
    shape.Stencil = parts.Mask->Unmarking({.WrittenBits = shape.Stencil.WrittenBits});
    AddGraphic(*parts.Graphic, shape, Step::UnmarkShape);
  }
}

void DrawList::EnterCanvas(const Canvas& canvas, Scope& scope) {
  const bool isRoot = scope.SheetIndex == None;
  // Such a nested canvas draws into the sheet around it and leaves the scope as it was.
  if (!isRoot && !canvas.OverridesSorting()) return;
  const int viewIndex = isRoot ? FindView(canvas.GetCamera(), canvas.Layer()) : _sheets[scope.SheetIndex].ViewIndex;
  _sheets.push_back({viewIndex, canvas.SortOrder()});
  // Clips, masks and stencil are dropped, as the new sheet may be sorted away from the steps that
  // mark and unmark them. Alpha groups still reach it.
  scope = {.SheetIndex = int(_sheets.size()) - 1, .GroupIndex = scope.GroupIndex};
}

bool DrawList::CanMask(const Parts& parts, const Scope& scope) {
  if (!parts.Mask || !parts.Graphic || scope.SheetIndex == None) return false;
  if (std::popcount(scope.Stencil.TestedBits) < Mask::MaxDepth) return true;
  // Remembers the last mask refused, so that rebuilding does not repeat the warning while that
  // mask remains the only one.
  if (std::exchange(_lastTooDeep, parts.Mask).Get() != parts.Mask) parts.Mask->WarnOfDepth();
  return false;
}

void DrawList::AddGraphic(Graphic& graphic, Scope scope, Step action) {
  // Each graphic outside a canvas gets a sheet of its own. The scope is a copy, so its children do
  // not inherit that sheet.
  if (scope.SheetIndex == None) {
    const std::optional<int> sortOrder = graphic.WorldSortOrder();
    if (!sortOrder) return;
    _sheets.push_back({FindView(Camera::Find(DrawLayer::Game), DrawLayer::Game), *sortOrder});
    scope.SheetIndex = int(_sheets.size()) - 1;
  }
  _entries.push_back({graphic, scope, action});
}

// Stable, but unlike std::stable_sort it allocates nothing.
void DrawList::Sort() {
  const auto key = [this](uint32_t index) {
    const int sheet = _entries[index].Within.SheetIndex;
    // The sheet comes before the entry's index, so two sheets of equal sort order never mingle.
    // The index comes last and makes each key unique, which keeps the order of the scene within a
    // sheet.
    return std::tuple(_sheets[sheet].ViewIndex, _sheets[sheet].SortOrder, sheet, index);
  };
  _sortOrder.resize(_entries.size());
  std::iota(_sortOrder.begin(), _sortOrder.end(), 0);
  if (std::ranges::is_sorted(_sortOrder, {}, key)) return;
  std::ranges::sort(_sortOrder, {}, key);
  _sortBuffer.clear();
  for (const uint32_t index : _sortOrder) {
    _sortBuffer.push_back(std::move(_entries[index]));
  }
  // The old storage becomes the buffer, so its capacity serves the next sort.
  _entries.swap(_sortBuffer);
}

}  // namespace sprout
