// Warms the whole picture and darkens its corners.
vec4 Shade() {
  vec4 colour = Standard();
  float light = dot(colour.rgb, vec3(0.3, 0.6, 0.1));
  float vignette = smoothstep(0.9, 0.3, distance(ScreenUv, vec2(0.5)));
  return vec4(mix(colour.rgb, light * vec3(1.5, 1.1, 0.7), 0.7) * vignette, colour.a);
}
