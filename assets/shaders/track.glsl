// Ground with a pattern laid out in world space, so that pieces of any size join without a seam.
#include lighting

uniform vec4 _Color = vec4(1.0, 0.97, 0.93, 1.0);
uniform vec4 _PatternColor = vec4(1.0, 0.88, 0.88, 1.0);
uniform vec4 _EdgeColor = vec4(1.0, 0.31, 0.6, 1.0);  // The borders and the sides.
uniform float _EdgeWidth = 0.05;                      // Of a box's width; 0 for none.
uniform float _Period = 4.0;                          // Metres until the pattern repeats.
uniform float _Chevron = 0.5;                         // How far the stripes sweep back from x = 0; 0 is straight.
uniform float _Checker = 0.0;                         // 1 turns stripes into tiles.
varying vec3 vColor;
varying vec4 vGround;  // x and z in periods, across the box from -1 to 1, how much it faces up.

void main() {
#ifdef VERTEX
    vColor = aColor.rgb;
    vGround = vec4(aPosition.xz / _Period, aUv.x * 2.0 - 1.0, normalize(aNormal).y);
    Place(aPosition);
#else
    float stripe = Edge(0.5, Zigzag(vGround.y + abs(vGround.x) * _Chevron));
    float pattern = abs(stripe - _Checker * Edge(0.5, Zigzag(vGround.x)));
    float border = _EdgeWidth > 0.0 ? Edge(1.0 - 2.0 * _EdgeWidth, abs(vGround.z)) : 0.0;
    float side = 1.0 - smoothstep(0.3, 0.5, vGround.w);
    vec3 albedo = mix(mix(_Color.rgb, _PatternColor.rgb, pattern), _EdgeColor.rgb, max(border, side));
    Finish(Shade(albedo * vColor), 1.0);
#endif
}
