// An outlined silhouette that fills with colour from the feet up as _Blend goes from 0 to 1.
#pragma outline
#include lighting

uniform vec4 _Color = vec4(1.0, 1.0, 1.0, 1.0);
uniform float _Blend = 1.0;
uniform float _BlendMin = -0.05;  // Heights above the model's origin, in its own units.
uniform float _BlendMax = 2.3;
uniform float _OutlineWidth = 9.0;  // Logical pixels.
uniform vec4 _OutlineColor = vec4(1.0, 1.0, 1.0, 1.0);
uniform vec4 _NotFilled = vec4(0.149, 0.129, 0.29, 1.0);
uniform vec4 _NotFilledOutline = vec4(0.62, 0.58, 0.9, 1.0);
uniform mat4 uWorldToModel;
uniform float uModelScale;
uniform vec2 uLogicalPixel;  // Its size in clip space.
varying vec4 vColor;         // Alpha is the height above the fill's level.

void main() {
#ifdef VERTEX
    float height = (uWorldToModel * vec4(aPosition, 1.0)).y;
    vColor = vec4(aColor.rgb * _Color.rgb, height - mix(_BlendMin, _BlendMax, _Blend));
#ifndef OUTLINE
    Place(aPosition);
#else
    // Set back along the line of sight, so that only the figure's outer contour shows.
    Place(aPosition - ToEye(aPosition) * 0.3 * uModelScale);
    vec2 outwards = (uWorldToClip * vec4(aNormal, 0.0)).xy / uLogicalPixel;
    gl_Position.xy += outwards / max(length(outwards), 1e-6) * uLogicalPixel * _OutlineWidth * gl_Position.w;
#endif
#else
    float empty = Edge(0.0, vColor.a);
#ifdef OUTLINE
    oColor = vec4(mix(_OutlineColor.rgb, _NotFilledOutline.rgb, empty), 1.0);
#else
    vec3 filled = Shade(vColor.rgb) + 0.5 * smoothstep(-0.07, 0.0, vColor.a);
    Finish(mix(filled, _NotFilled.rgb + 0.12 * smoothstep(0.3, 1.0, vLight.y), empty), 1.0);
#endif
#endif
}
