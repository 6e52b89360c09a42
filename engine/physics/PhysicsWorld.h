#pragma once
// The rigid-body simulation behind colliders, rigid bodies and joints (Bullet underneath), usable on
// its own: tests and tools create bodies and shapes directly; the component layer (Collider.h,
// Rigidbody.h, CharacterJoint.h) keeps one body per scene object in step with its Transform.
//
// Conventions: positions in world units, angles in degrees at this API, angular velocity in
// radians per second; layers 0-31, masks are 32-bit with bit n = layer n. The world owns every body,
// a body owns its shapes; pointers stay valid until destroyed through the world or body.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math/Bounds.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btCompoundShape;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
class btGeneric6DofSpring2Constraint;
class btRigidBody;
class btTransform;
class btTriangleIndexVertexArray;
struct btOverlapFilterCallback;

namespace hm {
namespace geom {
struct Primitive;
}

class PhysicsBody;
class PhysicsWorld;

inline constexpr int kLayerCount = 32;
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
// Every layer but "Ignore Raycast": the mask casts use when given none.
inline constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
// Casts with an infinite maximum distance reach this far.
inline constexpr float kMaxCastDistance = 100000.0f;

// Whether a query reports trigger shapes: UseGlobal follows PhysicsWorld::queriesHitTriggers().
enum class TriggerHits : std::uint8_t { UseGlobal, Ignore, Collide };

// Force: mass-scaled, spread over the step. Acceleration: like Force, ignoring mass.
// Impulse: mass-scaled, at once. VelocityChange: like Impulse, ignoring mass.
enum class ForceMode : std::uint8_t { Force, Acceleration, Impulse, VelocityChange };

enum class ShapeType : std::uint8_t { Box, Sphere, Capsule, Mesh };

// Static: no rigid body (moved only by teleport). Kinematic: moved by its pose, pushes dynamic
// bodies, is not pushed. Dynamic: simulated.
enum class BodyType : std::uint8_t { Static, Kinematic, Dynamic };

// Triangle mesh; indices are three per triangle, front faces wound clockwise seen from outside.
struct MeshData {
  std::vector<Vector3> vertices;
  std::vector<std::uint32_t> indices;
};

// One collider shape in its body's space, before the body's scale.
struct ShapeDesc {
  ShapeType type = ShapeType::Box;
  Vector3 center{};
  Vector3 size{1.0f, 1.0f, 1.0f};  // box
  float radius = 0.5f;             // sphere, capsule
  float height = 2.0f;             // capsule, end to end (at least 2 x radius counts)
  int direction = 1;               // capsule axis: 0 = X, 1 = Y, 2 = Z
  std::shared_ptr<const MeshData> mesh;
  bool convex = false;  // mesh: collide as its convex hull (always so on a dynamic body)
  bool trigger = false;
  bool enabled = true;
};

// One thing a cast met.
struct PhysicsHit {
  class PhysicsShape* shape = nullptr;
  Vector3 point;     // on the shape's surface
  Vector3 normal;    // the surface normal there
  float distance = 0.0f;  // how far the ray (or the swept sphere's centre) travelled
};

struct ContactPoint {
  Vector3 point;
  Vector3 normal;  // from b towards a
  float separation = 0.0f;
};

enum class ContactPhase : std::uint8_t { Enter, Stay, Exit };

// A change in a touching pair of shapes, gathered by Step.
struct ContactEvent {
  ContactPhase phase = ContactPhase::Enter;
  bool trigger = false;  // one of the two is a trigger
  class PhysicsShape* a = nullptr;
  class PhysicsShape* b = nullptr;
  std::vector<ContactPoint> points;  // empty for triggers and exits
  Vector3 relativeVelocity;           // b's velocity minus a's, as they were before the step
};

class PhysicsShape {
 public:
  ~PhysicsShape();
  PhysicsShape(const PhysicsShape&) = delete;
  PhysicsShape& operator=(const PhysicsShape&) = delete;

  const ShapeDesc& desc() const { return desc_; }
  PhysicsBody& body() const { return *body_; }
  bool enabled() const { return desc_.enabled; }
  bool isTrigger() const { return desc_.trigger; }
  // Takes effect at once (the body is rebuilt).
  void SetDesc(const ShapeDesc& desc);
  void SetEnabled(bool enabled);
  void SetTrigger(bool trigger);

  Bounds worldBounds() const;
  // This shape alone, whatever its layer, trigger flag or enabled state.
  std::optional<PhysicsHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance) const;
  // The nearest point of the shape to p (p itself when inside). Meshes answer with their bounds.
  Vector3 ClosestPoint(Vector3 p) const;

  std::uint64_t id() const { return id_; }
  void* userData = nullptr;

 private:
  friend class PhysicsBody;
  friend class PhysicsWorld;
  PhysicsShape(PhysicsBody& body, const ShapeDesc& desc, std::uint64_t id);

  void Build();  // Bullet shapes from desc_ and the body's scale
  bool usable() const { return desc_.enabled && valid_; }
  btCollisionShape* CollisionShape() const;
  geom::Primitive AsPrimitive() const;  // box, sphere and capsule: the scaled dimensions
  float Volume() const;
  Vector3 ScaledCenter() const;
  btTransform WorldTransform() const;
  std::optional<PhysicsHit> Cast(Vector3 origin, Vector3 dir, float maxDistance, float radius) const;
  bool Overlaps(Vector3 center, float radius) const;

  PhysicsBody* body_;
  ShapeDesc desc_;
  std::uint64_t id_;
  // Scaled primitive dimensions.
  Vector3 halfExtents_;
  float radius_ = 0.0f;
  float halfSegment_ = 0.0f;
  bool valid_ = false;
  std::unique_ptr<btCollisionShape> shape_;       // what the body collides with
  std::unique_ptr<btCollisionShape> queryShape_;  // mesh: the triangle tree casts use
  std::unique_ptr<btTriangleIndexVertexArray> triangles_;
  std::vector<float> vertexData_;
  std::vector<int> indexData_;
  std::unique_ptr<btCollisionObject> triggerObject_;
};

class PhysicsBody {
 public:
  ~PhysicsBody();
  PhysicsBody(const PhysicsBody&) = delete;
  PhysicsBody& operator=(const PhysicsBody&) = delete;

  PhysicsWorld& world() const { return *world_; }

  // --- shapes ---
  PhysicsShape* AddShape(const ShapeDesc& desc);
  void RemoveShape(PhysicsShape* shape);
  const std::vector<std::unique_ptr<PhysicsShape>>& shapes() const { return shapes_; }
  const std::vector<class PhysicsJoint*>& joints() const { return joints_; }

  // --- placement ---
  Vector3 position() const { return position_; }
  Quaternion rotation() const { return rotation_; }
  // Teleports a static or dynamic body; moves a kinematic one (it pushes what it sweeps through).
  void SetPose(Vector3 position, Quaternion rotation);
  Vector3 scale() const { return scale_; }
  void SetScale(Vector3 scale);
  int layer() const { return layer_; }
  void SetLayer(int layer);  // outside 0..31 is refused with a warning
  // A body out of the simulation is neither simulated nor found by queries.
  bool simulated() const { return simulated_; }
  void SetSimulated(bool simulated);

  // --- rigid body ---
  BodyType type() const { return type_; }
  void SetType(BodyType type);
  float mass() const { return mass_; }
  void SetMass(float mass);  // at least 1e-7
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  Vector3 velocity() const;
  void SetVelocity(Vector3 v);
  Vector3 angularVelocity() const;
  void SetAngularVelocity(Vector3 w);
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  Vector3 worldCenterOfMass() const;
  bool IsSleeping() const;
  void WakeUp();
  void Sleep();

  // Forces act on dynamic bodies only.
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  // A push away from `position`, applied at the body's nearest point and falling off linearly to
  // nothing at `radius` (radius 0: no falloff). `upwardsModifier` lowers the point the push seems
  // to come from, so that bodies are thrown upwards.
  void AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);
  // The nearest point on any usable shape (the body's position when it has none).
  Vector3 ClosestPoint(Vector3 p) const;

  void* userData = nullptr;

 private:
  friend class PhysicsWorld;
  friend class PhysicsShape;
  friend class PhysicsJoint;
  PhysicsBody(PhysicsWorld& world, BodyType type, Vector3 position, Quaternion rotation);

  void Rebuild();          // compound, mass, flags and world membership from the shapes
  void ApplyMass();        // mass and inertia from the type, the mass and the compound
  void RemoveFromWorld();
  void AddToWorld();
  void ApplyDamping();
  void ApplyGravityFlag();
  void SyncFromSimulation();  // dynamic: pose from Bullet
  void PlaceTriggers();
  btTransform PoseTransform() const;
  btTransform CenterOfMassTransform() const;
  PhysicsShape* SolidShapeAt(int childIndex) const;
  bool isDynamic() const { return type_ == BodyType::Dynamic; }

  PhysicsWorld* world_;
  BodyType type_;
  Vector3 position_;
  Quaternion rotation_;
  Vector3 scale_{1.0f, 1.0f, 1.0f};
  Vector3 comOffset_;  // centre of mass in the body's space (scaled)
  int layer_ = 0;
  bool simulated_ = true;
  bool inWorld_ = false;
  float mass_ = 1.0f;
  bool useGravity_ = true;
  bool freezeRotation_ = false;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  Vector3 velocityBeforeStep_;
  std::vector<std::unique_ptr<PhysicsShape>> shapes_;
  std::vector<PhysicsShape*> solid_;  // compound children in order
  std::vector<class PhysicsJoint*> joints_;  // joints that use this body (either side)
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btCollisionShape> empty_;
  std::unique_ptr<btRigidBody> rigid_;
};

// Joint limits in degrees about the joint's own axes: twist about `axis`, swing 1 about
// `swingAxis`, swing 2 about their cross product. A limit of 0 locks that rotation.
struct CharacterJointDesc {
  PhysicsBody* connectedBody = nullptr;  // none: the joint holds the body to its place in the world
  Vector3 anchor{};                      // in the body's space, before scale
  Vector3 axis{1.0f, 0.0f, 0.0f};
  Vector3 swingAxis{0.0f, 1.0f, 0.0f};
  float lowTwistLimit = -20.0f;
  float highTwistLimit = 70.0f;
  float swing1Limit = 40.0f;  // at most 85 (larger values are clamped)
  float swing2Limit = 40.0f;
  // Projection pulls a joint that drifted apart back hard instead of softly.
  bool enableProjection = false;
  bool enableCollision = false;  // let the two bodies collide with each other
};

class PhysicsJoint {
 public:
  ~PhysicsJoint();
  PhysicsJoint(const PhysicsJoint&) = delete;
  PhysicsJoint& operator=(const PhysicsJoint&) = delete;

  PhysicsBody& body() const { return *body_; }
  PhysicsBody* connectedBody() const { return desc_.connectedBody; }
  const CharacterJointDesc& desc() const { return desc_; }
  // The anchor in world space as seen from the body and from the connected side; the two part
  // when the joint is stretched.
  Vector3 worldAnchor() const;
  Vector3 connectedWorldAnchor() const;

  void* userData = nullptr;

 private:
  friend class PhysicsWorld;
  friend class PhysicsBody;
  PhysicsJoint(PhysicsBody& body, const CharacterJointDesc& desc);
  void Create();   // the constraint from the current frames
  void Destroy();  // removes and frees the constraint
  void Refresh();  // after a body's centre of mass moved

  PhysicsBody* body_;
  CharacterJointDesc desc_;
  // Joint frames in each body's space (position, then rotation), fixed at creation.
  Vector3 framePosA_;
  Quaternion frameRotA_;
  Vector3 framePosB_;
  Quaternion frameRotB_;
  std::unique_ptr<btGeneric6DofSpring2Constraint> constraint_;
};

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // --- settings ---
  Vector3 gravity() const { return gravity_; }
  void SetGravity(Vector3 g);
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

  // --- layers ---
  // Layer 0 is "Default" and 2 "Ignore Raycast"; the game names the rest.
  void SetLayerName(int layer, std::string name);
  std::string_view LayerToName(int layer) const;  // empty when unnamed or out of range
  int NameToLayer(std::string_view name) const;   // -1 when no layer has the name
  // The mask of the named layers; unknown names add nothing.
  std::uint32_t GetMask(std::initializer_list<std::string_view> names) const;
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;
  // Stops (or restores) contacts between two shapes; triggers between them stop too.
  void IgnoreCollision(const PhysicsShape& a, const PhysicsShape& b, bool ignore = true);
  bool GetIgnoreCollision(const PhysicsShape& a, const PhysicsShape& b) const;

  // --- bodies and joints ---
  PhysicsBody* CreateBody(BodyType type, Vector3 position = {}, Quaternion rotation = Quaternion::Identity());
  void DestroyBody(PhysicsBody* body);  // with its shapes and every joint that uses it
  std::size_t bodyCount() const { return bodies_.size(); }
  PhysicsJoint* CreateCharacterJoint(PhysicsBody& body, const CharacterJointDesc& desc);
  void DestroyJoint(PhysicsJoint* joint);

  // --- simulation ---
  // One step of dt seconds (no sub-steps), then the contact changes of the step in events().
  void Step(float dt);
  const std::vector<ContactEvent>& events() const { return events_; }

  // --- queries ---
  // A cast of maximum distance d reports a surface at exactly d. Shapes that contain the origin
  // (or, for sphere casts, overlap the sphere at its start) are not reported, nor are rays that
  // only graze a shape. Direction need not be unit length; a zero direction finds nothing.
  std::optional<PhysicsHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance = kMaxCastDistance,
                                    std::uint32_t layerMask = kDefaultRaycastLayers,
                                    TriggerHits triggers = TriggerHits::UseGlobal) const;
  // Every shape the ray meets, in no particular order.
  std::vector<PhysicsHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = kMaxCastDistance,
                                     std::uint32_t layerMask = kDefaultRaycastLayers,
                                     TriggerHits triggers = TriggerHits::UseGlobal) const;
  std::optional<PhysicsHit> Linecast(Vector3 start, Vector3 end, std::uint32_t layerMask = kDefaultRaycastLayers,
                                     TriggerHits triggers = TriggerHits::UseGlobal) const;
  std::optional<PhysicsHit> SphereCast(Vector3 origin, float radius, Vector3 direction,
                                       float maxDistance = kMaxCastDistance,
                                       std::uint32_t layerMask = kDefaultRaycastLayers,
                                       TriggerHits triggers = TriggerHits::UseGlobal) const;
  // Every shape the swept sphere meets, in no particular order.
  std::vector<PhysicsHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                        float maxDistance = kMaxCastDistance,
                                        std::uint32_t layerMask = kDefaultRaycastLayers,
                                        TriggerHits triggers = TriggerHits::UseGlobal) const;
  // Every shape that overlaps the sphere (touching is not overlapping).
  std::vector<PhysicsShape*> OverlapSphere(Vector3 center, float radius, std::uint32_t layerMask = kAllLayers,
                                           TriggerHits triggers = TriggerHits::UseGlobal) const;

  btDiscreteDynamicsWorld& bullet() const { return *dynamics_; }

 private:
  friend class PhysicsBody;
  friend class PhysicsShape;
  friend class PhysicsJoint;
  struct Filter;
  using PairKey = std::pair<std::uint64_t, std::uint64_t>;
  struct PairState {
    PhysicsShape* a;
    PhysicsShape* b;
    bool trigger;
  };

  bool LayersCollide(int a, int b) const { return (collides_[a] >> b) & 1u; }
  bool PairIgnored(const PhysicsShape& a, const PhysicsShape& b) const;
  bool NeedsPair(const btCollisionObject& a, const btCollisionObject& b) const;
  void Refilter(PhysicsBody& body);  // fresh broadphase pairs after a filter change
  // The broadphase box of a moved body's compound (its triggers go on their own).
  void UpdateBounds(const PhysicsBody& body);
  // Some body could pair with a static one: a dynamic body, or a kinematic body with a trigger.
  bool StaticsCanPair() const;
  void MembershipChanged() { ++membership_; }
  void ForgetShape(const PhysicsShape& shape);
  void GatherContacts();
  std::uint64_t NextShapeId() { return ++lastShapeId_; }
  bool HitsTriggers(TriggerHits t) const {
    return t == TriggerHits::Collide || (t == TriggerHits::UseGlobal && queriesHitTriggers_);
  }
  std::vector<PhysicsHit> CastAll(Vector3 origin, Vector3 direction, float maxDistance, float radius,
                                  std::uint32_t layerMask, TriggerHits triggers, bool nearestOnly) const;

  Vector3 gravity_{0.0f, -9.81f, 0.0f};
  bool queriesHitTriggers_ = true;
  float fixedDelta_ = 0.02f;
  std::array<std::string, kLayerCount> layerNames_;
  std::array<std::uint32_t, kLayerCount> collides_;
  std::map<PairKey, bool> ignored_;  // shape id pairs (smaller first)
  std::uint64_t lastShapeId_ = 0;
  std::uint64_t membership_ = 0;  // rises whenever a body joins or leaves the simulation
  mutable std::uint64_t pairableAt_ = ~std::uint64_t{0};
  mutable bool staticsCanPair_ = true;  // as of membership pairableAt_

  std::unique_ptr<btCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
  std::unique_ptr<btOverlapFilterCallback> filter_;

  std::vector<std::unique_ptr<PhysicsBody>> bodies_;
  std::vector<std::unique_ptr<PhysicsJoint>> joints_;
  std::map<PairKey, PairState> touching_;  // pairs in contact after the last step
  std::vector<ContactEvent> events_;
};

}  // namespace hm
