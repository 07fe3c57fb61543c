// A page that rolls over a cylinder, which travels from a corner towards a target and reaches it at a progress of 2.
// The mesh may be larger than the page, by the expand factor, to leave room for the lifted part.
uniform float _Progress;
uniform vec4 _CornerPos;
uniform vec4 _TargetPos;
uniform vec4 _RectSize;
uniform vec4 _RectScale;
uniform float _ExpandFactor;

const float Pi = 3.14159;
const vec3 Paper = vec3(1.0, 0.96, 0.87);

// How far a place lies outside the page; negative within.
float Outside(vec2 place, vec2 size) {
  vec2 beyond = abs(place - 0.5) * size - 0.5 * size;
  return max(beyond.x, beyond.y);
}

vec4 PageAt(vec2 place, vec2 size) {
  return MainAt(place) * (1.0 - smoothstep(-1.0, 1.0, Outside(place, size)));
}

vec4 Shade() {
  if (_Progress <= 0.0) return Outside(RectUv, vec2(1.0)) > 0.0 ? vec4(0.0) : MainAt(RectUv) * Tint;
  vec2 size = max(abs(_RectSize.xy * _RectScale.xy), 1.0);
  vec2 path = (_TargetPos.xy - _CornerPos.xy) * size;
  vec2 way = normalize(path);
  float travel = _Progress * 0.5 * length(path);
  float radius = 0.09 * size.x;

  // What lies `ahead` of the cylinder's axis is still flat.
  float ahead = dot((RectUv - _CornerPos.xy) * size, way) - travel;
  float angle = asin(clamp(-ahead / radius, 0.0, 1.0));
  float onRoll = smoothstep(-radius - 1.0, -radius + 1.0, ahead);
  vec2 axis = RectUv - way * ahead / size;
  vec2 frontPlace = ahead > 0.0 ? RectUv : axis - way * angle * radius / size;
  vec2 backPlace = axis - way * ((Pi - angle) * radius + max(ahead, 0.0)) / size;

  float shadow = smoothstep(-3.0 * radius, 0.0, ahead) * PageAt(RectUv, size).a * min(travel / radius, 1.0);
  vec4 colour = vec4(0.0, 0.0, 0.0, 0.45 * shadow);
  vec4 front = PageAt(frontPlace, size) * onRoll;
  front.rgb *= 1.0 - 0.35 * (1.0 - smoothstep(0.0, radius * 0.7, Outside(backPlace, size))) * min(travel / radius, 1.0);
  colour = front + colour * (1.0 - front.a);
  vec4 back = PageAt(backPlace, size) * onRoll;
  back.rgb = mix(Paper * back.a, back.rgb, 0.12) * (0.62 + 0.38 * cos(angle) - 0.08 * smoothstep(0.0, 3.0 * radius, ahead));
  colour = back + colour * (1.0 - back.a);

  // It fades once it has left the book, and before the edge of the mesh.
  float span = dot(abs(way), size);
  float fade = 1.0 - smoothstep(0.85 * span, 1.2 * span, travel);
  fade *= 1.0 - smoothstep(0.3 * _ExpandFactor, 0.5 * _ExpandFactor + 1e-3, Outside(RectUv, vec2(1.0)));
  return colour * Tint * fade;
}
