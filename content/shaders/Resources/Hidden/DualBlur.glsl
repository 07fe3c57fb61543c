// Pass 0 halves the picture, pass 1 doubles it, and pass 3 greys and grades it.
uniform float _Offset;
uniform float _GrayscaleIntensity;
uniform vec4 _TintColor;
uniform float _Brightness;
uniform float _Contrast;

// With no spread at all, as for a panel's backdrop, the smallest picture's texels would show as blocks.
const float LeastSpread = 0.7;

vec4 Near(float x, float y) {
  return texture(_MainTex, Uv + vec2(x, y) * MainTexel * 0.5 * length(vec2(_Offset, LeastSpread)));
}

vec4 Corners() {
  return Near(-1.0, -1.0) + Near(1.0, -1.0) + Near(-1.0, 1.0) + Near(1.0, 1.0);
}

vec4 Shade() {
#if PASS == 0
  return (Near(0.0, 0.0) * 4.0 + Corners()) / 8.0;
#elif PASS == 1
  return (Near(-2.0, 0.0) + Near(2.0, 0.0) + Near(0.0, -2.0) + Near(0.0, 2.0) + Corners() * 2.0) / 12.0;
#else
  vec4 colour = Standard();
  float light = (dot(colour.rgb, vec3(0.299, 0.587, 0.114)) - 0.5) * _Contrast + 0.5 + _Brightness;
  return vec4(mix(colour.rgb, clamp(light, 0.0, 1.0) * _TintColor.rgb, _GrayscaleIntensity), colour.a);
#endif
}
