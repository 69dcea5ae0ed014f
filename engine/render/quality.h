#pragma once
// Graphics quality levels. Level 0: no anti-aliasing, the 3D view at a lower resolution, no blob shadows,
// coarser detail (small things are left out sooner, and detailed meshes lose their thin parts and turn into
// boxes nearer), and layers with a culling distance end at three quarters of it. Level 1: 4x
// multisampling, blob shadows and finer detail. The start level is the setting "render.quality" (default 1);
// the menu picks one by the device.
namespace rexo {

class Quality {
  public:
    static constexpr int kLevels = 2;

    static int level();
    // Levels outside 0..kLevels-1 are clamped. Without applyExpensiveChanges the anti-aliasing and the
    // resolution of the current level are kept (changing them rebuilds the frame buffers); the cheap parts
    // switch at once.
    static void setLevel(int level, bool applyExpensiveChanges = true);
    static int msaaSamples();
    // The 3D view's resolution as a share of the window's (the interface always draws at full size).
    static float renderScale();
    static bool blobShadows();
    // A mesh whose bounds project smaller than this many pixels across is not drawn.
    static float smallestPixels();
    // A detailed mesh smaller than this on screen draws as its box (Mesh::Detail::Box).
    static float boxPixels();
    // A detailed mesh whose thin parts would be thinner than this on screen draws without them
    // (Mesh::Detail::Coarse).
    static float thinPartPixels();
    // What a camera draws of a layer with a culling distance ends at this share of that distance.
    static float layerDistanceScale();
};

}  // namespace rexo
