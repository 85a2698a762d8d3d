// Flat colour, with a picture if there is one: signs, markers, beams of light.
#include common

uniform vec4 _Color = vec4(1.0, 1.0, 1.0, 1.0);
uniform vec4 _TintColor = vec4(1.0, 1.0, 1.0, 1.0);
uniform float _Fog = 1.0;
uniform float _Additive = 0.0;  // In a transparent material, 1 adds light instead of covering.
uniform float _Add_FX = 0.0;
uniform float _Blink_Fx = 0.0;
uniform sampler2D _Texture;
uniform vec4 _Texture_ST = vec4(1.0, 1.0, 0.0, 0.0);
varying vec4 vColor;
varying vec3 vUvAndFog;

void main() {
#ifdef VERTEX
    vColor = aColor * _Color * _TintColor + vec4(vec3(_Add_FX + _Blink_Fx), 0.0);
    vUvAndFog = vec3(aUv * _Texture_ST.xy + _Texture_ST.zw, FogAt(aPosition));
    gl_Position = uWorldToClip * vec4(aPosition, 1.0);
#else
    vec4 color = vec4(vColor.rgb * vColor.a, vColor.a);
#ifdef TEXTURED
    color *= texture(_Texture, vUvAndFog.xy);
#endif
    float cover = color.a * (1.0 - _Additive);
    oColor = vec4(mix(color.rgb, uFogColor * cover, FogAmount(vUvAndFog.z) * _Fog), cover);
#endif
}
