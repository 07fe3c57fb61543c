// Lights a whole plant while it grows. A white tint of full intensity leaves only its silhouette.
uniform float _Brightness;
uniform float _Saturation;
uniform vec4 _TintColor;
uniform float _TintIntensity;

vec4 Shade() {
  vec4 colour = Standard();
  vec3 grey = vec3(dot(colour.rgb, vec3(0.3, 0.59, 0.11)));
  vec3 lit = clamp(mix(grey, colour.rgb, _Saturation) * _Brightness, 0.0, colour.a);
  return vec4(mix(lit, _TintColor.rgb * colour.a, _TintIntensity), colour.a);
}
