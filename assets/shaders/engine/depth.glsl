// Writes the shadow map.
#include common

void main() {
#ifdef VERTEX
    gl_Position = uWorldToClip * vec4(aPosition, 1.0);
    // What stands between the light and the map's near plane still casts its shadow.
    gl_Position.z = max(gl_Position.z, -1.0);
#endif
}
