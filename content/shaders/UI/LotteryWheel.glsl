// The lottery wheel: _SectorCount slices, clockwise from the top, in alternating warm colours with ink spokes, and
// the slice _HighlightIndex lit (-1: none). The sprite gives the wheel's round shape and rim.
uniform float _SectorCount;
uniform float _HighlightIndex;

vec4 Shade() {
  vec4 disc = Standard();
  vec2 offset = RectUv - vec2(0.5);
  float radius = length(offset) * 2.0;
  float count = max(_SectorCount, 1.0);
  // Clockwise from the top, from 0 to 1.
  float turn = fract(atan(offset.x, offset.y) / 6.28318 + 1.0);
  float place = turn * count;
  float sector = floor(place);
  float within = fract(place);
  vec3 violet = vec3(0.416, 0.384, 0.769);
  vec3 lilac = vec3(0.56, 0.53, 0.87);
  vec3 colour = mod(sector, 2.0) < 0.5 ? violet : lilac;
  colour = mix(colour, colour * 1.18, smoothstep(0.2, 0.9, radius));
  float lit = abs(sector - _HighlightIndex) < 0.5 ? 1.0 : 0.0;
  colour = mix(colour, vec3(1.0, 0.898, 0.541), lit * (0.75 + 0.25 * sin(Time * 8.0)));
  // Spokes between the slices, thinner towards the centre.
  float spoke = 1.0 - smoothstep(0.0, 0.035 / max(radius, 0.2), min(within, 1.0 - within));
  colour = mix(colour, vec3(0.106, 0.09, 0.251), spoke * step(0.16, radius));
  // The sprite's own rim and hub stay as drawn.
  float inside = step(radius, 0.9) * step(0.16, radius);
  vec3 shaded = mix(disc.rgb / max(disc.a, 0.001), colour, inside);
  return vec4(shaded * disc.a, disc.a);
}
