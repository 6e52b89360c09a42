/*
 * Ties a World to one simulation and answers the static queries and settings for the current
 * World. A fixed step pushes Transforms in, advances the simulation, pulls the body poses back out
 * and then turns the contact events into component callbacks. Queries pass through ForQuery, which
 * brings the simulation up to date with the Transforms first, while settings use Physics::world()
 * and skip that. Shapes lead back to their components through userData, which holds a Collider
 * pointer or null.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"

namespace hm {
namespace {

// The host of each World that has one; a host takes itself out when it goes.
std::vector<std::pair<const World*, PhysicsHost*>>& Hosts() {
  // Built on the first call, so it does not depend on the initialization order of other globals.
  static std::vector<std::pair<const World*, PhysicsHost*>> hosts;
  return hosts;
}

// Passes every component of the receiver's object to the call, provided the object is active. The
// list is copied into Refs first, because a callback may add or destroy components: one destroyed
// by an earlier callback is skipped, one added meanwhile is not called.
template <class Call>
void Deliver(Collider* receiver, Call&& call) {
  SceneObject* o = receiver->sceneObject();
  if (!o || !o->activeInHierarchy()) return;
  std::vector<Ref<Component>> targets;
  for (Component* c : o->components()) targets.emplace_back(c);
  for (const Ref<Component>& c : targets) {
    if (c) call(*c);
  }
}

}  // namespace

// Forwards the World's fixed step to the host. The host owns it, so the reference stays valid for
// as long as this object lives.
class PhysicsHost::System : public EngineSystem {
 public:
  explicit System(PhysicsHost& host) : host_(host) {}
  void OnFixedStep(World&, float dt) override { host_.Step(dt); }

 private:
  PhysicsHost& host_;
};

PhysicsHost::PhysicsHost()
    : physics_(std::make_unique<PhysicsWorld>()), system_(std::make_unique<System>(*this)) {}

// The World holds a plain pointer to system_, so it must be unregistered before the member is
// destroyed. world_ is null for a host that For did not set up.
PhysicsHost::~PhysicsHost() {
  if (world_) world_->RemoveSystem(system_.get());
  std::erase_if(Hosts(), [this](const auto& h) { return h.second == this; });
}

PhysicsHost* PhysicsHost::Find(const World& world) {
  for (const auto& [w, host] : Hosts()) {
    if (w == &world) return host;
  }
  return nullptr;
}

// Looks before it creates, so repeated calls give the same host and its system is registered once.
// The new host is entered in Hosts() here, which is what lets Find see it.
PhysicsHost& PhysicsHost::For(World& world) {
  if (PhysicsHost* host = Find(world)) return *host;
  SceneObject* o = world.CreateEngineHost("PhysicsWorld");
  PhysicsHost* host = o->AddComponent<PhysicsHost>();
  host->world_ = &world;
  world.AddSystem(host->system_.get());
  Hosts().emplace_back(&world, host);
  return *host;
}

void PhysicsHost::SyncTransforms() {
  // None of these calls adds to or removes from the list it walks (a joint's Build may add a
  // body, after the bodies' walk), so the lists need no copies.
  for (Rigidbody* rb : bodies_) {
    if (rb->body_) rb->PushTransform();
  }
  for (Collider* c : statics_) {
    if (c->ownBody_) c->PushTransform();
  }
  // Joints come last because building one takes the poses of its bodies, which the walks above
  // have just pushed.
  for (CharacterJoint* j : joints_) {
    if (j->dirty_ && j->isActiveAndEnabled()) j->Build();
  }
  // Steps and explicit syncs mark the frame too, so a later query in the same frame does not
  // repeat the work.
  if (world_) syncedFrame_ = world_->timeState().frameCount;
}

// If the first query of frame 7 stores 7, a second one in that frame finds it equal and skips the
// sync; the first in frame 8 syncs again.
void PhysicsHost::SyncForQuery() {
  if (!world_ || syncedFrame_ != world_->timeState().frameCount) SyncTransforms();
}

// Poses are pulled back before Dispatch, so that callbacks find the Transforms where the step left
// them.
void PhysicsHost::Step(float dt) {
  SyncTransforms();
  physics_->Step(dt);
  for (Rigidbody* rb : bodies_) {
    if (rb->body_) rb->PullTransform();
  }
  Dispatch();
}

// Copies the events into a list of its own before the first callback, so that callbacks can change
// the simulation without disturbing the walk.
void PhysicsHost::Dispatch() {
  struct Pending {
    ContactPhase phase;
    bool trigger;
    Ref<Collider> a, b;
    std::vector<ContactPoint> points;
    Vector3 relativeVelocity;
  };
  std::vector<Pending> pending;
  for (const ContactEvent& e : physics_->events()) {
    auto* a = static_cast<Collider*>(e.a->userData);
    auto* b = static_cast<Collider*>(e.b->userData);
    // A shape without a collider behind it produces no callbacks.
    if (a && b) pending.push_back(Pending{e.phase, e.trigger, a, b, e.points, e.relativeVelocity});
  }
  // Callbacks may destroy colliders: everything is re-checked through its Ref before each call.
  for (Pending& p : pending) {
    // Side 0 tells a about b, side 1 tells b about a.
    for (int side = 0; side < 2; ++side) {
      Collider* self = (side == 0 ? p.a : p.b).Get();
      Collider* other = (side == 0 ? p.b : p.a).Get();
      // Once either collider is gone the remaining side is not told either.
      if (!self || !other) break;
      if (p.trigger) {
        Deliver(self, [&](Component& c) {
          if (p.phase == ContactPhase::Enter) c.OnTriggerEnter(other);
          else if (p.phase == ContactPhase::Stay) c.OnTriggerStay(other);
          else c.OnTriggerExit(other);
        });
        continue;
      }
      Collision collision{other, other->attachedRigidbody(), p.points, p.relativeVelocity};
      // The event is stored from a's point of view, so b gets it reversed: a normal of (0, 1, 0)
      // becomes (0, -1, 0), and the relative velocity changes sign likewise.
      if (side == 1) {
        for (ContactPoint& cp : collision.contacts) cp.normal = -cp.normal;
        collision.relativeVelocity = -collision.relativeVelocity;
      }
      Deliver(self, [&](Component& c) {
        if (p.phase == ContactPhase::Enter) c.OnCollisionEnter(collision);
        else if (p.phase == ContactPhase::Stay) c.OnCollisionStay(collision);
        else c.OnCollisionExit(collision);
      });
    }
  }
}

// --- Physics ----------------------------------------------------------------------------------

namespace {

// The current World's simulation, synced for a query; null without a World.
PhysicsWorld* ForQuery() {
  World* w = World::Current();
  if (!w) return nullptr;
  // Creates the host if needed, so a query in a World without colliders runs on an empty
  // simulation.
  PhysicsHost& host = PhysicsHost::For(*w);
  host.SyncForQuery();
  return &host.physics();
}

std::vector<RaycastHit> Convert(const std::vector<PhysicsHit>& hits) {
  std::vector<RaycastHit> out;
  out.reserve(hits.size());
  for (const PhysicsHit& h : hits) out.push_back(Physics::ToRaycastHit(h));
  return out;
}

// On a miss the caller's hit is left as it was.
bool Fill(const std::optional<PhysicsHit>& h, RaycastHit& hit) {
  if (!h) return false;
  hit = Physics::ToRaycastHit(*h);
  return true;
}

}  // namespace

// Does not sync Transforms, unlike ForQuery; the settings below need no poses.
PhysicsWorld* Physics::world() {
  World* w = World::Current();
  return w ? &PhysicsHost::For(*w).physics() : nullptr;
}

// A hit without a shape or collider keeps its point, normal and distance but has null for both
// components.
RaycastHit Physics::ToRaycastHit(const PhysicsHit& h) {
  Collider* c = h.shape ? static_cast<Collider*>(h.shape->userData) : nullptr;
  return RaycastHit{c, c ? c->attachedRigidbody() : nullptr, h.point, h.normal, h.distance};
}

Vector3 Physics::gravity() {
  PhysicsWorld* w = world();
  return w ? w->gravity() : Vector3{0.0f, -9.81f, 0.0f};
}

void Physics::SetGravity(Vector3 g) {
  if (PhysicsWorld* w = world()) w->SetGravity(g);
}

// Answers true when there is no World.
bool Physics::queriesHitTriggers() {
  PhysicsWorld* w = world();
  return !w || w->queriesHitTriggers();
}

void Physics::SetQueriesHitTriggers(bool hit) {
  if (PhysicsWorld* w = world()) w->SetQueriesHitTriggers(hit);
}

void Physics::SyncTransforms() {
  if (World* w = World::Current()) PhysicsHost::For(*w).SyncTransforms();
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                      TriggerHits triggers) {
  PhysicsWorld* w = ForQuery();
  // The optional result counts as true when it holds a hit.
  return w && w->Raycast(origin, direction, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      std::uint32_t layerMask, TriggerHits triggers) {
  PhysicsWorld* w = ForQuery();
  return w && Fill(w->Raycast(origin, direction, maxDistance, layerMask, triggers), hit);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            std::uint32_t layerMask, TriggerHits triggers) {
  PhysicsWorld* w = ForQuery();
  return w ? Convert(w->RaycastAll(origin, direction, maxDistance, layerMask, triggers)) : std::vector<RaycastHit>{};
}

bool Physics::Linecast(Vector3 start, Vector3 end, std::uint32_t layerMask, TriggerHits triggers) {
  PhysicsWorld* w = ForQuery();
  return w && w->Linecast(start, end, layerMask, triggers);
}

bool Physics::Linecast(Vector3 start, Vector3 end, RaycastHit& hit, std::uint32_t layerMask, TriggerHits triggers) {
  PhysicsWorld* w = ForQuery();
  return w && Fill(w->Linecast(start, end, layerMask, triggers), hit);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         std::uint32_t layerMask, TriggerHits triggers) {
  PhysicsWorld* w = ForQuery();
  return w && Fill(w->SphereCast(origin, radius, direction, maxDistance, layerMask, triggers), hit);
}

std::vector<RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                               std::uint32_t layerMask, TriggerHits triggers) {
  PhysicsWorld* w = ForQuery();
  return w ? Convert(w->SphereCastAll(origin, radius, direction, maxDistance, layerMask, triggers))
           : std::vector<RaycastHit>{};
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, std::uint32_t layerMask,
                                              TriggerHits triggers) {
  std::vector<Collider*> out;
  PhysicsWorld* w = ForQuery();
  if (!w) return out;
  for (PhysicsShape* s : w->OverlapSphere(center, radius, layerMask, triggers)) {
    // Shapes without a collider are left out, so no entry is null.
    if (s->userData) out.push_back(static_cast<Collider*>(s->userData));
  }
  return out;
}

// Both colliders remember the pair, so it does not matter which of them is rebuilt later. The
// simulation is told at once only when both have a shape; null or identical colliders are ignored.
void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
  if (!a || !b || a == b) return;
  a->RememberIgnore(b, ignore);
  b->RememberIgnore(a, ignore);
  if (a->shape_ && b->shape_) a->shape_->body().world().IgnoreCollision(*a->shape_, *b->shape_, ignore);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (PhysicsWorld* w = world()) w->IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  PhysicsWorld* w = world();
  return w && w->GetIgnoreLayerCollision(layer1, layer2);
}

void Physics::SetLayerName(int layer, std::string name) {
  if (PhysicsWorld* w = world()) w->SetLayerName(layer, std::move(name));
}

int Physics::NameToLayer(std::string_view name) {
  PhysicsWorld* w = world();
  return w ? w->NameToLayer(name) : -1;
}

std::string Physics::LayerToName(int layer) {
  PhysicsWorld* w = world();
  return w ? std::string(w->LayerToName(layer)) : std::string();
}

std::uint32_t Physics::GetMask(std::initializer_list<std::string_view> names) {
  PhysicsWorld* w = world();
  // Without a World the mask is 0, which selects no layer.
  return w ? w->GetMask(names) : 0u;
}

}  // namespace hm
