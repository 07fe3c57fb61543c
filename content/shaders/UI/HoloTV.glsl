// A hologram screen. It opens as a bright line that first widens and then unfolds.
uniform vec4 _HoloColor;
uniform float _ScanlineDensity;
uniform float _ScanlineSpeed;
uniform float _ScanlineAlpha;
uniform float _NoiseStrength;
uniform float _GlitchIntensity;
uniform float _GlitchFrequency;
uniform float _GlitchThreshold;
uniform float _OpenProgress;
uniform float _ExpandWidth;
uniform vec4 _FlashColor;

float Hash(vec2 seed) {
  vec3 mixed = fract(seed.xyx * 0.1031);
  mixed += dot(mixed, mixed.yzx + 33.33);
  return fract((mixed.x + mixed.y) * mixed.z);
}

vec4 Shade() {
  float unfolded = smoothstep(0.3, 1.0, _OpenProgress);
  vec2 extent = vec2(smoothstep(0.0, 0.3, _OpenProgress), mix(_ExpandWidth, 1.0, unfolded));
  vec2 place = (RectUv - 0.5) / max(extent, 1e-4) + 0.5;
  float inside = step(abs(place.x - 0.5), 0.5) * step(abs(place.y - 0.5), 0.5);

  float tick = mod(floor(Time * _GlitchFrequency), 997.0);
  vec2 band = vec2(floor(place.y * 24.0), tick) * 7.0;
  place.x += step(_GlitchThreshold, Hash(band)) * (Hash(band + 5.0) - 0.5) * 2.0 * _GlitchIntensity;
  vec4 picture = MainAt(place) * Tint;

  float light = dot(picture.rgb, vec3(0.299, 0.587, 0.114));
  vec3 colour = mix(picture.rgb, _HoloColor.rgb * (light + 0.18 * picture.a) * 1.15, 0.7);
  colour += (Hash(floor(RectUv * 220.0) + tick * 3.0) - 0.5) * _NoiseStrength * picture.a;
  colour = mix(clamp(colour, 0.0, 1.0), _FlashColor.rgb * picture.a, (1.0 - unfolded) * _FlashColor.a);
  float scan = 1.0 - _ScanlineAlpha * (1.0 + sin(RectUv.y * _ScanlineDensity * 3.1416 + Time * _ScanlineSpeed));
  return vec4(colour, picture.a) * scan * _HoloColor.a * inside;
}
