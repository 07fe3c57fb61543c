// One page of a stack, which is sheared by its tilt and has rolled away just before a progress of 1.
uniform sampler2D _BackTex;
uniform float _Progress;
uniform float _Angle;
uniform float _Width;
uniform float _TiltX;
uniform float _TiltY;

const float Pi = 3.14159;
const float RadiusInUnits = 30.0;
const float GoneAt = 0.95;

float Within(vec2 place) {
  vec2 edge = 1.0 - smoothstep(0.497, 0.503, abs(place - 0.5));
  return edge.x * edge.y;
}

vec4 Shade() {
  float progress = clamp(_Progress / GoneAt, 0.0, 1.0);
  float radius = RadiusInUnits / max(_Width, 1.0);
  // Only a lifted page leans, so that the stack lies square.
  vec2 place = RectUv + (RectUv.yx - 0.5) * vec2(_TiltX, _TiltY) * 0.5 * sin(progress * Pi);

  vec2 way = vec2(-cos(radians(_Angle)), sin(radians(_Angle)));
  float span = abs(way.x) + abs(way.y);
  float ahead = dot(place - 0.5, way) + 0.5 * span - progress * (span + 3.0 * radius);
  float angle = asin(clamp(-ahead / radius, 0.0, 1.0));
  float onRoll = smoothstep(-radius - 0.003, -radius + 0.003, ahead);
  vec2 frontPlace = ahead > 0.0 ? place : place - way * (ahead + angle * radius);
  vec2 backPlace = place - way * (ahead + (Pi - angle) * radius + max(ahead, 0.0));

  vec4 colour = vec4(0.0, 0.0, 0.0, 0.3 * smoothstep(-3.0 * radius, 0.0, ahead) * step(ahead, 0.0) * MainAt(RectUv).a);
  vec4 front = MainAt(frontPlace) * Within(frontPlace) * onRoll;
  colour = front + colour * (1.0 - front.a);
  vec4 back = texture(_BackTex, backPlace) * Within(backPlace) * onRoll;
  back.rgb *= 0.6 + 0.34 * cos(angle);
  return (back + colour * (1.0 - back.a)) * Tint;
}
