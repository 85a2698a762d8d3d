// Copies a picture, blurring along the edges in it, which hides their stair steps.
#include common

uniform sampler2D _Texture;
uniform vec2 uTexel;
varying vec2 vUv;

#ifndef VERTEX
vec4 At(vec2 texels) { return textureLod(_Texture, vUv + texels * uTexel, 0.0); }

// Red and blue weigh more than the eye gives them: pastels often differ in hue alone.
float Brightness(vec4 color) { return dot(color, vec4(0.35, 0.45, 0.2, 0.5)); }
#endif

void main() {
#ifdef VERTEX
    vUv = aPosition.xy * 0.5 + 0.5;
    gl_Position = vec4(aPosition.xy, 0.0, 1.0);
#else
    // Each sample averages the four pixels at a corner of this one.
    float a = Brightness(At(vec2(-0.5, -0.5)));
    float b = Brightness(At(vec2(0.5, -0.5)));
    float c = Brightness(At(vec2(-0.5, 0.5)));
    float d = Brightness(At(vec2(0.5, 0.5)));
    vec2 along = vec2(a + b - c - d, b + d - a - c);
    float strength = length(along);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.3 * strength + 0.02), -2.5, 2.5) * 0.42;
    oColor = (At(along) + At(-along)) * 0.5;
#endif
}
