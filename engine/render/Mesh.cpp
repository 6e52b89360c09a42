/*
 * Keeps a mesh's vertex streams and triangle lists consistent, and reads and writes them as JSON
 * or as a compact binary. Both parsers follow the same path: set the vertices and other streams,
 * validate them, check and store the sub-meshes, then derive missing normals and the bounds.
 * Vertices must come before triangles, because indices are checked against the current vertex
 * count. Parsers throw on bad data, while SetTriangles only warns and leaves the mesh as it was.
 * Most edits raise the version, so that a user of the mesh can notice them.
 */
#include "engine/render/Mesh.h"

#include <atomic>
#include <cstring>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace hm {

// The atomic counter gives distinct ids even when several threads ask at once. The first id is 1,
// so 0 can stand for no asset.
std::uint64_t NextAssetId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

// The copy gets its own id and starts again at version 1, since neither is copied; anything keyed
// on the id treats it as a different mesh. The bounds are copied as they stand, not recomputed.
std::shared_ptr<Mesh> Mesh::Clone() const {
  auto copy = std::make_shared<Mesh>();
  copy->name = name;
  copy->vertices_ = vertices_;
  copy->normals_ = normals_;
  copy->tangents_ = tangents_;
  copy->uv_ = uv_;
  copy->colors_ = colors_;
  copy->boneWeights_ = boneWeights_;
  copy->bindposes_ = bindposes_;
  copy->submeshes_ = submeshes_;
  copy->bounds_ = bounds_;
  return copy;
}

// Shrinking drops the lists at the end together with their triangles; growing adds empty ones.
void Mesh::SetSubMeshCount(int count) {
  submeshes_.resize(static_cast<std::size_t>(count < 1 ? 1 : count));
  Changed();
}

// All checks run before the assignment, so a refused list changes neither the triangles nor the
// version. An empty list passes and clears the sub-mesh. Indices are checked only here: after
// SetVertices with fewer vertices, the triangles have to be set again.
void Mesh::SetTriangles(std::vector<std::uint32_t> triangles, int submesh) {
  if (submesh < 0 || submesh >= subMeshCount()) {
    LogWarning("Mesh::SetTriangles: no sub-mesh " + std::to_string(submesh) + " in " + name);
    return;
  }
  if (triangles.size() % 3 != 0) {
    LogWarning("Mesh::SetTriangles: " + std::to_string(triangles.size()) + " indices is not whole triangles");
    return;
  }
  for (const std::uint32_t i : triangles) {
    if (i >= vertices_.size()) {
      LogWarning("Mesh::SetTriangles: index " + std::to_string(i) + " past the " +
                 std::to_string(vertices_.size()) + " vertices of " + name);
      return;
    }
  }
  submeshes_[static_cast<std::size_t>(submesh)] = std::move(triangles);
  Changed();
}

const std::vector<std::uint32_t>& Mesh::GetTriangles(int submesh) const {
  // The result is a reference, so the empty answer needs an object that outlives the call.
  static const std::vector<std::uint32_t> kNone;
  if (submesh < 0 || submesh >= subMeshCount()) return kNone;
  return submeshes_[static_cast<std::size_t>(submesh)];
}

// The sub-meshes index the same vertices, so their lists are joined without shifting any index. A
// new vector is built on each call.
std::vector<std::uint32_t> Mesh::triangles() const {
  std::vector<std::uint32_t> all;
  for (const auto& s : submeshes_) all.insert(all.end(), s.begin(), s.end());
  return all;
}

void Mesh::RecalculateNormals() {
  std::vector<Vector3> n(vertices_.size());
  for (const auto& s : submeshes_) {
    for (std::size_t t = 0; t + 2 < s.size(); t += 3) {
      const Vector3 a = vertices_[s[t]], b = vertices_[s[t + 1]], c = vertices_[s[t + 2]];
      // Left-handed: clockwise triangles face the viewer, so this cross product points outwards.
      const Vector3 face = Vector3::Cross(b - a, c - a);
      n[s[t]] += face;
      n[s[t + 1]] += face;
      n[s[t + 2]] += face;
    }
  }
  for (auto& v : n) v = v.Normalized();
  normals_ = std::move(n);
  Changed();
}

// SetVertices does not call this, so the bounds stay old until it runs. It does not raise the
// version either.
void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  // Starting from the first vertex instead of zero keeps the origin out of the box: vertices at x
  // = 5 and x = 7 give 5 to 7, not 0 to 7.
  Vector3 lo = vertices_[0], hi = vertices_[0];
  for (const Vector3& v : vertices_) {
    lo = Vector3::Min(lo, v);
    hi = Vector3::Max(hi, v);
  }
  bounds_.SetMinMax(lo, hi);
}

void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  tangents_.clear();
  uv_.clear();
  colors_.clear();
  boneWeights_.clear();
  bindposes_.clear();
  // One empty sub-mesh stays, keeping the rule that a mesh has at least one. The name and the id
  // survive as well.
  submeshes_.assign(1, {});
  bounds_ = Bounds();
  Changed();
}

// --- reading ---

namespace {

[[noreturn]] void Malformed(const std::string& why) { throw std::runtime_error(why); }

// A count of 0 means the stream is absent and passes. The bind poses must already be set, because
// bone indices are compared with their number.
void Validate(const Mesh& m, std::size_t uvCount, std::size_t normalCount, std::size_t colorCount,
              std::size_t weightCount) {
  const std::size_t n = m.vertexCount();
  auto check = [n](std::size_t count, const char* what) {
    if (count != 0 && count != n) {
      Malformed(std::string(what) + " holds " + std::to_string(count) + " entries for " + std::to_string(n) + " vertices");
    }
  };
  check(uvCount, "uv");
  check(normalCount, "normals");
  check(colorCount, "colors");
  check(weightCount, "bone weights");
  const std::size_t bones = m.bindposes().size();
  for (const BoneWeight& w : m.boneWeights()) {
    for (int k = 0; k < 4; ++k) {
      // A slot with weight 0 has no influence, so its index is not checked: weights (1, 0, 0, 0)
      // need only the first index to have a bind pose.
      if (w.weight[static_cast<std::size_t>(k)] != 0.0f &&
          (w.boneIndex[static_cast<std::size_t>(k)] < 0 || static_cast<std::size_t>(w.boneIndex[static_cast<std::size_t>(k)]) >= bones)) {
        Malformed("bone index " + std::to_string(w.boneIndex[static_cast<std::size_t>(k)]) + " without a bind pose");
      }
    }
  }
}

// Reads a flat number list in groups of N and turns each group into a T through `make`; six
// numbers with N = 3 give two vectors. A missing key gives an empty stream, which is how optional
// streams work.
template <class T, std::size_t N, class Make>
std::vector<T> ReadStream(const nlohmann::json& doc, const char* key, Make make) {
  std::vector<T> out;
  if (!doc.contains(key)) return out;
  const auto& arr = doc.at(key);
  if (!arr.is_array() || arr.size() % N != 0) Malformed(std::string(key) + " is not a list of " + std::to_string(N) + "-tuples");
  out.reserve(arr.size() / N);
  for (std::size_t i = 0; i < arr.size(); i += N) {
    std::array<float, N> v{};
    for (std::size_t k = 0; k < N; ++k) v[k] = arr[i + k].get<float>();
    out.push_back(make(v));
  }
  return out;
}

// Repeats the checks of SetTriangles because that one only warns, and a broken file would then
// load with triangles missing. The vertices must already be set. No lists at all leave one empty
// sub-mesh.
void SetSubmeshesChecked(Mesh& m, const std::vector<std::vector<std::uint32_t>>& lists) {
  m.SetSubMeshCount(static_cast<int>(lists.empty() ? 1 : lists.size()));
  for (std::size_t s = 0; s < lists.size(); ++s) {
    if (lists[s].size() % 3 != 0) Malformed("sub-mesh " + std::to_string(s) + " is not whole triangles");
    for (const std::uint32_t i : lists[s]) {
      if (i >= m.vertexCount()) Malformed("index " + std::to_string(i) + " past the vertices");
    }
    m.SetTriangles(lists[s], static_cast<int>(s));
  }
}

}  // namespace

std::shared_ptr<Mesh> Mesh::ParseJson(std::string_view json) {
  const nlohmann::json doc = nlohmann::json::parse(json);
  if (!doc.is_object() || !doc.contains("vertices")) Malformed("no \"vertices\"");
  auto m = std::make_shared<Mesh>();
  m->SetVertices(ReadStream<Vector3, 3>(doc, "vertices", [](auto v) { return Vector3{v[0], v[1], v[2]}; }));
  m->SetNormals(ReadStream<Vector3, 3>(doc, "normals", [](auto v) { return Vector3{v[0], v[1], v[2]}; }));
  m->SetUV(ReadStream<Vector2, 2>(doc, "uv", [](auto v) { return Vector2{v[0], v[1]}; }));
  m->SetColors(ReadStream<Color, 4>(doc, "colors", [](auto v) { return Color{v[0], v[1], v[2], v[3]}; }));
  // Indices go through the same float reader as the weights and are cut to int below; floats hold
  // whole numbers exactly up to 16777216.
  const auto idx = ReadStream<std::array<float, 4>, 4>(doc, "boneIndices", [](auto v) { return v; });
  const auto wts = ReadStream<std::array<float, 4>, 4>(doc, "boneWeights", [](auto v) { return v; });
  // The two lists are paired by position below, so differing lengths would read past the shorter
  // one.
  if (idx.size() != wts.size()) Malformed("boneIndices and boneWeights differ in length");
  std::vector<BoneWeight> weights(idx.size());
  for (std::size_t i = 0; i < idx.size(); ++i) {
    for (std::size_t k = 0; k < 4; ++k) {
      weights[i].boneIndex[k] = static_cast<int>(idx[i][k]);
      weights[i].weight[k] = wts[i][k];
    }
  }
  m->SetBoneWeights(std::move(weights));
  std::vector<Matrix4x4> poses;
  if (doc.contains("bindposes")) {
    for (const auto& p : doc.at("bindposes")) {
      if (!p.is_array() || p.size() != 16) Malformed("a bind pose is not 16 numbers");
      Matrix4x4 mat;
      for (std::size_t k = 0; k < 16; ++k) mat.m[k] = p[k].get<float>();
      poses.push_back(mat);
    }
  }
  m->SetBindposes(std::move(poses));
  Validate(*m, m->uv().size(), m->normals().size(), m->colors().size(), m->boneWeights().size());
  std::vector<std::vector<std::uint32_t>> lists;
  if (doc.contains("submeshes")) lists = doc.at("submeshes").get<std::vector<std::vector<std::uint32_t>>>();
  SetSubmeshesChecked(*m, lists);
  // Normals are derived only when the file brings none, and only after the sub-meshes are stored,
  // because they come from the triangles.
  if (m->normals().empty() && !m->triangles().empty()) m->RecalculateNormals();
  m->RecalculateBounds();
  return m;
}

// Binary: "HMSH", then little-endian u32 version (1), vertex count, stream flags (1 normals, 2 uv,
// 4 colours, 8 bone weights), bind pose count, sub-mesh count, each sub-mesh's index count; then the
// streams as floats (bone weights as 4 u32 indices + 4 floats), the bind poses, the indices.
namespace {
// Each flag is a bit of its own, so they combine: a mesh with normals and uv has flags 3.
constexpr std::uint32_t kNormals = 1, kUv = 2, kColors = 4, kBones = 8;

// `pos` never passes the end of `bytes`, since each read is checked before it moves; the unsigned
// subtractions below rely on that. memcpy allows a value to start at any offset, aligned or not.
struct Reader {
  std::span<const std::uint8_t> bytes;
  std::size_t pos = 0;
  template <class T> T Get() {
    if (bytes.size() - pos < sizeof(T)) Malformed("truncated at byte " + std::to_string(pos));
    T v;
    std::memcpy(&v, bytes.data() + pos, sizeof(T));
    pos += sizeof(T);
    return v;
  }
  // Guards counts before anything is allocated for them.
  void Need(std::uint64_t count, std::uint64_t size) {
    // Dividing the bytes left, instead of multiplying count by size, cannot overflow. With 10
    // bytes left and size 4 the limit is 2, so a count of 3 is refused.
    if (count > (bytes.size() - pos) / size) Malformed("counts larger than the file");
  }
};

struct Writer {
  std::vector<std::uint8_t> out;
  template <class T> void Put(T v) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&v);
    out.insert(out.end(), p, p + sizeof(T));
  }
};
}  // namespace

// Reads the parts strictly in the order WriteMeshBinary puts them, so a change to one needs the
// same change in the other. Bytes after the last index are ignored.
std::shared_ptr<Mesh> Mesh::ParseBinary(std::span<const std::uint8_t> bytes) {
  Reader r{bytes};
  if (bytes.size() < 4 || std::memcmp(bytes.data(), "HMSH", 4) != 0) Malformed("not a mesh file");
  r.pos = 4;
  if (r.Get<std::uint32_t>() != 1) Malformed("unknown mesh file version");
  const std::uint32_t n = r.Get<std::uint32_t>();
  const std::uint32_t flags = r.Get<std::uint32_t>();
  const std::uint32_t poseCount = r.Get<std::uint32_t>();
  const std::uint32_t subCount = r.Get<std::uint32_t>();
  // Each sub-mesh has a 4-byte index count in the header; the sizes are kept because the indices
  // themselves come last.
  r.Need(subCount, 4);
  std::vector<std::uint32_t> subSizes(subCount);
  for (auto& s : subSizes) s = r.Get<std::uint32_t>();
  r.Need(n, 12);
  auto m = std::make_shared<Mesh>();
  std::vector<Vector3> v(n);
  // Braced lists are evaluated from left to right, so x, y and z are read in file order. Arguments
  // in parentheses would have no such guarantee.
  for (auto& p : v) p = {r.Get<float>(), r.Get<float>(), r.Get<float>()};
  m->SetVertices(std::move(v));
  if (flags & kNormals) {
    r.Need(n, 12);
    std::vector<Vector3> nv(n);
    for (auto& p : nv) p = {r.Get<float>(), r.Get<float>(), r.Get<float>()};
    m->SetNormals(std::move(nv));
  }
  if (flags & kUv) {
    r.Need(n, 8);
    std::vector<Vector2> uv(n);
    for (auto& p : uv) p = {r.Get<float>(), r.Get<float>()};
    m->SetUV(std::move(uv));
  }
  if (flags & kColors) {
    r.Need(n, 16);
    std::vector<Color> c(n);
    for (auto& p : c) p = {r.Get<float>(), r.Get<float>(), r.Get<float>(), r.Get<float>()};
    m->SetColors(std::move(c));
  }
  if (flags & kBones) {
    // One vertex takes 32 bytes here: four 4-byte indices and four 4-byte weights.
    r.Need(n, 32);
    std::vector<BoneWeight> w(n);
    for (auto& b : w) {
      // Clearing the top bit keeps the int from going negative. A stored 0xffffffff becomes
      // 0x7fffffff, which Validate refuses unless its weight is 0.
      for (auto& i : b.boneIndex) i = static_cast<int>(r.Get<std::uint32_t>() & 0x7fffffffu);
      for (auto& f : b.weight) f = r.Get<float>();
    }
    m->SetBoneWeights(std::move(w));
  }
  r.Need(poseCount, 64);
  std::vector<Matrix4x4> poses(poseCount);
  for (auto& p : poses) for (float& f : p.m) f = r.Get<float>();
  m->SetBindposes(std::move(poses));
  // The streams were read with exactly n entries each, so zeros skip the length checks and only
  // the bone indices are tested.
  Validate(*m, 0, 0, 0, 0);
  std::vector<std::vector<std::uint32_t>> lists(subCount);
  for (std::size_t s = 0; s < subCount; ++s) {
    // Checked list by list, since the bytes left shrink as each one is read.
    r.Need(subSizes[s], 4);
    lists[s].resize(subSizes[s]);
    for (auto& i : lists[s]) i = r.Get<std::uint32_t>();
  }
  SetSubmeshesChecked(*m, lists);
  if (m->normals().empty() && !m->triangles().empty()) m->RecalculateNormals();
  m->RecalculateBounds();
  return m;
}

// The index counts go into the header, ahead of the streams. One triangle with three vertices and
// nothing else takes 76 bytes: 24 for the fixed header, 4 for the index count, 36 for positions
// and 12 for indices. Tangents and the name are not written.
std::vector<std::uint8_t> WriteMeshBinary(const Mesh& mesh) {
  Writer w;
  for (char c : std::string_view("HMSH")) w.Put(c);
  const std::uint32_t n = static_cast<std::uint32_t>(mesh.vertexCount());
  std::uint32_t flags = 0;
  // A stream whose length differs from the vertex count is left out, because the format has no
  // separate length for it. Testing n keeps the flags at 0 for an empty mesh, where 0 == 0 would
  // set them all.
  if (mesh.normals().size() == n && n) flags |= kNormals;
  if (mesh.uv().size() == n && n) flags |= kUv;
  if (mesh.colors().size() == n && n) flags |= kColors;
  if (mesh.boneWeights().size() == n && n) flags |= kBones;
  w.Put<std::uint32_t>(1);
  w.Put(n);
  w.Put(flags);
  w.Put(static_cast<std::uint32_t>(mesh.bindposes().size()));
  w.Put(static_cast<std::uint32_t>(mesh.subMeshCount()));
  for (int s = 0; s < mesh.subMeshCount(); ++s) w.Put(static_cast<std::uint32_t>(mesh.GetTriangles(s).size()));
  for (const Vector3& p : mesh.vertices()) { w.Put(p.x); w.Put(p.y); w.Put(p.z); }
  if (flags & kNormals) for (const Vector3& p : mesh.normals()) { w.Put(p.x); w.Put(p.y); w.Put(p.z); }
  if (flags & kUv) for (const Vector2& p : mesh.uv()) { w.Put(p.x); w.Put(p.y); }
  if (flags & kColors) for (const Color& c : mesh.colors()) { w.Put(c.r); w.Put(c.g); w.Put(c.b); w.Put(c.a); }
  if (flags & kBones) {
    for (const BoneWeight& b : mesh.boneWeights()) {
      for (int i : b.boneIndex) w.Put(static_cast<std::uint32_t>(i));
      for (float f : b.weight) w.Put(f);
    }
  }
  for (const Matrix4x4& p : mesh.bindposes()) for (float f : p.m) w.Put(f);
  for (int s = 0; s < mesh.subMeshCount(); ++s) for (std::uint32_t i : mesh.GetTriangles(s)) w.Put(i);
  // `out` is a member, not a local variable, so without std::move the whole buffer would be
  // copied.
  return std::move(w.out);
}

std::string WriteMeshJson(const Mesh& mesh) {
  nlohmann::json doc;
  // Made an array explicitly so that a mesh without vertices writes [] rather than null; ParseJson
  // requires this key and refuses anything but a list. The other streams are written only when
  // they have entries, since a missing key reads as empty.
  auto& v = doc["vertices"] = nlohmann::json::array();
  for (const Vector3& p : mesh.vertices()) { v.push_back(p.x); v.push_back(p.y); v.push_back(p.z); }
  if (!mesh.normals().empty()) {
    auto& n = doc["normals"];
    for (const Vector3& p : mesh.normals()) { n.push_back(p.x); n.push_back(p.y); n.push_back(p.z); }
  }
  if (!mesh.uv().empty()) {
    auto& uv = doc["uv"];
    for (const Vector2& p : mesh.uv()) { uv.push_back(p.x); uv.push_back(p.y); }
  }
  if (!mesh.colors().empty()) {
    auto& c = doc["colors"];
    for (const Color& p : mesh.colors()) { c.push_back(p.r); c.push_back(p.g); c.push_back(p.b); c.push_back(p.a); }
  }
  if (!mesh.boneWeights().empty()) {
    // Both references stay valid while keys are added, because the library's default object type
    // is a std::map.
    auto& bi = doc["boneIndices"];
    auto& bw = doc["boneWeights"];
    for (const BoneWeight& b : mesh.boneWeights()) {
      for (int i : b.boneIndex) bi.push_back(i);
      for (float f : b.weight) bw.push_back(f);
    }
  }
  if (!mesh.bindposes().empty()) {
    auto& bp = doc["bindposes"];
    for (const Matrix4x4& p : mesh.bindposes()) bp.push_back(std::vector<float>(std::begin(p.m), std::end(p.m)));
  }
  auto& subs = doc["submeshes"] = nlohmann::json::array();
  for (int s = 0; s < mesh.subMeshCount(); ++s) subs.push_back(mesh.GetTriangles(s));
  return doc.dump();
}

void Mesh::RegisterKind() {
  if (Resources::FindKind(typeid(Mesh))) return;
  Resources::RegisterKind<Mesh>(AssetKind{
      "mesh", {".mesh", ".mesh.json"},
      [](std::span<const std::uint8_t> bytes, const std::string& source) -> std::shared_ptr<const Asset> {
        std::shared_ptr<Mesh> m;
        // The first four bytes decide the format, not the file's extension. The size is tested
        // first so that memcmp does not read past a shorter file.
        if (bytes.size() >= 4 && std::memcmp(bytes.data(), "HMSH", 4) == 0) {
          m = ParseBinary(bytes);
        } else {
          m = ParseJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        }
        m->name = source;
        return m;
      }});
}

// The mesh comes back const because other users may hold the same one; take a Clone to change it.
std::shared_ptr<const Mesh> Mesh::Load(std::string_view path) {
  RegisterKind();
  return Resources::Load<Mesh>(path);
}

}  // namespace hm
