// Lights a graphic, within its own shape, with one frame of a sheet.
uniform sampler2D _OverlayTex;
uniform vec4 _OverlayColor;
uniform float _Strength;
uniform vec4 _Grid;
uniform float _Frame;
uniform float _TopToBottom;
uniform float _Rotation;
uniform float _Blend;
uniform float _MaskMode;

vec4 Shade() {
  float turn = radians(_Rotation);
  vec2 place = mat2(cos(turn), -sin(turn), sin(turn), cos(turn)) * (RectUv - 0.5);
  float row = floor((_Frame + 0.5) / _Grid.x);
  vec2 cell = vec2(_Frame - row * _Grid.x, mix(row, _Grid.y - 1.0 - row, _TopToBottom));
  vec4 frame = textureLod(_OverlayTex, (cell + 0.5 + clamp(place, -0.49, 0.49)) / _Grid.xy, 0.0);
  // The texture is premultiplied, so its alpha has masked it already.
  float mask = mix(1.0, dot(frame.rgb, vec3(0.299, 0.587, 0.114)), _MaskMode) * step(max(abs(place.x), abs(place.y)), 0.5);
  vec3 light = frame.rgb * mask * _OverlayColor.rgb * _OverlayColor.a * _Strength;
  vec4 colour = Standard();
  vec3 room = mix(vec3(colour.a), colour.a - colour.rgb, _Blend);
  return vec4(min(colour.rgb + light * room, colour.a), colour.a);
}
