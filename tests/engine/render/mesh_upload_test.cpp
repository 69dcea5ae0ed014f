// Meshes on the GPU: what stays of a mesh once its CPU copy is dropped after the upload.
#include "engine/render/mesh.h"

#include "gl_fixture.h"

namespace rexo::testing {
namespace {

// A block with window boxes on its front: detailed, and it fills its bounds box (it has a far box).
MeshData house() {
    meshkit::Builder b;
    b.add(meshkit::box({4, 4, 4}, Color::red()), {0, 0, 0});
    for (int i = 0; i < 4; ++i) b.add(meshkit::box({0.6f, 0.6f, 0.1f}, Color::red()), {i - 1.5f, 0, 2.02f});
    return b.build();
}

struct DropAfterUpload {
    DropAfterUpload() { Mesh::dropCpuCopiesAfterUpload(true); }
    ~DropAfterUpload() { Mesh::dropCpuCopiesAfterUpload(false); }
};

TEST_F(GlTest, UploadedMeshDropsItsCpuCopyAndStillDraws) {
    DropAfterUpload drop;
    std::shared_ptr<Mesh> mesh = Mesh::create(house());
    const int indices = mesh->indexCount();
    mesh->weld();  // ahead of the first draw, as the art kit does
    Camera& cam = camera();
    MeshRenderer& r = box({0, 0, 12}, Color::red());
    r.setMesh(mesh);
    render();
    ASSERT_EQ(pixelAt(cam.worldToScreenPoint({0, 0, 10})), kRed);
    EXPECT_FALSE(mesh->hasCpuCopy());
    EXPECT_TRUE(mesh->data().positions.empty());
    EXPECT_EQ(mesh->indexCount(), indices) << "the GPU's index buffer holds every triangle";
    EXPECT_NE(mesh->standIn(Mesh::Detail::Box), nullptr) << "the far box was made before the vertices went";
    render();
    EXPECT_EQ(pixelAt(cam.worldToScreenPoint({0, 0, 10})), kRed) << "drawn again from the GPU's copy";
}

// Uploaded ahead of its first draw (a loading screen does), a mesh and its far box are on the GPU, and it
// draws from there after its vertices went.
TEST_F(GlTest, AMeshUploadedAheadHasItsStandInsOnTheGpuToo) {
    DropAfterUpload drop;
    std::shared_ptr<Mesh> mesh = Mesh::create(house());
    mesh->weld();
    EXPECT_EQ(mesh->gpuVertexCount(), 0);
    ASSERT_TRUE(mesh->uploadNow());
    EXPECT_GT(mesh->gpuVertexCount(), 0);
    EXPECT_FALSE(mesh->hasCpuCopy());
    ASSERT_NE(mesh->standIn(Mesh::Detail::Box), nullptr);
    EXPECT_GT(mesh->standIn(Mesh::Detail::Box)->gpuVertexCount(), 0);
    Camera& cam = camera();
    box({0, 0, 12}, Color::red()).setMesh(mesh);
    render();
    EXPECT_EQ(pixelAt(cam.worldToScreenPoint({0, 0, 10})), kRed);
    EXPECT_FALSE(Mesh::create(MeshData{})->uploadNow()) << "nothing to upload";
}

// Past 65536 welded vertices the indices are 32 bits wide: a box whose vertices come after that many still
// draws where it stands (read as 16 bits its indices would point into the blocks behind it).
TEST_F(GlTest, AMeshOfMoreVerticesThanShortIndicesReachDrawsWhole) {
    meshkit::Builder b;
    for (int i = 0; i < 7000; ++i)  // white blocks hidden behind the box
        b.add(meshkit::box({0.3f, 0.3f, 0.3f}, Color::white()),
              {(i % 84) * 0.0341f - 1.4f, (i / 84) * 0.0341f - 1.4f, 3});
    b.add(meshkit::box({4, 4, 4}, Color::red()), {0, 0, 0});
    std::shared_ptr<Mesh> mesh = Mesh::create(b.build());
    Camera& cam = camera();
    box({0, 0, 12}, Color::white()).setMesh(mesh);
    render();
    ASSERT_GT(mesh->gpuVertexCount(), 65536);
    EXPECT_EQ(pixelAt(cam.worldToScreenPoint({0, 0, 10})), kRed);
}

// The thread that welds a mesh (an art worker) also makes and welds its stand-ins, so that the upload on the
// GL thread only copies buffers.
TEST(Mesh, StandInsAreWeldedWithTheirMesh) {
    DropAfterUpload drop;
    std::shared_ptr<Mesh> mesh = Mesh::create(house());
    mesh->weld();
    Mesh* far = mesh->standIn(Mesh::Detail::Box);
    ASSERT_NE(far, nullptr);
    EXPECT_FALSE(far->hasCpuCopy()) << "welded, its CPU copy dropped, before any upload";
    EXPECT_GT(far->indexCount(), 0);
}

TEST(Mesh, CountsOnlyWholeTriangles) {
    MeshData d = meshkit::box(Vec3::one(), Color::white());
    d.indices.push_back(0);  // a stray index: the GPU gets whole triangles only
    EXPECT_EQ(Mesh::create(d)->indexCount(), 36);
}

}  // namespace
}  // namespace rexo::testing
