// The pearl sheen of a title or a score. The glyphs keep their own colour where _EffectIntensity is 0; as it rises they
// take a soft gradient from pearl white through blue to pink, which drifts slowly across the text, with a highlight
// that runs along it. The three colours are not premultiplied.
uniform float _EffectIntensity;
uniform vec4 _PearlWhite;
uniform vec4 _SoftBlue;
uniform vec4 _SoftPink;

vec4 Shade() {
  vec4 colour = Standard();
  float strength = clamp(_EffectIntensity, 0.0, 1.0);
  float drift = RectUv.x * 0.9 + RectUv.y * 0.5 + Time * 0.12;
  float wave = 0.5 + 0.5 * sin(drift * 6.2832);
  vec3 pearl = mix(_PearlWhite.rgb, _SoftBlue.rgb, smoothstep(0.0, 0.6, wave));
  pearl = mix(pearl, _SoftPink.rgb, smoothstep(0.55, 1.0, wave));
  float glint = smoothstep(0.08, 0.0, abs(fract(RectUv.x * 0.6 - RectUv.y * 0.3 - Time * 0.35) - 0.5));
  pearl += vec3(0.35) * glint * strength;
  // Only the light fill takes the sheen: the dark outline stays as it is, so the text keeps its edge on any ground.
  vec3 straight = colour.rgb / max(colour.a, 0.0001);
  float fill = smoothstep(0.3, 0.7, dot(straight, vec3(0.299, 0.587, 0.114)));
  colour.rgb = mix(colour.rgb, pearl * colour.a, strength * 0.85 * fill);
  return colour;
}
