#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace sprout {

// A way to colour the pixels of a graphic or a post pass. It is compiled when first really drawn with; one that does
// not compile logs an error and draws as if there were no shader.
//
// A shader file is GLSL ES 3.00 fragment code without #version, precision, inputs or main. It declares its properties,
// one to a line, as uniforms of type float, vec2, vec3, vec4 or sampler2D, and defines Shade, which answers a
// premultiplied colour. Textures are premultiplied too; colour properties are not. A property nobody set is 0 or white.
//
//   uniform float _Strength;
//   vec4 Shade() { return Standard() * (1.0 - _Strength * RectUv.y); }
//
// A file with several passes chooses between them with `#if PASS == 1`. These are given:
//
//   vec4 Standard()          what would be drawn with no shader
//   sampler2D _MainTex       the graphic's texture or the source of a blit, unless a property of that name is set
//   vec2 MainTexel           the size of one of its pixels in texture coordinates
//   vec2 Uv                  the place in it
//   vec4 MainAt(vec2 place)  the graphic's sprite, from 0,0 at its lower left to 1,1, wherever it lies in its atlas
//   vec4 Tint                the premultiplied colour of the vertex, the graphic and its groups
//   vec2 RectUv              the place in the node's rectangle, from 0 to 1
//   vec2 ScreenUv            the place on the screen, from 0 to 1
//   float Time               scaled seconds
class Shader : public Asset {
 public:
  static constexpr std::string_view MainTexture = "_MainTex";

  explicit Shader(std::string source);

  const std::string& Source() const { return _source; }
  bool HasProperty(std::string_view name) const;
  // Whether it calls MainAt, and so needs to know where its graphic's sprite lies. Graphics of one texture that share a
  // shader which does not can share a draw call.
  bool ReadsSpriteBounds() const { return _readsSpriteBounds; }

 private:
  std::string _source;
  std::vector<std::string> _properties;
  bool _readsSpriteBounds = false;
};

}  // namespace sprout
