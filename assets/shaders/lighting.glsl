// The game's light: a soft two-tone ramp with a rim, and shadows of the same tint as the unlit side.
// The vertex stage calls Place; the fragment stage ends with Shade and Finish.
#include common

uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec4 _ShadowColor = vec4(0.64, 0.63, 0.85, 1.0);  // Multiplies what is in shade; alpha is its strength.
uniform float _Rim = 0.3;
uniform float _Gloss = 0.12;
uniform float _Emission = 0.0;  // 1 ignores light and shadow.
uniform float _Fog = 1.0;
uniform vec4 _FlashColor = vec4(1.0, 0.97, 0.82, 1.0);
uniform float _Add_FX = 0.0;
uniform float _Blink_Fx = 0.0;
uniform float BlinkFX = 0.0;
uniform float _Blinks = 0.0;  // How much of the global BlinkFX this material shows.

// Each varying costs the driver work for every triangle and every pixel, so they share vectors where they can.
varying vec4 vLight;  // Towards the light, rim, highlight, and the depth, from which both fog and shadows fade.
#ifdef SHADOWS
uniform mat4 uWorldToShadow;
uniform vec2 uShadowFade;
varying vec4 vShadow;  // Where the point falls on the shadow map, and the fill light.
#define FILL vShadow.w
#else
varying float vFill;
#define FILL vFill
#endif

#ifdef VERTEX
void Place(vec3 position) {
    vec3 normal = normalize(aNormal);
    vec3 toEye = ToEye(position);
    // Floors are always seen at a grazing angle: a rim would bleach them.
    float rim = (1.0 - abs(dot(normal, toEye))) * (1.0 - pow(abs(normal.y), 12.0));
    vLight = vec4(dot(normal, uToLight), rim, dot(normal, normalize(toEye + uToLight)), DepthOf(position));
#ifdef SHADOWS
    vShadow.xyz = (uWorldToShadow * vec4(position, 1.0)).xyz;
#endif
    // A fill light at the camera keeps faces bright when the sun is behind them. Floors get none.
    FILL = max(dot(normal, toEye), 0.0) * (1.0 - normal.y * normal.y) * 0.75;
    gl_Position = uWorldToClip * vec4(position, 1.0);
}
#else

#ifdef SHADOWS
uniform highp sampler2DShadow uShadowMap;

float Sunlit() {
    const float TEXEL = 1.0 / 1024.0;
    float lit = textureLod(uShadowMap, vShadow.xyz + vec3(0.0, 0.7, 0.0) * TEXEL, 0.0) +
                textureLod(uShadowMap, vShadow.xyz + vec3(0.6, -0.35, 0.0) * TEXEL, 0.0) +
                textureLod(uShadowMap, vShadow.xyz + vec3(-0.6, -0.35, 0.0) * TEXEL, 0.0);
    return max(lit / 3.0, min(vLight.w * uShadowFade.x + uShadowFade.y, 1.0));
}
#else
float Sunlit() { return 1.0; }
#endif

vec3 Shade(vec3 albedo) {
    const vec3 FILL_COLOR = vec3(1.02, 0.97, 0.92);
    float lit = smoothstep(0.02, 0.42, vLight.x) * Sunlit();
    // Multiplying by the albedo once more keeps the shade saturated instead of grey.
    vec3 shade = mix(vec3(1.0), _ShadowColor.rgb * (0.9 + 0.22 * albedo), _ShadowColor.a);
    // Both tones keep a little slope, so that round things stay round.
    vec3 light = mix(mix(shade * (1.0 + 0.1 * vLight.x), uLightColor * FILL_COLOR, FILL),
                     uLightColor * (0.89 + 0.14 * vLight.x), lit);
    vec3 color = albedo * mix(light, vec3(1.0), _Emission);
    float shine = _Rim * smoothstep(0.5, 0.9, vLight.y) + _Gloss * lit * smoothstep(0.89, 1.0, vLight.z);
    return color + shine * (1.0 - 0.6 * color);
}

void Finish(vec3 color, float alpha) {
    color += _FlashColor.rgb * (_Add_FX + _Blink_Fx + BlinkFX * _Blinks);
    oColor = vec4(mix(min(color, 1.0), uFogColor, FogAmount(vLight.w * uFogRamp.x + uFogRamp.y) * _Fog) * alpha, alpha);
}
#endif
