// A gradient that rises out of the fog's colour, so that the world has no edge, with a band of clouds.
#include common

uniform vec4 _TopColor = vec4(0.2, 0.56, 0.97, 1.0);
uniform vec4 _MiddleColor = vec4(0.45, 0.8, 0.99, 1.0);
uniform float _Height = 0.42;  // The sine of the angle at which the top colour is reached.
uniform vec4 _CloudColor = vec4(1.0, 1.0, 1.0, 0.9);
uniform sampler2D _Texture;  // Clouds standing on the horizon; repeats sideways.
uniform mat4 uClipToDirection;
varying vec3 vDirection;

void main() {
#ifdef VERTEX
    vDirection = (uClipToDirection * vec4(aPosition.xy, 1.0, 1.0)).xyz;
    gl_Position = vec4(aPosition.xy, 1.0, 1.0);
#else
    float rise = vDirection.y * inversesqrt(dot(vDirection, vDirection));
    float height = rise / _Height;
    vec3 color = mix(_MiddleColor.rgb, _TopColor.rgb, smoothstep(0.2, 1.0, height));
    color = mix(uFogColor, color, smoothstep(0.0, 0.4, height));
#ifdef TEXTURED
    const float REPEATS_PER_RADIAN = 5.0 / 6.2831853;
    vec2 uv = vec2(atan(vDirection.x, vDirection.z) * REPEATS_PER_RADIAN + uTime * 0.002, 1.0 - rise * 3.2);
    vec4 cloud = textureLod(_Texture, vec2(uv.x, clamp(uv.y, 0.01, 0.99)), 0.0);
    cloud *= _CloudColor.a * smoothstep(0.0, 0.06, rise);
    color = color * (1.0 - cloud.a) + cloud.rgb * _CloudColor.rgb;
#endif
    oColor = vec4(color, 1.0);
#endif
}
