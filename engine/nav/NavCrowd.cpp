/*
 * Wraps one Detour crowd for one mesh and maps its slots back to NavAgents. Invariant: for a
 * placed agent, slots_[crowdIndex_] points to it, and crowdIndex_ is the same index inside crowd_;
 * Add, Remove, Grow and the destructor all maintain both sides. The crowd starts small and is
 * replaced by a larger one when it fills up. World positions are converted to mesh coordinates on
 * the way in and back on the way out. If the crowd could not be made, crowd_ is null and the
 * methods do nothing or report failure.
 */
#include "engine/nav/NavCrowd.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/WorkerPool.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavAvoidance.h"
#include "engine/nav/NavMeshImpl.h"

namespace hm {
namespace {

// Bounds the stack buffer in RemainingDistance; a path with more corners is measured only as far
// as the buffer reaches.
constexpr int kMaxPathCorners = 128;
constexpr unsigned char kUpdateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE |
                                       DT_CROWD_SEPARATION | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
constexpr unsigned char kStoppedFlags = kUpdateFlags & static_cast<unsigned char>(~DT_CROWD_OBSTACLE_AVOIDANCE);
// A smaller crowd's step gains little from the pool's threads for the CPU they spend (200 walkers,
// measured when this was set: about a tenth off their frame for three times its CPU).
constexpr int kMinSharedAgents = 256;
constexpr int kAgentsPerChunk = 32;

}  // namespace

NavCrowd::NavCrowd(std::shared_ptr<NavMesh> mesh, int maxAgents, float maxAgentRadius, WorkerPool* pool)
    : mesh_(std::move(mesh)), pool_(pool), maxAgents_(maxAgents), maxAgentRadius_(maxAgentRadius) {
  filterMasks_.fill(kAllNavAreas);
  const int slots = std::min(kInitialSlots, maxAgents);
  crowd_ = MakeCrowd(slots, maxAgentRadius, mesh_->impl().nav);
  if (!crowd_) {
    LogError("navigation: the agent crowd could not be made");
    return;
  }
  *crowd_->getEditableFilter(0) = NavMesh::Impl::Filter(kAllNavAreas);
  slots_.assign(static_cast<std::size_t>(slots), nullptr);
}

dtCrowd* NavCrowd::MakeCrowd(int slots, float maxAgentRadius, dtNavMesh* nav) const {
  dtCrowd* crowd = dtAllocCrowd();
  // Also rejects a slot count of 0, as when maxAgents is 0. dtFreeCrowd accepts null, so one exit
  // serves a failed allocation and a failed init.
  if (slots < 1 || !crowd || !crowd->init(slots, maxAgentRadius, nav)) {
    dtFreeCrowd(crowd);
    return nullptr;
  }
  const dtObstacleAvoidanceParams avoid = CrowdAvoidanceParams();
  // Slot 0 is the one Params selects through obstacleAvoidanceType, so every agent samples with
  // these settings.
  crowd->setObstacleAvoidanceParams(0, &avoid);
  if (pool_ && pool_->lanes() > 1 && !crowd->setLoopRunner(&RunOnPool, pool_, pool_->lanes())) {
    LogWarning("navigation: the crowd's step runs on one thread (no memory for the others' queries)");
  }
  return crowd;
}

void NavCrowd::RunOnPool(void* pool, int n, dtCrowdLoopBody body, void* data) {
  // Small loops run whole on the calling thread, as lane 0.
  if (n < kMinSharedAgents) {
    body(data, 0, n, 0);
    return;
  }
  static_cast<WorkerPool*>(pool)->For(n, kAgentsPerChunk, body, data);
}

// Doubles the capacity up to maxAgents_: with a limit of 100, 64 slots become 100, and the next
// call returns false. Detour cannot enlarge a crowd in place, since init discards its agents, so
// everyone moves to a new one. If that cannot be made, the old crowd stays as it was.
bool NavCrowd::Grow() {
  const int slots = std::min(maxAgents_, capacity() * 2);
  if (slots <= capacity()) return false;
  dtCrowd* bigger = MakeCrowd(slots, maxAgentRadius_, mesh_->impl().nav);
  if (!bigger) return false;
  // Filters keep their indices, because the agent parameters copied below refer to them by number.
  for (int i = 0; i < filterCount_; ++i) {
    *bigger->getEditableFilter(i) = NavMesh::Impl::Filter(filterMasks_[static_cast<std::size_t>(i)]);
  }
  // Swapped before the loop because RequestTarget works on crowd_ with the agent's new index.
  dtCrowd* previous = std::exchange(crowd_, bigger);
  std::vector<NavAgent*> agents = std::exchange(slots_, std::vector<NavAgent*>(static_cast<std::size_t>(slots), nullptr));
  for (NavAgent* a : agents) {
    if (!a) continue;
    // Looked up with the old index, which is overwritten two lines further on.
    const dtCrowdAgent* was = previous->getAgent(a->crowdIndex_);
    const int idx = crowd_->addAgent(was->npos, &was->params);
    a->crowdIndex_ = idx;
    if (idx < 0) continue;  // cannot happen: the new crowd has room for all
    slots_[static_cast<std::size_t>(idx)] = a;
    dtCrowdAgent* now = crowd_->getEditableAgent(idx);
    // addAgent starts an agent at rest; copying the velocities keeps walkers from halting for a
    // moment when the crowd grows.
    dtVcopy(now->vel, was->vel);
    dtVcopy(now->dvel, was->dvel);
    dtVcopy(now->nvel, was->nvel);
    // The corridor does not move across crowds: the agent plans its path again from where it stands.
    if (a->wantsDestination_ && was->targetState != DT_CROWDAGENT_TARGET_NONE) RequestTarget(*a, a->destination_);
  }
  // Freed only now, since each `was` points into it.
  dtFreeCrowd(previous);
  return true;
}

NavCrowd::~NavCrowd() {
  for (NavAgent* a : slots_) {
    // Agents can outlive the crowd; -1 makes them read as unplaced instead of naming a slot that
    // is gone.
    if (a) a->crowdIndex_ = -1;
  }
  dtFreeCrowd(crowd_);
}

// Agents with equal masks share one Detour filter. Entries are not released when agents leave, so
// the limit counts the distinct masks this crowd has ever seen. Past it, filter 0 is used, which
// allows all areas.
int NavCrowd::FilterFor(int areaMask) {
  for (int i = 0; i < filterCount_; ++i) {
    if (filterMasks_[static_cast<std::size_t>(i)] == areaMask) return i;
  }
  if (filterCount_ == DT_CROWD_MAX_QUERY_FILTER_TYPE) {
    LogWarning("navigation: too many different area masks; an agent walks on all areas");
    return 0;
  }
  const int slot = filterCount_++;
  filterMasks_[static_cast<std::size_t>(slot)] = areaMask;
  *crowd_->getEditableFilter(slot) = NavMesh::Impl::Filter(areaMask);
  return slot;
}

bool NavCrowd::Add(NavAgent& agent, Vector3 meshPoint) {
  if (!crowd_) return false;
  const dtCrowdAgentParams p = Params(agent, agent.stopped_ ? 0.0f : agent.speed_);
  const Vector3 m = mesh_->impl().ToMesh(meshPoint);
  const float pos[3] = {m.x, m.y, m.z};
  int idx = crowd_->addAgent(pos, &p);
  // addAgent fails when all slots are taken, so it is tried once more after growing. The
  // parameters built earlier still hold, as Grow keeps the filter indices.
  if (idx < 0 && Grow()) idx = crowd_->addAgent(pos, &p);
  if (idx < 0) return false;
  agent.crowdIndex_ = idx;
  slots_[static_cast<std::size_t>(idx)] = &agent;
  return true;
}

void NavCrowd::Remove(NavAgent& agent) {
  if (agent.crowdIndex_ < 0) return;
  if (crowd_) crowd_->removeAgent(agent.crowdIndex_);
  slots_[static_cast<std::size_t>(agent.crowdIndex_)] = nullptr;
  agent.crowdIndex_ = -1;
}

dtCrowdAgentParams NavCrowd::Params(NavAgent& agent, float maxSpeed) {
  dtCrowdAgentParams p{};
  p.radius = agent.radius_;
  p.height = agent.height_;
  p.maxAcceleration = agent.acceleration_;
  p.maxSpeed = maxSpeed;
  // Both ranges scale with the radius above a floor: a radius of 0.5 gives 6 and 15, while 0.05
  // would give 0.6 and 1.5 and is raised to 1 and 5.
  p.collisionQueryRange = std::max(agent.radius_ * 12.0f, 1.0f);
  p.pathOptimizationRange = std::max(agent.radius_ * 30.0f, 5.0f);
  // Priority 0 never gives way; the default 50 gives way as the crowd normally does.
  p.separationWeight = static_cast<float>(agent.avoidancePriority_) / 25.0f;
  // A stopped agent's velocity samples all lie at zero: avoidance would only spend time to pick it.
  p.updateFlags = maxSpeed > 0.0f ? kUpdateFlags : kStoppedFlags;
  p.obstacleAvoidanceType = 0;
  p.queryFilterType = static_cast<unsigned char>(FilterFor(agent.areaMask_));
  p.userData = &agent;
  return p;
}

void NavCrowd::PushParams(NavAgent& agent, float maxSpeed) {
  if (agent.crowdIndex_ < 0 || !crowd_) return;
  const dtCrowdAgentParams p = Params(agent, maxSpeed);
  crowd_->updateAgentParameters(agent.crowdIndex_, &p);
}

bool NavCrowd::RequestTarget(NavAgent& agent, Vector3 target) {
  if (agent.crowdIndex_ < 0 || !crowd_ || !IsFinite(target)) return false;
  const dtCrowdAgent* ag = crowd_->getAgent(agent.crowdIndex_);
  const Vector3 m = mesh_->impl().ToMesh(target);
  const float pos[3] = {m.x, m.y, m.z};
  float nearest[3];
  // Snapping uses the agent's own filter, so the target lands on a polygon in an area it may walk.
  // A ref of 0 means none was within reach.
  const dtPolyRef ref = mesh_->impl().Snap(pos, *crowd_->getFilter(ag->params.queryFilterType), nearest);
  if (!ref) return false;
  return crowd_->requestMoveTarget(agent.crowdIndex_, ref, nearest);
}

void NavCrowd::ResetTarget(NavAgent& agent) {
  if (agent.crowdIndex_ >= 0 && crowd_) crowd_->resetMoveTarget(agent.crowdIndex_);
}

const dtCrowdAgent* NavCrowd::Get(const NavAgent& agent) const {
  if (agent.crowdIndex_ < 0 || !crowd_) return nullptr;
  return crowd_->getAgent(agent.crowdIndex_);
}

dtCrowdAgent* NavCrowd::Edit(NavAgent& agent) {
  if (agent.crowdIndex_ < 0 || !crowd_) return nullptr;
  return crowd_->getEditableAgent(agent.crowdIndex_);
}

Vector3 NavCrowd::Position(const NavAgent& agent) const {
  const dtCrowdAgent* ag = Get(agent);
  return ag ? mesh_->impl().FromMesh(ag->npos) : Vector3{};
}

float NavCrowd::RemainingDistance(const NavAgent& agent) const {
  const dtCrowdAgent* ag = Get(agent);
  if (!ag || ag->targetState == DT_CROWDAGENT_TARGET_NONE || ag->targetState == DT_CROWDAGENT_TARGET_FAILED ||
      ag->targetState == DT_CROWDAGENT_TARGET_VELOCITY) {
    return 0.0f;
  }
  // The corridor does not lead to the new target yet, so its length would mislead; infinity cannot
  // be mistaken for an arrival.
  if (ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING) return std::numeric_limits<float>::infinity();
  const dtPathCorridor& c = ag->corridor;
  if (c.getPathCount() == 0) return 0.0f;
  float corners[kMaxPathCorners * 3];
  int n = 0;
  // Pulls the polygon corridor into straight segments. The first corner is the start itself and
  // adds 0: corners (0,0,0), (3,0,0), (3,0,4) give 0 + 3 + 4 = 7.
  mesh_->impl().query->findStraightPath(c.getPos(), c.getTarget(), c.getPath(), c.getPathCount(), corners,
                                        nullptr, nullptr, &n, kMaxPathCorners);
  float total = 0.0f;
  const float* from = c.getPos();
  for (int i = 0; i < n; ++i) {
    total += dtVdist(from, &corners[i * 3]);
    from = &corners[i * 3];
  }
  return total;
}

void NavCrowd::Update(float deltaTime) {
  if (crowd_) crowd_->update(deltaTime, nullptr);
}

}  // namespace hm
