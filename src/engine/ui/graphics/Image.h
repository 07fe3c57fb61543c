#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/SizeSource.h"

namespace sprout {

// How a sprite covers a rectangle.
enum class ImageMode {
  // Sliced if the sprite has a border, and otherwise plain.
  Auto,
  Plain,
  // The border keeps its size and the middle stretches.
  Sliced,
  // The border keeps its size and the middle repeats, from the lower left.
  Tiled,
};
ENUM_NAMES(ImageMode, Auto, Plain, Sliced, Tiled)

// How an image is revealed as its fill amount grows.
enum class ImageFill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };
ENUM_NAMES(ImageFill, None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise)

// Shows a sprite, or a bare texture, in its node's rectangle; with neither, a solid colour.
class Image : public Graphic, public SizeSource {
 public:
  const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
  // Each of these two takes the place of the other.
  void SetSprite(std::shared_ptr<Sprite> sprite);
  void SetTexture(std::shared_ptr<Texture> texture);
  // The bare texture, or else the sprite's.
  std::shared_ptr<Texture> GetTexture() const;

  ImageMode Mode() const { return _mode; }
  void SetMode(ImageMode mode) { Change(_mode, mode); }
  // Fits a plain sprite into the rectangle without stretching it, towards the node's pivot.
  void SetPreserveAspect(bool preserve) { Change(_preserveAspect, preserve); }
  // Scales the border and the tiles.
  void SetBorderScale(float scale) { Change(_borderScale, scale); }

  // A fill works with every mode.
  ImageFill Fill() const { return _fill; }
  void SetFill(ImageFill fill) { Change(_fill, fill); }
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { Change(_fillAmount, Clamp01(amount)); }
  // Where a radial fill begins, in degrees clockwise from the top.
  void SetFillStart(float degrees) { Change(_fillStart, degrees); }

  // Zero for a solid colour.
  Vec2 NativeSize() const;
  // Gives the node the native size, and draws its anchors together so that it keeps it.
  void SetNativeSize();
  // Gives the node the sprite's pivot.
  void UseSpritePivot();

  SizeWish WishedWidth() override;
  SizeWish WishedHeight(float width) override;

 protected:
  void BuildMesh(Mesh& mesh) override;

 private:
  template <class T>
  void Change(T& member, const T& value) {
    if (member == value) return;
    member = value;
    MarkMeshDirty();
    NotePreferredSize();
  }

  // Tells the layout when that has changed.
  void NotePreferredSize();
  ImageMode EffectiveMode() const;
  Vec2 PreferredSize() const;
  Rect DrawnRect() const;

  std::shared_ptr<Sprite> _sprite;
  std::shared_ptr<Texture> _texture;
  // The part of a bare texture that is shown.
  Rect _uvRect{{0, 0}, {1, 1}};
  ImageMode _mode = ImageMode::Auto;
  bool _preserveAspect = false;
  // Leaves out the middle of a sliced or tiled sprite.
  bool _hollow = false;
  float _borderScale = 1;
  ImageFill _fill = ImageFill::None;
  float _fillAmount = 1;
  float _fillStart = 0;

  // As last told to the layout; negative before that.
  Vec2 _notedSize{-1};

  FIELDS_DERIVED(Image, Graphic, _sprite, _texture, _uvRect, _mode, _preserveAspect, _hollow, _borderScale, _fill,
                 _fillAmount, _fillStart)
};

}  // namespace sprout
