// Darkens all but a window, given by its lower left corner and its size.
uniform float _GlobalIntensity;
uniform float _DarkenAmount;
uniform float _FeatherAmount;
uniform vec4 _HighlightRect;

// In widths of the picture.
const float WidestFeather = 0.6;

vec4 Shade() {
  vec2 halfSize = _HighlightRect.zw * 0.5;
  vec2 beyond = max(abs(Uv - _HighlightRect.xy - halfSize) - halfSize, 0.0) * MainTexel.x / MainTexel;
  float outside = smoothstep(0.0, _FeatherAmount * WidestFeather + 1e-4, length(beyond));
  vec4 colour = Standard();
  return vec4(colour.rgb * (1.0 - outside * _DarkenAmount * _GlobalIntensity), colour.a);
}
