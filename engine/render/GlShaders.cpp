#include "engine/render/GlShaders.h"

namespace dv {

// Lighting is worked out per vertex: the shapes are low-poly and flat-sided, so it looks the
// same as per pixel and saves most of the fragment work on a software rasteriser. Fog is not:
// a long shape (a road) has its corners far in the fog while the part underfoot is clear.
const char* const GlShaders::kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec3 aNormalMatrix0;
layout(location = 8) in vec3 aNormalMatrix1;
layout(location = 9) in vec3 aNormalMatrix2;
layout(location = 10) in vec4 aColor;
layout(location = 11) in vec4 aEmission;
layout(location = 12) in vec4 aTexture;  // offset, pattern
uniform mat4 uViewProjection;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 vColor;
out float vDepth;
out vec2 vUv;
void main() {
    vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
    vec3 normal = normalize(mat3(aNormalMatrix0, aNormalMatrix1, aNormalMatrix2) * aNormal);
    float diffuse = max(dot(normal, -uLightDirection), 0.0);
    vColor = vec4(aColor.rgb * (uAmbient + uLightColor * diffuse) + aEmission.rgb, aColor.a);
    vUv = aUv + aTexture.xy;
    gl_Position = uViewProjection * world;
    vDepth = gl_Position.w;
}
)";

// Linear fog by view depth, as one multiply-add: uFog is the clearness at the eye and the
// clearness lost per metre, (end, 1) / (end - start) with fog on and (1, 0) without. The depth
// is linear across a triangle, so one interpolated value gives it exactly at every pixel, where
// the distance to the eye needed three and a square root.
const char* const GlShaders::kMeshFragment = R"(#version 300 es
precision mediump float;
uniform vec3 uFogColor;
uniform highp vec2 uFog;
in vec4 vColor;
in highp float vDepth;
out vec4 fragColor;
float Clearness() {
    return clamp(uFog.x - uFog.y * vDepth, 0.0, 1.0);
}
void main() {
    fragColor = vec4(mix(uFogColor, vColor.rgb, Clearness()), vColor.a);
}
)";

// Ripples: four wavy bands across the texture, so an offset of 1 shows the same picture again.
// A program of its own, so the plain meshes (nearly all of them) never pay for the waves.
const char* const GlShaders::kRipplesMeshFragment = R"(#version 300 es
precision mediump float;
uniform vec3 uFogColor;
uniform highp vec2 uFog;
in vec4 vColor;
in highp float vDepth;
out vec4 fragColor;
float Clearness() {
    return clamp(uFog.x - uFog.y * vDepth, 0.0, 1.0);
}
in highp vec2 vUv;
void main() {
    highp float wave = sin(6.2831853 * (4.0 * vUv.x + 0.3 * sin(6.2831853 * 2.0 * vUv.y)));
    float shade = 0.8 + 0.25 * wave;
    fragColor = vec4(mix(uFogColor, vColor.rgb * shade, Clearness()), vColor.a);
}
)";

// The sky is drawn after the opaque meshes at the far plane, so only the pixels they left
// uncovered pay for it. Its blend is worked out per vertex of a grid over the screen and
// interpolated: the pixels only pass the colour on, where a blend per pixel (a power and a
// square root) cost a software rasteriser more than every mesh. The view ray is linear across
// the screen, and the grid is fine enough that the curve between its rows does not show.
const char* const GlShaders::kSkyVertex = R"(#version 300 es
uniform mat3 uViewToWorld;
uniform vec2 uTanHalfFov;  // horizontal, vertical
uniform ivec2 uGrid;       // columns, rows
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
uniform float uExponent;
out vec3 vColor;
// Corners of a cell's two triangles, in cell steps.
const ivec2 kCorners[6] = ivec2[6](ivec2(0, 0), ivec2(1, 0), ivec2(1, 1),
                                   ivec2(0, 0), ivec2(1, 1), ivec2(0, 1));
void main() {
    int cell = gl_VertexID / 6;
    ivec2 corner = ivec2(cell % uGrid.x, cell / uGrid.x) + kCorners[gl_VertexID % 6];
    vec2 ndc = vec2(corner) / vec2(uGrid) * 2.0 - 1.0;
    vec3 direction = uViewToWorld * vec3(ndc * uTanHalfFov, 1.0);
    // The same blend as Skybox::Evaluate.
    float up = direction.y * inversesqrt(dot(direction, direction));
    float weight = pow(abs(up), uExponent);
    vColor = mix(uHorizon, up >= 0.0 ? uTop : uBottom, weight);
    gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

const char* const GlShaders::kSkyFragment = R"(#version 300 es
precision mediump float;
in vec3 vColor;
out vec4 fragColor;
void main() {
    fragColor = vec4(vColor, 1.0);
}
)";

const char* const GlShaders::kParticleVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vCorner = aCorner;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const GlShaders::kParticleFragment = R"(#version 300 es
precision mediump float;
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float reach = dot(vCorner, vCorner);
    if (reach > 1.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.5, 1.0, reach)));
}
)";

}  // namespace dv
