// What every shader may use. Vertices arrive in world space, already skinned.

uniform mat4 uWorldToClip;
uniform vec4 uDepthPlane;  // Gives the distance in front of the camera.
uniform vec4 uEye;         // The camera's position, or with w = 0 the direction towards it.
uniform vec3 uFogColor;
uniform vec2 uFogRamp;  // Fog = depth * x + y.
uniform float uTime;

#ifdef VERTEX
#define varying out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

float DepthOf(vec3 position) { return dot(uDepthPlane, vec4(position, 1.0)); }
float FogAt(vec3 position) { return DepthOf(position) * uFogRamp.x + uFogRamp.y; }
vec3 ToEye(vec3 position) { return normalize(uEye.xyz - position * uEye.w); }
#else
#define varying in
out vec4 oColor;  // Premultiplied.

float FogAmount(float fog) { return smoothstep(0.0, 1.0, fog); }

// A wave of period 1 between 0 and 1, far cheaper than a sine without a GPU.
float Zigzag(float x) { return abs(fract(x) * 2.0 - 1.0); }
vec2 Ripple(vec2 x) { return smoothstep(0.0, 1.0, abs(fract(x) * 2.0 - 1.0)); }

// 0 below the edge and 1 above it, blurred over one pixel.
float Edge(float edge, float x) { return clamp((x - edge) / (fwidth(x) + 1e-5) + 0.5, 0.0, 1.0); }
#endif
