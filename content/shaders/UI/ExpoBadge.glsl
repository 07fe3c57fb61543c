// The expo's badges: the emblem of the expo type and the rank on the result screen. _TintIntensity mixes the vertex
// colour into the picture (0 keeps its own colours), _Brightness scales the light (1 as drawn) and _Saturation moves
// the colours towards grey (0) or beyond their own (above 1). A slow glint crosses the badge.
uniform float _TintIntensity;
uniform float _Brightness;
uniform float _Saturation;

vec4 Shade() {
  vec4 picture = MainAt(RectUv);
  float alpha = picture.a * Tint.a;
  vec3 colour = picture.rgb;
  vec3 tinted = colour * Tint.rgb / max(Tint.a, 0.001);
  colour = mix(colour, tinted, clamp(_TintIntensity, 0.0, 1.0));
  float grey = dot(colour, vec3(0.299, 0.587, 0.114));
  colour = mix(vec3(grey), colour, max(_Saturation, 0.0));
  colour *= max(_Brightness, 0.0);

  float glintPlace = fract(Time * 0.22) * 2.6 - 0.8;
  float glint = smoothstep(0.09, 0.0, abs(RectUv.x - RectUv.y * 0.4 - glintPlace));
  colour += glint * 0.35 * picture.a;
  return vec4(colour * Tint.a, alpha);
}
