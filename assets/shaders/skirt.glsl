// Cloth that waves, the more the larger uv.y is: 0 at the waist, 1 at the hem.
#pragma two_sided
#include lighting

uniform vec4 _Color = vec4(1.0, 1.0, 1.0, 1.0);
uniform float _Amplitude = 0.06;
uniform float _Speed = 14.0;
uniform mat4 uWorldToModel;
uniform float uModelScale;
varying vec4 vColor;

void main() {
#ifdef VERTEX
    vec3 local = (uWorldToModel * vec4(aPosition, 1.0)).xyz;
    float wave = sin(uTime * _Speed + local.x * 11.0 + local.z * 8.0 + aUv.y * 3.0);
    vColor = aColor * _Color;
    // Outwards only, so that it never sinks into the legs.
    Place(aPosition + normalize(aNormal) * ((wave * 0.5 + 0.5) * _Amplitude * aUv.y * uModelScale));
#else
    Finish(Shade(vColor.rgb), vColor.a);
#endif
}
