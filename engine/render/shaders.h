#pragma once
// GLSL 330 core sources of the renderer's passes.
namespace rexo::shaders {

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// A cached picture copied into a view: the view's corners map to picture coordinates.
extern const char* const kPictureVertex;
extern const char* const kPictureFragment;
extern const char* const kVeiledPictureFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kLineVertex;
extern const char* const kLineFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;

}  // namespace rexo::shaders
