// Collider, Rigidbody and CharacterJoint: the component side of the simulation.
#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace hm {
namespace {

// Template vectors are [x, y, z] or {"x":..,"y":..,"z":..}; anything else keeps the fallback.
Vector3 ReadVector(const nlohmann::json& props, const char* key, Vector3 fallback) {
  // Looking up a key on a value that is not a JSON object also yields end(), so a missing block
  // and a missing key both end at the fallback without a warning.
  const auto it = props.find(key);
  if (it == props.end()) return fallback;
  const nlohmann::json& v = *it;
  // The length and all three elements are checked before any is read, so [1, 2] or [1, 2, "a"]
  // falls through to the warning instead of being half used.
  if (v.is_array() && v.size() == 3 && v[0].is_number() && v[1].is_number() && v[2].is_number()) {
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
  }
  // An object may name just some axes, the rest coming from the fallback: {"y": 2} over (1, 1, 1)
  // gives (1, 2, 1).
  if (v.is_object()) {
    return {v.value("x", fallback.x), v.value("y", fallback.y), v.value("z", fallback.z)};
  }
  LogWarning(std::string("Physics property \"") + key + "\" is not a vector");
  return fallback;
}

// Reads one scalar, keeping the fallback when the key is absent (silently) or of the wrong kind
// (with a warning). Numbers and booleans are not interchangeable: 1 is refused for a bool and true
// for a float, while an integer such as 2 is accepted for a float.
template <class T>
T Read(const nlohmann::json& props, const char* key, T fallback) {
  const auto it = props.find(key);
  if (it == props.end()) return fallback;
  if constexpr (std::is_same_v<T, bool>) {
    if (it->is_boolean()) return it->get<bool>();
  } else {
    if (it->is_number()) return it->get<T>();
  }
  LogWarning(std::string("Physics property \"") + key + "\" has the wrong type");
  return fallback;
}

// Compares exactly, with no tolerance, so even the smallest move counts. A quaternion and its
// negation count as different although they describe the same rotation; the price is one extra
// SetPose.
bool SamePose(const PhysicsBody& b, Vector3 p, Quaternion q) {
  const Vector3 bp = b.position();
  const Quaternion bq = b.rotation();
  return bp.x == p.x && bp.y == p.y && bp.z == p.z && bq.x == q.x && bq.y == q.y && bq.z == q.z && bq.w == q.w;
}

}  // namespace

// These four accessors go through the collider, so a hit or collision without one gives null and
// callers must check.
SceneObject* RaycastHit::sceneObject() const { return collider ? collider->sceneObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }
SceneObject* Collision::sceneObject() const { return collider ? collider->sceneObject() : nullptr; }
Transform* Collision::transform() const { return collider ? collider->transform() : nullptr; }

// --- Collider ---------------------------------------------------------------------------------

Collider::Collider(const Collider& other) : Component(other), trigger_(other.trigger_) {}

Collider::~Collider() {
  // Normally detached by OnDisable; a body of its own is all it may still hold here.
  if (ownBody_) Detach();
}

void Collider::OnEnable() { Attach(); }
void Collider::OnDisable() { Detach(); }

// The flag is stored first and so outlives the shape: with no shape attached it takes effect at
// the next Attach.
void Collider::SetIsTrigger(bool trigger) {
  trigger_ = trigger;
  if (shape_) shape_->SetTrigger(trigger);
}

// Re-describes an attached shape after a field has changed. Without a shape there is nothing to
// update, because Attach calls Describe afresh.
void Collider::Refresh() {
  if (!shape_) return;
  ShapeDesc d = Describe();
  // Describe in the subclasses covers geometry only, so whoever calls it has to fill in the
  // trigger flag, here and in Attach.
  d.trigger = trigger_;
  shape_->SetDesc(d);
}

Rigidbody* Collider::attachedRigidbody() const {
  // A static body made by Attach has no Rigidbody behind it. On any other body userData is the
  // owner set in Rigidbody::Ensure, which is what makes the cast below valid.
  if (!shape_ || ownBody_) return nullptr;
  return static_cast<Rigidbody*>(shape_->body().userData);
}

// Gives the collider its shape, either on the Rigidbody of the same scene object or on a static
// body of its own. ownBody_ records which: non-null means this collider must destroy the body,
// null means the body belongs to the Rigidbody. A second call while attached does nothing.
void Collider::Attach() {
  if (shape_ || !sceneObject()) return;
  PhysicsHost& host = PhysicsHost::For(*world());
  host_ = &host;
  ShapeDesc d = Describe();
  d.trigger = trigger_;
  Rigidbody* rb = sceneObject()->GetComponent<Rigidbody>();
  // During Rigidbody::Release the component can still be found on the object; gone_ makes the
  // collider treat it as absent and fall back to a static body.
  if (rb && rb->gone_) rb = nullptr;
  // The collider may be enabled before its Rigidbody, so the body is created on demand here. The
  // test below asks for body_ rather than for an enabled component, since a disabled Rigidbody
  // keeps its body and its shapes.
  if (rb && rb->isActiveAndEnabled()) rb->Ensure();
  if (rb && rb->body_) {
    shape_ = rb->body_->AddShape(d);
  } else {
    const Transform* t = transform();
    ownBody_ = host.physics().CreateBody(BodyType::Static, t->position(), t->rotation());
    ownBody_->SetScale(t->lossyScale());
    ownBody_->SetLayer(sceneObject()->layer());
    shape_ = ownBody_->AddShape(d);
    // Listed only while ownBody_ exists, because PushTransform uses that pointer unchecked. Detach
    // removes the entry.
    host.statics_.push_back(this);
  }
  shape_->userData = this;
  // Ignored pairs are held between shapes, and this shape is new, so the remembered ones are
  // applied again. Entries whose collider has died are dropped first, which lets the loop
  // dereference the rest; a partner without a shape is passed over.
  std::erase_if(ignored_, [](const Ref<Collider>& r) { return !r; });
  for (const Ref<Collider>& r : ignored_) {
    if (r->shape_) host.physics().IgnoreCollision(*shape_, *r->shape_, true);
  }
}

// Undoes Attach and may be called repeatedly. If the host is already gone, its world is not
// touched and only the pointers are cleared.
void Collider::Detach() {
  if (!shape_) return;
  if (PhysicsHost* host = host_.Get()) {
    if (ownBody_) {
      std::erase(host->statics_, this);
      host->physics().DestroyBody(ownBody_);
    } else {
      // The body belongs to the Rigidbody and may carry other colliders' shapes, so only this
      // shape is taken off.
      shape_->body().RemoveShape(shape_);
    }
  }
  shape_ = nullptr;
  ownBody_ = nullptr;
}

// Copies the transform to the static body, writing only what differs so that an unmoved body is
// left undisturbed. Requires ownBody_, so it must not be called for a collider on a Rigidbody.
void Collider::PushTransform() {
  Vector3 p, s;
  Quaternion q;
  transform()->WorldPlacement(p, q, s);
  if (!SamePose(*ownBody_, p, q)) ownBody_->SetPose(p, q);
  if (!(s == ownBody_->scale())) ownBody_->SetScale(s);
  if (ownBody_->layer() != sceneObject()->layer()) ownBody_->SetLayer(sceneObject()->layer());
}

// Records the pair for later Attach calls and does not itself change the simulation. The old entry
// is always removed first, so repeating a call adds no duplicate, and ignore == false simply
// leaves the pair out.
void Collider::RememberIgnore(Collider* other, bool ignore) {
  std::erase_if(ignored_, [other](const Ref<Collider>& r) { return !r || r.Get() == other; });
  if (ignore) ignored_.emplace_back(other);
}

Bounds Collider::bounds() const {
  // A detached collider reports an empty box at its transform, not at the world origin.
  if (!shape_) return Bounds(transform()->position(), Vector3{});
  return shape_->worldBounds();
}

// Tests this collider alone. On a miss, or with no shape, hit keeps whatever the caller had in it.
bool Collider::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance) const {
  if (!shape_) return false;
  if (PhysicsHost* host = host_.Get()) host->SyncForQuery();
  const auto h = shape_->Raycast(origin, direction, maxDistance);
  if (!h) return false;
  hit = Physics::ToRaycastHit(*h);
  return true;
}

Vector3 Collider::ClosestPoint(Vector3 position) const {
  return shape_ ? shape_->ClosestPoint(position) : transform()->position();
}

void Collider::ReadProperties(const nlohmann::json& props, PropertyContext&) {
  // Current values serve as fallbacks, so a block that names only some properties changes only
  // those. Refresh comes last to hand the trigger flag and the geometry over together.
  trigger_ = Read(props, "isTrigger", trigger_);
  ReadShape(props);
  Refresh();
}

// Sizes are given unscaled; the transform's scale reaches the simulation through the body's
// SetScale. The same holds for the other shapes.
ShapeDesc BoxCollider::Describe() const {
  ShapeDesc d;
  d.type = ShapeType::Box;
  d.center = center_;
  d.size = size_;
  return d;
}

void BoxCollider::ReadShape(const nlohmann::json& props) {
  center_ = ReadVector(props, "center", center_);
  size_ = ReadVector(props, "size", size_);
}

ShapeDesc SphereCollider::Describe() const {
  ShapeDesc d;
  d.type = ShapeType::Sphere;
  d.center = center_;
  d.radius = radius_;
  return d;
}

void SphereCollider::ReadShape(const nlohmann::json& props) {
  center_ = ReadVector(props, "center", center_);
  radius_ = Read(props, "radius", radius_);
}

ShapeDesc CapsuleCollider::Describe() const {
  ShapeDesc d;
  d.type = ShapeType::Capsule;
  d.center = center_;
  d.radius = radius_;
  d.height = height_;
  d.direction = direction_;
  return d;
}

void CapsuleCollider::ReadShape(const nlohmann::json& props) {
  center_ = ReadVector(props, "center", center_);
  radius_ = Read(props, "radius", radius_);
  height_ = Read(props, "height", height_);
  direction_ = Read(props, "direction", direction_);
}

ShapeDesc MeshCollider::Describe() const {
  ShapeDesc d;
  d.type = ShapeType::Mesh;
  d.mesh = mesh_;
  d.convex = convex_;
  return d;
}

// Only the convex flag comes from the properties; mesh_ is left as it is.
void MeshCollider::ReadShape(const nlohmann::json& props) { convex_ = Read(props, "convex", convex_); }

// --- Rigidbody --------------------------------------------------------------------------------

Rigidbody::Rigidbody(const Rigidbody& o)
    : Component(o), mass_(o.mass_), kinematic_(o.kinematic_), useGravity_(o.useGravity_),
      freezeRotation_(o.freezeRotation_), drag_(o.drag_), angularDrag_(o.angularDrag_) {}

// Does nothing once OnDestroy has run Release, which clears body_. Otherwise the list entry and
// the body are removed here, without visiting sibling components.
Rigidbody::~Rigidbody() {
  PhysicsHost* host = host_.Get();
  if (host && body_) {
    std::erase(host->bodies_, this);
    host->physics().DestroyBody(body_);
  }
}

void Rigidbody::Awake() {
  Ensure();
  // Colliders that came first sit on static bodies of their own: move them onto this one.
  for (Collider* c : sceneObject()->GetComponents<Collider>()) {
    // Attach returns early while a shape exists, so Detach has to come first. If Ensure made no
    // body because the component is inactive, the collider ends up on a static body again.
    if (c->shape_ && c->ownBody_) {
      c->Detach();
      c->Attach();
    }
  }
}

void Rigidbody::OnEnable() {
  Ensure();
  // The body may be left from an earlier enable, in which case Ensure returned at once and
  // simulation has to be switched back on.
  if (body_) body_->SetSimulated(true);
}

// Pauses the body instead of destroying it, so shapes and joints stay attached. The host is
// checked because body_ is of no use once the host is gone.
void Rigidbody::OnDisable() {
  if (body_ && host_) body_->SetSimulated(false);
}

void Rigidbody::OnDestroy() {
  // Must be set before Release: the colliders reattached there would otherwise find this component
  // and could have Ensure create a new body.
  gone_ = true;
  Release();
}

// Creates the body on first need and is harmless to repeat. It can decline when the component is
// inactive or destroyed, so callers must test body_ afterwards.
void Rigidbody::Ensure() {
  if (body_ || gone_ || !sceneObject() || !isActiveAndEnabled()) return;
  PhysicsHost& host = PhysicsHost::For(*world());
  host_ = &host;
  const Transform* t = transform();
  // Remembering the starting pose keeps the first PushTransform from taking it for a move.
  lastPosition_ = t->position();
  lastRotation_ = t->rotation();
  lastScale_ = t->lossyScale();
  body_ = host.physics().CreateBody(kinematic_ ? BodyType::Kinematic : BodyType::Dynamic, lastPosition_,
                                    lastRotation_);
  body_->userData = this;
  body_->SetScale(lastScale_);
  body_->SetLayer(sceneObject()->layer());
  ApplySettings();
  host.bodies_.push_back(this);
}

// Takes the body out of the world in a fixed order: shapes off, joints told, body destroyed, and
// only then the colliders reattached, once body_ is null.
void Rigidbody::Release() {
  if (!body_) return;
  std::vector<Collider*> moved;
  for (Collider* c : sceneObject()->GetComponents<Collider>()) {
    if (c->shape_ && !c->ownBody_) {
      c->Detach();
      moved.push_back(c);
    }
  }
  if (PhysicsHost* host = host_.Get()) {
    for (PhysicsJoint* j : body_->joints()) {
      // userData leads back to the component that built the joint, which may sit on another object
      // and still hold a pointer to it.
      if (j->userData) static_cast<CharacterJoint*>(j->userData)->Forget();
    }
    std::erase(host->bodies_, this);
    host->physics().DestroyBody(body_);
  }
  body_ = nullptr;
  for (Collider* c : moved) {
    if (c->isActiveAndEnabled()) c->Attach();  // static again: this body is gone
  }
}

// Sends every stored setting to the body. Without a body the fields just wait, and Ensure calls
// this when it creates one.
void Rigidbody::ApplySettings() {
  if (!body_) return;
  body_->SetType(kinematic_ ? BodyType::Kinematic : BodyType::Dynamic);
  body_->SetMass(mass_);
  body_->SetUseGravity(useGravity_);
  body_->SetFreezeRotation(freezeRotation_);
  body_->SetDrag(drag_);
  body_->SetAngularDrag(angularDrag_);
}

void Rigidbody::PushTransform() {
  Vector3 p, s;
  Quaternion q;
  transform()->WorldPlacement(p, q, s);
  // A kinematic body follows its transform, so it is compared with the body itself. A dynamic body
  // is moved by the simulation, so only a change of the transform since the last sync counts: if
  // the transform still reads y = 5 as remembered while the body has fallen to 4.9, nothing is
  // pushed and the fall is kept.
  const bool moved = kinematic_ ? !SamePose(*body_, p, q) : !(p == lastPosition_ && q == lastRotation_);
  if (moved) body_->SetPose(p, q);
  lastPosition_ = p;
  lastRotation_ = q;
  if (!(s == lastScale_)) {
    lastScale_ = s;
    body_->SetScale(s);
  }
  if (body_->layer() != sceneObject()->layer()) body_->SetLayer(sceneObject()->layer());
}

// The reverse direction, for simulated dynamic bodies only; a kinematic body takes its pose from
// the transform.
void Rigidbody::PullTransform() {
  if (kinematic_ || !body_->simulated()) return;
  Transform* t = transform();
  t->SetPositionAndRotation(body_->position(), body_->rotation());
  // Read back from the transform rather than from the body, since rounding on the way through a
  // parent could differ slightly and look like a move to the next PushTransform.
  lastPosition_ = t->position();
  lastRotation_ = t->rotation();
}

// The setters store the value even without a body, for Ensure to apply later. Mass has a positive
// floor, so 0 or -3 becomes 1e-7; drag below zero becomes 0.
void Rigidbody::SetMass(float mass) { mass_ = std::max(mass, 1e-7f); if (body_) body_->SetMass(mass_); }
void Rigidbody::SetIsKinematic(bool k) { kinematic_ = k; if (body_) body_->SetType(k ? BodyType::Kinematic : BodyType::Dynamic); }
void Rigidbody::SetUseGravity(bool use) { useGravity_ = use; if (body_) body_->SetUseGravity(use); }
void Rigidbody::SetFreezeRotation(bool f) { freezeRotation_ = f; if (body_) body_->SetFreezeRotation(f); }
void Rigidbody::SetDrag(float d) { drag_ = std::max(d, 0.0f); if (body_) body_->SetDrag(drag_); }
void Rigidbody::SetAngularDrag(float d) { angularDrag_ = std::max(d, 0.0f); if (body_) body_->SetAngularDrag(angularDrag_); }

// Motion state lives only in the body. Without one, reads give zero and writes, forces included,
// are dropped rather than kept for later; position and rotation fall back to the transform.
Vector3 Rigidbody::velocity() const { return body_ ? body_->velocity() : Vector3{}; }
void Rigidbody::SetVelocity(Vector3 v) { if (body_) body_->SetVelocity(v); }
Vector3 Rigidbody::angularVelocity() const { return body_ ? body_->angularVelocity() : Vector3{}; }
void Rigidbody::SetAngularVelocity(Vector3 w) { if (body_) body_->SetAngularVelocity(w); }
Vector3 Rigidbody::position() const { return body_ ? body_->position() : transform()->position(); }
Quaternion Rigidbody::rotation() const { return body_ ? body_->rotation() : transform()->rotation(); }
Vector3 Rigidbody::worldCenterOfMass() const { return body_ ? body_->worldCenterOfMass() : position(); }
bool Rigidbody::IsSleeping() const { return body_ && body_->IsSleeping(); }
void Rigidbody::Sleep() { if (body_) body_->Sleep(); }
void Rigidbody::WakeUp() { if (body_) body_->WakeUp(); }

void Rigidbody::SetPosition(Vector3 p) {
  transform()->SetPosition(p);
  if (!body_) return;
  // Takes the rotation from the body, so a turn the simulation has made but the transform has not
  // yet received is not lost. SetRotation does the same with the position.
  body_->SetPose(transform()->position(), body_->rotation());
  lastPosition_ = transform()->position();
}

void Rigidbody::SetRotation(Quaternion q) {
  transform()->SetRotation(q);
  if (!body_) return;
  body_->SetPose(body_->position(), transform()->rotation());
  lastRotation_ = transform()->rotation();
}

// Both place the body at once, exactly like the setters, with no motion in between.
void Rigidbody::MovePosition(Vector3 p) { SetPosition(p); }
void Rigidbody::MoveRotation(Quaternion q) { SetRotation(q); }

void Rigidbody::AddForce(Vector3 f, ForceMode mode) { if (body_) body_->AddForce(f, mode); }
void Rigidbody::AddForceAtPosition(Vector3 f, Vector3 p, ForceMode mode) { if (body_) body_->AddForceAtPosition(f, p, mode); }
void Rigidbody::AddTorque(Vector3 t, ForceMode mode) { if (body_) body_->AddTorque(t, mode); }

void Rigidbody::AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier, ForceMode mode) {
  if (body_) body_->AddExplosionForce(force, position, radius, upwardsModifier, mode);
}

void Rigidbody::ReadProperties(const nlohmann::json& props, PropertyContext&) {
  // Applies the same floors as the setters, because the fields are written directly here.
  mass_ = std::max(Read(props, "mass", mass_), 1e-7f);
  drag_ = std::max(Read(props, "drag", drag_), 0.0f);
  angularDrag_ = std::max(Read(props, "angularDrag", angularDrag_), 0.0f);
  useGravity_ = Read(props, "useGravity", useGravity_);
  kinematic_ = Read(props, "isKinematic", kinematic_);
  freezeRotation_ = Read(props, "freezeRotation", freezeRotation_);
  ApplySettings();
}

// --- CharacterJoint ---------------------------------------------------------------------------

CharacterJoint::CharacterJoint(const CharacterJoint& o)
    : Component(o), connectedBody_(o.connectedBody_), anchor_(o.anchor_), axis_(o.axis_),
      swingAxis_(o.swingAxis_), lowTwist_(o.lowTwist_), highTwist_(o.highTwist_), swing1_(o.swing1_),
      swing2_(o.swing2_), projection_(o.projection_), collision_(o.collision_) {}

CharacterJoint::~CharacterJoint() { Drop(); }

void CharacterJoint::OnEnable() { MarkDirty(); }
void CharacterJoint::OnDisable() { Drop(); }

void CharacterJoint::RemapRefs(const RefRemap& remap) {
  // A copied joint starts out with the same connected body as its source; this swaps it for the
  // mapped one. The cast relies on Map returning a Rigidbody for a Rigidbody.
  if (Rigidbody* b = connectedBody_.Get()) connectedBody_ = static_cast<Rigidbody*>(remap.Map(b));
}

// Only queues the joint with the host; Build creates it. While inactive the joint is not queued,
// but OnEnable comes through here again.
void CharacterJoint::MarkDirty() {
  dirty_ = true;
  if (!sceneObject() || !isActiveAndEnabled()) return;
  PhysicsHost& host = PhysicsHost::For(*world());
  host_ = &host;
  // Several changes before a Build must not list the joint twice.
  if (std::find(host.joints_.begin(), host.joints_.end(), this) == host.joints_.end()) host.joints_.push_back(this);
}

void CharacterJoint::Drop() {
  PhysicsHost* host = host_.Get();
  if (!host) return;
  // Leaving the list comes with destroying the joint, so a disabled joint is not built until
  // OnEnable queues it again.
  std::erase(host->joints_, this);
  if (joint_) host->physics().DestroyJoint(joint_);
  joint_ = nullptr;
}

void CharacterJoint::Build() {
  PhysicsHost* host = host_.Get();
  if (!host) return;
  if (joint_) host->physics().DestroyJoint(joint_);
  joint_ = nullptr;
  // Cleared before the checks below, so a build that finds no body also leaves the joint clean,
  // with joint_ null.
  dirty_ = false;
  Rigidbody* rb = sceneObject()->GetComponent<Rigidbody>();
  if (rb) rb->Ensure();
  if (!rb || !rb->body_) {
    LogWarning("Character joint on \"" + name() + "\" has no rigid body to hold");
    return;
  }
  CharacterJointDesc d;
  if (Rigidbody* other = connectedBody_.Get()) {
    // The other body may not have been created yet. If it is inactive and never had one,
    // connectedBody is null here.
    other->Ensure();
    d.connectedBody = other->body_;
  }
  d.anchor = anchor_;
  d.axis = axis_;
  d.swingAxis = swingAxis_;
  d.lowTwistLimit = lowTwist_;
  d.highTwistLimit = highTwist_;
  d.swing1Limit = swing1_;
  d.swing2Limit = swing2_;
  d.enableProjection = projection_;
  d.enableCollision = collision_;
  joint_ = host->physics().CreateCharacterJoint(*rb->body_, d);
  // Rigidbody::Release uses this to reach the component when either body goes away.
  if (joint_) joint_->userData = this;
}

HM_REGISTER_COMPONENT(BoxCollider)
HM_REGISTER_COMPONENT(SphereCollider)
HM_REGISTER_COMPONENT(CapsuleCollider)
HM_REGISTER_COMPONENT(MeshCollider)
HM_REGISTER_COMPONENT(Rigidbody)
HM_REGISTER_COMPONENT(CharacterJoint)

void RegisterPhysicsComponents() {
  ComponentRegistry::Register<BoxCollider>("BoxCollider");
  ComponentRegistry::Register<SphereCollider>("SphereCollider");
  ComponentRegistry::Register<CapsuleCollider>("CapsuleCollider");
  ComponentRegistry::Register<MeshCollider>("MeshCollider");
  ComponentRegistry::Register<Rigidbody>("Rigidbody");
  ComponentRegistry::Register<CharacterJoint>("CharacterJoint");
}

}  // namespace hm
