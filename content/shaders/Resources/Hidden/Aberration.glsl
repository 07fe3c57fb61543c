// Pulls red and blue apart, the more the further from the centre.
uniform float _Intensity;

vec4 Shade() {
  vec2 outward = Uv - 0.5;
  vec2 shift = outward * (0.02 + 0.06 * length(outward)) * _Intensity;
  vec4 middle = Standard();
  float red = texture(_MainTex, Uv - shift).r + texture(_MainTex, Uv - shift * 0.6).r;
  float blue = texture(_MainTex, Uv + shift).b + texture(_MainTex, Uv + shift * 0.6).b;
  return vec4(red * 0.5, middle.g, blue * 0.5, middle.a);
}
