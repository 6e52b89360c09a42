/*
 * Wraps a Bullet dynamics world in bodies, shapes and joints, and turns its contact manifolds into
 * enter, stay and exit events. Bullet's broadphase asks NeedsPair, through the filter, whether two
 * objects may meet; as the answer is kept with the pair, changing a layer or ignore rule re-adds
 * the bodies concerned. A step records velocities, runs Bullet, copies poses back and then
 * compares the touching pairs with those of the previous step. That comparison keeps raw shape
 * pointers between steps, so destroying a body first purges its shapes from the contact records.
 * Joints keep their frames relative to body origins and convert them to centre-of-mass space
 * whenever the constraint is built.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include <btBulletDynamicsCommon.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/core/Log.h"
#include "engine/core/math/Mathf.h"
#include "engine/physics/BulletMath.h"

namespace hm {
namespace {

// Solid contacts count from this separation down; triggers need a real overlap.
constexpr float kTouchDistance = 0.001f;

// Callers index 32-entry arrays and shift 1u by the layer, so an out-of-range number must be
// refused before either happens.
bool ValidLayer(int layer, const char* what) {
  if (layer >= 0 && layer < kLayerCount) return true;
  LogWarning(std::string(what) + ": layer " + std::to_string(layer) + " is outside 0..31");
  return false;
}

// Puts the smaller id first, so a pair has one map entry whichever way round it is given: (7, 3)
// and (3, 7) both give {3, 7}.
std::pair<std::uint64_t, std::uint64_t> OrderedKey(std::uint64_t a, std::uint64_t b) {
  return a < b ? std::pair{a, b} : std::pair{b, a};
}

// The shape behind a trigger object, or null for a body's solid compound.
PhysicsShape* TriggerOf(const btCollisionObject& o) {
  // User index 1 tags an object whose user pointer is a PhysicsShape; otherwise the pointer is
  // read as a PhysicsBody. The casts are unchecked, so tag and pointer must be set together.
  return o.getUserIndex() == 1 ? static_cast<PhysicsShape*>(o.getUserPointer()) : nullptr;
}

PhysicsBody* BodyOf(const btCollisionObject& o) {
  if (PhysicsShape* s = TriggerOf(o)) return &s->body();
  return static_cast<PhysicsBody*>(o.getUserPointer());
}

}  // namespace

struct PhysicsWorld::Filter : btOverlapFilterCallback {
  explicit Filter(const PhysicsWorld& w) : world(w) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    return world.NeedsPair(*static_cast<const btCollisionObject*>(p0->m_clientObject),
                           *static_cast<const btCollisionObject*>(p1->m_clientObject));
  }
  const PhysicsWorld& world;
};

PhysicsWorld::PhysicsWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                          config_.get())),
      filter_(std::make_unique<Filter>(*this)) {
  // The array has no initialiser of its own; every layer starts out colliding with every layer.
  collides_.fill(kAllLayers);
  layerNames_[0] = "Default";
  layerNames_[kIgnoreRaycastLayer] = "Ignore Raycast";
  dynamics_->setGravity(ToBt(gravity_));
  dynamics_->getPairCache()->setOverlapFilterCallback(filter_.get());
  dynamics_->getSolverInfo().m_numIterations = 20;
}

PhysicsWorld::~PhysicsWorld() {
  // Constraints go first: removing one reaches the world through its body, and Bullet's constraint
  // refers to the rigid bodies.
  for (const auto& j : joints_) j->Destroy();
  joints_.clear();
  bodies_.clear();
  // Members are destroyed in reverse order of declaration, which would free filter_ before the
  // dynamics world; resetting here ends the world while the filter still exists.
  dynamics_.reset();
}

// --- settings ---------------------------------------------------------------------------------

void PhysicsWorld::SetGravity(Vector3 g) {
  gravity_ = g;
  dynamics_->setGravity(ToBt(g));
  // Bullet's setGravity also writes the new value into active bodies, so the per-body gravity
  // choice has to be applied again after it.
  for (const auto& b : bodies_) b->ApplyGravityFlag();
}

void PhysicsWorld::SetLayerName(int layer, std::string name) {
  if (ValidLayer(layer, "Layer name")) layerNames_[static_cast<std::size_t>(layer)] = std::move(name);
}

std::string_view PhysicsWorld::LayerToName(int layer) const {
  if (layer < 0 || layer >= kLayerCount) return {};
  return layerNames_[static_cast<std::size_t>(layer)];
}

int PhysicsWorld::NameToLayer(std::string_view name) const {
  // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i) {
    if (layerNames_[static_cast<std::size_t>(i)] == name) return i;
  }
  return -1;
}

// Ors together one bit per known name: "Default" and "Ignore Raycast" are layers 0 and 2, giving 1
// | 4 = 5.
std::uint32_t PhysicsWorld::GetMask(std::initializer_list<std::string_view> names) const {
  std::uint32_t mask = 0;
  for (const std::string_view n : names) {
    const int layer = NameToLayer(n);
    if (layer >= 0) mask |= 1u << layer;
  }
  return mask;
}

// The matrix is kept symmetric, since LayersCollide reads a single row: for layers 3 and 5, bit 5
// of row 3 and bit 3 of row 5 change together. Bodies on either layer are then refiltered, because
// existing pairs were accepted under the old rule.
void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!ValidLayer(a, "IgnoreLayerCollision") || !ValidLayer(b, "IgnoreLayerCollision")) return;
  const auto ua = static_cast<std::size_t>(a);
  const auto ub = static_cast<std::size_t>(b);
  if (ignore) {
    collides_[ua] &= ~(1u << b);
    collides_[ub] &= ~(1u << a);
  } else {
    collides_[ua] |= 1u << b;
    collides_[ub] |= 1u << a;
  }
  for (const auto& body : bodies_) {
    if (body->layer_ == a || body->layer_ == b) Refilter(*body);
  }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return false;
  return !LayersCollide(a, b);
}

void PhysicsWorld::IgnoreCollision(const PhysicsShape& a, const PhysicsShape& b, bool ignore) {
  const PairKey key = OrderedKey(a.id_, b.id_);
  if (ignore) {
    // Presence of the key is what counts; PairIgnored does not look at the stored value.
    ignored_[key] = true;
    // Forgetting the contact here means the next step reports no Exit for it, and a later restored
    // contact begins with Enter.
    touching_.erase(key);
  } else {
    ignored_.erase(key);
  }
  Refilter(*a.body_);
  if (b.body_ != a.body_) Refilter(*b.body_);
}

bool PhysicsWorld::GetIgnoreCollision(const PhysicsShape& a, const PhysicsShape& b) const {
  return PairIgnored(a, b);
}

bool PhysicsWorld::PairIgnored(const PhysicsShape& a, const PhysicsShape& b) const {
  return ignored_.count(OrderedKey(a.id_, b.id_)) != 0;
}

void PhysicsWorld::Refilter(PhysicsBody& body) {
  // Bullet only re-asks the filter for new overlaps: fresh proxies bring every pair back to it.
  if (!body.inWorld_) return;
  body.RemoveFromWorld();
  body.AddToWorld();
}

// Decides whether two collision objects may form a broadphase pair. Tests run from cheap to
// costly, and the shape-by-shape search is reached only when some ignored pair exists.
bool PhysicsWorld::NeedsPair(const btCollisionObject& a, const btCollisionObject& b) const {
  PhysicsBody* ba = BodyOf(a);
  PhysicsBody* bb = BodyOf(b);
  // Keeps a body's triggers from pairing with its own compound.
  if (!ba || !bb || ba == bb) return false;
  PhysicsShape* ta = TriggerOf(a);
  PhysicsShape* tb = TriggerOf(b);
  if (!ba->isDynamic() && !bb->isDynamic()) {
    // Without a simulated body only triggers report, and never between two static bodies.
    if (!ta && !tb) return false;
    if (ba->type_ == BodyType::Static && bb->type_ == BodyType::Static) return false;
  }
  if (!LayersCollide(ba->layer_, bb->layer_)) return false;
  if (ignored_.empty()) return true;
  // A trigger object stands for its one shape, a body's compound for its solid shapes.
  const std::span<PhysicsShape* const> sa = ta ? std::span<PhysicsShape* const>(&ta, 1) : ba->solid_;
  const std::span<PhysicsShape* const> sb = tb ? std::span<PhysicsShape* const>(&tb, 1) : bb->solid_;
  for (const PhysicsShape* x : sa) {
    for (const PhysicsShape* y : sb) {
      // One pair that is not ignored is enough to keep the whole object pair; GatherContacts
      // leaves the ignored shape pairs out of the events.
      if (!PairIgnored(*x, *y)) return true;
    }
  }
  // Getting here with shapes on both sides means all their pairs are ignored, so the answer is
  // false. With an empty side nothing was compared, and the objects may pair.
  return sa.empty() || sb.empty();
}

void PhysicsWorld::UpdateBounds(const PhysicsBody& body) {
  // When a box outgrows its place in the tree, Bullet searches both trees at once for new pairs.
  // For a static body that search is idle while nothing could pair with a static body and no pair
  // is held: it finds no partner, and its count of candidates only sizes the next clean-up of held
  // pairs (each pair held by then is counted when made). Then it is left out; the tree still takes
  // the new box.
  auto& tree = static_cast<btDbvtBroadphase&>(*broadphase_);
  // The scan in StaticsCanPair comes last, so it is skipped for moving bodies and while pairs are
  // held.
  tree.m_deferedcollide = body.type_ == BodyType::Static && tree.m_paircache->getNumOverlappingPairs() == 0 &&
                          !StaticsCanPair();
  dynamics_->updateSingleAabb(body.rigid_.get());
  // The flag belongs to the whole broadphase, so it must be cleared before another body's update
  // relies on the search.
  tree.m_deferedcollide = false;
}

// Caches the scan against the membership counter. The stored stamp starts at the largest 64-bit
// value, so the first call, at a count near 0, does scan. A change that affects the answer must
// raise membership_, or the old result is returned.
bool PhysicsWorld::StaticsCanPair() const {
  if (pairableAt_ == membership_) return staticsCanPair_;
  pairableAt_ = membership_;
  staticsCanPair_ = std::any_of(bodies_.begin(), bodies_.end(), [](const auto& b) {
    if (!b->inWorld_ || b->type_ == BodyType::Static) return false;
    if (b->isDynamic()) return true;
    // Matches NeedsPair: a kinematic body meets a static one only where a trigger is involved.
    return std::any_of(b->shapes_.begin(), b->shapes_.end(), [](const auto& s) { return s->triggerObject_ != nullptr; });
  });
  return staticsCanPair_;
}

// --- bodies and joints ------------------------------------------------------------------------

PhysicsBody* PhysicsWorld::CreateBody(BodyType type, Vector3 position, Quaternion rotation) {
  // The constructor is private, which rules out make_unique. The body lives on the heap, so its
  // pointer survives growth of the vector.
  bodies_.push_back(std::unique_ptr<PhysicsBody>(new PhysicsBody(*this, type, position, rotation)));
  return bodies_.back().get();
}

void PhysicsWorld::DestroyBody(PhysicsBody* body) {
  // Compares addresses without dereferencing, so null or an unknown pointer simply finds nothing.
  const auto it = std::find_if(bodies_.begin(), bodies_.end(), [&](const auto& b) { return b.get() == body; });
  if (it == bodies_.end()) return;
  // A copy, because DestroyJoint erases from body->joints_ while this loop runs.
  const std::vector<PhysicsJoint*> joints = body->joints_;
  for (PhysicsJoint* j : joints) DestroyJoint(j);
  body->RemoveFromWorld();
  for (const auto& s : body->shapes_) ForgetShape(*s);
  bodies_.erase(it);
}

// Removes every record that names the shape, as touching_ and events_ hold raw pointers to it. No
// Exit event follows for contacts dropped this way. Must run while the shape is alive, since its
// id is read here.
void PhysicsWorld::ForgetShape(const PhysicsShape& shape) {
  const std::uint64_t id = shape.id_;
  std::erase_if(touching_, [id](const auto& kv) { return kv.first.first == id || kv.first.second == id; });
  std::erase_if(ignored_, [id](const auto& kv) { return kv.first.first == id || kv.first.second == id; });
  for (ContactEvent& e : events_) {
    if (e.a == &shape || e.b == &shape) e.a = e.b = nullptr;
  }
  std::erase_if(events_, [](const ContactEvent& e) { return e.a == nullptr; });
}

PhysicsJoint* PhysicsWorld::CreateCharacterJoint(PhysicsBody& body, const CharacterJointDesc& desc) {
  if (desc.connectedBody == &body) {
    LogWarning("Character joint: a body cannot be connected to itself");
    return nullptr;
  }
  joints_.push_back(std::unique_ptr<PhysicsJoint>(new PhysicsJoint(body, desc)));
  PhysicsJoint* j = joints_.back().get();
  body.joints_.push_back(j);
  // Listed on both sides, so destroying either body also destroys the joint.
  if (desc.connectedBody) desc.connectedBody->joints_.push_back(j);
  j->Create();
  return j;
}

void PhysicsWorld::DestroyJoint(PhysicsJoint* joint) {
  const auto it = std::find_if(joints_.begin(), joints_.end(), [&](const auto& j) { return j.get() == joint; });
  if (it == joints_.end()) return;
  // The constraint leaves Bullet before the joint is unlisted and freed; the erase at the end
  // deletes the object that joint points to.
  joint->Destroy();
  std::erase(joint->body_->joints_, joint);
  if (joint->desc_.connectedBody) std::erase(joint->desc_.connectedBody->joints_, joint);
  joints_.erase(it);
}

// Builds one world-space frame from the body's pose and expresses it in both bodies' spaces, so
// the two anchors coincide at creation. Without a connected body the second frame stays in world
// space.
PhysicsJoint::PhysicsJoint(PhysicsBody& body, const CharacterJointDesc& desc) : body_(&body), desc_(desc) {
  // The joint frame: x along the twist axis, y along the swing axis (made perpendicular).
  btVector3 x = ToBt(desc.axis);
  // A zero axis cannot be normalised, so X stands in.
  if (x.length2() < 1e-12f) x.setValue(1, 0, 0);
  x.normalize();
  btVector3 y = ToBt(desc.swingAxis);
  // Subtracts the part of y along x: axis (1,0,0) with swing axis (1,1,0) leaves (0,1,0).
  y -= x * x.dot(y);
  // A swing axis parallel to the twist axis leaves nothing, so any perpendicular is taken.
  // Crossing with Y when x lies close to X avoids another near-zero result: x = (1,0,0) gives
  // (0,0,1).
  if (y.length2() < 1e-12f) y = x.cross(std::abs(x.x()) < 0.9f ? btVector3(1, 0, 0) : btVector3(0, 1, 0));
  y.normalize();
  const btVector3 z = x.cross(y);
  // The constructor takes rows, so this layout puts the three axes in the columns, mapping joint
  // space to body space.
  const btMatrix3x3 basis(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
  btQuaternion rot;
  basis.getRotation(rot);
  const btTransform frameA(rot, ToBt(Vector3::Scale(desc.anchor, body.scale_)));
  const btTransform world = body.PoseTransform() * frameA;
  const btTransform frameB = desc.connectedBody ? desc.connectedBody->PoseTransform().inverse() * world : world;
  framePosA_ = FromBt(frameA.getOrigin());
  frameRotA_ = FromBt(frameA.getRotation());
  framePosB_ = FromBt(frameB.getOrigin());
  frameRotB_ = FromBt(frameB.getRotation());
}

PhysicsJoint::~PhysicsJoint() { Destroy(); }

// Bullet places a rigid body's frame at its centre of mass, so the offset is taken out of the
// stored origin-based frames: an anchor at height 1 with an offset of 0.25 becomes 0.75.
void PhysicsJoint::Create() {
  const btTransform comA(btQuaternion::getIdentity(), ToBt(body_->comOffset_));
  const btTransform inA = comA.inverse() * ToBt(framePosA_, frameRotA_);
  PhysicsBody* other = desc_.connectedBody;
  if (other) {
    const btTransform comB(btQuaternion::getIdentity(), ToBt(other->comOffset_));
    const btTransform inB = comB.inverse() * ToBt(framePosB_, frameRotB_);
    constraint_ = std::make_unique<btGeneric6DofSpring2Constraint>(*body_->rigid_, *other->rigid_, inA, inB);
  } else {
    // The one-body form anchors its first frame in the world and attaches the body as the second.
    constraint_ = std::make_unique<btGeneric6DofSpring2Constraint>(*body_->rigid_, inA);
  }
  float low = desc_.lowTwistLimit;
  float high = desc_.highTwistLimit;
  // Bullet treats a lower limit above the upper one as a free axis, so reversed limits are swapped
  // to keep the twist limited.
  if (low > high) std::swap(low, high);
  // Swing limits are symmetric and the sign is dropped: -40 acts as 40, and 120 is cut to 85. The
  // middle angle of Bullet's default rotation order is confined to 90 degrees either way, which
  // this stays inside.
  const float s1 = std::clamp(std::abs(desc_.swing1Limit), 0.0f, 85.0f);
  const float s2 = std::clamp(std::abs(desc_.swing2Limit), 0.0f, 177.0f);
  // Equal lower and upper limits lock all three translations, holding the anchors together.
  constraint_->setLinearLowerLimit(btVector3(0, 0, 0));
  constraint_->setLinearUpperLimit(btVector3(0, 0, 0));
  constraint_->setAngularLowerLimit(btVector3(low, -s1, -s2) * Mathf::Deg2Rad);
  constraint_->setAngularUpperLimit(btVector3(high, s1, s2) * Mathf::Deg2Rad);
  if (desc_.enableProjection) {
    // Axes 0-2 are linear and 3-5 angular. A factor of 0.8, against Bullet's usual 0.2, corrects
    // more of the error per step.
    for (int axis = 0; axis < 6; ++axis) constraint_->setParam(BT_CONSTRAINT_STOP_ERP, 0.8f, axis);
  }
  // Bullet's flag disables collisions between the linked bodies, hence the negation.
  body_->world_->bullet().addConstraint(constraint_.get(), !desc_.enableCollision);
}

// Bullet holds a raw pointer, so removal precedes freeing. Repeated calls do nothing, which lets
// the destructor follow an explicit Destroy.
void PhysicsJoint::Destroy() {
  if (!constraint_) return;
  body_->world_->bullet().removeConstraint(constraint_.get());
  constraint_.reset();
}

// Rebuilds from the unchanged stored frames, with the centre-of-mass offsets read afresh; a joint
// without a constraint is left so.
void PhysicsJoint::Refresh() {
  if (!constraint_) return;
  Destroy();
  Create();
}

Vector3 PhysicsJoint::worldAnchor() const {
  return FromBt((body_->PoseTransform() * ToBt(framePosA_, frameRotA_)).getOrigin());
}

Vector3 PhysicsJoint::connectedWorldAnchor() const {
  const btTransform f = ToBt(framePosB_, frameRotB_);
  return FromBt(desc_.connectedBody ? (desc_.connectedBody->PoseTransform() * f).getOrigin() : f.getOrigin());
}

// --- simulation -------------------------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
  // Cleared before the dt test, so a refused step leaves no events from the previous one.
  events_.clear();
  // Written as a negation so that NaN is refused along with zero and negative steps.
  if (!(dt > 0.0f)) return;
  if (dt != fixedDelta_) {
    fixedDelta_ = dt;
    for (const auto& b : bodies_) b->ApplyDamping();
  }
  // The solver changes velocities on impact; events need the approach speed from before it.
  for (const auto& b : bodies_) b->velocityBeforeStep_ = b->velocity();
  // An empty world has nothing to move or touch: the menus' worlds are, and Bullet's whole step
  // (broadphase, islands, solver) would still run through its code every step. A manifold left over
  // (a predictive one) is released by the step, so such a world still steps.
  if (dynamics_->getNumCollisionObjects() > 0 || dispatcher_->getNumManifolds() > 0) {
    // Zero sub-steps makes Bullet advance by exactly dt, with no accumulator carrying time over to
    // the next call.
    dynamics_->stepSimulation(dt, 0, dt);
  }
  for (const auto& b : bodies_) {
    if (b->inWorld_ && b->isDynamic()) b->SyncFromSimulation();
  }
  GatherContacts();
}

// Collects the shape pairs touching now and compares them with touching_. If (1,2) and (1,3)
// touched before and (1,2) and (2,4) touch now, the events are Stay for (1,2), Enter for (2,4) and
// Exit for (1,3).
void PhysicsWorld::GatherContacts() {
  std::map<PairKey, PairState> now;
  std::map<PairKey, std::vector<ContactPoint>> points;
  const int manifolds = dispatcher_->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    const btCollisionObject& o0 = *m->getBody0();
    const btCollisionObject& o1 = *m->getBody1();
    PhysicsShape* t0 = TriggerOf(o0);
    PhysicsShape* t1 = TriggerOf(o1);
    const bool trigger = t0 || t1;
    for (int p = 0; p < m->getNumContacts(); ++p) {
      const btManifoldPoint& pt = m->getContactPoint(p);
      // Distance is negative when shapes overlap. A gap of 0.0005 therefore counts between solids
      // but not for a trigger.
      if (pt.getDistance() > (trigger ? 0.0f : kTouchDistance)) continue;
      // On a compound, the contact's index names the child shape that was hit.
      PhysicsShape* s0 = t0 ? t0 : BodyOf(o0)->SolidShapeAt(pt.m_index0);
      PhysicsShape* s1 = t1 ? t1 : BodyOf(o1)->SolidShapeAt(pt.m_index1);
      if (!s0 || !s1 || PairIgnored(*s0, *s1)) continue;
      // Shape a is the one with the smaller id. Bullet's normal points from its second object to
      // its first, so with ids 9 and 4 the roles swap and the normal is negated to keep pointing
      // from b towards a.
      const bool swap = s0->id_ > s1->id_;
      const PairKey key = OrderedKey(s0->id_, s1->id_);
      // Further contact points of the same pair rewrite the same entry, so a pair yields one event
      // with several points.
      now[key] = PairState{swap ? s1 : s0, swap ? s0 : s1, trigger};
      if (trigger) continue;
      const btVector3 normal = swap ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB;
      points[key].push_back(ContactPoint{FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f),
                                         FromBt(normal), pt.getDistance()});
    }
  }
  auto relative = [](const PairState& s) {
    return s.b->body_->velocityBeforeStep_ - s.a->body_->velocityBeforeStep_;
  };
  for (auto& [key, state] : now) {
    const ContactPhase phase = touching_.count(key) ? ContactPhase::Stay : ContactPhase::Enter;
    // For a trigger pair, points[key] creates an empty list here, as none was collected.
    events_.push_back(ContactEvent{phase, state.trigger, state.a, state.b, std::move(points[key]), relative(state)});
  }
  for (const auto& [key, state] : touching_) {
    // An Exit takes its shapes from the previous step's record, which is why ForgetShape must have
    // removed destroyed ones.
    if (!now.count(key)) events_.push_back(ContactEvent{ContactPhase::Exit, state.trigger, state.a, state.b, {}, relative(state)});
  }
  // Replaced last, since both loops above compare against the previous set.
  touching_ = std::move(now);
}

}  // namespace hm
