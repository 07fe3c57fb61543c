// The foil of a protocol chip. Tilting the chip (_FoilView: the sway across and down, and the phase of its turn) moves
// a sheen over it; laser chips add sparkles and a holographic shift, rainbow chips a rainbow. With the sweep bit of
// _EffectMask, a band of light crosses the chip once as the sweep's progress (_FoilView.w) runs from 0 to 1.
uniform vec4 _FoilView;
uniform vec4 _FoilPose;
uniform float _EffectMask;
uniform float _EnableLaser;
uniform float _EnableRainbow;

float Hash(vec2 seed) {
  vec3 mixed = fract(seed.xyx * 0.1031);
  mixed += dot(mixed, mixed.yzx + 33.33);
  return fract((mixed.x + mixed.y) * mixed.z);
}

vec4 Shade() {
  vec4 colour = Standard();
  vec2 place = RectUv + _FoilView.xy * (0.12 + 0.04 * _FoilPose.z);
  float sheen = smoothstep(0.16, 0.0, abs(fract(place.x * 0.7 + place.y * 0.5 + _FoilView.w * 0.3) - 0.5));
  colour.rgb += colour.a * 0.32 * sheen;

  float angle = 6.2832 * (place.x * 0.8 + place.y * 0.6 + _FoilView.z);
  vec3 rainbow = 0.5 + 0.5 * cos(angle + vec3(0.0, 2.1, 4.2));
  colour.rgb = mix(colour.rgb, rainbow * colour.a, 0.28 * colour.a * _EnableRainbow);
  vec3 holo = 0.5 + 0.5 * cos(angle * 1.7 + vec3(3.1, 4.2, 0.0));
  colour.rgb = mix(colour.rgb, holo * colour.a, 0.16 * colour.a * _EnableLaser);

  float grain = Hash(floor(RectUv * 40.0));
  float twinkle = step(0.95, grain) * max(sin(_FoilView.z * 18.85 + grain * 40.0), 0.0);
  // Sixteen is the sparkle bit of the mask.
  float sparkles = step(0.5, mod(floor(_EffectMask / 16.0), 2.0));
  colour.rgb += colour.a * 0.7 * twinkle * sparkles;

  // Four is the sweep bit. The band starts beyond the lower left corner and leaves beyond the upper right.
  float sweeping = step(0.5, mod(floor(_EffectMask / 4.0), 2.0));
  float band = smoothstep(0.14, 0.0, abs(RectUv.x * 0.8 + RectUv.y * 0.6 - (_FoilView.w * 1.8 - 0.2)));
  colour.rgb += colour.a * 0.6 * band * sweeping;
  return colour;
}
