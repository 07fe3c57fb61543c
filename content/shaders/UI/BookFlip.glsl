// A tilted book whose top page rolls away, from 0 to 1, and uncovers the next.
uniform sampler2D _BackTex;
uniform sampler2D _UnderTex;
uniform float _Amount;
uniform float _Angle;
uniform vec4 _BookRotation;

const float Pi = 3.14159;
const float Radius = 0.09;

float Within(vec2 place) {
  vec2 edge = 1.0 - smoothstep(0.497, 0.503, abs(place - 0.5));
  return edge.x * edge.y;
}

vec4 Shade() {
  vec2 tilt = radians(_BookRotation.yx);
  vec2 outward = (RectUv - 0.5) * (1.0 + 0.6 * (abs(tilt.x) + abs(tilt.y)));
  vec2 place = 0.5 + outward / (1.0 - dot(outward, tilt));

  vec2 way = vec2(-cos(radians(_Angle)), sin(radians(_Angle)));
  float span = abs(way.x) + abs(way.y);
  float ahead = dot(place - 0.5, way) + 0.5 * span - _Amount * (span + 3.0 * Radius);
  float angle = asin(clamp(-ahead / Radius, 0.0, 1.0));
  float onRoll = smoothstep(-Radius - 0.003, -Radius + 0.003, ahead);
  vec2 frontPlace = ahead > 0.0 ? place : place - way * (ahead + angle * Radius);
  vec2 backPlace = place - way * (ahead + (Pi - angle) * Radius + max(ahead, 0.0));

  vec4 colour = texture(_UnderTex, place) * Within(place);
  colour.rgb *= 1.0 - 0.45 * smoothstep(-3.0 * Radius, 0.0, ahead);
  vec4 front = MainAt(frontPlace) * Within(frontPlace) * onRoll;
  colour = front + colour * (1.0 - front.a);
  vec4 back = texture(_BackTex, backPlace) * Within(backPlace) * Within(place) * onRoll;
  back.rgb *= 0.6 + 0.34 * cos(angle);
  return (back + colour * (1.0 - back.a)) * Tint;
}
