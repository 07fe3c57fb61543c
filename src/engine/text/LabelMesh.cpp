/*
 * Turns a label's placed characters into textured quads. BuildMesh first fills _glyphs with the
 * images of the visible characters; the passes after it walk _glyphs and the layout's characters
 * by the same index, so the two must stay in step. Shadow, outline and faces are then added as
 * whole layers, in that order. Letters and pictures both go through Posed, and CharacterQuad does
 * as well, so the quad it answers moves with what is drawn.
 */
#include "engine/render/Sprite.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/Label.h"

namespace sprout {
namespace {

// In ems: what a quad needs around the shape for the smoothing of its edge, even when it is shown small.
constexpr float SmoothingRoom = 0.05f;
// Widening and softness together stay within this, so that the margin in AddGlyph, which adds
// SmoothingRoom to them, comes to GlyphImage::Reach at most.
constexpr float WidestBacking = GlyphImage::Reach - SmoothingRoom;

using Corners = std::array<Vec2, 4>;

// The corners run around the rectangle from Min. AddPicture pairs positions with texture
// coordinates by index, so both must come from here.
Corners CornersOf(const Rect& rect) {
  return {rect.Min, Vec2(rect.Min.x, rect.Max.y), rect.Max, Vec2(rect.Max.x, rect.Min.y)};
}

// Scales and turns about the middle of the ink, then shifts. With y upwards a positive angle turns
// counter-clockwise: at 90 degrees an arm of (1, 0) becomes (0, 1).
Vec2 Posed(Vec2 point, const PlacedCharacter& character, const CharacterPose& pose) {
  const Vec2 middle = character.Ink.Center();
  Vec2 arm = (point - middle) * pose.Scale;
  if (pose.Degrees != 0) {
    const float angle = pose.Degrees * RadiansPerDegree;
    arm = arm * std::cos(angle) + Vec2(-arm.y, arm.x) * std::sin(angle);
  }
  return middle + arm + pose.Offset;
}

// One drawing of a glyph. Its lengths are in ems.
struct GlyphLayer {
  Color Top;
  Color Bottom;
  // False only for the faces of untinted letters; backings, tinted letters and pictures set it.
  bool KeepsColor = true;
  float Widening = 0;
  float Softness = 0;
  Vec2 Offset{0};
};

void AddGlyph(Mesh& mesh, const PlacedCharacter& character, const GlyphImage& image, const CharacterPose& pose,
              const GlyphLayer& layer) {
  // The height of a Chinese character, over which a gradient runs.
  constexpr float GradientFoot = -0.1f;
  constexpr float GradientTop = 0.85f;
  // The quad has to reach past the ink as far as the layer does: a widening of 0.1 and a softness
  // of 0.05 give 0.2 em on every side.
  const float margin = layer.Widening + layer.Softness + SmoothingRoom;
  const Corners corners = CornersOf({character.Glyph.Ink.Min - margin, character.Glyph.Ink.Max + margin});
  std::array<Vertex, 4> quad;
  for (size_t index = 0; index < quad.size(); ++index) {
    const Vec2 point = corners[index];
    // Runs by height above the baseline and not by the glyph's own box, so neighbouring letters
    // match: 0.375 em is halfway between the two colors.
    const Color color = Lerp(layer.Bottom, layer.Top, InverseLerp(GradientFoot, GradientTop, point.y));
    // The layer's offset moves the position but not the texture coordinate, so a shadow shows the
    // same part of the image elsewhere. Lengths in ems become distance values through ValueAt.
    quad[index] = {.Position = Posed(character.Pen + (point + layer.Offset) * character.Size, character, pose),
                   .Uv = image.UvAt(point),
                   .Color = color.WithAlpha(color.a * pose.Alpha),
                   .Mode = VertexMode::Distance,
                   .Edge = GlyphImage::ValueAt(layer.Widening),
                   .Softness = GlyphImage::ValueAt(0) - GlyphImage::ValueAt(layer.Softness),
                   .Slope = image.SlopePerUv(),
                   .KeepsColor = layer.KeepsColor};
  }
  mesh.SetTexture(image.Page);
  mesh.AddQuad(quad[0], quad[1], quad[2], quad[3]);
}

void AddPicture(Mesh& mesh, const PlacedCharacter& character, const CharacterPose& pose) {
  // Ink already includes the pen and the scale here, unlike the glyph's own ink, which AddGlyph
  // still has to place.
  const Corners corners = CornersOf(character.Ink);
  const Corners uvs = CornersOf(character.Picture->Uv);
  std::array<Vertex, 4> quad;
  for (size_t index = 0; index < quad.size(); ++index) {
    quad[index] = {.Position = Posed(corners[index], character, pose),
                   .Uv = uvs[index],
                   .Color = Color::White().WithAlpha(pose.Alpha),
                   .KeepsColor = true};
  }
  mesh.SetTexture(character.Picture->Texture);
  mesh.AddQuad(quad[0], quad[1], quad[2], quad[3]);
}

}  // namespace

std::array<Vec2, 4> Label::CharacterQuad(int index) {
  // An index outside the text gives a default quad instead of reading past the characters.
  if (index < 0 || index >= CharacterCount()) return {};
  const PlacedCharacter& character = Characters()[index];
  Corners corners = CornersOf(character.Ink);
  for (Vec2& corner : corners) {
    corner = Posed(corner, character, PoseOf(index));
  }
  return corners;
}

// Layer by layer, so that a thick outline never bites into the letter before it.
void Label::BuildMesh(Mesh& mesh) {
  const std::span<const PlacedCharacter> characters = Characters();
  // A negative limit shows nothing and one that is too large shows everything. The passes below
  // loop over _glyphs, so a hidden character casts no shadow either.
  HoldGlyphs(characters.first(Clamp(_visibleLimit, 0, int(characters.size()))));
  if (_shadowColor.a > 0) AddBacking(mesh, _shadowColor, _shadowOffset, _shadowSoftness);
  if (_outline > 0 && _outlineColor.a > 0) AddBacking(mesh, _outlineColor, Vec2(0), 0);
  AddFaces(mesh);
}

void Label::HoldGlyphs(std::span<const PlacedCharacter> characters) {
  GlyphCache& cache = GlyphCache::Get();
  _glyphs.resize(characters.size());
  for (size_t index = 0; index < characters.size(); ++index) {
    const PlacedCharacter& character = characters[index];
    // The slot stays null for a picture and for a character without ink.
    const bool isGlyph = character.Face && character.IsDrawn();
    _glyphs[index] = isGlyph ? cache.Acquire(character.Face, character.Glyph, character.Size) : nullptr;
  }
}

void Label::AddBacking(Mesh& mesh, Color color, Vec2 offset, float softness) const {
  // The outline takes its share of the reach first and the softness gets what is left. The shadow
  // is widened by the outline too.
  const float widening = Clamp(_outline, 0, WidestBacking);
  const GlyphLayer layer{.Top = color,
                         .Bottom = color,
                         .Widening = widening,
                         .Softness = Clamp(softness, 0, WidestBacking - widening),
                         .Offset = offset};
  for (size_t index = 0; index < _glyphs.size(); ++index) {
    if (!_glyphs[index]) continue;
    const PlacedCharacter& character = _layout.Characters()[index];
    CharacterPose pose = PoseOf(index);
    // A letter tinted at half alpha has its shadow and outline halved as well.
    if (character.Tint) pose.Alpha *= character.Tint->a;
    AddGlyph(mesh, character, *_glyphs[index], pose, layer);
  }
}

void Label::AddFaces(Mesh& mesh) const {
  const GlyphLayer plain{.Top = _gradientTop, .Bottom = _gradientBottom, .KeepsColor = false};
  for (size_t index = 0; index < _glyphs.size(); ++index) {
    const PlacedCharacter& character = _layout.Characters()[index];
    if (_glyphs[index]) {
      // A tint replaces both ends of the gradient.
      const GlyphLayer layer = character.Tint ? GlyphLayer{*character.Tint, *character.Tint} : plain;
      AddGlyph(mesh, character, *_glyphs[index], PoseOf(index), layer);
    } else if (character.IsDrawn()) {
      // Without a glyph image but with ink, it is a picture, which gets no backing.
      AddPicture(mesh, character, PoseOf(index));
    }
  }
}

}  // namespace sprout
