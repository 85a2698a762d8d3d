// Tinted glass: denser towards its rim, with slanted glints.
#pragma transparent
#include lighting

uniform vec4 _Color = vec4(0.7, 0.92, 1.0, 0.4);
uniform float _Glint = 0.25;
varying vec4 vColor;
varying float vSlant;

void main() {
#ifdef VERTEX
    vColor = aColor * _Color;
    vSlant = (aPosition.x - aPosition.y * 0.7 + aPosition.z) * 0.4;
    Place(aPosition);
#else
    float glint = _Glint * max(Edge(0.8, Zigzag(vSlant)), Edge(0.95, Zigzag(vSlant + 0.17)));
    Finish(Shade(vColor.rgb) + glint, min(vColor.a * (1.0 + vLight.y * vLight.y + glint * 2.0), 1.0));
#endif
}
