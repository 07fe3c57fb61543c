#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/FrameBatches.h"
#include "engine/ui/graphics/GraphicQueries.h"

namespace sprout {

class AlphaGroup;
class Canvas;
class Mask;
class RectMask;

// The scene's graphics, flat and in the order of drawing, each with the groups and masks that reach it. It is rebuilt
// only when the shape of the scene has changed; colours, alphas and poses are read afresh at every use.
class DrawList {
 public:
  void Invalidate() { _structureVersion = 0; }
  void Refresh();

  void AppendTo(FrameBatches& batches);
  // The frontmost graphic that takes a touch there; with `all`, every one, front to back.
  Ref<Graphic> FindAt(Vec2 screenPoint, std::vector<Ref<Graphic>>* all = nullptr);
  std::vector<VisibleGraphic> ListVisible();

 private:
  static constexpr int None = -1;

  enum class Kind { Other, Graphic, Canvas, AlphaGroup, RectMask, Mask };
  // A mask's graphic takes several steps: it is shown (or not), then marks its shape and later unmarks it.
  enum class Step : uint8_t { Draw, TouchOnly, MarkShape, UnmarkShape };

  // One camera's view, or that of a layer without a camera.
  struct View {
    Ref<sprout::Camera> Camera;
    bool IsOnScreen = true;
    DrawLayer Layer = DrawLayer::Game;
    int Depth = 0;
  };
  // What one canvas, or one graphic outside any canvas, draws.
  struct Sheet {
    int ViewIndex = None;
    int SortOrder = 0;
  };
  // What a node inherits. The numbers are indices into the lists below, in which a parent comes before its children.
  struct Scope {
    int SheetIndex = None;
    int GroupIndex = None;
    int ClipIndex = None;
    int MaskIndex = None;
    StencilUse Stencil;
  };
  struct Entry {
    Ref<sprout::Graphic> Graphic;
    Scope Within;
    Step Action = Step::Draw;
  };
  struct GroupState {
    Ref<AlphaGroup> Source;
    int Parent = None;
    float Alpha = 1;
    float Grey = 0;
    bool BlocksTouches = true;
  };
  struct ClipState {
    Ref<RectMask> Source;
    int Parent = None;
    Rect WorldClip;
  };
  struct MaskState {
    Ref<Mask> Source;
    int Parent = None;
  };
  // A node's components that matter here: the first enabled one of each kind, but a canvas even if it is disabled.
  struct Parts {
    sprout::Graphic* Graphic = nullptr;
    sprout::Canvas* Canvas = nullptr;
    sprout::AlphaGroup* AlphaGroup = nullptr;
    sprout::RectMask* RectMask = nullptr;
    sprout::Mask* Mask = nullptr;
  };

  // Building, in DrawList.cpp.
  void ListViews();
  int FindView(const Ref<Camera>& camera, DrawLayer layer) const;
  Kind KindOf(Component& component);
  Parts PartsOf(const Node& node);
  void Visit(const Node& node, Scope scope);
  void EnterCanvas(const Canvas& canvas, Scope& scope);
  bool CanMask(const Parts& parts, const Scope& scope);
  void AddGraphic(Graphic& graphic, Scope scope, Step action);
  void Sort();

  // Use, in DrawListReading.cpp.
  void ReadScopes();
  const GroupState& GroupOf(const Entry& entry) const;
  int ViewIndexOf(const Entry& entry) const { return _sheets[entry.Within.SheetIndex].ViewIndex; }
  CameraView Look(int viewIndex) const;
  // Nothing when the entry is transparent.
  std::optional<MeshStyle> StyleOf(const Entry& entry) const;
  void PrepareGraphics();
  void Append(const Entry& entry, const Rect& visibleWorld, FrameBatches& batches);
  bool IsHit(const Entry& entry, Vec2 screenPoint, const CameraView& view) const;

  uint64_t _structureVersion = 0;
  std::vector<View> _views;
  std::vector<Sheet> _sheets;
  std::vector<Entry> _entries;
  std::vector<Entry> _sortBuffer;
  std::vector<uint32_t> _sortOrder;
  std::vector<GroupState> _groups;
  std::vector<ClipState> _clips;
  std::vector<MaskState> _masks;
  const GroupState _noGroup;
  // Asking each component what it is would be most of the cost of building.
  std::unordered_map<const RecordType*, Kind> _kinds;
  Ref<Mask> _lastTooDeep;
};

}  // namespace sprout
