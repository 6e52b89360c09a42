/*
 * Checks mesh data, built-in shapes, skinning, materials and textures by comparing values in
 * memory, with no window or drawn frame. Meshes, materials and textures go through their text or
 * binary forms and are read back, and damaged input has to be refused. The skinning tests pose
 * bones under a Harness world, bake the result into a plain Mesh and compare vertex positions.
 * Each test builds its own objects, and the mesh file tests start from one small triangle whose
 * vertex count and index order their expected values depend on.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/anim/Skeleton.h"
#include "engine/core/Harness.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Texture.h"
#include "support/LogCapture.h"

namespace hm {
namespace {

// Three vertices make 2 the highest valid index. The winding gives a face normal of (0, 0, -1), so
// the front is seen when looking along +Z.
std::shared_ptr<Mesh> Triangle() {
  auto m = std::make_shared<Mesh>();
  m->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  m->SetUV({{0, 0}, {0, 1}, {1, 0}});
  m->SetTriangles({0, 1, 2});
  return m;
}

TEST(MeshTest, JsonAndBinaryFormsRoundTrip) {
  auto m = Triangle();
  m->SetBindposes({Matrix4x4::Translate({0, -1, 0})});
  BoneWeight w;
  w.weight = {1, 0, 0, 0};
  m->SetBoneWeights({w, w, w});
  m->SetSubMeshCount(2);
  // The second submesh reverses the first one's order, so a parser that mixed up the two lists
  // would fail the check on GetTriangles(1).
  m->SetTriangles({2, 1, 0}, 1);
  m->RecalculateNormals();
  // Both formats face the same checks. Exact comparison works for the positions, UVs and weights
  // because they are small whole numbers, which neither form rounds; normals are compared with the
  // source mesh instead of a fixed value.
  for (const auto& parsed : {Mesh::ParseJson(WriteMeshJson(*m)), Mesh::ParseBinary(WriteMeshBinary(*m))}) {
    ASSERT_EQ(parsed->vertexCount(), 3u);
    EXPECT_EQ(parsed->vertices()[1], (Vector3{0, 1, 0}));
    EXPECT_EQ(parsed->uv()[2], (Vector2{1, 0}));
    EXPECT_EQ(parsed->subMeshCount(), 2);
    EXPECT_EQ(parsed->GetTriangles(1), (std::vector<std::uint32_t>{2, 1, 0}));
    EXPECT_EQ(parsed->bindposes()[0], Matrix4x4::Translate({0, -1, 0}));
    EXPECT_EQ(parsed->boneWeights()[0].weight[0], 1.0f);
    EXPECT_EQ(parsed->normals()[0], m->normals()[0]);
  }
}

TEST(MeshTest, MalformedFilesAreRefused) {
  // Each entry should fail for its own reason, so keep the rest of an entry valid when adding one.
  // The short stream, for example, has 2 UV numbers where three vertices need 6.
  const char* const json[] = {
      R"({"normals": [0, 1, 0]})",                                              // no vertices
      R"({"vertices": [0, 0, 0, 1, 0], "submeshes": []})",                       // not triples
      R"({"vertices": [0,0,0, 0,1,0, 1,0,0], "submeshes": [[0, 1, 3]]})",        // index past the end
      R"({"vertices": [0,0,0, 0,1,0, 1,0,0], "uv": [0, 0]})",                    // short stream
      R"({"vertices": [0,0,0], "boneIndices": [2,0,0,0], "boneWeights": [1,0,0,0]})",  // no such bone
      R"({"vertices": [0,0,0, 0,1,0, 1,0,0], "submeshes": [[0, 1]]})",           // not whole triangles
      R"({"vertices": "oops"})",
  };
  for (const char* j : json) EXPECT_ANY_THROW(Mesh::ParseJson(j)) << j;

  std::vector<std::uint8_t> bin = WriteMeshBinary(*Triangle());
  EXPECT_ANY_THROW(Mesh::ParseBinary(std::span(bin).first(bin.size() - 2)));  // truncated
  auto huge = bin;
  // The offset is tied to the binary header layout: if fields before the vertex count change size,
  // these three bytes must move with them.
  huge[8] = huge[9] = huge[10] = 0xFF;  // vertex count far beyond the file
  EXPECT_ANY_THROW(Mesh::ParseBinary(huge));
  auto badIndex = bin;
  // The size is unsigned, so subtracting 4 from a smaller one would wrap to a huge offset.
  ASSERT_GE(badIndex.size(), 4u);
  // This relies on the file ending with the last triangle index, stored in four bytes with the low
  // byte first. It turns index 2 into 9, past the three vertices.
  badIndex.at(badIndex.size() - 4) = 9;  // checked: GCC 12 at -O3 warns falsely (-Warray-bounds) on []
  EXPECT_ANY_THROW(Mesh::ParseBinary(badIndex));
}

TEST(MeshTest, SetTrianglesRefusesIndicesPastTheVertices) {
  // The capture has to exist before the bad call, whose message it checks. Unlike the parsers,
  // SetTriangles reports a bad index in the log and keeps the old list whole.
  test::LogCapture log;
  auto m = Triangle();
  m->SetTriangles({0, 1, 5});
  EXPECT_EQ(m->GetTriangles(0), (std::vector<std::uint32_t>{0, 1, 2}));
  EXPECT_TRUE(log.Contains("past the 3 vertices"));
}

// Every primitive is closed over its outside: vertex normals point away from the centre and each
// triangle, wound clockwise from outside, has a face normal on the same side as its vertex normals.
TEST(PrimitivesTest, NormalsFaceOutwardsAndWindingMatches) {
  for (PrimitiveType t : {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Capsule,
                          PrimitiveType::Cylinder, PrimitiveType::Plane, PrimitiveType::Quad}) {
    const auto m = Primitives::Shared(t);
    ASSERT_FALSE(m->triangles().empty());
    ASSERT_EQ(m->normals().size(), m->vertexCount());
    const auto& v = m->vertices();
    const auto& n = m->normals();
    const auto tris = m->triangles();
    for (std::size_t i = 0; i < tris.size(); i += 3) {
      const Vector3 a = v[tris[i]], b = v[tris[i + 1]], c = v[tris[i + 2]];
      // With clockwise winding this cross product points towards the viewer, so only the sign of
      // the dot product below matters, not its size.
      const Vector3 face = Vector3::Cross(b - a, c - a);
      // A triangle with almost no area has no dependable face direction, so its sign would be
      // rounding noise.
      if (face.SqrMagnitude() < 1e-12f) continue;  // pole slivers
      EXPECT_GT(Vector3::Dot(face, n[tris[i]] + n[tris[i + 1]] + n[tris[i + 2]]), 0.0f)
          << m->name << " triangle " << i / 3;
    }
    // These two are flat sheets: a line from the centre to a vertex lies in the surface, at right
    // angles to the normal, and says nothing about outside.
    if (t == PrimitiveType::Plane || t == PrimitiveType::Quad) continue;
    for (std::size_t i = 0; i < v.size(); ++i) {
      // A vertex at the centre has no outward direction to compare with. The small negative limit
      // below leaves room for rounding where normal and position are nearly perpendicular.
      if (v[i].SqrMagnitude() > 1e-6f) {
        EXPECT_GE(Vector3::Dot(n[i], v[i]), -1e-4f) << m->name << " vertex " << i;
      }
    }
  }
  EXPECT_EQ(Primitives::Shared(PrimitiveType::Cube)->bounds().size(), Vector3::One());
  EXPECT_EQ(Primitives::Shared(PrimitiveType::Capsule)->bounds().size(), (Vector3{1, 2, 1}));
}

TEST(SkinningTest, VerticesFollowTheirWeightedBones) {
  Harness h;
  SceneObject* root = h.Create("Zombie");
  SceneObject* boneA = h.Create("A", root->transform());
  SceneObject* boneB = h.Create("B", root->transform());
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices({{0, 0, 0}, {0, 2, 0}, {1, 1, 0}});
  BoneWeight onA, onB, half;
  // The bone index stays at its default, which the expected results take as bone 0.
  onA.weight = {1, 0, 0, 0};
  onB.boneIndex = {1, 0, 0, 0};
  onB.weight = {1, 0, 0, 0};
  half.boneIndex = {0, 1, 0, 0};
  half.weight = {0.5f, 0.5f, 0, 0};
  mesh->SetBoneWeights({onA, onB, half});
  mesh->SetBindposes({Matrix4x4(), Matrix4x4()});
  mesh->SetTriangles({0, 1, 2});
  auto* smr = root->AddComponent<SkinnedMeshRenderer>();
  smr->SetSharedMesh(mesh);
  // The order here gives the bone indices their meaning: A is 0 and B is 1, matching the weights
  // and the bind poses.
  smr->SetBones({boneA->transform(), boneB->transform()});

  boneB->transform()->SetLocalPosition({0, 0, 4});
  // The bones are children of the root and move with it. Baked vertices are relative to the
  // renderer, so the 10 must not appear in the results.
  root->transform()->SetPosition({10, 0, 0});  // the renderer's own placement cancels out
  Mesh out;
  smr->BakeMesh(out);
  EXPECT_EQ(out.vertices()[0], (Vector3{0, 0, 0}));
  EXPECT_EQ(out.vertices()[1], (Vector3{0, 2, 4}));
  // Half of (1, 1, 0) from A plus half of (1, 1, 4) from B gives (1, 1, 2).
  EXPECT_EQ(out.vertices()[2], (Vector3{1, 1, 2}));

  DestroyImmediate(boneB);  // a lost bone leaves its vertices in the bind pose
  smr->BakeMesh(out);
  EXPECT_EQ(out.vertices()[1], (Vector3{0, 2, 0}));
}

TEST(MaterialTest, RendererCopyLeavesTheSharedMaterialAlone) {
  RegisterRenderModule();
  Harness h;
  auto shared = std::make_shared<Material>(Shader::Find("Dissolve"));
  shared->SetFloat("_Amount", 0.1f);
  SceneObject* a = h.Create("A");
  SceneObject* b = h.Create("B");
  auto* ra = a->AddComponent<MeshRenderer>();
  auto* rb = b->AddComponent<MeshRenderer>();
  ra->SetSharedMaterial(shared);
  rb->SetSharedMaterial(shared);
  // The first call to material() gives this renderer a private copy, which sharedMaterial() then
  // returns too. The 0.6 therefore lands in the copy, while the original and the other renderer
  // keep 0.1.
  ra->material()->SetFloat("_Amount", 0.6f);
  EXPECT_EQ(ra->material(), ra->material());  // one copy, made once
  EXPECT_FLOAT_EQ(ra->sharedMaterial()->GetFloat("_Amount"), 0.6f);
  EXPECT_FLOAT_EQ(shared->GetFloat("_Amount"), 0.1f);
  EXPECT_EQ(rb->sharedMaterial(), shared);
  EXPECT_EQ(ra->material()->shader().name, "Dissolve");
  // A clone of a renderer with its own copy gets a copy of that copy.
  SceneObject* c = h.world().Instantiate(*a);
  auto* rc = c->GetComponent<MeshRenderer>();
  ASSERT_NE(rc, nullptr);
  EXPECT_NE(rc->sharedMaterial(), ra->sharedMaterial());
  EXPECT_FLOAT_EQ(rc->sharedMaterial()->GetFloat("_Amount"), 0.6f);

  MaterialPropertyBlock block;
  block.SetColor("_EmissionColor", Color::Red());
  EXPECT_EQ(block.GetColor(*shared, "_EmissionColor"), Color::Red());
  // The block holds no "_Color", so the lookup falls back to the material, where it is white.
  EXPECT_EQ(block.GetColor(*shared, "_Color"), Color::White());
}

TEST(MaterialTest, ParsesPropertiesAndRefusesUnknownShaders) {
  const auto m = Material::Parse(R"({"shader": "Unlit/Transparent", "renderQueue": 3100,
      "colors": {"_Color": [1, 0, 0]}, "floats": {"_Amount": 0.25}})");
  EXPECT_EQ(m->shader().blend, BlendMode::Alpha);
  EXPECT_EQ(m->renderQueue(), 3100);
  // Three numbers are enough for a colour, with alpha taken as opaque; the single number further
  // down is refused.
  EXPECT_EQ(m->color(), Color::Red());
  EXPECT_FLOAT_EQ(m->GetFloat("_Amount"), 0.25f);
  EXPECT_EQ(Material().renderQueue(), RenderQueue::Geometry);
  EXPECT_ANY_THROW(Material::Parse(R"({"shader": "Nope"})"));
  EXPECT_ANY_THROW(Material::Parse(R"({"colors": {"_Color": [1]}})"));
}

TEST(TextureTest, PngRoundTripKeepsRowsAndChannels) {
  Texture2D t(3, 2);
  // Opposite corners with different colours reveal flipped rows, mirrored columns or swapped red
  // and blue.
  t.SetPixel32(0, 0, {255, 0, 0, 255});   // bottom-left
  t.SetPixel32(2, 1, {0, 0, 255, 128});   // top-right
  const auto back = Texture2D::Decode(t.EncodeToPNG());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->width(), 3);
  EXPECT_EQ(back->GetPixel32(0, 0), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(back->GetPixel32(2, 1), (Color32{0, 0, 255, 128}));
  // Encoding without alpha drops the 128, so the pixel comes back opaque with its colour
  // unchanged.
  const auto rgb = Texture2D::Decode(t.EncodeToPNG(false));
  EXPECT_EQ(rgb->GetPixel32(2, 1), (Color32{0, 0, 255, 255}));
  const std::uint8_t junk[] = {1, 2, 3, 4};
  // Undecodable bytes give a null result, not an exception, so callers have to check the pointer.
  EXPECT_EQ(Texture2D::Decode(junk), nullptr);
}

TEST(TextureTest, BilinearSamplingBlendsNeighbours) {
  Texture2D t(2, 1);
  t.SetPixel(0, 0, Color::Black());
  t.SetPixel(1, 0, Color::White());
  // Halfway across, the black and white texels weigh the same: 0.5 * 0 + 0.5 * 1 = 0.5.
  EXPECT_NEAR(t.GetPixelBilinear(0.5f, 0.5f).r, 0.5f, 1e-3f);
  EXPECT_NEAR(t.GetPixelBilinear(0.0f, 0.5f).r, 0.0f, 1e-3f);
  // Wrapping would turn 1.5 into 0.5 and give grey; clamping stays on the white texel.
  EXPECT_NEAR(t.GetPixelBilinear(1.5f, 0.5f).r, 1.0f, 1e-3f);  // clamped
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

TEST(SkinningTest, DrawsTheAnimationModulesSkinnedMesh) {
  Harness h;
  SceneObject* root = h.Create("Zombie");
  SceneObject* bone = h.Create("Bip001", root->transform());
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  BoneWeight w;
  w.weight = {1, 0, 0, 0};
  mesh->SetBoneWeights({w, w, w});
  mesh->SetBindposes({Matrix4x4()});
  mesh->SetTriangles({0, 1, 2});
  auto* skin = root->AddComponent<SkinnedMesh>();
  skin->sharedMesh = mesh;
  skin->SetBones({bone->transform()});
  // This renderer is given no mesh or bones of its own; it takes both from the SkinnedMesh on the
  // same object.
  auto* smr = root->AddComponent<SkinnedMeshRenderer>();
  EXPECT_EQ(smr->sharedMesh(), mesh);
  // Moving the bone after the setup shows that baking reads the current pose: (1, 0, 0) raised by
  // 3 becomes (1, 3, 0).
  bone->transform()->SetLocalPosition({0, 3, 0});
  Mesh out;
  smr->BakeMesh(out);
  EXPECT_EQ(out.vertices()[2], (Vector3{1, 3, 0}));
}

}  // namespace
}  // namespace hm
