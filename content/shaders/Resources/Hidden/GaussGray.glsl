// Fades the picture to shades of one colour.
uniform float _grayOffset;
uniform vec4 _overlyColor;

vec4 Shade() {
  vec4 colour = Standard();
  return vec4(mix(colour.rgb, dot(colour.rgb, vec3(0.299, 0.587, 0.114)) * _overlyColor.rgb, _grayOffset), colour.a);
}
