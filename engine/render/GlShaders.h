#pragma once

namespace dv {

// GLSL ES 3.00 sources of GlRenderer's programs. They run unchanged on GLES 3.x contexts
// (Mesa on desktop, phones); a desktop core context would need "#version 330 core" instead.
struct GlShaders {
    // Instanced meshes: lit per vertex (one sun, ambient), emission added, linear fog; plain,
    // or painted with the ripples pattern.
    static const char* const kMeshVertex;
    static const char* const kMeshFragment;
    static const char* const kRipplesMeshFragment;
    // The sky gradient at the far plane, blended per vertex of a grid over the screen.
    static const char* const kSkyVertex;
    static const char* const kSkyFragment;
    // Camera-facing particle quads, rounded and alpha blended.
    static const char* const kParticleVertex;
    static const char* const kParticleFragment;
};

}  // namespace dv
