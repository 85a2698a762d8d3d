// A conveyor's ribs and arrows. The game moves it by the offset of "_Texture"; _Scroll moves it by itself.
#include lighting

uniform vec4 _Color = vec4(0.2, 0.18, 0.36, 1.0);
uniform vec4 _PatternColor = vec4(1.0, 0.69, 0.13, 1.0);
uniform vec4 _Texture_ST = vec4(1.0, 1.0, 0.0, 0.0);
uniform float _Scroll = 0.0;   // Repeats a second.
uniform float _Chevron = 0.5;  // Negative turns the arrows round.
varying vec2 vUv;

void main() {
#ifdef VERTEX
    vUv = aUv * _Texture_ST.xy + vec2(_Texture_ST.z, fract(_Texture_ST.w + uTime * _Scroll));
    Place(aPosition);
#else
    float across = abs(vUv.x - 0.5);
    float arrow = Edge(0.74, Zigzag(vUv.y - across * _Chevron)) * (1.0 - Edge(0.36, across));
    vec3 rubber = _Color.rgb * (1.0 + 0.22 * Edge(0.5, Zigzag(vUv.y * 4.0)));
    Finish(Shade(mix(rubber, _PatternColor.rgb, arrow)), 1.0);
#endif
}
