/*
 * Reads the built list for three uses: drawing, finding what is touched, and listing what is
 * visible. Each begins with ReadScopes, directly or through PrepareGraphics, because GroupOf,
 * StyleOf and IsHit rely on the combined values it stores. Drawing goes through the entries from
 * back to front and touches go the other way. None of the three calls Refresh, so they work on the
 * list as it was last built.
 */
#include <ranges>

#include "engine/ui/graphics/AlphaGroup.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/DrawList.h"
#include "engine/ui/graphics/Mask.h"

namespace sprout {
namespace {

// Anything fainter rounds to nothing.
constexpr float FaintestAlpha = 0.5f / 255;

}  // namespace

void DrawList::ReadScopes() {
  // Parents come before their children, so one pass forward finds each parent already combined.
  // Alphas multiply, so 0.5 within 0.5 gives 0.25, while of the greys the greatest holds.
  for (GroupState& group : _groups) {
    const AlphaGroup& source = *group.Source;
    // A group that ignores its parents starts from the neutral state, as an outermost one does.
    const GroupState& parent = group.Parent == None || source.IgnoresParents() ? _noGroup : _groups[group.Parent];
    group.Alpha = parent.Alpha * source.Alpha();
    group.Grey = std::max(parent.Grey, source.Grey());
    group.BlocksTouches = parent.BlocksTouches && source.BlocksTouches();
  }
  for (ClipState& clip : _clips) {
    clip.WorldClip = clip.Source->WorldClip();
    // A nested clip can only narrow the one around it.
    if (clip.Parent != None) clip.WorldClip = clip.WorldClip.Intersection(_clips[clip.Parent].WorldClip);
  }
}

const DrawList::GroupState& DrawList::GroupOf(const Entry& entry) const {
  return entry.Within.GroupIndex == None ? _noGroup : _groups[entry.Within.GroupIndex];
}

CameraView DrawList::Look(int viewIndex) const {
  const Ref<Camera>& camera = _views[viewIndex].Camera;
  return camera ? camera->View() : CameraView::Unmoved();
}

std::optional<MeshStyle> DrawList::StyleOf(const Entry& entry) const {
  // TouchOnly belongs to the graphic of a mask that does not show it: it can be hit but leaves no
  // mesh to draw.
  if (!entry.Graphic || entry.Action == Step::TouchOnly) return std::nullopt;
  const Graphic& graphic = *entry.Graphic;
  const GroupState& group = GroupOf(entry);
  // The group's alpha goes into the tint, and the test below takes the product of both: a colour
  // of 0.5 with a tint of 1 in a group of 0.5 counts as 0.25.
  MeshStyle style{.Color = graphic._color,
                  .Tint = graphic._tint.WithAlpha(graphic._tint.a * group.Alpha),
                  .Grey = std::max(graphic._grey, group.Grey),
                  .Additive = graphic._additive};
  // A mask's shape counts however transparent it is.
  if (entry.Action == Step::Draw && style.Color.a * style.Tint.a < FaintestAlpha) return std::nullopt;
  if (entry.Within.ClipIndex != None) style.Clip = _clips[entry.Within.ClipIndex].WorldClip;
  return style;
}

void DrawList::PrepareGraphics() {
  ReadScopes();
  // By index, because the hook may ask what is on the screen and so rebuild the list.
  for (size_t index = 0; index < _entries.size(); ++index) {
    const Entry& entry = _entries[index];
    Graphic* graphic = entry.Graphic.Get();
    // A mask's graphic has several entries, and only the first of them calls the hook, which thus
    // runs once in a pass.
    const bool isFirstStep = entry.Action == Step::Draw || entry.Action == Step::TouchOnly;
    // The hook is given the plain pointer, since `entry` would dangle if the list were rebuilt
    // during the call.
    if (graphic && isFirstStep) Guarded("preparing a graphic", [graphic] { graphic->BeforeBatching(); });
  }
}

void DrawList::AppendTo(FrameBatches& batches) {
  PrepareGraphics();
  // One cursor serves all the views, because the entries are sorted by view before anything else.
  size_t next = 0;
  for (int viewIndex = 0; viewIndex < int(_views.size()); ++viewIndex) {
    const Ref<Camera>& camera = _views[viewIndex].Camera;
    const CameraView view = Look(viewIndex);
    // Begun for a view without entries too, so that its camera and target still have a group.
    batches.BeginGroup({.View = view, .Camera = camera, .Target = camera ? camera->Target() : nullptr});
    const Rect visibleWorld = view.WorldRect();
    for (; next < _entries.size() && ViewIndexOf(_entries[next]) == viewIndex; ++next) {
      Append(_entries[next], visibleWorld, batches);
    }
  }
}

void DrawList::Append(const Entry& entry, const Rect& visibleWorld, FrameBatches& batches) {
  std::optional<MeshStyle> style = StyleOf(entry);
  if (!style) return;
  Graphic& graphic = *entry.Graphic;
  // Building the mesh is also what finds the effects.
  const Mesh& mesh = graphic.CurrentMesh();
  DrawState state{.Stencil = entry.Within.Stencil};
  if (std::shared_ptr<Material> material = graphic.MaterialAfterEffects()) {
    // Additive drawing travels with the style and not with the draw state, so additive and
    // ordinary graphics can have equal states.
    style->Additive |= material->Blend == Blending::Additive;
    if (entry.Action == Step::Draw && material->Blend != Blending::Additive) state.Blend = material->Blend;
    // The steps that mark and unmark a shape take neither shader nor blending from the material.
    if (entry.Action == Step::Draw && material->Shader) {
      state.Material = std::move(material);
      state.OwnValues = graphic._ownValues;
    }
  }
  const PlacedMesh& placed = graphic.Placed(*style);
  // The bounds are known only after placing, so a graphic outside the view is placed but not
  // added.
  if (!placed.Bounds.Intersection(visibleWorld).IsEmpty()) batches.Add(mesh, placed, state);
}

Ref<Graphic> DrawList::FindAt(Vec2 screenPoint, std::vector<Ref<Graphic>>* all) {
  if (!Rect{Vec2(0), CameraView::Unmoved().Size}.Contains(screenPoint)) return {};
  ReadScopes();
  int viewIndex = None;
  CameraView view;
  for (const Entry& entry : _entries | std::views::reverse) {
    // The view is looked up only when the index changes, which sorted entries make rare.
    if (std::exchange(viewIndex, ViewIndexOf(entry)) != ViewIndexOf(entry)) view = Look(viewIndex);
    // Off-screen views are sorted to the front of the list, so nothing that follows in this
    // direction can be on the screen.
    if (!_views[viewIndex].IsOnScreen) break;
    if (!IsHit(entry, screenPoint, view)) continue;
    if (!all) return entry.Graphic;
    all->push_back(entry.Graphic);
  }
  // Hits are appended, so the front of `all` is the frontmost graphic if it came in empty.
  return all && !all->empty() ? all->front() : nullptr;
}

bool DrawList::IsHit(const Entry& entry, Vec2 screenPoint, const CameraView& view) const {
  // The other steps repeat a graphic that already has an entry for touches, and would list it
  // again.
  if (entry.Action != Step::Draw && entry.Action != Step::TouchOnly) return false;
  if (!entry.Graphic || !entry.Graphic->TakesTouches() || !GroupOf(entry).BlocksTouches) return false;
  const int clipIndex = entry.Within.ClipIndex;
  // Clips are kept in world space, so the point is compared there and not in the graphic's own
  // space.
  if (clipIndex != None && !_clips[clipIndex].WorldClip.Contains(view.ScreenToWorld(screenPoint))) return false;
  const std::optional<Vec2> local = ScreenToLocal(entry.Graphic->GetNode(), screenPoint, view);
  if (!local || !entry.Graphic->HitTest(*local)) return false;

  // Every mask up the chain has to let the touch through, not just the nearest.
  for (int index = entry.Within.MaskIndex; index != None; index = _masks[index].Parent) {
    const Mask& mask = *_masks[index].Source;
    const std::optional<Vec2> onMask = ScreenToLocal(mask.GetNode(), screenPoint, view);
    // A mask seen edge-on has no shape to touch: an ordinary one then lets nothing through, an
    // inverted one everything.
    if (!(onMask ? mask.LetsTouchThrough(*onMask) : mask.IsInverted())) return false;
  }
  return true;
}

std::vector<VisibleGraphic> DrawList::ListVisible() {
  PrepareGraphics();
  std::vector<VisibleGraphic> visible;
  for (const Entry& entry : _entries) {
    const std::optional<MeshStyle> style = entry.Action == Step::Draw ? StyleOf(entry) : std::nullopt;
    if (!style || !_views[ViewIndexOf(entry)].IsOnScreen) continue;
    const CameraView view = Look(ViewIndexOf(entry));
    Rect opening = style->Clip ? style->Clip->Intersection(view.WorldRect()) : view.WorldRect();
    for (int index = entry.Within.MaskIndex; index != None; index = _masks[index].Parent) {
      const Node& maskNode = _masks[index].Source->GetNode();
      // What an inverted mask leaves open lies around its shape and is no single box, so it does
      // not narrow the opening.
      if (!_masks[index].Source->IsInverted()) {
        opening = opening.Intersection(WorldBounds(maskNode, maskNode.LocalRect()));
      }
    }
    const PlacedMesh& placed = entry.Graphic->Placed(*style);
    // The mesh itself decides whether anything shows. A graphic whose rectangle is in view but
    // whose mesh is empty is left out.
    if (placed.Indices.empty() || placed.Bounds.Intersection(opening).IsEmpty()) continue;
    const Node& node = entry.Graphic->GetNode();
    // The reported box covers the rectangle and the mesh, as a mesh may reach beyond its rectangle
    // or fill only part of it.
    const Rect box = WorldBounds(node, node.LocalRect()).Including(placed.Bounds.Min).Including(placed.Bounds.Max);
    const Rect world = box.Intersection(opening);
    visible.push_back({entry.Graphic,
                       {view.WorldToScreen(world.Min), view.WorldToScreen(world.Max)},
                       style->Color.a * style->Tint.a});
  }
  return visible;
}

}  // namespace sprout
