// Copies a picture, blurring along the edges in it, which hides their stair steps.
#include common

uniform sampler2D _Texture;
uniform vec2 uTexel;

#ifndef VERTEX
vec4 At(vec2 pixels) { return textureLod(_Texture, (gl_FragCoord.xy + pixels) * uTexel, 0.0); }
#endif

void main() {
#ifdef VERTEX
    gl_Position = vec4(aPosition.xy, 0.0, 1.0);
#else
    // Samples are what costs. Pixels are shaded in blocks of four, so each takes one sample at its outer corner, and
    // the derivatives share them. Red and blue weigh more than the eye gives them: pastels often differ in hue alone.
    float brightness = dot(At(vec2(ivec2(gl_FragCoord.xy) & 1) - 0.5), vec4(0.35, 0.45, 0.2, 0.5));
    vec2 along = vec2(-dFdy(brightness), dFdx(brightness));
    along = along / (length(along) + 0.03) * 0.7;
    oColor = (At(along) + At(-along)) * 0.5;
#endif
}
