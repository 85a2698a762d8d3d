// Characters and props: vertex colour times _Color and, if there is one, _Texture.
#include lighting

uniform vec4 _Color = vec4(1.0, 1.0, 1.0, 1.0);
varying vec4 vColor;
#ifdef TEXTURED
uniform sampler2D _Texture;
uniform vec4 _Texture_ST = vec4(1.0, 1.0, 0.0, 0.0);
varying vec2 vUv;
#endif

void main() {
#ifdef VERTEX
    vColor = aColor * _Color;
#ifdef TEXTURED
    vUv = aUv * _Texture_ST.xy + _Texture_ST.zw;
#endif
    Place(aPosition);
#else
    vec4 color = vColor;
#ifdef TEXTURED
    // The picture is printed on the surface: where it is clear, the plain colour shows.
    vec4 print = texture(_Texture, vUv);
    color.rgb *= 1.0 - print.a + print.rgb;
#endif
    Finish(Shade(color.rgb), color.a);
#endif
}
