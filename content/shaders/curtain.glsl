// A curtain of a repeating picture, which is drawn back as a slanting wave of shrinking discs.
// At 0 it covers everything, and at 1 it is gone.
uniform float _Slider;

const float TilesAcross = 3.0;
const float DiscsAcross = 7.0;

vec4 Shade() {
  // In widths of the node, so that tiles and discs keep their shape on any screen.
  float height = abs(dFdx(RectUv.x) / dFdy(RectUv.y));
  vec2 place = vec2(RectUv.x, RectUv.y * height);

  float along = (place.x + place.y) / (1.0 + height);
  float radius = (along + 0.6 - _Slider * 1.65) / 0.6 * 0.78;
  float fromCentre = length(fract(place * DiscsAcross) - 0.5);
  float cover = smoothstep(0.0, 0.015, radius - fromCentre);

  vec2 drift = vec2(Time * 0.05);
  return texture(_MainTex, place * TilesAcross + drift) * Tint * cover;
}
