// A five by five binomial blur, whose taps spread with the offset.
uniform float _blurOffset;

const float Weights[5] = float[](0.0625, 0.25, 0.375, 0.25, 0.0625);
// Between taps, as a fraction of the picture's width.
const float Spread = 0.005;

vec4 Shade() {
  vec2 stride = MainTexel / MainTexel.x * Spread * _blurOffset;
  vec4 sum = vec4(0.0);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 5; ++x) {
      sum += texture(_MainTex, Uv + vec2(x - 2, y - 2) * stride) * Weights[x] * Weights[y];
    }
  }
  return sum;
}
