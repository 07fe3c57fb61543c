// A band of light that sweeps across the picture.
uniform float _Speed;

vec4 Shade() {
  vec4 colour = Standard();
  float band = fract((RectUv.x + RectUv.y) * 0.3 - Time * _Speed);
  colour.rgb += colour.a * 0.7 * smoothstep(0.12, 0.0, abs(band - 0.5));
  return colour;
}
