/*
 * Builds a tiled Detour mesh from triangles, answers nearest-point and path queries on it, and
 * carves obstacles out of it. Build converts the input to mesh space (y negated for ceilings),
 * rasterizes it tile by tile into layers held by a tile cache, and lets the cache turn those
 * layers into polygons. Adding or removing an obstacle only queues a request and sets the dirty
 * flag; the polygons change when Flush runs the cache. Queries do not flush, so they see the mesh
 * as the last update left it.
 */
#include "engine/nav/NavMesh.h"

#include <DetourCommon.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/math/Mathf.h"
#include "engine/nav/NavMeshImpl.h"

namespace hm {
namespace {

constexpr int kLayersPerTile = 4;  // expected; more layers in one tile still fit up to maxTiles
// A route that crosses more polygons than this is cut short and reported as Partial.
constexpr int kMaxPathPolys = 256;
constexpr int kMaxCorners = 256;
// Keeps an infinite search radius finite, so the query box and the squared radius stay usable
// numbers.
constexpr float kMaxQueryDistance = 1.0e4f;

// Tiles are kept uncompressed: they are small and carving decompresses them often.
struct PlainCompressor : dtTileCacheCompressor {
  // A plain copy never grows, so the input size is also the worst case.
  int maxCompressedSize(const int bufferSize) override { return bufferSize; }
  dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                    const int maxCompressedSize, int* compressedSize) override {
    if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(compressed, buffer, static_cast<std::size_t>(bufferSize));
    *compressedSize = bufferSize;
    return DT_SUCCESS;
  }
  dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                      const int maxBufferSize, int* bufferSize) override {
    if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(buffer, compressed, static_cast<std::size_t>(compressedSize));
    *bufferSize = compressedSize;
    return DT_SUCCESS;
  }
};

// Voxel areas are the input area + 1 (0 is Recast's "not walkable"); polygons get the area back
// and one flag bit for it, which is what area masks filter on.
struct AreaFlags : dtTileCacheMeshProcess {
  // Voxel area 3 becomes polygon area 2 with flag 1 << 2 = 4. An area outside the range gets no
  // flags, and a polygon without flags passes no area mask.
  void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override {
    for (int i = 0; i < params->polyCount; ++i) {
      const int area = polyAreas[i];
      if (area >= 1 && area <= kMaxNavAreas) {
        polyAreas[i] = static_cast<unsigned char>(area - 1);
        polyFlags[i] = static_cast<unsigned short>(1u << (area - 1));
      } else {
        polyFlags[i] = 0;
      }
    }
  }
};

class RecastLog : public rcContext {
 public:
  // The base class is told to log, since doLog is not reached otherwise; its timers are not
  // needed.
  RecastLog() : rcContext(true) { enableTimer(false); }

 protected:
  void doLog(const rcLogCategory category, const char* msg, const int) override {
    if (category == RC_LOG_ERROR) LogError(std::string("navigation build: ") + msg);
  }
};

// Geometry in mesh space, with the walkable faces marked.
struct MeshSpaceInput {
  std::vector<float> verts;
  std::vector<int> tris;
  // 0 for a face that can't be walked, otherwise the input area + 1.
  std::vector<unsigned char> areas;
  std::vector<float> triBounds;  // minx, minz, maxx, maxz per triangle
  float bmin[3] = {0, 0, 0};
  float bmax[3] = {0, 0, 0};
};

// Negating y lets a ceiling be built as if it were a floor, because Recast only finds ground that
// faces up. Indices are copied, so the winding can be changed here without touching the input.
MeshSpaceInput ToMeshSpace(const NavMeshBuildInput& input, const NavAgentTypeSettings& agent) {
  MeshSpaceInput m;
  m.verts.reserve(input.vertices.size() * 3);
  for (const Vector3& v : input.vertices) m.verts.insert(m.verts.end(), {v.x, agent.ceiling ? -v.y : v.y, v.z});
  m.tris = input.indices;
  const float walkableCos = std::cos(Mathf::Clamp(agent.agentSlope, 0.0f, 90.0f) * Mathf::Deg2Rad);
  const std::size_t n = input.triangleCount();
  m.areas.assign(n, 0);
  m.triBounds.resize(n * 4);
  for (std::size_t t = 0; t < n; ++t) {
    int* tri = &m.tris[t * 3];
    // A ceiling face with normal (0, -1, 0) still computes as (0, -1, 0) after its vertices are
    // mirrored; swapping two corners makes it (0, 1, 0), which the slope test below accepts.
    if (agent.ceiling) std::swap(tri[1], tri[2]);  // mirroring flipped the winding back
    const float* a = &m.verts[static_cast<std::size_t>(tri[0]) * 3];
    const float* b = &m.verts[static_cast<std::size_t>(tri[1]) * 3];
    const float* c = &m.verts[static_cast<std::size_t>(tri[2]) * 3];
    float e0[3], e1[3], normal[3];
    dtVsub(e0, b, a);
    dtVsub(e1, c, a);
    dtVcross(normal, e0, e1);
    const float len = dtVlen(normal);
    // normal[1] / len is the cosine of the face's slope: with a limit of 45 degrees (0.707) a 30
    // degree face (0.866) passes. Faces pointing down fail, and the length test keeps degenerate
    // triangles from dividing by zero.
    if (len > 0.0f && normal[1] / len > walkableCos) {
      m.areas[t] = static_cast<unsigned char>((input.areas.empty() ? 0 : input.areas[t]) + 1);
    }
    m.triBounds[t * 4 + 0] = std::min({a[0], b[0], c[0]});
    m.triBounds[t * 4 + 1] = std::min({a[2], b[2], c[2]});
    m.triBounds[t * 4 + 2] = std::max({a[0], b[0], c[0]});
    m.triBounds[t * 4 + 3] = std::max({a[2], b[2], c[2]});
  }
  // rcCalcBounds reads the first vertex unconditionally, so without vertices the bounds stay zero.
  if (!m.verts.empty()) rcCalcBounds(m.verts.data(), static_cast<int>(input.vertices.size()), m.bmin, m.bmax);
  return m;
}

// The smallest number of bits whose power of two is at least v: 5 and 8 both give 3, and 1 gives
// 0.
int NextPow2Bits(unsigned v) {
  int bits = 0;
  while ((1u << bits) < v) ++bits;
  return bits;
}

// Owns the Recast objects of one tile, so every early return in AddTileLayers frees what was
// allocated up to then.
struct RecastTemps {
  rcHeightfield* solid = nullptr;
  rcCompactHeightfield* chf = nullptr;
  rcHeightfieldLayerSet* layers = nullptr;
  RecastTemps() = default;
  RecastTemps(const RecastTemps&) = delete;
  RecastTemps& operator=(const RecastTemps&) = delete;
  ~RecastTemps() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(chf);
    rcFreeHeightfieldLayerSet(layers);
  }
};

// Holds references to its input, configuration and mesh, which must outlive it. The triangle
// scratch lists are members so that their memory is reused from tile to tile.
class Builder {
 public:
  Builder(const MeshSpaceInput& in, const rcConfig& cfg, NavMesh::Impl& mesh) : in_(in), cfg_(cfg), mesh_(mesh) {}

  // Rasterizes one tile and hands its layers to the tile cache.
  bool AddTileLayers(int tx, int ty) {
    rcConfig tc = cfg_;
    const float tileWorld = static_cast<float>(cfg_.tileSize) * cfg_.cs;
    const float border = static_cast<float>(cfg_.borderSize) * cfg_.cs;
    // Each tile is rasterized with a border of its neighbours' geometry. With 32 cells of 0.25 and
    // a border of 5 cells, tile 1 covers 8 - 1.25 = 6.75 to 16 + 1.25 = 17.25 from the origin,
    // which is the 42 cells of tc.width.
    tc.bmin[0] = cfg_.bmin[0] + static_cast<float>(tx) * tileWorld - border;
    tc.bmin[2] = cfg_.bmin[2] + static_cast<float>(ty) * tileWorld - border;
    tc.bmax[0] = cfg_.bmin[0] + static_cast<float>(tx + 1) * tileWorld + border;
    tc.bmax[2] = cfg_.bmin[2] + static_cast<float>(ty + 1) * tileWorld + border;

    RecastTemps t;
    t.solid = rcAllocHeightfield();
    if (!t.solid || !rcCreateHeightfield(&ctx_, *t.solid, tc.width, tc.height, tc.bmin, tc.bmax, tc.cs, tc.ch)) {
      return false;
    }
    tris_.clear();
    areas_.clear();
    for (std::size_t i = 0; i < in_.areas.size(); ++i) {
      const float* b = &in_.triBounds[i * 4];
      // Overlap of the triangle's x/z bounds with the bordered tile; triangles that just touch the
      // edge are kept.
      if (b[0] > tc.bmax[0] || b[2] < tc.bmin[0] || b[1] > tc.bmax[2] || b[3] < tc.bmin[2]) continue;
      tris_.insert(tris_.end(), {in_.tris[i * 3], in_.tris[i * 3 + 1], in_.tris[i * 3 + 2]});
      areas_.push_back(in_.areas[i]);
    }
    // A tile without geometry is a success that stores no layers.
    if (areas_.empty()) return true;
    if (!rcRasterizeTriangles(&ctx_, in_.verts.data(), static_cast<int>(in_.verts.size() / 3), tris_.data(),
                              areas_.data(), static_cast<int>(areas_.size()), *t.solid, tc.walkableClimb)) {
      return false;
    }
    // The order matters: this filter can mark spans walkable again, so the ledge filter has to
    // follow it. All three must come before the compact heightfield, which takes over only
    // walkable spans.
    rcFilterLowHangingWalkableObstacles(&ctx_, tc.walkableClimb, *t.solid);
    rcFilterLedgeSpans(&ctx_, tc.walkableHeight, tc.walkableClimb, *t.solid);
    rcFilterWalkableLowHeightSpans(&ctx_, tc.walkableHeight, *t.solid);
    t.chf = rcAllocCompactHeightfield();
    if (!t.chf || !rcBuildCompactHeightfield(&ctx_, tc.walkableHeight, tc.walkableClimb, *t.solid, *t.chf)) {
      return false;
    }
    // Pulls the walkable area in by the agent's radius, so that paths can treat the agent as a
    // point.
    if (!rcErodeWalkableArea(&ctx_, tc.walkableRadius, *t.chf)) return false;
    t.layers = rcAllocHeightfieldLayerSet();
    // Splits floors that lie above each other into separate flat layers and drops the border cells
    // again.
    if (!t.layers || !rcBuildHeightfieldLayers(&ctx_, *t.chf, tc.borderSize, tc.walkableHeight, *t.layers)) {
      return false;
    }
    for (int i = 0; i < t.layers->nlayers && i < 255; ++i) AddLayer(tx, ty, i, t.layers->layers[i]);
    return true;
  }

 private:
  void AddLayer(int tx, int ty, int index, const rcHeightfieldLayer& layer) {
    dtTileCacheLayerHeader header{};
    header.magic = DT_TILECACHE_MAGIC;
    header.version = DT_TILECACHE_VERSION;
    header.tx = tx;
    header.ty = ty;
    // Layers of one tile share tx and ty; the cache refuses a second layer at the same place, so
    // the index must differ.
    header.tlayer = index;
    dtVcopy(header.bmin, layer.bmin);
    dtVcopy(header.bmax, layer.bmax);
    // The sizes fit a byte because a layer is tileSize cells wide without its border, and
    // SettingsValid limits tileSize to 200.
    header.width = static_cast<unsigned char>(layer.width);
    header.height = static_cast<unsigned char>(layer.height);
    header.minx = static_cast<unsigned char>(layer.minx);
    header.maxx = static_cast<unsigned char>(layer.maxx);
    header.miny = static_cast<unsigned char>(layer.miny);
    header.maxy = static_cast<unsigned char>(layer.maxy);
    header.hmin = static_cast<unsigned short>(layer.hmin);
    header.hmax = static_cast<unsigned short>(layer.hmax);
    unsigned char* data = nullptr;
    int size = 0;
    if (dtStatusFailed(dtBuildTileCacheLayer(mesh_.compressor.get(), &header, layer.heights, layer.areas,
                                             layer.cons, &data, &size))) {
      LogWarning("navigation build: a tile layer could not be stored");
      return;
    }
    // With this flag the cache owns data once the call succeeds; after a failure it is still ours
    // to free. The build goes on without the layer.
    if (dtStatusFailed(mesh_.cache->addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
      dtFree(data);
      LogWarning("navigation build: too many tile layers; part of the mesh is left out");
    }
  }

  const MeshSpaceInput& in_;
  const rcConfig& cfg_;
  NavMesh::Impl& mesh_;
  RecastLog ctx_;
  std::vector<int> tris_;
  std::vector<unsigned char> areas_;
};

// The floating-point tests are written so that NaN fails them too. The error text is written only
// on failure, and error may be null.
bool SettingsValid(const NavAgentTypeSettings& a, const NavBuildSettings& s, std::string* error) {
  const bool ok = s.cellSize > 0.0f && s.cellHeight > 0.0f && s.tileSize >= 8 && s.tileSize <= 200 &&
                  s.maxObstacles > 0 && s.maxAgents > 0 && s.maxAgentRadius > 0.0f && a.agentRadius >= 0.0f &&
                  a.agentHeight > 0.0f && a.agentClimb >= 0.0f;
  if (!ok && error) *error = "build settings out of range";
  return ok;
}

// Closest polygon point over every polygon in a box: findNearestPoly ranks by a height rule, not
// by straight-line distance, which is what a sample radius means.
class NearestPoly : public dtPolyQuery {
 public:
  NearestPoly(const dtNavMeshQuery& query, const float* pos) : query_(query), pos_(pos) {}
  // Detour may deliver the polygons in several batches, so the best result lives in members and
  // carries over between calls. On equal distances the first polygon stays.
  void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
    for (int i = 0; i < count; ++i) {
      float p[3];
      if (dtStatusFailed(query_.closestPointOnPoly(refs[i], pos_, p, nullptr))) continue;
      const float d = dtVdistSqr(p, pos_);
      if (d < bestSqr) {
        bestSqr = d;
        ref = refs[i];
        dtVcopy(point, p);
      }
    }
  }
  float bestSqr = std::numeric_limits<float>::infinity();
  dtPolyRef ref = 0;
  float point[3] = {0, 0, 0};

 private:
  const dtNavMeshQuery& query_;
  const float* pos_;
};

// An obstacle change; when the cache's request queue is full, the pending requests are flushed
// and the change is tried once more.
template <class Change>
dtStatus WithRoom(NavMesh& mesh, Change&& change) {
  // A full queue rejects the request without recording it, so trying again can't apply it twice.
  // Other failures are returned at once. The Flush does real work here because each queued request
  // has already set the dirty flag.
  const dtStatus s = change();
  if (!dtStatusDetail(s, DT_BUFFER_TOO_SMALL)) return s;
  mesh.Flush();
  return change();
}

}  // namespace

// The query points into the mesh and goes before it. The cache also holds plain pointers to the
// allocator, compressor and process members, which are destroyed only after this body.
NavMesh::Impl::~Impl() {
  dtFreeTileCache(cache);
  dtFreeNavMeshQuery(query);
  dtFreeNavMesh(nav);
}

// Bit n of the mask admits area n, matching the flags set by AreaFlags: 5 admits areas 0 and 2, -1
// admits all sixteen flag bits, and 0 admits nothing.
dtQueryFilter NavMesh::Impl::Filter(int areaMask) {
  dtQueryFilter f;
  f.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned>(areaMask) & 0xffffu));
  f.setExcludeFlags(0);
  return f;
}

// Returns 0 when no accepted polygon lies within the query extents; nearest is meaningful only
// with a nonzero result.
dtPolyRef NavMesh::Impl::Snap(const float* meshPos, const dtQueryFilter& filter, float* nearest) const {
  const float ext[3] = {settings.queryExtents.x, settings.queryExtents.y, settings.queryExtents.z};
  dtPolyRef ref = 0;
  if (dtStatusFailed(query->findNearestPoly(meshPos, ext, &filter, &ref, nearest))) return 0;
  return ref;
}

NavMesh::NavMesh(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because destroying the unique_ptr needs the complete Impl.
NavMesh::~NavMesh() = default;

std::unique_ptr<NavMesh> NavMesh::Build(const NavMeshBuildInput& input, const NavAgentTypeSettings& agent,
                                        const NavBuildSettings& settings, std::string* error) {
  if (!input.Validate(error) || !SettingsValid(agent, settings, error)) return nullptr;
  const auto fail = [error](const char* why) -> std::unique_ptr<NavMesh> {
    if (error) *error = why;
    return nullptr;
  };
  auto impl = std::make_unique<Impl>();
  impl->agent = agent;
  impl->settings = settings;
  const MeshSpaceInput in = ToMeshSpace(input, agent);

  rcConfig cfg{};
  cfg.cs = settings.cellSize;
  cfg.ch = settings.cellHeight;
  cfg.walkableSlopeAngle = agent.agentSlope;
  // Rounding goes against the agent, so voxels never promise more room than it has: with cells of
  // 0.3, a height of 2.0 becomes 7 cells, a climb of 0.4 becomes 1 and a radius of 0.5 becomes 2.
  cfg.walkableHeight = static_cast<int>(std::ceil(agent.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(agent.agentClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(agent.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(settings.maxEdgeLength / cfg.cs);
  cfg.maxSimplificationError = settings.maxSimplificationError;
  cfg.minRegionArea = static_cast<int>(settings.minRegionArea / (cfg.cs * cfg.cs));
  cfg.mergeRegionArea = cfg.minRegionArea * 10;
  cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  cfg.tileSize = settings.tileSize;
  // Wide enough for the erosion at a tile's edge to see walls that stand in the next tile.
  cfg.borderSize = cfg.walkableRadius + 3;
  cfg.width = cfg.tileSize + cfg.borderSize * 2;
  cfg.height = cfg.width;
  dtVcopy(cfg.bmin, in.bmin);
  dtVcopy(cfg.bmax, in.bmax);
  int gw = 0, gh = 0;
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &gw, &gh);
  // Rounds up: 100 cells in tiles of 48 need (100 + 47) / 48 = 3 tiles. At least one tile is made
  // even for an extent of zero.
  const int tw = std::max(1, (gw + cfg.tileSize - 1) / cfg.tileSize);
  const int th = std::max(1, (gh + cfg.tileSize - 1) / cfg.tileSize);

  impl->alloc = std::make_unique<dtTileCacheAlloc>();
  impl->compressor = std::make_unique<PlainCompressor>();
  impl->process = std::make_unique<AreaFlags>();
  dtTileCacheParams tcp{};
  // The cache, the mesh and the Builder must share this origin and tile size, or tile coordinates
  // would mean different places.
  dtVcopy(tcp.orig, cfg.bmin);
  tcp.cs = cfg.cs;
  tcp.ch = cfg.ch;
  tcp.width = cfg.tileSize;
  tcp.height = cfg.tileSize;
  // These three are in world units, unlike the cell counts in cfg.
  tcp.walkableHeight = agent.agentHeight;
  tcp.walkableRadius = agent.agentRadius;
  tcp.walkableClimb = agent.agentClimb;
  tcp.maxSimplificationError = cfg.maxSimplificationError;
  tcp.maxTiles = tw * th * kLayersPerTile;
  tcp.maxObstacles = settings.maxObstacles;
  impl->cache = dtAllocTileCache();
  if (!impl->cache ||
      dtStatusFailed(impl->cache->init(&tcp, impl->alloc.get(), impl->compressor.get(), impl->process.get()))) {
    return fail("tile cache could not be made");
  }

  // Tile and polygon indices share 22 bits of a 32-bit reference, leaving 10 for Detour's salt. 24
  // tiles take 5 bits, giving 32 tiles of up to 131072 polygons; the cap of 14 bits still leaves
  // 256 polygons per tile.
  const int tileBits = std::min(NextPow2Bits(static_cast<unsigned>(tcp.maxTiles)), 14);
  dtNavMeshParams np{};
  dtVcopy(np.orig, cfg.bmin);
  np.tileWidth = static_cast<float>(cfg.tileSize) * cfg.cs;
  np.tileHeight = np.tileWidth;
  np.maxTiles = 1 << tileBits;
  np.maxPolys = 1 << (22 - tileBits);
  impl->nav = dtAllocNavMesh();
  if (!impl->nav || dtStatusFailed(impl->nav->init(&np))) return fail("navigation mesh could not be made");
  impl->query = dtAllocNavMeshQuery();
  // The number limits the search nodes; a search that runs out of them ends with a partial path.
  if (!impl->query || dtStatusFailed(impl->query->init(impl->nav, 2048))) return fail("mesh query could not be made");

  Builder builder(in, cfg, *impl);
  for (int ty = 0; ty < th; ++ty) {
    for (int tx = 0; tx < tw; ++tx) {
      if (!builder.AddTileLayers(tx, ty)) return fail("tile could not be rasterized");
    }
  }
  // Polygons are made from the stored layers, the same ones that later obstacle changes rebuild
  // tiles from.
  for (int ty = 0; ty < th; ++ty) {
    for (int tx = 0; tx < tw; ++tx) impl->cache->buildNavMeshTilesAt(tx, ty, impl->nav);
  }
  return std::unique_ptr<NavMesh>(new NavMesh(std::move(impl)));
}

const NavAgentTypeSettings& NavMesh::agentType() const { return impl_->agent; }
const NavBuildSettings& NavMesh::buildSettings() const { return impl_->settings; }

int NavMesh::polygonCount() const {
  int n = 0;
  const dtNavMesh& nav = *impl_->nav;
  for (int i = 0; i < nav.getMaxTiles(); ++i) {
    const dtMeshTile* tile = nav.getTile(i);
    // Tile slots without a header are empty.
    if (tile && tile->header) n += tile->header->polyCount;
  }
  return n;
}

bool NavMesh::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask) const {
  hit = NavMeshHit{};
  // Written as a negation so that a NaN distance is refused as well.
  if (!IsFinite(source) || !(maxDistance >= 0.0f)) return false;
  const float r = std::min(maxDistance, kMaxQueryDistance);
  const Vector3 p = impl_->ToMesh(source);
  const float pos[3] = {p.x, p.y, p.z};
  const float ext[3] = {r, r, r};
  const dtQueryFilter filter = Impl::Filter(areaMask);
  NearestPoly nearest(*impl_->query, pos);
  impl_->query->queryPolygons(pos, ext, &filter, &nearest);
  // The box reaches further than the radius: for r = 2, a point at offset (2, 0, 2) is inside it,
  // but its squared distance 8 exceeds 4.
  if (!nearest.ref || nearest.bestSqr > r * r) return false;
  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
  // The unchecked lookup is enough because the reference has just come from a query on this mesh.
  impl_->nav->getTileAndPolyByRefUnsafe(nearest.ref, &tile, &poly);
  hit.position = impl_->FromMesh(nearest.point);
  hit.distance = std::sqrt(nearest.bestSqr);
  hit.mask = 1 << poly->getArea();
  hit.hit = true;
  return true;
}

bool NavMesh::CalculatePath(Vector3 from, Vector3 to, int areaMask, NavMeshPath& path) const {
  path.Clear();
  if (!IsFinite(from) || !IsFinite(to)) return false;
  const dtQueryFilter filter = Impl::Filter(areaMask);
  const Vector3 a = impl_->ToMesh(from), b = impl_->ToMesh(to);
  const float fa[3] = {a.x, a.y, a.z}, fb[3] = {b.x, b.y, b.z};
  float start[3], end[3];
  const dtPolyRef startRef = impl_->Snap(fa, filter, start);
  const dtPolyRef endRef = impl_->Snap(fb, filter, end);
  if (!startRef || !endRef) return false;
  dtPolyRef polys[kMaxPathPolys];
  int npolys = 0;
  impl_->query->findPath(startRef, endRef, start, end, &filter, polys, &npolys, kMaxPathPolys);
  if (npolys == 0) return false;
  // findPath returns the route to the polygon closest to the goal when it can't reach it, so the
  // last polygon tells whether the path is complete.
  const bool partial = polys[npolys - 1] != endRef;
  // The end moves onto the last polygon reached, since the straight path must finish inside the
  // corridor.
  if (partial) impl_->query->closestPointOnPoly(polys[npolys - 1], end, end, nullptr);
  float corners[kMaxCorners * 3];
  int ncorners = 0;
  impl_->query->findStraightPath(start, end, polys, npolys, corners, nullptr, nullptr, &ncorners, kMaxCorners);
  for (int i = 0; i < ncorners; ++i) path.corners.push_back(impl_->FromMesh(&corners[i * 3]));
  path.status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
  return true;
}

NavCarveId NavMesh::AddCylinder(Vector3 bottomCenter, float radius, float height) {
  if (!IsFinite(bottomCenter) || !(radius > 0.0f) || !(height > 0.0f)) return 0;
  // Reaching a step's height past the walked side keeps a hole even where the voxel surface lies
  // a little off the real one.
  const float climb = impl_->agent.agentClimb;
  height += climb;
  Vector3 p = impl_->ToMesh(bottomCenter);
  if (impl_->agent.ceiling) {
    // With bottom 3, height 1 and climb 0.4, the obstacle spans -4.4 to -3 in mesh space, which is
    // 3 to 4.4 in the world: the extra reach goes up into the ceiling.
    p.y -= height;  // the mirrored cylinder stands on its old top
  } else {
    // On the ground the extra reach goes down: bottom 1, height 2 and climb 0.4 span 0.6 to 3.
    p.y -= climb;
  }
  const float pos[3] = {p.x, p.y, p.z};
  // The stored layers were eroded before any carving, so the obstacle itself must add the agent's
  // clearance.
  const float r = radius + impl_->agent.agentRadius;
  dtObstacleRef ref = 0;
  const dtStatus s = WithRoom(*this, [&] { return impl_->cache->addObstacle(pos, r, height, &ref); });
  if (dtStatusFailed(s)) return 0;
  impl_->dirty = true;
  return ref;
}

NavCarveId NavMesh::AddBox(Vector3 center, Vector3 halfExtents, float yawDegrees) {
  if (!IsFinite(center) || !IsFinite(halfExtents) || !std::isfinite(yawDegrees)) return 0;
  if (halfExtents.x <= 0.0f || halfExtents.y <= 0.0f || halfExtents.z <= 0.0f) return 0;
  const float climb = impl_->agent.agentClimb;
  // Half a climb of shift plus half a climb of extra extent moves one face only: a ground box from
  // 0 to 2 with climb 0.4 becomes -0.4 to 2. The shift is in world space, before mirroring, hence
  // the opposite sign for ceilings.
  center.y += impl_->agent.ceiling ? climb * 0.5f : -climb * 0.5f;  // as for cylinders
  const Vector3 c = impl_->ToMesh(center);
  const float r = impl_->agent.agentRadius;
  const float pos[3] = {c.x, c.y, c.z};
  const float half[3] = {halfExtents.x + r, halfExtents.y + climb * 0.5f, halfExtents.z + r};
  // Mirroring y leaves x and z alone, so the yaw keeps its sign on ceilings.
  const float yaw = yawDegrees * Mathf::Deg2Rad;
  dtObstacleRef ref = 0;
  const dtStatus s = WithRoom(*this, [&] { return impl_->cache->addBoxObstacle(pos, half, yaw, &ref); });
  if (dtStatusFailed(s)) return 0;
  impl_->dirty = true;
  return ref;
}

void NavMesh::Remove(NavCarveId id) {
  // References carry a salt, so an id whose slot has since been reused finds nothing and is
  // ignored.
  if (!id || !impl_->cache->getObstacleByRef(id)) return;
  const dtStatus s = WithRoom(*this, [&] { return impl_->cache->removeObstacle(id); });
  if (dtStatusSucceed(s)) impl_->dirty = true;
}

// Works through the queued changes now, rebuilding the touched tiles, and returns whether the mesh
// has caught up. After a failure or at the bound the dirty flag stays set, so a later call carries
// on.
bool NavMesh::Flush() {
  if (!impl_->dirty) return true;
  bool done = false;
  // One tile per update call; the bound only guards against a cache that never settles.
  for (int i = 0; i < 65536 && !done; ++i) {
    if (dtStatusFailed(impl_->cache->update(0.0f, impl_->nav, &done))) break;
  }
  impl_->dirty = !done;
  return done;
}

bool NavMesh::upToDate() const { return !impl_->dirty; }

}  // namespace hm
