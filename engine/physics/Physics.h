#pragma once
// Physics of the current World. `Physics::` answers casts and settings; the first collider or body
// of a World creates its PhysicsHost, a component on a hidden persistent object ("PhysicsWorld")
// that owns the simulation and steps it in every fixed step of that World.
//
// Casts take the layer mask (bit n = layer n; default: all but "Ignore Raycast") and a trigger rule
// (default: triggers are hit). All-hit forms return hits in no particular order. A surface at
// exactly the maximum distance is hit; colliders containing the start point are not.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace hm {

class CharacterJoint;

class PhysicsHost : public Component {
 public:
  PhysicsHost();
  ~PhysicsHost() override;

  // The host of this World, created on first use.
  static PhysicsHost& For(World& world);
  // The host of this World, or null when it has none yet.
  static PhysicsHost* Find(const World& world);

  PhysicsWorld& physics() { return *physics_; }
  // Pushes moved Transforms into the simulation and builds pending joints. Runs before every
  // step and before the first query of a frame; call it after moving colliders mid-frame.
  void SyncTransforms();
  // Before each query: syncs once per frame.
  void SyncForQuery();

 private:
  friend class Collider;
  friend class Rigidbody;
  friend class CharacterJoint;
  class System;
  void Step(float dt);
  void Dispatch();

  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<System> system_;
  World* world_ = nullptr;
  std::int64_t syncedFrame_ = -1;
  std::vector<Collider*> statics_;      // colliders with a body of their own
  std::vector<Rigidbody*> bodies_;
  std::vector<CharacterJoint*> joints_;  // waiting to be built
};

class Physics {
 public:
  // The current World's simulation (made on first use); null without a current World.
  static PhysicsWorld* world();

  static Vector3 gravity();
  static void SetGravity(Vector3 g);
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  static void SyncTransforms();

  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                      std::uint32_t layerMask = kDefaultRaycastLayers, TriggerHits triggers = TriggerHits::UseGlobal);
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                      std::uint32_t layerMask = kDefaultRaycastLayers, TriggerHits triggers = TriggerHits::UseGlobal);
  static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                                            std::uint32_t layerMask = kDefaultRaycastLayers,
                                            TriggerHits triggers = TriggerHits::UseGlobal);
  static bool Linecast(Vector3 start, Vector3 end, std::uint32_t layerMask = kDefaultRaycastLayers,
                       TriggerHits triggers = TriggerHits::UseGlobal);
  static bool Linecast(Vector3 start, Vector3 end, RaycastHit& hit, std::uint32_t layerMask = kDefaultRaycastLayers,
                       TriggerHits triggers = TriggerHits::UseGlobal);
  static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                         float maxDistance = Mathf::Infinity, std::uint32_t layerMask = kDefaultRaycastLayers,
                         TriggerHits triggers = TriggerHits::UseGlobal);
  static std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                               float maxDistance = Mathf::Infinity,
                                               std::uint32_t layerMask = kDefaultRaycastLayers,
                                               TriggerHits triggers = TriggerHits::UseGlobal);
  static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, std::uint32_t layerMask = kAllLayers,
                                              TriggerHits triggers = TriggerHits::UseGlobal);

  // Kept across the colliders' rebuilds (for example when a Rigidbody is added to one of them).
  static void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);

  // Layer names of the current World (-1 / empty when unknown or without a World).
  static void SetLayerName(int layer, std::string name);
  static int NameToLayer(std::string_view name);
  static std::string LayerToName(int layer);
  static std::uint32_t GetMask(std::initializer_list<std::string_view> names);

  static RaycastHit ToRaycastHit(const PhysicsHit& hit);
};

}  // namespace hm
