// Draw lists: interface, text, sprites and particles.
#include common

uniform sampler2D _Texture;
uniform vec4 uOutlineColor;
uniform vec2 uEdges;  // The distance values of the shape's edge and of its outline's, before dilation.
varying vec4 vColor;
varying vec4 vUvFogAndDilate;

#ifdef VERTEX
layout(location = 4) in float aDilate;  // Lowers both edges' values: the same letters, bolder, give their outline.
#endif

void main() {
#ifdef VERTEX
    vColor = aColor;
    vUvFogAndDilate = vec4(aUv, FogAt(aPosition), aDilate);
    gl_Position = uWorldToClip * vec4(aPosition, 1.0);
#else
    vec4 color = vec4(vColor.rgb, 1.0);
#if defined(DISTANCE_FIELD)
    float field = texture(_Texture, vUvFogAndDilate.xy).a;
    float perPixel = length(vec2(dFdx(field), dFdy(field))) * 1.2 + 1e-4;
    vec2 inside = clamp((field - uEdges + vUvFogAndDilate.w) / perPixel + 0.5, 0.0, 1.0);
    color = mix(vec4(uOutlineColor.rgb, 1.0) * uOutlineColor.a * inside.y, color, inside.x);
#elif defined(TEXTURED)
    // The bias keeps pictures crisp when they are drawn a little smaller than they are.
    color *= texture(_Texture, vUvFogAndDilate.xy, -0.3);
#endif
    oColor = color * (vColor.a * (1.0 - FogAmount(vUvFogAndDilate.z)));
#endif
}
