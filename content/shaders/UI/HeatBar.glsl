// The heat gauge's bar. It fills from the left up to _Intensity, warming from gold to red as it goes, and above
// 60% a shimmer (_HoloStrength) runs along the filled part.
uniform float _Intensity;
uniform float _HoloStrength;

vec4 Shade() {
  vec4 ground = Standard();
  float level = clamp(_Intensity, 0.0, 1.0);
  float edge = smoothstep(level + 0.004, level - 0.004, RectUv.x);
  vec3 cool = vec3(1.0, 0.745, 0.18);
  vec3 hot = vec3(0.94, 0.33, 0.31);
  vec3 warmth = mix(cool, hot, smoothstep(0.1, 0.95, RectUv.x));
  // A highlight along the top, as on every plump shape.
  warmth += 0.22 * smoothstep(0.62, 0.82, RectUv.y) * (1.0 - smoothstep(0.82, 0.95, RectUv.y));
  float shimmer = 0.5 + 0.5 * sin(RectUv.x * 26.0 - Time * 5.0);
  warmth += _HoloStrength * 0.25 * shimmer * vec3(1.0, 0.9, 0.6);
  vec3 empty = vec3(0.157, 0.137, 0.376);
  vec3 colour = mix(empty, warmth, edge);
  return vec4(colour * ground.a, ground.a);
}
