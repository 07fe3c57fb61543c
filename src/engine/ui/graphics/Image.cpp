/*
 * Turns a sprite or a bare texture into quads within the node's rectangle. BuildMesh settles the
 * drawn rectangle and the effective mode: a plain image is one quad, while a sliced or tiled one
 * crosses two AxisBands, one for the columns and one for the rows. The quads go through
 * FilledQuads, which cuts them to what the fill reveals before they reach the mesh. Setters go
 * through Change, which marks the mesh dirty and lets NotePreferredSize decide whether the layout
 * must hear of it.
 */
#include "engine/ui/graphics/Image.h"

#include <array>

#include "engine/render/ConvexPolygon.h"
#include "engine/ui/layout/LayoutRule.h"

namespace sprout {
namespace {

// Along one axis; beyond it the tiles grow instead.
constexpr int MostTiles = 100;
constexpr float HalfTurn = 180;

// A stretch of one axis, and the texture coordinates that cover it.
struct Band {
  float From = 0, To = 0;
  float UvFrom = 0, UvTo = 0;
  bool IsMiddle = false;
};

// Cuts one axis of a rectangle into the two borders and the middle or its tiles.
class AxisBands {
 public:
  AxisBands(int axis, const Rect& rect, const Sprite& sprite, float scale, bool tiled) {
    const Vec2 border =
        axis == 0 ? Vec2(sprite.Border.Left, sprite.Border.Right) : Vec2(sprite.Border.Bottom, sprite.Border.Top);
    const float length = rect.Size()[axis];
    const float borderSum = border.x + border.y;
    // Borders that do not fit shrink in proportion until they meet. Borders of 30 and 10 at scale
    // 1 on a length of 20 are drawn at 20 / 40 = 0.5, so as 15 and 5, and no middle is left.
    const Vec2 drawn = border * (borderSum * scale > length ? length / borderSum : scale);
    const Vec2 uvBorder = border * sprite.Uv.Size()[axis] / sprite.Size[axis];
    const Band middle{rect.Min[axis] + drawn.x, rect.Max[axis] - drawn.y, sprite.Uv.Min[axis] + uvBorder.x,
                      sprite.Uv.Max[axis] - uvBorder.y, true};
    const float tile = (sprite.Size[axis] - borderSum) * scale;
    Add({rect.Min[axis], middle.From, sprite.Uv.Min[axis], middle.UvFrom});
    // A sprite whose borders leave no middle has nothing to repeat, so it gets one stretched band
    // even when tiled.
    tiled&& tile > 0 ? AddTiles(middle, tile) : Add(middle);
    Add({middle.To, rect.Max[axis], middle.UvTo, sprite.Uv.Max[axis]});
  }

  std::span<const Band> All() const { return {_bands.data(), _count}; }

 private:
  void Add(const Band& band) {
    // Dropping empty stretches is what removes absent borders, and also the turns of the loop in
    // AddTiles that start beyond the middle.
    if (band.To > band.From) _bands[_count++] = band;
  }

  void AddTiles(const Band& middle, float tile) {
    // Keeps the count within the array: a middle of 1000 with tiles of 5 would need 200, so each
    // grows to 1000 / 100 = 10.
    tile = std::max(tile, (middle.To - middle.From) / MostTiles);
    for (int index = 0; index < MostTiles; ++index) {
      const float from = middle.From + float(index) * tile;
      const float to = std::min(middle.From + float(index + 1) * tile, middle.To);
      // The last tile is cut off and not squeezed. With a middle of 25 and tiles of 10 it runs
      // from 20 to 25 and shows the first half of the texture's middle.
      Add({from, to, middle.UvFrom, Lerp(middle.UvFrom, middle.UvTo, (to - from) / tile), true});
    }
  }

  std::array<Band, MostTiles + 2> _bands;
  size_t _count = 0;
};

// Adds to a mesh as much of each quad as a fill reveals.
class FilledQuads {
 public:
  FilledQuads(Mesh& mesh, const Rect& whole, ImageFill fill, float amount, float startDegrees) : _mesh(mesh) {
    // A full amount leaves no region, and Add then passes its quads on uncut.
    switch (amount < 1 ? fill : ImageFill::None) {
      case ImageFill::None:
        break;
      case ImageFill::FromLeft:
        AddSide({whole.At({amount, 0}), {-1, 0}});
        break;
      case ImageFill::FromRight:
        AddSide({whole.At({1 - amount, 0}), {1, 0}});
        break;
      case ImageFill::FromBottom:
        AddSide({whole.At({0, amount}), {0, -1}});
        break;
      case ImageFill::FromTop:
        AddSide({whole.At({0, 1 - amount}), {0, 1}});
        break;
      case ImageFill::Clockwise:
        AddSweep(whole, startDegrees, amount * 2 * HalfTurn);
        break;
      case ImageFill::CounterClockwise:
        // The wedge ends at the start angle and grows backwards from it: a quarter from 0 degrees
        // covers -90 to 0.
        AddSweep(whole, startDegrees - amount * 2 * HalfTurn, amount * 2 * HalfTurn);
        break;
    }
  }

  void Add(const Rect& rect, const Rect& uv) {
    if (_regionCount == 0) return _mesh.AddRect(rect, uv);
    const Vertex lowerLeft{rect.Min, uv.Min};
    const Vertex upperRight{rect.Max, uv.Max};
    for (const Region& region : std::span(_regions).first(_regionCount)) {
      AddCut({lowerLeft, {{rect.Min.x, rect.Max.y}, {uv.Min.x, uv.Max.y}}, upperRight}, region);
      AddCut({upperRight, {{rect.Max.x, rect.Min.y}, {uv.Max.x, uv.Min.y}}, lowerLeft}, region);
    }
  }

 private:
  using Region = std::array<HalfPlane, 2>;

  void AddSide(const HalfPlane& side) { _regions[_regionCount++] = {side, side}; }

  // In two halves, because a wedge of more than half a turn is not convex.
  void AddSweep(const Rect& whole, float fromDegrees, float degrees) {
    const auto clockwiseOf = [&](float angle) {
      // Scaling the ray by the size makes 45 degrees point at the upper right corner whatever the
      // proportions. The result is the ray turned a quarter clockwise, which is the normal towards
      // what the sweep covers next.
      const Vec2 ray = Vec2(std::sin(angle * RadiansPerDegree), std::cos(angle * RadiansPerDegree)) * whole.Size();
      return Vec2(ray.y, -ray.x);
    };
    const Vec2 center = whole.Center();
    const Vec2 halfway = clockwiseOf(fromDegrees + degrees / 2);
    // The first region runs from the start to halfway and the second from there to the end, so a
    // sweep of 270 degrees becomes two wedges of 135.
    _regions[0] = {{{center, clockwiseOf(fromDegrees)}, {center, -halfway}}};
    _regions[1] = {{{center, -clockwiseOf(fromDegrees + degrees)}, {center, halfway}}};
    _regionCount = 2;
  }

  void AddCut(ConvexPolygon polygon, const Region& region) {
    polygon.KeepWithin(region);
    const int first = _mesh.VertexCount();
    for (const Vertex& corner : polygon.Corners()) {
      const int index = _mesh.AddVertex(corner);
      // Fans out from the polygon's first corner, starting with the third. This relies on
      // AddVertex giving consecutive indices; a polygon that was cut away entirely adds nothing.
      if (index >= first + 2) _mesh.AddTriangle(first, index - 1, index);
    }
  }

  Mesh& _mesh;
  std::array<Region, 2> _regions;
  size_t _regionCount = 0;
};

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  Change(_sprite, sprite);
  Change(_texture, {});
}

void Image::SetTexture(std::shared_ptr<Texture> texture) {
  Change(_texture, texture);
  // GetTexture, NativeSize and BuildMesh prefer a sprite, so one left in place would hide the new
  // texture.
  Change(_sprite, {});
}

std::shared_ptr<Texture> Image::GetTexture() const {
  return _sprite ? _sprite->Texture : _texture;
}

Vec2 Image::NativeSize() const {
  if (_sprite) return _sprite->Size;
  // A mirrored _uvRect has a negative size but shows just as much: from 0.75 to 0.25 of a texture
  // 256 wide is 128.
  return _texture ? Vec2(_texture->Size()) * glm::abs(_uvRect.Size()) : Vec2(0);
}

void Image::SetNativeSize() {
  if (!_sprite && !_texture) return;
  Placement placement = GetNode().GetPlacement();
  // The anchors meet at the pivot's share of the way between them, so 0 and 1 with a pivot of 0.5
  // both become 0.5. SizeDelta is then the size itself.
  placement.AnchorMin = placement.AnchorMin + (placement.AnchorMax - placement.AnchorMin) * placement.Pivot;
  placement.AnchorMax = placement.AnchorMin;
  placement.SizeDelta = NativeSize();
  GetNode().SetPlacement(placement);
}

void Image::UseSpritePivot() {
  if (_sprite) GetNode().SetPivot(_sprite->Pivot);
}

SizeWish Image::WishedWidth() {
  return {.Min = 0, .Preferred = PreferredSize().x};
}

SizeWish Image::WishedHeight(float) {
  return {.Min = 0, .Preferred = PreferredSize().y};
}

void Image::NotePreferredSize() {
  const Vec2 size = PreferredSize();
  // A change that leaves the size alone, such as a new fill amount, does not disturb the layout
  // once a size has been noted.
  if (std::exchange(_notedSize, size) != size && !IsDestroyed()) MarkLayoutDirty(GetNode());
}

ImageMode Image::EffectiveMode() const {
  // An answer other than Plain promises a sprite of positive size: PreferredSize and BuildMesh
  // then use _sprite unchecked, and AxisBands divides by its size.
  if (!_sprite || _sprite->Size.x <= 0 || _sprite->Size.y <= 0) return ImageMode::Plain;
  if (_mode != ImageMode::Auto) return _mode;
  return _sprite->Border == Insets{} ? ImageMode::Plain : ImageMode::Sliced;
}

Vec2 Image::PreferredSize() const {
  return EffectiveMode() == ImageMode::Plain ? NativeSize() : _sprite->Border.Total() * _borderScale;
}

Rect Image::DrawnRect() const {
  const Rect rect = GetNode().LocalRect();
  const Vec2 native = NativeSize();
  if (!_preserveAspect || EffectiveMode() != ImageMode::Plain || native.x <= 0 || native.y <= 0) return rect;
  // The tighter axis decides: 200 by 100 in a square of 100 is scaled by min(0.5, 1) to 100 by 50.
  const Vec2 size = native * std::min(rect.Width() / native.x, rect.Height() / native.y);
  const Vec2 pivot = GetNode().Pivot();
  return {-size * pivot, size * (1.0f - pivot)};
}

void Image::BuildMesh(Mesh& mesh) {
  const Rect rect = DrawnRect();
  if (rect.IsEmpty() || (_fill != ImageFill::None && _fillAmount <= 0)) return;
  mesh.SetTexture(GetTexture());
  FilledQuads quads(mesh, rect, _fill, _fillAmount, _fillStart);
  const ImageMode mode = EffectiveMode();
  if (mode == ImageMode::Plain) return quads.Add(rect, _sprite ? _sprite->Uv : _uvRect);

  const AxisBands columns(0, rect, *_sprite, _borderScale, mode == ImageMode::Tiled);
  const AxisBands rows(1, rect, *_sprite, _borderScale, mode == ImageMode::Tiled);
  for (const Band& row : rows.All()) {
    for (const Band& column : columns.All()) {
      // Edges are a middle along one axis only, so they stay along with the corners.
      if (_hollow && row.IsMiddle && column.IsMiddle) continue;
      quads.Add({{column.From, row.From}, {column.To, row.To}}, {{column.UvFrom, row.UvFrom}, {column.UvTo, row.UvTo}});
    }
  }
}

}  // namespace sprout
