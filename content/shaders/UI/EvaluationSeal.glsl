// The quality seal of the assessment. _Color tints the stamp: grey for the lower grades, white from A up.
// _EffectMask says which lights play over it: bit 1 a sweep of light, bit 2 a ring of sparkles (A has the sweep,
// S both). With _IriMode 1 the stamp shimmers through the colours of a soap bubble.
uniform float _EffectMask;
uniform float _IriMode;
uniform vec4 _Color;

vec4 Shade() {
  vec4 stamp = Standard();
  vec3 colour = stamp.rgb * _Color.rgb;
  float mask = floor(_EffectMask + 0.5);
  float sweepOn = mod(mask, 2.0);
  float sparkleOn = step(2.0, mask);

  float sweepPlace = fract(Time * 0.45) * 2.4 - 0.7;
  float sweep = smoothstep(0.12, 0.0, abs(RectUv.x + RectUv.y * 0.5 - sweepPlace - 0.25));
  colour += sweepOn * sweep * 0.55 * stamp.a;

  vec2 fromCentre = RectUv - 0.5;
  float angle = atan(fromCentre.y, fromCentre.x);
  float ring = smoothstep(0.05, 0.0, abs(length(fromCentre) - 0.43));
  float twinkle = pow(0.5 + 0.5 * sin(angle * 9.0 - Time * 3.0), 6.0);
  colour += sparkleOn * ring * twinkle * vec3(1.0, 0.93, 0.6) * stamp.a;

  vec3 bubble = 0.5 + 0.5 * cos(6.2832 * (RectUv.x * 0.8 + RectUv.y * 0.6 + Time * 0.25) + vec3(0.0, 2.1, 4.2));
  colour = mix(colour, colour * (0.55 + 0.75 * bubble), _IriMode * 0.6);

  return vec4(colour * _Color.a, stamp.a * _Color.a);
}
