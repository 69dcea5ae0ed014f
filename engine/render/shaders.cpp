/*
 * Holds the GLSL text of the mesh, sky, blob shadow, line, particle and picture programs as
 * constant strings. The compiler joins adjacent literals, so the macros above act as shared
 * snippets: a version line, a fog function, a common main and a quad corner. A vertex stage hands
 * its out variables by name to the ins of its fragment stage, so both must be renamed together.
 * The uniform names and attribute locations are a contract with the C++ passes that set them.
 */
#include "engine/render/shaders.h"

namespace rexo::shaders {

// The version directive has to come before any other GLSL statement, so this macro leads every
// string below. Its own newline ends the directive before the next snippet begins.
#define GLSL_HEADER "#version 330 core\n"
// Linear distance fog; uFogOn is 0 for orthographic cameras and when fog is off.
#define GLSL_FOG                                                                                     \
    "uniform vec3 uFogColor; uniform vec2 uFogRange; uniform float uFogOn;\n"                        \
    "uniform vec3 uCameraPos;\n"                                                                     \
    "float fogAmount(vec3 world) {\n"                                                                \
    "  float d = length(world - uCameraPos);\n"                                                      \
    "  return uFogOn * clamp((d - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-3), 0.0, 1.0);\n" \
    "}\n"
// The fragment of a coloured surface in fog: the varyings vWorld and vColor in, the fogged colour out.
#define GLSL_FOGGED_COLOR_MAIN                                                       \
    "out vec4 fragColor;\n"                                                          \
    "void main() {\n"                                                                \
    "  fragColor = vec4(mix(vColor.rgb, uFogColor, fogAmount(vWorld)), vColor.a);\n" \
    "}\n"
// Corner (±1, ±1) of an instanced quad drawn as a four-vertex triangle strip.
#define GLSL_QUAD_CORNER                                                                         \
    "vec2 quadCorner() {\n"                                                                      \
    "  return vec2((gl_VertexID & 1) == 0 ? -1.0 : 1.0, (gl_VertexID & 2) == 0 ? -1.0 : 1.0);\n" \
    "}\n"

// Flat shading: each triangle takes the lit colour of its provoking vertex, which carries the face's normal
// and colour (see Mesh). Normals use the inverse scale of the instance matrix (exact for rotation and scale
// without shear).
const char* const kMeshVertex = GLSL_HEADER R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 iRow0;  // the model matrix's rows; the fourth is 0 0 0 1
layout(location = 4) in vec4 iRow1;
layout(location = 5) in vec4 iRow2;
layout(location = 6) in vec4 iColor;
uniform mat4 uViewProj;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform float uUnlit;
out vec3 vWorld;
flat out vec4 vColor;  // from the provoking (last) vertex: the face's
void main() {
  mat4 model = transpose(mat4(iRow0, iRow1, iRow2, vec4(0.0, 0.0, 0.0, 1.0)));
  vec4 world = model * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  gl_Position = uViewProj * world;
  vec3 s2 = max(vec3(dot(model[0].xyz, model[0].xyz), dot(model[1].xyz, model[1].xyz),
                     dot(model[2].xyz, model[2].xyz)), vec3(1e-12));
  vec3 n = normalize(mat3(model) * (aNormal / s2));
  vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
  vec3 light = ambient + uLightColor * max(dot(n, -uLightDir), 0.0);
  vec4 base = aColor * iColor;
  vColor = vec4(base.rgb * mix(light, vec3(1.0), uUnlit), base.a);
}
)";

// The colour is flat but vWorld is interpolated, so fog still varies inside a single large
// triangle. With a fog range of 50 to 150, a fragment 100 units from the camera gets (100 - 50) /
// 100 = 0.5 and is mixed half and half with the fog colour. The 1e-3 floor in fogAmount avoids a
// division by zero when both ends of the range are equal. The shared main must come last, because
// it uses the two varyings and fogAmount.
const char* const kMeshFragment = GLSL_HEADER GLSL_FOG R"(
in vec3 vWorld;
flat in vec4 vColor;
)" GLSL_FOGGED_COLOR_MAIN;

// Needs no vertex buffer: vertex ids 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3), a triangle
// that overshoots the viewport and so covers all of it without a diagonal seam. With z equal to w
// the depth after division is 1, the far plane, which is why the pass needs a less-or-equal depth
// test against a buffer cleared to 1.
const char* const kSkyVertex = GLSL_HEADER R"(
out vec2 vNdc;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Unprojects the pixel onto the far plane and takes the direction from the camera to it; an
// orthographic view has one direction for all pixels, hence a single sky colour. The height of
// that direction picks the gradient: at h = 0.5 the mix is 0.5^0.6, about 0.66 of the way to the
// top colour. The sign is split off before pow, which is undefined for a negative base. The power
// of 600 makes a tight sun disc and the power of 12 a wide glow around it.
const char* const kSkyFragment = GLSL_HEADER R"(
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uCameraPos;
uniform vec3 uForward;
uniform float uOrtho;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
out vec4 fragColor;
void main() {
  vec4 far = uInvViewProj * vec4(vNdc, 1.0, 1.0);
  vec3 dir = uOrtho > 0.5 ? uForward : normalize(far.xyz / far.w - uCameraPos);
  float h = dir.y;
  vec3 sky = h >= 0.0 ? mix(uHorizon, uTop, pow(h, 0.6)) : mix(uHorizon, uBottom, pow(-h, 0.4));
  float sun = max(dot(dir, -uLightDir), 0.0);
  sky += uLightColor * (pow(sun, 600.0) * 0.8 + pow(sun, 12.0) * 0.15);
  fragColor = vec4(sky, 1.0);
}
)";

// A ground-aligned quad per instance; the disc fades out towards its rim.
const char* const kShadowVertex = GLSL_HEADER GLSL_QUAD_CORNER R"(
layout(location = 0) in vec4 iDisc;   // centre, radius
layout(location = 1) in float iAlpha;
uniform mat4 uViewProj;
out vec2 vCorner;
out vec3 vWorld;
out float vAlpha;
void main() {
  vec2 c = quadCorner();
  vec3 world = iDisc.xyz + vec3(c.x, 0.0, c.y) * iDisc.w;
  vCorner = c;
  vWorld = world;
  vAlpha = iAlpha;
  gl_Position = uViewProj * vec4(world, 1.0);
}
)";

const char* const kShadowFragment = GLSL_HEADER GLSL_FOG R"(
in vec2 vCorner;
in vec3 vWorld;
in float vAlpha;
out vec4 fragColor;
void main() {
  float r = length(vCorner);
  float a = vAlpha * (1.0 - smoothstep(0.35, 1.0, r)) * (1.0 - fogAmount(vWorld));
  fragColor = vec4(0.0, 0.0, 0.0, a);
}
)";

// Positions are already in world space, so there is no model matrix, and the same value serves as
// the fog position.
const char* const kLineVertex = GLSL_HEADER R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec4 vColor;
void main() {
  vWorld = aPosition;
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Unlike the mesh colour, vColor is interpolated here, so a line whose ends differ in colour shows
// a gradient. Fog changes the rgb only and the alpha passes through.
const char* const kLineFragment = GLSL_HEADER GLSL_FOG R"(
in vec3 vWorld;
in vec4 vColor;
)" GLSL_FOGGED_COLOR_MAIN;

// Camera-facing quads per instance.
const char* const kParticleVertex = GLSL_HEADER GLSL_QUAD_CORNER R"(
layout(location = 0) in vec4 iPoint;  // centre, diameter
layout(location = 1) in vec4 iColor;
layout(location = 2) in float iSoftness;
uniform mat4 uViewProj;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vCorner;
out vec3 vWorld;
out vec4 vColor;
out float vSoftness;
void main() {
  vec2 c = quadCorner();
  vec3 world = iPoint.xyz + (uRight * c.x + uUp * c.y) * (iPoint.w * 0.5);
  vCorner = c;
  vWorld = world;
  vColor = iColor;
  vSoftness = iSoftness;
  gl_Position = uViewProj * vec4(world, 1.0);
}
)";

const char* const kParticleFragment = GLSL_HEADER GLSL_FOG R"(
in vec2 vCorner;
in vec3 vWorld;
in vec4 vColor;
in float vSoftness;
uniform float uAdditive;
out vec4 fragColor;
void main() {
  float r = length(vCorner);
  if (r > 1.0) discard;
  float edge = 1.0 - smoothstep(1.0 - max(vSoftness, 0.05), 1.0, r);
  float fog = fogAmount(vWorld);
  float a = vColor.a * edge;
  // Additive particles fade into fog; blended ones take its colour.
  vec3 rgb = uAdditive > 0.5 ? vColor.rgb * (1.0 - fog) : mix(vColor.rgb, uFogColor, fog);
  fragColor = vec4(rgb, a);
}
)";

// The origin is the picture coordinate at the centre of the view, and uRight and uUp are half
// extents, because the corners run from -1 to 1. Origin (0.5, 0.5), right (0.5, 0) and up (0, 0.5)
// show the whole picture; a negative up would flip it.
const char* const kPictureVertex = GLSL_HEADER GLSL_QUAD_CORNER R"(
uniform vec2 uOrigin;
uniform vec2 uRight;
uniform vec2 uUp;
out vec2 vUv;
void main() {
  vec2 c = quadCorner();
  vUv = uOrigin + c.x * uRight + c.y * uUp;
  gl_Position = vec4(c, 0.0, 1.0);
}
)";

// Alpha is forced to 1, so whatever alpha the picture holds does not reach the target.
const char* const kPictureFragment = GLSL_HEADER R"(
in vec2 vUv;
uniform sampler2D uPicture;
out vec4 fragColor;
void main() {
  fragColor = vec4(texture(uPicture, vUv).rgb, 1.0);
}
)";

// The smaller 3D view drawn over the window with a veil laid on it: uKeep of the view shows through, uAdd is
// the veil's colour times its cover.
const char* const kVeiledPictureFragment = GLSL_HEADER R"(
in vec2 vUv;
uniform sampler2D uPicture;
uniform float uKeep;
uniform vec3 uAdd;
out vec4 fragColor;
void main() {
  fragColor = vec4(texture(uPicture, vUv).rgb * uKeep + uAdd, 1.0);
}
)";

}  // namespace rexo::shaders
