// An old film on a picture tube: the tube bends, shakes and splits the picture, and the film wears it.
uniform float _Intensity;
uniform float _Vignette;
uniform float _Grain;
uniform float _Dust;
uniform float _Scratches;
uniform float _Flicker;
uniform float _Jitter;
uniform float _Scanlines;
uniform float _Curvature;
uniform float _RgbSplit;
uniform vec4 _Film_TexelSize;

const float FramesPerSecond = 18.0;
const vec3 Bleached = vec3(1.0, 0.95, 0.82);

float Hash(vec2 seed) {
  vec3 mixed = fract(seed.xyx * 0.1031);
  mixed += dot(mixed, mixed.yzx + 33.33);
  return fract((mixed.x + mixed.y) * mixed.z);
}

// Specks, at most one in each cell of a grid.
float Dust(vec2 place, float frame) {
  vec2 grid = place * vec2(1.0, _Film_TexelSize.w * _Film_TexelSize.x) * 12.0;
  vec2 seed = floor(grid) + frame * 17.0;
  vec2 centre = 0.2 + 0.6 * vec2(Hash(seed + 3.0), Hash(seed + 7.0));
  float size = 0.03 + 0.06 * Hash(seed + 11.0);
  return step(Hash(seed), _Dust * 0.2) * (1.0 - smoothstep(size * 0.4, size, distance(fract(grid), centre)));
}

// Upright lines that last a few frames.
float Scratch(vec2 place, float frame) {
  float lane = place.x * 40.0;
  vec2 seed = vec2(floor(lane), floor(frame / 3.0)) * 13.0;
  float line = 1.0 - smoothstep(0.02, 0.09, abs(fract(lane) - 0.5));
  return step(Hash(seed), _Scratches * 0.35) * line * (0.6 + 0.4 * sin(place.y * 9.0 + seed.x));
}

vec4 Shade() {
  float frame = mod(floor(Time * FramesPerSecond), 997.0);
  vec2 outward = Uv - 0.5;
  vec2 tube = 0.5 + outward * (1.0 + (dot(outward, outward) - 0.22) * _Curvature * 1.4);
  vec2 place = tube + (vec2(Hash(vec2(frame, 1.0)), Hash(vec2(frame, 9.0))) - 0.5) * _Jitter * 0.03;
  vec2 split = vec2(_RgbSplit * 0.016, 0.0);
  vec3 colour = vec3(texture(_MainTex, place + split).r, texture(_MainTex, place).g, texture(_MainTex, place - split).b);

  float light = dot(colour, vec3(0.299, 0.587, 0.114));
  colour = mix(colour, (light + 0.06) * vec3(1.2, 1.0, 0.72), 0.4 * _Intensity);
  colour += (Hash(floor(Uv * _Film_TexelSize.zw / _Film_TexelSize.z * 540.0) + frame * 7.0) - 0.5) * _Grain * 0.4;
  colour = mix(colour, Bleached, max(Dust(place, frame) * 0.7, Scratch(place, frame) * 0.4) * _Intensity);
  colour *= 1.0 + (Hash(vec2(frame, 23.0)) - 0.5) * _Flicker * 0.6;
  float lines = min(_Film_TexelSize.w / 4.0, 320.0);
  colour *= 1.0 - _Scanlines * (0.5 + 0.5 * sin(Uv.y * lines * 6.2832));
  colour *= max(1.0 - dot(outward, outward) * _Vignette * 3.2, 0.0);
  vec2 border = 1.0 - smoothstep(0.5, 0.506, abs(tube - 0.5));
  return vec4(colour * border.x * border.y, 1.0);
}
