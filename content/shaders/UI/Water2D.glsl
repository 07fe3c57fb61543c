// Fills the shape of a graphic with water, whose surface is seen a little from above.
uniform vec4 _WaterColor;
uniform vec4 _WaterDeepColor;
uniform float _WaterLevel;
uniform float _DepthGradient;
uniform float _WaveFrequency;
uniform float _WaveAmplitude;
uniform float _WaveSpeed;
uniform float _WaveDetail;
uniform float _GravityAngle;
uniform float _FlowSpeed;
uniform float _FlowScale;
uniform float _FlowStrength;
uniform vec4 _SurfaceColor;
uniform float _SurfaceDepth;
uniform float _SurfaceCurve;
uniform float _SurfaceHighlight;
uniform vec4 _SurfaceHighlightColor;
uniform float _SurfaceShadow;
uniform float _SurfaceEdgeFade;

float Wave(float x, float phase) {
  float along = x * _WaveFrequency * 3.1416;
  return (sin(along + phase) + _WaveDetail * sin(along * 2.3 - phase * 1.7)) * _WaveAmplitude;
}

// Wandering veins of light.
float Flow(vec2 place) {
  vec2 cell = place * _FlowScale * 2.0;
  float phase = Time * _FlowSpeed * 4.0;
  return pow(1.0 - abs(sin(cell.x + sin(cell.y + phase)) + sin(cell.y * 1.3 + sin(cell.x - phase))) * 0.5, 4.0);
}

vec4 Shade() {
  float turn = radians(_GravityAngle);
  vec2 place = mat2(cos(turn), -sin(turn), sin(turn), cos(turn)) * (RectUv - 0.5);
  float phase = Time * _WaveSpeed * 2.0;
  float bulge = 0.5 * _SurfaceDepth * mix(1.0, sqrt(max(1.0 - 4.0 * place.x * place.x, 0.0)), _SurfaceCurve);
  float below = _WaterLevel - 0.5 - place.y;
  float belowFarEdge = below + bulge + Wave(place.x, phase + 1.2);
  float depth = below - bulge + Wave(place.x, phase);

  vec4 water = mix(_WaterColor, _WaterDeepColor, smoothstep(0.0, _DepthGradient * 1.5, depth));
  water.rgb += Flow(place) * _FlowStrength * 2.0;
  water.rgb *= 1.0 - _SurfaceShadow * 2.0 * exp(-max(depth, 0.0) * 25.0);
  water = mix(_SurfaceColor, water, smoothstep(-_SurfaceEdgeFade, _SurfaceEdgeFade, depth));
  float glint = exp(-abs(depth) * 70.0) * _SurfaceHighlight * 3.0 * _SurfaceHighlightColor.a;
  water.rgb = mix(water.rgb, _SurfaceHighlightColor.rgb, min(glint, 1.0));
  float cover = water.a * smoothstep(-_SurfaceEdgeFade, _SurfaceEdgeFade, belowFarEdge) * step(1e-4, _WaterLevel);
  return vec4(water.rgb, 1.0) * cover * Standard().a;
}
