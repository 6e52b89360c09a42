#pragma once
// Triangle meshes: vertex streams, sub-meshes (one triangle list per material) and, for skinned
// meshes, four bone weights per vertex and one bind pose per bone.
//
// Content meshes are the asset kind "mesh": "<path>.mesh.json" or the compact binary "<path>.mesh"
// (both written by WriteMeshJson / WriteMeshBinary). JSON form, every stream but "vertices" optional:
//   { "vertices": [x, y, z, ...], "normals": [...], "uv": [u, v, ...], "colors": [r, g, b, a, ...],
//     "boneIndices": [i0, i1, i2, i3, ...], "boneWeights": [w0, w1, w2, w3, ...],
//     "bindposes": [[16 floats, column-major], ...], "submeshes": [[i, j, k, ...], ...] }
// Streams whose length does not match the vertex count, and indices out of range, make the file
// malformed (an error line, no mesh).
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Vector.h"

namespace hm {

struct BoneWeight {
  std::array<int, 4> boneIndex{0, 0, 0, 0};
  std::array<float, 4> weight{0, 0, 0, 0};
};

// Process-unique ids for meshes and textures.
std::uint64_t NextAssetId();

class Mesh final : public Asset {
 public:
  Mesh() = default;
  // Meshes are copied on purpose only (a renderer's own instance of a shared mesh).
  std::shared_ptr<Mesh> Clone() const;

  static std::shared_ptr<const Mesh> Load(std::string_view path);
  static void RegisterKind();  // the "mesh" asset kind (Load does it; safe to repeat)
  // Throws std::runtime_error on a malformed description.
  static std::shared_ptr<Mesh> ParseJson(std::string_view json);
  static std::shared_ptr<Mesh> ParseBinary(std::span<const std::uint8_t> bytes);

  std::string name;

  // --- streams (setting vertices resizes nothing else: keep the others in step) ---
  const std::vector<Vector3>& vertices() const { return vertices_; }
  void SetVertices(std::vector<Vector3> v) { vertices_ = std::move(v); Changed(); }
  const std::vector<Vector3>& normals() const { return normals_; }
  void SetNormals(std::vector<Vector3> v) { normals_ = std::move(v); Changed(); }
  const std::vector<Vector4>& tangents() const { return tangents_; }
  void SetTangents(std::vector<Vector4> v) { tangents_ = std::move(v); Changed(); }
  const std::vector<Vector2>& uv() const { return uv_; }
  void SetUV(std::vector<Vector2> v) { uv_ = std::move(v); Changed(); }
  const std::vector<Color>& colors() const { return colors_; }
  void SetColors(std::vector<Color> v) { colors_ = std::move(v); Changed(); }
  const std::vector<BoneWeight>& boneWeights() const { return boneWeights_; }
  void SetBoneWeights(std::vector<BoneWeight> v) { boneWeights_ = std::move(v); Changed(); }
  const std::vector<Matrix4x4>& bindposes() const { return bindposes_; }
  void SetBindposes(std::vector<Matrix4x4> v) { bindposes_ = std::move(v); Changed(); }
  std::size_t vertexCount() const { return vertices_.size(); }

  // --- triangles ---
  int subMeshCount() const { return static_cast<int>(submeshes_.size()); }
  void SetSubMeshCount(int count);  // at least 1
  // Indices at or past the vertex count are refused (a warning, nothing changes).
  void SetTriangles(std::vector<std::uint32_t> triangles, int submesh = 0);
  const std::vector<std::uint32_t>& GetTriangles(int submesh) const;  // empty for a bad index
  // Every sub-mesh's triangles in order.
  std::vector<std::uint32_t> triangles() const;

  // --- derived data ---
  void RecalculateNormals();  // area-weighted, per vertex
  void RecalculateBounds();
  const Bounds& bounds() const { return bounds_; }
  void Clear();  // every stream and triangle list

  // Bumped on every change (the GL back end re-uploads by it).
  std::uint32_t version() const { return version_; }
  // Unique for the process (GPU caches key on it, never on the address).
  std::uint64_t id() const { return id_; }

 private:
  void Changed() { ++version_; }

  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector4> tangents_;
  std::vector<Vector2> uv_;
  std::vector<Color> colors_;
  std::vector<BoneWeight> boneWeights_;
  std::vector<Matrix4x4> bindposes_;
  std::vector<std::vector<std::uint32_t>> submeshes_{1};
  Bounds bounds_;
  std::uint32_t version_ = 1;
  std::uint64_t id_ = NextAssetId();
};

std::string WriteMeshJson(const Mesh& mesh);
std::vector<std::uint8_t> WriteMeshBinary(const Mesh& mesh);

}  // namespace hm
