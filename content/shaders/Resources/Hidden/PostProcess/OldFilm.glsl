// A worn sepia print. The scratches, dark on white, jump about with the random value.
uniform sampler2D _ScratchTex;
uniform float _VignetteIntensity;
uniform float _ScratchIntensity;
uniform float _SepiaIntensity;
uniform float _RandomValue;

vec4 Shade() {
  vec4 colour = Standard();
  float light = sqrt(dot(colour.rgb, vec3(0.299, 0.587, 0.114)));
  vec3 print = mix(colour.rgb, light * light * vec3(0.6, 0.65, 0.6) + light * vec3(0.56, 0.36, 0.16), _SepiaIntensity);
  float scratch = 1.0 - texture(_ScratchTex, Uv * vec2(0.8, 1.2) + _RandomValue * vec2(7.3, 3.1)).r;
  print = mix(print, vec3(0.95, 0.88, 0.72), scratch * _ScratchIntensity);
  print *= 1.0 + _RandomValue * 0.08 * _ScratchIntensity;
  vec2 outward = Uv - 0.5;
  return vec4(print * max(1.0 - dot(outward, outward) * _VignetteIntensity * 1.2, 0.0), colour.a);
}
