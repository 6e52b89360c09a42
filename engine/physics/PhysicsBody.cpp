/*
 * Keeps Bullet's objects in line with the engine's bodies and shapes. A body has one rigid body,
 * whose solid shapes sit in a compound centred on the centre of mass, and a separate collision
 * object for each usable trigger shape. Structural changes end in Rebuild, which takes the body
 * out of the Bullet world, assembles these parts anew and puts it back. position_ and rotation_
 * describe the object's origin while Bullet's transform describes the centre of mass, so poses are
 * converted by comOffset_ in both directions. Primitives are cast against in their own space by
 * geom, meshes by Bullet.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/core/Log.h"
#include "engine/core/math/Mathf.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeGeometry.h"

namespace hm {
namespace {

Vector3 Abs(Vector3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

// Bullet's boxes keep their margin inside the half extents; small boxes need a smaller one.
float BoxMargin(const Vector3& h) {
  // Half extents of 0.5 on each side give min(0.04, 0.05) = 0.04; with one side at 0.1 the margin
  // shrinks to 0.01.
  return std::min(0.04f, 0.1f * std::min(h.x, std::min(h.y, h.z)));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// PhysicsShape

PhysicsShape::PhysicsShape(PhysicsBody& body, const ShapeDesc& desc, std::uint64_t id)
    : body_(&body), desc_(desc), id_(id) {
  // Makes the geometry only. The shape takes part in the simulation once AddShape has listed it
  // and called Rebuild.
  Build();
}

PhysicsShape::~PhysicsShape() = default;

void PhysicsShape::SetDesc(const ShapeDesc& desc) {
  desc_ = desc;
  Build();
  body_->Rebuild();
}

// The geometry does not depend on this flag, so Rebuild is enough. An unchanged value returns
// early and spares the body a trip out of the world and back.
void PhysicsShape::SetEnabled(bool enabled) {
  if (desc_.enabled == enabled) return;
  desc_.enabled = enabled;
  if (!enabled) body_->world().ForgetShape(*this);
  body_->Rebuild();
}

// Moves the shape between the compound and a trigger object of its own, which Rebuild sorts out.
void PhysicsShape::SetTrigger(bool trigger) {
  if (desc_.trigger == trigger) return;
  desc_.trigger = trigger;
  body_->world().ForgetShape(*this);
  body_->Rebuild();
}

// A mesh that is neither convex nor on a dynamic body has no shape_ and collides with its
// triangles. The result is null when Build made nothing.
btCollisionShape* PhysicsShape::CollisionShape() const {
  return shape_ ? shape_.get() : queryShape_.get();
}

// The sign of the scale counts here, unlike for sizes: a centre of (1, 0, 0) at scale (-2, 1, 1)
// lands at (-2, 0, 0).
Vector3 PhysicsShape::ScaledCenter() const { return Vector3::Scale(desc_.center, body_->scale_); }

// The type is cast by value, so ShapeType and geom::Kind must number the primitives alike.
geom::Primitive PhysicsShape::AsPrimitive() const {
  return {static_cast<geom::Kind>(desc_.type), ToBt(halfExtents_), radius_, desc_.direction, halfSegment_};
}

// Contains no scale: that is already in the dimensions, the mesh vertices and the centre.
btTransform PhysicsShape::WorldTransform() const {
  return body_->PoseTransform() * btTransform(btQuaternion::getIdentity(), ToBt(ScaledCenter()));
}

// Serves as the shape's weight when Rebuild finds the centre of mass. A capsule is a cylinder plus
// one whole sphere: radius 0.5 and half segment 0.5 give about 1.31. A mesh counts with the volume
// of its world box, an estimate from above.
float PhysicsShape::Volume() const {
  switch (desc_.type) {
    case ShapeType::Box: return 8.0f * halfExtents_.x * halfExtents_.y * halfExtents_.z;
    case ShapeType::Sphere: return 4.0f / 3.0f * Mathf::PI * radius_ * radius_ * radius_;
    case ShapeType::Capsule:
      return Mathf::PI * radius_ * radius_ * (2.0f * halfSegment_ + 4.0f / 3.0f * radius_);
    case ShapeType::Mesh: {
      const Vector3 s = worldBounds().size();
      return s.x * s.y * s.z;
    }
  }
  return 0.0f;
}

// Makes the Bullet shapes from desc_ and from the body's scale and type, so it must run again when
// any of these changes the geometry. valid_ is set last, and an early return leaves the shape
// inert.
void PhysicsShape::Build() {
  // Users go before what they point to: the query shape refers to triangles_, which refers to the
  // vertex and index arrays.
  shape_.reset();
  queryShape_.reset();
  triangles_.reset();
  vertexData_.clear();
  indexData_.clear();
  valid_ = false;
  const Vector3 s = Abs(body_->scale_);
  switch (desc_.type) {
    case ShapeType::Box: {
      // Size (1, 2, 1) at scale (2, -1, 1) gives half extents (1, 1, 0.5).
      halfExtents_ = Abs(Vector3::Scale(desc_.size, s)) * 0.5f;
      auto box = std::make_unique<btBoxShape>(ToBt(halfExtents_));
      box->setMargin(BoxMargin(halfExtents_));
      shape_ = std::move(box);
      valid_ = true;
      return;
    }
    case ShapeType::Sphere:
      // A sphere cannot stretch, so the largest axis decides: radius 0.5 at scale (1, 3, 2)
      // becomes 1.5.
      radius_ = std::abs(desc_.radius) * std::max({s.x, s.y, s.z});
      shape_ = std::make_unique<btSphereShape>(radius_);
      valid_ = true;
      return;
    case ShapeType::Capsule: {
      int axis = desc_.direction;
      if (axis < 0 || axis > 2) {
        LogWarning("Capsule collider: direction " + std::to_string(axis) + " is not 0, 1 or 2; using 1");
        // Written back to desc_ as well, because AsPrimitive reads the direction from there and
        // must agree with the Bullet shape.
        axis = desc_.direction = 1;
      }
      // The larger of the two axes across the capsule scales the radius; for axis 1 these are z
      // and x.
      const float radial = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
      radius_ = std::abs(desc_.radius) * radial;
      // Half the length between the cap centres. Height 2 and radius 0.5 at scale 1 give 1 - 0.5 =
      // 0.5; a height below twice the radius gives 0, which leaves a sphere.
      halfSegment_ = std::max(0.0f, std::abs(desc_.height) * s[axis] * 0.5f - radius_);
      // Bullet expects the length without the caps.
      const float h = 2.0f * halfSegment_;
      if (axis == 0) shape_ = std::make_unique<btCapsuleShapeX>(radius_, h);
      else if (axis == 1) shape_ = std::make_unique<btCapsuleShape>(radius_, h);
      else shape_ = std::make_unique<btCapsuleShapeZ>(radius_, h);
      valid_ = true;
      return;
    }
    case ShapeType::Mesh: break;
  }
  // Meshes come from assets: anything malformed leaves the shape inert, with an error.
  const MeshData* mesh = desc_.mesh.get();
  if (!mesh || mesh->indices.size() < 3) {
    // A disabled collider may still be waiting for its mesh, so it gets no warning.
    if (desc_.enabled) LogWarning("Mesh collider: no triangles; it collides with nothing");
    return;
  }
  if (mesh->indices.size() % 3 != 0) {
    LogError("Mesh collider: index count " + std::to_string(mesh->indices.size()) + " is not a multiple of 3");
    return;
  }
  // Bullet does not check indices and would read past the vertex array.
  for (const std::uint32_t i : mesh->indices) {
    if (i >= mesh->vertices.size()) {
      LogError("Mesh collider: index " + std::to_string(i) + " is outside its " +
               std::to_string(mesh->vertices.size()) + " vertices");
      return;
    }
  }
  vertexData_.reserve(mesh->vertices.size() * 3);
  for (const Vector3& v : mesh->vertices) {
    // The scale is baked into the vertices, which is why SetScale has to build again.
    const Vector3 p = Vector3::Scale(v, body_->scale_);
    vertexData_.insert(vertexData_.end(), {p.x, p.y, p.z});
  }
  indexData_.assign(mesh->indices.begin(), mesh->indices.end());
  // Bullet keeps pointers into vertexData_ and indexData_ instead of copies, so neither may be
  // resized while triangles_ exists.
  triangles_ = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(indexData_.size() / 3), indexData_.data(), 3 * static_cast<int>(sizeof(int)),
      static_cast<int>(mesh->vertices.size()), vertexData_.data(), 3 * static_cast<int>(sizeof(float)));
  queryShape_ = std::make_unique<btBvhTriangleMeshShape>(triangles_.get(), true);
  // Bullet does not simulate moving triangle meshes as dynamic bodies, so a dynamic body gets the
  // hull even when convex is off. Casts and overlap tests still use the triangles of queryShape_.
  if (desc_.convex || body_->isDynamic()) {
    auto hull = std::make_unique<btConvexHullShape>(vertexData_.data(), static_cast<int>(mesh->vertices.size()),
                                                    3 * static_cast<int>(sizeof(float)));
    // Reduces the points to those the hull needs, which makes collision tests cheaper.
    hull->optimizeConvexHull();
    shape_ = std::move(hull);
  }
  valid_ = true;
}

Bounds PhysicsShape::worldBounds() const {
  const btTransform t = WorldTransform();
  Bounds b;
  if (desc_.type == ShapeType::Mesh) {
    // An inert mesh has a box of zero size at its position.
    if (!queryShape_) return Bounds(FromBt(t.getOrigin()), Vector3{});
    btVector3 lo, hi;
    queryShape_->getAabb(t, lo, hi);
    b.SetMinMax(FromBt(lo), FromBt(hi));
    return b;
  }
  const btVector3 h = geom::HalfBounds(AsPrimitive());
  // The absolute rotation matrix turns local half extents into world ones: (1, 2, 3) turned 90
  // degrees about z gives (2, 1, 3).
  const btMatrix3x3 abs = t.getBasis().absolute();
  b.center = FromBt(t.getOrigin());
  b.extents = FromBt(btVector3(abs[0].dot(h), abs[1].dot(h), abs[2].dot(h)));
  return b;
}

std::optional<PhysicsHit> PhysicsShape::Raycast(Vector3 origin, Vector3 direction, float maxDistance) const {
  const float len = direction.Magnitude();
  // The negated comparison rejects NaN along with negative distances. An infinite distance passes
  // and is capped below.
  if (len <= 0.0f || !(maxDistance >= 0.0f)) return std::nullopt;
  return Cast(origin, direction * (1.0f / len), std::min(maxDistance, kMaxCastDistance), 0.0f);
}

// Expects dir to have unit length, since distances are measured along it. Radius 0 casts a ray, a
// larger one sweeps a sphere.
std::optional<PhysicsHit> PhysicsShape::Cast(Vector3 origin, Vector3 dir, float maxDistance, float radius) const {
  if (!valid_) return std::nullopt;
  const btTransform t = WorldTransform();
  if (desc_.type != ShapeType::Mesh) {
    const btVector3 lo = t.invXform(ToBt(origin));
    // The basis is a pure rotation, so its transpose is its inverse. On the way back the point
    // takes the full transform, the normal the rotation alone.
    const btVector3 ld = t.getBasis().transpose() * ToBt(dir);
    const auto h = geom::Cast(AsPrimitive(), lo, ld, maxDistance, radius);
    if (!h) return std::nullopt;
    return PhysicsHit{const_cast<PhysicsShape*>(this), FromBt(t * h->point), FromBt(t.getBasis() * h->normal), h->t};
  }
  // Bullet's mesh casts report hits strictly inside the segment: reach a little further, then cut.
  const float reach = maxDistance + 1e-3f;
  const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
  const btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * reach));
  PhysicsHit hit{const_cast<PhysicsShape*>(this), {}, {}, 0.0f};
  if (radius <= 0.0f) {
    btCollisionWorld::ClosestRayResultCallback cb(from.getOrigin(), to.getOrigin());
    // Triangles seen from behind are skipped, so a ray that starts inside a closed mesh does not
    // hit its far wall from within.
    cb.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    btCollisionWorld::rayTestSingle(from, to, body_->rigid_.get(), queryShape_.get(), t, cb);
    if (!cb.hasHit()) return std::nullopt;
    hit.point = FromBt(cb.m_hitPointWorld);
    hit.normal = FromBt(cb.m_hitNormalWorld.normalized());
    hit.distance = cb.m_closestHitFraction * reach;
  } else {
    btSphereShape sphere(radius);
    btCollisionWorld::ClosestConvexResultCallback cb(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(&sphere, from, to, body_->rigid_.get(), queryShape_.get(), t, cb, 0.0f);
    // Fraction 0 means the sphere touched the mesh at the start, which does not count as a hit.
    if (!cb.hasHit() || cb.m_closestHitFraction <= 0.0f) return std::nullopt;
    hit.point = FromBt(cb.m_hitPointWorld);
    hit.normal = FromBt(cb.m_hitNormalWorld.normalized());
    // This is how far the sphere's centre travelled, not the distance to the contact point.
    hit.distance = cb.m_closestHitFraction * reach;
  }
  if (hit.distance > maxDistance) return std::nullopt;
  return hit;
}

// For a mesh the answer comes from its world box, not from its triangles.
Vector3 PhysicsShape::ClosestPoint(Vector3 q) const {
  if (desc_.type == ShapeType::Mesh) return worldBounds().ClosestPoint(q);
  const btTransform t = WorldTransform();
  return FromBt(t * geom::ClosestPoint(AsPrimitive(), t.invXform(ToBt(q))));
}

bool PhysicsShape::Overlaps(Vector3 center, float radius) const {
  if (!valid_) return false;
  // Mere touching is no overlap: a nearest point at distance 1 from a sphere of radius 1 gives 1 <
  // 1, which is false.
  if (desc_.type != ShapeType::Mesh) return (ClosestPoint(center) - center).SqrMagnitude() < radius * radius;
  struct Touch : btCollisionWorld::ContactResultCallback {
    bool found = false;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
      // Bullet may also report points that are close but still apart; a negative distance means
      // real penetration.
      if (cp.getDistance() < 0) found = true;
      return 0;
    }
  };
  btSphereShape sphere(radius);
  // Both objects are temporary and never join the world; the pair test needs just their shapes and
  // transforms.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  btCollisionObject mesh;
  mesh.setCollisionShape(queryShape_.get());
  mesh.setWorldTransform(WorldTransform());
  Touch touch;
  body_->world().bullet().contactPairTest(&probe, &mesh, touch);
  return touch.found;
}

// ---------------------------------------------------------------------------------------------
// PhysicsBody

PhysicsBody::PhysicsBody(PhysicsWorld& world, BodyType type, Vector3 position, Quaternion rotation)
    : world_(&world), type_(type), position_(position), rotation_(rotation.Normalized()),
      empty_(std::make_unique<btEmptyShape>()) {
  // Starts with mass 0 and the empty shape, so that Bullet has a shape to work with even while the
  // body has none. There is no motion state: SyncFromSimulation reads the pose instead.
  rigid_ = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, empty_.get()));
  rigid_->setUserPointer(this);
  // Index 0 says that the user pointer is a PhysicsBody; trigger objects carry 1 and point to a
  // PhysicsShape.
  rigid_->setUserIndex(0);
  Rebuild();
}

// The Bullet world holds plain pointers to the members, so it must drop them first.
PhysicsBody::~PhysicsBody() { RemoveFromWorld(); }

// The body owns the shape. The returned pointer survives later additions, because the list holds
// the shapes by unique_ptr.
PhysicsShape* PhysicsBody::AddShape(const ShapeDesc& desc) {
  shapes_.push_back(std::unique_ptr<PhysicsShape>(new PhysicsShape(*this, desc, world_->NextShapeId())));
  PhysicsShape* s = shapes_.back().get();
  Rebuild();
  return s;
}

void PhysicsBody::RemoveShape(PhysicsShape* shape) {
  const auto it = std::find_if(shapes_.begin(), shapes_.end(), [&](const auto& s) { return s.get() == shape; });
  if (it == shapes_.end()) return;
  RemoveFromWorld();  // Bullet must let go of the shape before it goes
  world_->ForgetShape(*shape);
  shapes_.erase(it);
  // Until this runs, solid_ and the compound still refer to the erased shape.
  Rebuild();
}

btTransform PhysicsBody::PoseTransform() const { return ToBt(position_, rotation_); }

// The frame Bullet works in: the object's rotation, with the origin moved to the centre of mass.
btTransform PhysicsBody::CenterOfMassTransform() const {
  return PoseTransform() * btTransform(btQuaternion::getIdentity(), ToBt(comOffset_));
}

// Child indices match solid_ because Rebuild fills the compound in that order. With a single solid
// shape the index is ignored.
PhysicsShape* PhysicsBody::SolidShapeAt(int childIndex) const {
  if (solid_.size() == 1) return solid_.front();
  if (childIndex < 0 || static_cast<std::size_t>(childIndex) >= solid_.size()) return nullptr;
  return solid_[static_cast<std::size_t>(childIndex)];
}

// Has to run while the trigger objects still exist, so Rebuild calls it before resetting them. A
// second call does nothing.
void PhysicsBody::RemoveFromWorld() {
  if (!inWorld_) return;
  btDiscreteDynamicsWorld& w = world_->bullet();
  w.removeRigidBody(rigid_.get());
  for (const auto& s : shapes_) {
    if (s->triggerObject_) w.removeCollisionObject(s->triggerObject_.get());
  }
  inWorld_ = false;
  world_->MembershipChanged();
}

void PhysicsBody::AddToWorld() {
  if (inWorld_ || !simulated_) return;
  btDiscreteDynamicsWorld& w = world_->bullet();
  // Group and mask have all bits set, so Bullet's own group test rejects no pair.
  w.addRigidBody(rigid_.get(), -1, -1);
  for (const auto& s : shapes_) {
    if (s->triggerObject_) w.addCollisionObject(s->triggerObject_.get(), -1, -1);
  }
  inWorld_ = true;
  world_->MembershipChanged();
  // Comes after addRigidBody, which may give the body the world's gravity.
  ApplyGravityFlag();
}

// Assembles the rigid body and trigger objects from the current shapes, type and pose. Everything
// between removal and AddToWorld happens while Bullet holds no pointer to the body, so parts can
// be replaced freely. A body that is not simulated is prepared in the same way but stays out.
void PhysicsBody::Rebuild() {
  RemoveFromWorld();
  solid_.clear();
  Vector3 weighted{};
  float volume = 0.0f;
  for (const auto& s : shapes_) {
    if (!s->usable() || s->isTrigger()) continue;
    solid_.push_back(s.get());
    // The floor lets a flat shape of zero volume still count and keeps the sum above zero.
    const float v = std::max(s->Volume(), 1e-9f);
    weighted = weighted + s->ScaledCenter() * v;
    volume += v;
  }
  // The mean of the centres weighted by volume: volume 1 at x = 0 and volume 3 at x = 4 give x =
  // 3, so the children sit at -3 and 1 in the compound.
  comOffset_ = volume > 0.0f ? weighted * (1.0f / volume) : Vector3{};

  // Detaches the old compound before the next line destroys it.
  rigid_->setCollisionShape(empty_.get());
  compound_ = std::make_unique<btCompoundShape>();
  for (PhysicsShape* s : solid_) {
    compound_->addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(s->ScaledCenter() - comOffset_)),
                             s->CollisionShape());
  }
  if (!solid_.empty()) rigid_->setCollisionShape(compound_.get());

  int flags = rigid_->getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (type_ == BodyType::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
  if (type_ == BodyType::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  rigid_->setCollisionFlags(flags);

  // Needs the new compound, from which the inertia is computed.
  ApplyMass();
  rigid_->setAngularFactor(freezeRotation_ ? 0.0f : 1.0f);
  // Code moves a kinematic body, so Bullet must not put it to sleep. The other branch undoes just
  // this state, so a sleeping dynamic body is not woken by it.
  if (type_ == BodyType::Kinematic) rigid_->forceActivationState(DISABLE_DEACTIVATION);
  else if (rigid_->getActivationState() == DISABLE_DEACTIVATION) rigid_->forceActivationState(ACTIVE_TAG);
  if (!isDynamic()) {
    rigid_->setLinearVelocity(btVector3(0, 0, 0));
    rigid_->setAngularVelocity(btVector3(0, 0, 0));
  }
  // A new centre of mass moves Bullet's origin even though the object has not moved. The
  // interpolation pose follows, so that the shift is not taken for motion.
  rigid_->setWorldTransform(CenterOfMassTransform());
  rigid_->setInterpolationWorldTransform(CenterOfMassTransform());
  ApplyDamping();

  for (const auto& s : shapes_) {
    s->triggerObject_.reset();
    if (!s->usable() || !s->isTrigger()) continue;
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(s->CollisionShape());
    o->setUserPointer(s.get());
    o->setUserIndex(1);
    // Triggers report overlaps without pushing. On a dynamic body they are kinematic, because
    // PlaceTriggers moves them, not the solver.
    o->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                         (type_ == BodyType::Static ? btCollisionObject::CF_STATIC_OBJECT
                                                    : btCollisionObject::CF_KINEMATIC_OBJECT));
    o->forceActivationState(DISABLE_DEACTIVATION);
    s->triggerObject_ = std::move(o);
  }
  PlaceTriggers();
  AddToWorld();
  // Joints come last, when the body's new centre of mass is in place.
  for (PhysicsJoint* j : joints_) j->Refresh();
}

void PhysicsBody::PlaceTriggers() {
  for (const auto& s : shapes_) {
    if (!s->triggerObject_) continue;
    s->triggerObject_->setWorldTransform(s->WorldTransform());
    s->triggerObject_->setInterpolationWorldTransform(s->WorldTransform());
    // Outside the world the object has no broadphase entry to update.
    if (inWorld_) world_->bullet().updateSingleAabb(s->triggerObject_.get());
  }
}

void PhysicsBody::SetPose(Vector3 position, Quaternion rotation) {
  position_ = position;
  rotation_ = rotation.Normalized();
  const btTransform centre = CenterOfMassTransform();
  rigid_->setWorldTransform(centre);
  // A kinematic body keeps its last pose as the interpolation pose, so Bullet derives its velocity.
  if (type_ != BodyType::Kinematic) rigid_->setInterpolationWorldTransform(centre);
  if (inWorld_) {
    world_->UpdateBounds(*this);
    // A sleeping body would otherwise hang at its new place without reacting.
    if (isDynamic()) rigid_->activate(true);
  }
  PlaceTriggers();
}

// Undoes CenterOfMassTransform. With an offset of (1, 0, 0) and a turn of 90 degrees about z, a
// centre at (5, 5, 0) gives position (5, 4, 0).
void PhysicsBody::SyncFromSimulation() {
  const btTransform& t = rigid_->getWorldTransform();
  rotation_ = FromBt(t.getRotation());
  position_ = FromBt(t.getOrigin() - quatRotate(t.getRotation(), ToBt(comOffset_)));
  PlaceTriggers();
}

void PhysicsBody::SetScale(Vector3 scale) {
  if (scale == scale_) return;
  scale_ = scale;
  // Build destroys the old Bullet shapes, so the body has to leave the world first.
  RemoveFromWorld();
  for (const auto& s : shapes_) s->Build();
  Rebuild();
}

// An invalid layer is reported and the old one kept.
void PhysicsBody::SetLayer(int layer) {
  if (layer < 0 || layer >= kLayerCount) {
    LogWarning("Physics body: layer " + std::to_string(layer) + " is outside 0..31");
    return;
  }
  if (layer == layer_) return;
  layer_ = layer;
  world_->Refilter(*this);
}

// Switching off keeps shapes and settings. Later rebuilds leave the body out, because AddToWorld
// checks simulated_.
void PhysicsBody::SetSimulated(bool simulated) {
  if (simulated == simulated_) return;
  simulated_ = simulated;
  if (simulated) {
    AddToWorld();
  } else {
    RemoveFromWorld();
    for (const auto& s : shapes_) world_->ForgetShape(*s);
  }
}

void PhysicsBody::SetType(BodyType type) {
  if (type == type_) return;
  // Build chooses between hull and triangles by whether the body is dynamic, so a change between
  // static and kinematic needs no new meshes. type_ is set before Build because Build reads it.
  const bool meshChoiceChanges = (type == BodyType::Dynamic) != isDynamic();
  type_ = type;
  RemoveFromWorld();
  if (meshChoiceChanges) {
    for (const auto& s : shapes_) {
      if (s->desc_.type == ShapeType::Mesh) s->Build();
    }
  }
  Rebuild();
}

void PhysicsBody::SetMass(float mass) {
  // Bullet takes mass 0 to mean immovable, so a dynamic body keeps a tiny mass at least.
  mass_ = std::max(mass, 1e-7f);
  if (isDynamic()) ApplyMass();
}

void PhysicsBody::ApplyMass() {
  btVector3 inertia(0, 0, 0);
  if (isDynamic()) {
    // A body without solid shapes still needs some inertia to turn under torques.
    if (solid_.empty()) inertia.setValue(0.1f * mass_, 0.1f * mass_, 0.1f * mass_);
    else compound_->calculateLocalInertia(mass_, inertia);
  }
  rigid_->setMassProps(isDynamic() ? mass_ : 0.0f, inertia);
  // Refreshes the world-space inertia now, so that AddTorque does not work with old values before
  // the next step.
  rigid_->updateInertiaTensor();
}

void PhysicsBody::SetUseGravity(bool use) {
  useGravity_ = use;
  ApplyGravityFlag();
}

// The flag stops Bullet from handing the world's gravity to this body; the explicit setGravity
// makes the change take effect at once.
void PhysicsBody::ApplyGravityFlag() {
  int flags = rigid_->getFlags();
  flags = useGravity_ ? (flags & ~BT_DISABLE_WORLD_GRAVITY) : (flags | BT_DISABLE_WORLD_GRAVITY);
  rigid_->setFlags(flags);
  if (isDynamic()) rigid_->setGravity(useGravity_ ? ToBt(world_->gravity()) : btVector3(0, 0, 0));
}

void PhysicsBody::ApplyDamping() {
  // Per step, drag scales velocity by 1 / (1 + dt * drag); Bullet scales it by (1 - d)^dt.
  const float dt = world_->fixedDelta_;
  // With dt = 0.02 and drag 1 a step should scale velocity by 1 / 1.02 = 0.9804. Over the 50 steps
  // of a second that is about 0.3715, so d is about 0.6285. The result depends on the step length.
  auto convert = [dt](float drag) {
    if (drag <= 0.0f || dt <= 0.0f) return 0.0f;
    return std::clamp(1.0f - std::pow(1.0f / (1.0f + dt * drag), 1.0f / dt), 0.0f, 1.0f);
  };
  rigid_->setDamping(convert(drag_), convert(angularDrag_));
}

Vector3 PhysicsBody::velocity() const {
  return type_ == BodyType::Static ? Vector3{} : FromBt(rigid_->getLinearVelocity());
}

void PhysicsBody::SetVelocity(Vector3 v) {
  if (!isDynamic()) return;
  rigid_->setLinearVelocity(ToBt(v));
  rigid_->activate(true);
}

Vector3 PhysicsBody::angularVelocity() const {
  return type_ == BodyType::Static ? Vector3{} : FromBt(rigid_->getAngularVelocity());
}

void PhysicsBody::SetAngularVelocity(Vector3 w) {
  if (!isDynamic()) return;
  // The angular factor is 0 while rotation is frozen, so no spin gets in this way.
  rigid_->setAngularVelocity(ToBt(w) * rigid_->getAngularFactor());
  rigid_->activate(true);
}

void PhysicsBody::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  rigid_->setAngularFactor(freeze ? 0.0f : 1.0f);
  // The factor affects later changes only, so spin already present has to be cleared.
  if (freeze) rigid_->setAngularVelocity(btVector3(0, 0, 0));
}

void PhysicsBody::SetDrag(float drag) {
  drag_ = std::max(drag, 0.0f);
  ApplyDamping();
}

void PhysicsBody::SetAngularDrag(float drag) {
  angularDrag_ = std::max(drag, 0.0f);
  ApplyDamping();
}

Vector3 PhysicsBody::worldCenterOfMass() const { return FromBt(CenterOfMassTransform().getOrigin()); }

bool PhysicsBody::IsSleeping() const { return isDynamic() && rigid_->getActivationState() == ISLAND_SLEEPING; }

void PhysicsBody::WakeUp() {
  if (isDynamic()) rigid_->activate(true);
}

void PhysicsBody::Sleep() {
  if (!isDynamic()) return;
  // Cleared so that the body is at rest when something wakes it.
  rigid_->setLinearVelocity(btVector3(0, 0, 0));
  rigid_->setAngularVelocity(btVector3(0, 0, 0));
  rigid_->setActivationState(ISLAND_SLEEPING);
}

// Acceleration and VelocityChange multiply by the mass to cancel Bullet's division: a change of 3
// on mass 4 is an impulse of 12, and 12 / 4 = 3. Forces add up until the next step, impulses
// change the velocity at once.
void PhysicsBody::AddForce(Vector3 force, ForceMode mode) {
  if (!isDynamic()) return;
  rigid_->activate(true);
  const btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force: rigid_->applyCentralForce(f); break;
    case ForceMode::Acceleration: rigid_->applyCentralForce(f * mass_); break;
    case ForceMode::Impulse: rigid_->applyCentralImpulse(f); break;
    case ForceMode::VelocityChange: rigid_->applyCentralImpulse(f * mass_); break;
  }
}

void PhysicsBody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
  if (!isDynamic()) return;
  rigid_->activate(true);
  const btVector3 f = ToBt(force);
  // Bullet takes the point relative to the centre of mass, in world axes.
  const btVector3 rel = ToBt(position - worldCenterOfMass());
  switch (mode) {
    case ForceMode::Force: rigid_->applyForce(f, rel); break;
    case ForceMode::Acceleration: rigid_->applyForce(f * mass_, rel); break;
    case ForceMode::Impulse: rigid_->applyImpulse(f, rel); break;
    case ForceMode::VelocityChange: rigid_->applyImpulse(f * mass_, rel); break;
  }
}

void PhysicsBody::AddTorque(Vector3 torque, ForceMode mode) {
  if (!isDynamic()) return;
  rigid_->activate(true);
  const btVector3 t = ToBt(torque);
  // Turned back into the inertia itself, so that the mass-independent modes cancel Bullet's
  // multiplication by the inverse.
  const btMatrix3x3 inertia = rigid_->getInvInertiaTensorWorld().inverse();
  switch (mode) {
    case ForceMode::Force: rigid_->applyTorque(t); break;
    case ForceMode::Acceleration: rigid_->applyTorque(inertia * t); break;
    case ForceMode::Impulse: rigid_->applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange: rigid_->applyTorqueImpulse(inertia * t); break;
  }
}

void PhysicsBody::AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier,
                                    ForceMode mode) {
  if (!isDynamic()) return;
  const Vector3 at = ClosestPoint(position);
  const float distance = (at - position).Magnitude();
  if (radius > 0.0f && distance > radius) return;
  // Fades linearly with the distance to the nearest point: radius 10 and distance 4 give 0.6. A
  // radius of 0 or less means full force at any distance.
  const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
  // Lowering the source tilts the push upwards; the falloff still uses the real position.
  const Vector3 source = position - Vector3::Up() * upwardsModifier;
  Vector3 dir = (at - source).Normalized();
  // Without a direction, because the nearest point is the source itself, the push goes from the
  // source towards the centre of mass, and straight up if those coincide too.
  if (dir.SqrMagnitude() == 0.0f) dir = (worldCenterOfMass() - source).Normalized();
  if (dir.SqrMagnitude() == 0.0f) dir = Vector3::Up();
  AddForceAtPosition(dir * (force * falloff), at, mode);
}

// Considers solid shapes only and returns the body's position if there are none. The negative
// start value marks that nothing has been found yet.
Vector3 PhysicsBody::ClosestPoint(Vector3 p) const {
  Vector3 best = position_;
  float bestD2 = -1.0f;
  for (const auto& s : shapes_) {
    if (!s->usable() || s->isTrigger()) continue;
    const Vector3 c = s->ClosestPoint(p);
    const float d2 = (c - p).SqrMagnitude();
    if (bestD2 < 0.0f || d2 < bestD2) {
      best = c;
      bestD2 = d2;
    }
  }
  return best;
}

}  // namespace hm
