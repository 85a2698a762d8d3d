// A flat sea with drifting patches and crests. It is unlit: it covers much of the screen and has to be cheap.
#include common

uniform vec4 _Color = vec4(0.13, 0.66, 0.93, 1.0);
uniform vec4 _ShallowColor = vec4(0.24, 0.78, 0.96, 1.0);
uniform vec4 _FoamColor = vec4(0.8, 0.97, 1.0, 1.0);
uniform float _Period = 9.0;  // Metres between swells.
uniform float _Speed = 0.05;
varying vec3 vSea;  // x and z in periods, fog.

void main() {
#ifdef VERTEX
    vSea = vec3(aPosition.xz / _Period, FogAt(aPosition));
    gl_Position = uWorldToClip * vec4(aPosition, 1.0);
#else
    float time = uTime * _Speed;
    vec2 p = vSea.xy + 0.2 * Ripple(vSea.yx * vec2(0.83, 0.71) + time);
    vec2 swell = Ripple(vec2(p.x * 0.8 + p.y * 0.45 + time, p.y * 0.9 - p.x * 0.37 - time));
    vec2 chop = Ripple(vec2(p.x * 1.7 - p.y * 0.9 - time, p.y * 2.3 + p.x * 0.6 + time * 2.0));
    float height = (swell.x + swell.y) * 0.32 + (chop.x + chop.y) * 0.18;
    float fog = FogAmount(vSea.z);
    vec3 color = mix(_Color.rgb, _ShallowColor.rgb, 0.55 * height + 0.45 * Edge(0.56, height));
    float crest = (1.0 - Edge(0.012, abs(height - 0.74))) * chop.y;
    oColor = vec4(mix(mix(color, _FoamColor.rgb, crest * 0.7 * (1.0 - fog)), uFogColor, fog), 1.0);
#endif
}
