/*
 * Runs navigation for a World: one NavHost per World builds or reuses a scene's meshes, gives each
 * agent type a crowd, and moves agents and obstacles every update. Loading a scene gathers its
 * NavGeometry into LoadMeshes, which swaps the crowds, carves obstacles and places agents. Each
 * Step then syncs obstacles, pushes agent parameters, advances the crowds and writes the results
 * to the transforms. The written_ position links the steps: a transform that differs from it was
 * moved from outside. Navigation's static queries look up the current World's host and fail
 * without one.
 */
#include "engine/nav/Navigation.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/WorkerPool.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshImpl.h"
#include "engine/nav/NavObstacle.h"

namespace hm {
namespace {

// The host of each World that has one; a host takes itself out when it goes.
std::vector<std::pair<const World*, NavHost*>>& Hosts() {
  static std::vector<std::pair<const World*, NavHost*>> hosts;
  return hosts;
}

// Squared distance: 1.0e-6 means a move of more than 0.001 units.
constexpr float kMovedSqr = 1.0e-6f;   // a transform moved by someone else than its agent
// Works with kLeaveSlack as a two-sided switch: an agent arrives within 0.005 of its stopping
// distance but sets off again only beyond 0.5, so small pushes do not make it start and stop.
constexpr float kArrivedSlack = 5.0e-3f;
constexpr float kLeaveSlack = 0.5f;  // pushed this far past the stopping distance, walk again
constexpr float kTurnMinSpeedSqr = 1.0e-4f;

// FNV-1a over the bytes that decide a mesh: the geometry and every setting.
class KeyHash {
 public:
  template <class T>
  void Add(const T& value) {
    AddBytes(&value, sizeof(T));
  }
  template <class T>
  void AddVector(const std::vector<T>& v) {
    // The length goes in first, so elements that shift from one list to the next change the key
    // even when the joined bytes are the same.
    Add(v.size());
    if (!v.empty()) AddBytes(v.data(), v.size() * sizeof(T));
  }
  std::uint64_t value() const { return h_; }

 private:
  void AddBytes(const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 1099511628211ull;
  }
  std::uint64_t h_ = 14695981039346656037ull;
};

void AddInput(KeyHash& h, const NavMeshBuildInput& in) {
  h.AddVector(in.vertices);
  h.AddVector(in.indices);
  h.AddVector(in.areas);
}

// Added field by field, because hashing the whole struct would take in padding bytes with
// undefined values and equal settings could get different keys.
void AddSettings(KeyHash& h, const NavAgentTypeSettings& a) {
  h.Add(a.agentTypeID);
  h.Add(a.agentRadius);
  h.Add(a.agentHeight);
  h.Add(a.agentClimb);
  h.Add(a.agentSlope);
  h.Add(a.ceiling);
}

// maxAgents, maxAgentRadius, crowdWorkers and agentPlacementDistance are left out: they serve the
// crowd and agent placement, so changing them keeps the cached mesh. A new setting that shapes the
// mesh must be added here, or a stale mesh is reused.
void AddSettings(KeyHash& h, const NavBuildSettings& s) {
  h.Add(s.cellSize);
  h.Add(s.cellHeight);
  h.Add(s.tileSize);
  h.Add(s.maxEdgeLength);
  h.Add(s.maxSimplificationError);
  h.Add(s.minRegionArea);
  h.Add(s.maxObstacles);
  h.Add(s.queryExtents);
}

bool ValidType(int id) { return id >= 0 && id < kNavAgentTypeCount; }

}  // namespace

class NavHost::System : public EngineSystem {
 public:
  explicit System(NavHost& host) : host_(host) {}
  void OnUpdate(World& world) override { host_.Step(world.timeState().deltaTime); }
  void OnSceneUnloading(World&, Scene& scene) override { host_.SceneUnloading(scene); }
  void OnSceneLoaded(World&, Scene& scene) override { host_.SceneLoaded(scene); }

 private:
  NavHost& host_;
};

// The ground type keeps the struct defaults; the ceiling type differs in id, height and facing.
NavHost::NavHost() : system_(std::make_unique<System>(*this)) {
  types_[kCeilingAgentType].agentTypeID = kCeilingAgentType;
  types_[kCeilingAgentType].agentHeight = 0.8f;
  types_[kCeilingAgentType].ceiling = true;
}

// The system leaves the world first so that no update reaches a dying host. Obstacles and agents
// then lose their back pointers, since they may outlive the host and would otherwise call
// Unregister on it.
NavHost::~NavHost() {
  if (world_) world_->RemoveSystem(system_.get());
  std::erase_if(Hosts(), [this](const auto& h) { return h.second == this; });
  for (NavObstacle* o : obstacles_) {
    o->Uncarve();
    o->host_ = nullptr;
  }
  for (NavAgent* a : agents_) a->host_ = nullptr;
  for (auto& c : crowds_) c.reset();  // clears the agents' slots
}

NavHost* NavHost::Find(const World& world) {
  for (const auto& [w, host] : Hosts()) {
    if (w == &world) return host;
  }
  return nullptr;
}

// Creates the host on first use. The Hosts entry is what makes later calls find this one instead
// of adding a second host and system to the world.
NavHost& NavHost::For(World& world) {
  if (NavHost* host = Find(world)) return *host;
  SceneObject* o = world.CreateEngineHost("NavWorld");
  NavHost* host = o->AddComponent<NavHost>();
  host->world_ = &world;
  world.AddSystem(host->system_.get());
  Hosts().emplace_back(&world, host);
  return *host;
}

const NavAgentTypeSettings& NavHost::agentTypeSettings(int agentTypeID) const {
  return types_[static_cast<std::size_t>(ValidType(agentTypeID) ? agentTypeID : kGroundAgentType)];
}

// Only stores the values; they reach a mesh at the next LoadMeshes, where they change the cache
// key.
void NavHost::SetAgentTypeSettings(int agentTypeID, const NavAgentTypeSettings& settings) {
  if (!ValidType(agentTypeID)) {
    LogWarning("navigation: there is no agent type " + std::to_string(agentTypeID));
    return;
  }
  NavAgentTypeSettings& t = types_[static_cast<std::size_t>(agentTypeID)];
  t = settings;
  // Id and facing follow the index whatever the caller passed, because other code picks the ground
  // or ceiling input by that index.
  t.agentTypeID = agentTypeID;
  t.ceiling = agentTypeID == kCeilingAgentType;
}

WorkerPool* NavHost::CrowdPool() {
  const int workers = build_.crowdWorkers < 0 ? WorkerPool::DefaultWorkers()
                                              : std::min(build_.crowdWorkers, WorkerPool::kMaxWorkers);
  // The calling thread counts as a lane too, so 2 workers make 3 lanes. The pool is kept across
  // loads until the worker count changes.
  if (!pool_ || pool_->lanes() - 1 != workers) pool_ = std::make_unique<WorkerPool>(workers);
  return pool_.get();
}

NavCrowd* NavHost::crowd(int agentTypeID) const {
  return ValidType(agentTypeID) ? crowds_[static_cast<std::size_t>(agentTypeID)].get() : nullptr;
}

std::shared_ptr<NavMesh> NavHost::sharedMesh(int agentTypeID) const {
  const NavCrowd* c = crowd(agentTypeID);
  return c ? c->sharedMesh() : nullptr;
}

// Null for an unknown type or one without a crowd. The crowd holds the mesh, so do not keep this
// pointer across ClearMeshes; sharedMesh is for callers that need to track its lifetime.
NavMesh* NavHost::mesh(int agentTypeID) const {
  const NavCrowd* c = crowd(agentTypeID);
  return c ? &c->mesh() : nullptr;
}

// The cache holds one entry per scene name, and its key covers geometry and settings. Reloading an
// unchanged scene therefore skips the build, while any difference in the key replaces the entry.
// Returns false if a build failed in this call; the other agent type's mesh is still used.
bool NavHost::LoadMeshes(const std::string& sceneName, const NavSceneSource& source) {
  KeyHash h;
  AddInput(h, source.ground);
  AddInput(h, source.ceiling);
  for (const auto& t : types_) AddSettings(h, t);
  AddSettings(h, build_);
  const std::uint64_t key = h.value();

  bool ok = true;
  auto it = cache_.find(sceneName);
  if (it == cache_.end() || it->second.key != key) {
    Cached made;
    made.key = key;
    const NavMeshBuildInput* inputs[kNavAgentTypeCount] = {&source.ground, &source.ceiling};
    for (int t = 0; t < kNavAgentTypeCount; ++t) {
      if (inputs[t]->empty()) continue;
      std::string error;
      std::unique_ptr<NavMesh> mesh = NavMesh::Build(*inputs[t], types_[static_cast<std::size_t>(t)], build_, &error);
      if (!mesh) {
        LogError("navigation: the mesh of agent type " + std::to_string(t) + " for scene '" + sceneName +
                 "' could not be built: " + error);
        ok = false;
        continue;
      }
      ++built_;
      made.meshes[static_cast<std::size_t>(t)] = std::move(mesh);
    }
    it = cache_.insert_or_assign(sceneName, std::move(made)).first;
  }

  // The old crowds must go before CrowdPool runs, as it may replace the pool whose pointer they
  // were given. ClearMeshes also empties current_, so the name is set after it.
  ClearMeshes();
  current_ = sceneName;
  WorkerPool* pool = CrowdPool();
  for (int t = 0; t < kNavAgentTypeCount; ++t) {
    const std::shared_ptr<NavMesh>& mesh = it->second.meshes[static_cast<std::size_t>(t)];
    if (!mesh) continue;
    auto c = std::make_unique<NavCrowd>(mesh, build_.maxAgents, build_.maxAgentRadius, pool);
    if (c->ok()) crowds_[static_cast<std::size_t>(t)] = std::move(c);
  }
  // Holes are cut and flushed before agents are placed, so that no agent is put where an obstacle
  // stands.
  SyncObstacles();
  for (NavAgent* a : std::vector<NavAgent*>(agents_)) Place(*a);
  return ok;
}

// Order matters: Uncarve only queues the removals, Flush applies them, and only then may the crowd
// let go of its mesh.
void NavHost::ClearMeshes() {
  for (NavObstacle* o : obstacles_) o->Uncarve();
  for (auto& c : crowds_) {
    if (!c) continue;
    c->mesh().Flush();  // cached meshes keep no holes of obstacles that are gone
    c.reset();
  }
  current_.clear();
}

void NavHost::Register(NavAgent& agent) {
  if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
  Place(agent);
}

// Finds the crowd by the agent's present type, so agentTypeID_ must still be the one it was placed
// under.
void NavHost::Unregister(NavAgent& agent) {
  if (NavCrowd* c = crowd(agent.agentTypeID_)) c->Remove(agent);
  std::erase(agents_, &agent);
}

// Puts an agent that has no crowd slot on the nearest mesh point and adds it to its crowd. An
// agent already in a slot only gets written_ refreshed, so callers that want to move one must
// remove it first.
void NavHost::Place(NavAgent& agent) {
  NavCrowd* c = crowd(agent.agentTypeID_);
  Transform* t = agent.transform();
  // Recorded even if placement fails, so SyncAgents tries again only once the transform has moved,
  // not every frame.
  agent.written_ = t->position();
  if (!c || agent.crowdIndex_ >= 0) return;
  c->mesh().Flush();  // a hole the agent's own obstacle just left must be gone first
  NavMeshHit hit;
  // The search starts at the feet: a transform at height 3 with a base offset of 1 samples from
  // height 2.
  const Vector3 foot = t->position() - Vector3{0.0f, agent.baseOffset_, 0.0f};
  if (!c->mesh().SamplePosition(foot, hit, build_.agentPlacementDistance, agent.areaMask_)) {
    // Logged once until a placement succeeds, since an agent moving off the mesh would otherwise
    // warn on every try.
    if (!agent.placeFailedLogged_) {
      LogWarning("navigation: agent '" + agent.name() + "' is not near the navigation mesh");
      agent.placeFailedLogged_ = true;
    }
    return;
  }
  if (!c->Add(agent, hit.position)) {
    LogError("navigation: no room for agent '" + agent.name() + "' (" + std::to_string(build_.maxAgents) +
             " agents at most)");
    return;
  }
  agent.placeFailedLogged_ = false;
  agent.arrived_ = false;
  t->SetPosition(agent.Lifted(hit.position));
  agent.written_ = t->position();
  // A destination set before the agent had a slot is requested now, and dropped if the crowd
  // refuses it.
  if (agent.wantsDestination_ && !c->RequestTarget(agent, agent.destination_)) agent.wantsDestination_ = false;
}

void NavHost::Register(NavObstacle& obstacle) {
  if (std::find(obstacles_.begin(), obstacles_.end(), &obstacle) == obstacles_.end()) {
    obstacles_.push_back(&obstacle);
  }
  obstacle.Sync(*this);
}

// Leaves the holes alone; the obstacle calls Uncarve itself beforehand.
void NavHost::Unregister(NavObstacle& obstacle) { std::erase(obstacles_, &obstacle); }

void NavHost::SyncObstacles() {
  for (NavObstacle* o : obstacles_) o->Sync(*this);
  // Flushed after all obstacles have synced, so one pass takes up the changes of them all.
  for (auto& c : crowds_) {
    if (c) c->mesh().Flush();
  }
}

void NavHost::SyncAgents() {
  // Placing and steering never add or remove agents, so the list is walked as it stands.
  for (NavAgent* a : agents_) {
    const Vector3 at = a->transform()->position();
    const bool moved = (at - a->written_).SqrMagnitude() > kMovedSqr;
    if (a->crowdIndex_ < 0) {
      if (moved) Place(*a);
      continue;
    }
    NavCrowd& c = *crowd(a->agentTypeID_);
    if (moved) {
      // Place ignores an agent that still has a slot, so the slot is given up first. If the new
      // spot is off the mesh, the agent stays without one and gets no parameters.
      c.Remove(*a);
      Place(*a);
      if (a->crowdIndex_ < 0) continue;
    }
    c.PushParams(*a, AllowedSpeed(c, *a));
  }
}

// The speed that still lets the agent brake to a stand at the stopping distance (the crowd alone
// overshoots when the acceleration is low); 0 once it is there, until it is pushed well away or
// given a new destination.
float NavHost::AllowedSpeed(const NavCrowd& c, NavAgent& a) {
  const dtCrowdAgent* ag = c.Get(a);
  if (a.stopped_) return 0.0f;
  // Without a valid target there is no distance to brake for, so the agent keeps its full speed
  // and any earlier arrival is forgotten.
  if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) {
    a.arrived_ = false;
    return a.speed_;
  }
  // Braking distance v * v / (2a): speed 4 with acceleration 8 needs 1 unit. Zero acceleration
  // would divide by zero, so it counts as no braking room.
  const float brakeRoom = a.acceleration_ > 0.0f ? a.speed_ * a.speed_ / (2.0f * a.acceleration_) : 0.0f;
  // A path is never shorter than the straight line, so an agent far away by this measure needs no
  // look at its remaining path.
  const float straight = dtVdist(ag->npos, ag->targetPos);
  if (straight > a.stoppingDistance_ + brakeRoom + kLeaveSlack) {
    a.arrived_ = false;
    return a.speed_;
  }
  const float left = c.RemainingDistance(a) - a.stoppingDistance_;
  if (a.arrived_ && left > kLeaveSlack) a.arrived_ = false;
  if (!a.arrived_ && left <= kArrivedSlack) a.arrived_ = true;
  if (a.arrived_) return 0.0f;
  // The highest speed that can still brake to zero in the distance left: acceleration 8 with 0.25
  // left gives sqrt(4) = 2. The root never sees a negative value, because an agent within
  // kArrivedSlack has already returned 0.
  return a.acceleration_ > 0.0f ? std::min(a.speed_, std::sqrt(2.0f * a.acceleration_ * left)) : a.speed_;
}

void NavHost::WriteBack(float deltaTime) {
  for (const auto& c : crowds_) {
    if (!c) continue;
    const NavMesh::Impl& mesh = c->mesh().impl();
    for (NavAgent* a : c->slots()) {
      if (!a) continue;
      // The slot holds the agent, so its crowd entry is there: read it once for place and speed.
      const dtCrowdAgent* ag = c->Get(*a);
      Transform* t = a->transform();
      t->SetPosition(a->Lifted(mesh.FromMesh(ag->npos)));
      // Read back from the transform instead of reusing the value set, so rounding in the
      // transform does not look like an outside move next frame.
      a->written_ = t->position();
      const Vector3 v = mesh.FromMesh(ag->vel);
      // Height is dropped so agents turn about the vertical only and stay upright on slopes. Below
      // 0.01 units per second the direction is mostly noise, so the rotation is left as it is.
      const Vector3 flat{v.x, 0.0f, v.z};
      if (flat.SqrMagnitude() > kTurnMinSpeedSqr && a->angularSpeed_ > 0.0f) {
        t->SetRotation(Quaternion::RotateTowards(t->rotation(), Quaternion::LookRotation(flat),
                                                 a->angularSpeed_ * deltaTime));
      }
    }
  }
}

// Obstacles go first so agents steer on the carved mesh, and outside moves are taken in before
// Update, since WriteBack overwrites the transforms with crowd positions.
void NavHost::Step(float deltaTime) {
  if (!crowds_[0] && !crowds_[1]) return;
  SyncObstacles();
  SyncAgents();
  for (auto& c : crowds_) {
    if (c) c->Update(deltaTime);
  }
  WriteBack(deltaTime);
}

void NavHost::SceneLoaded(Scene& scene) {
  NavSceneSource source;
  bool any = false;
  for (SceneObject* root : scene.roots()) {
    for (const NavGeometry* g : root->GetComponentsInChildren<NavGeometry>()) {
      if (!g->isActiveAndEnabled()) continue;
      g->AppendTo(source);
      any = true;
    }
  }
  // A scene without enabled geometry leaves the current meshes in place; one with geometry
  // replaces them.
  if (any) LoadMeshes(scene.name(), source);
}

void NavHost::SceneUnloading(Scene& scene) {
  // An empty current_ means no meshes are loaded, so the check keeps an unnamed scene from
  // matching it.
  if (!current_.empty() && scene.name() == current_) ClearMeshes();
}

// --- queries ---

namespace {
NavHost* CurrentHost() {
  World* w = World::Current();
  return w ? NavHost::Find(*w) : nullptr;
}
}  // namespace

bool Navigation::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask) {
  hit = NavMeshHit{};
  const NavHost* host = CurrentHost();
  if (!host) return false;
  for (int t = 0; t < kNavAgentTypeCount; ++t) {
    const NavMesh* mesh = host->mesh(t);
    NavMeshHit h;
    // hit.hit is tested first because an empty hit has distance 0, which no candidate could beat.
    // On a tie the ground type wins, as it is tried first.
    if (mesh && mesh->SamplePosition(source, h, maxDistance, areaMask) && (!hit.hit || h.distance < hit.distance)) {
      hit = h;
    }
  }
  return hit.hit;
}

bool Navigation::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, const NavQueryFilter& filter) {
  hit = NavMeshHit{};
  const NavHost* host = CurrentHost();
  // An agent type out of range ends up as a null mesh, so the query returns false with the cleared
  // hit.
  const NavMesh* mesh = host ? host->mesh(filter.agentTypeID) : nullptr;
  return mesh && mesh->SamplePosition(source, hit, maxDistance, filter.areaMask);
}

// A bare area mask searches the ground mesh only, unlike SamplePosition with a mask, which tries
// both types.
bool Navigation::CalculatePath(Vector3 from, Vector3 to, int areaMask, NavMeshPath& path) {
  return CalculatePath(from, to, NavQueryFilter{kGroundAgentType, areaMask}, path);
}

bool Navigation::CalculatePath(Vector3 from, Vector3 to, const NavQueryFilter& filter, NavMeshPath& path) {
  // Cleared before any lookup, so without a host or mesh the caller gets an Invalid path and no
  // old corners.
  path.Clear();
  const NavHost* host = CurrentHost();
  const NavMesh* mesh = host ? host->mesh(filter.agentTypeID) : nullptr;
  return mesh && mesh->CalculatePath(from, to, filter.areaMask, path);
}

NavAgentTypeSettings Navigation::GetSettingsByIndex(int index) {
  const NavHost* host = CurrentHost();
  if (host) return host->agentTypeSettings(index);
  NavAgentTypeSettings s;
  s.agentTypeID = ValidType(index) ? index : kGroundAgentType;
  s.ceiling = s.agentTypeID == kCeilingAgentType;
  return s;
}

void RegisterNavigationComponents() {
  ComponentRegistry::Register<NavAgent>("NavAgent");
  ComponentRegistry::Register<NavObstacle>("NavObstacle");
  ComponentRegistry::Register<NavGeometry>("NavGeometry");
}

}  // namespace hm
