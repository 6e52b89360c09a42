#pragma once
// A shootable surface of a battle scene (with a box collider): a bullet that strikes it gets an
// impact effect chosen by surface kind, gun kind and distance, turned out of the face of the box
// that was hit, and the surface's impact sound. The first surface to start is `instance()`, which
// also places the shared boss and protected-zombie effects.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "game/world/EffectID.h"

namespace hm {
class BoxCollider;
class Transform;
}  // namespace hm

namespace VIrizuzu {

class EnvHitEff;
enum class GunType : uint8_t;

class ControlEffectObject : public hm::Component {
 public:
  using HitHandler = std::function<void(hm::Vector3)>;
  static constexpr int kHitsPerFrame = 5;
  static constexpr float kMoveTowardPlayer = 0.25f;

  EffectType effectType = EffectType::Wall;
  hm::Ref<hm::BoxCollider> boxCollider;
  int64_t curFrameCount = -1;
  int numTrail = 0;
  float llong = 15.0f;
  int k = 1000;

  static ControlEffectObject* instance();

  // The impact effect for a surface, gun and distance: none for a surface of no kind.
  static std::optional<EffectID> ChooseEffect(EffectType surface, GunType gun, bool far);

  void Start() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

  // A real bullet: `ll` is how far it travelled (0 for a mini-grenade).
  void BeHit(hm::Vector3 pointHit, GunType type, float ll);
  // A simulated shot: the near effect only, no sound, no event, no per-frame limit.
  void SimulateBeHit(hm::Vector3 pointHit, GunType type);

  void HitProtectedZombie(hm::Transform* par, hm::Vector3 pointHit);
  void BossTrollAttack(hm::Vector3 pointHit);
  void BossTrollPowAttack(hm::Vector3 pointHit);
  void ZombieServantDead(hm::Vector3 pos);
  void TrollHowl(hm::Vector3 pos);

  void PrepareEffect(hm::Transform* eff, hm::Vector3 pointHit);
  void DirectionEff(hm::Transform* tr, hm::Vector3 myPos, float xSize, float ySize, float zSize,
                    std::string_view dirEff) const;
  bool CompareFloat(float a, float b) const { return CompareFloat(a, b, k); }
  static void GetTran(int& x, int& y, int& z, std::string_view dirFrom, std::string_view dirTo);
  // Shared with the scene's shootable objects: the effect turned to the face of a box of that size
  // the point lies on; faces match to 1/k.
  static void DirectionEff(hm::Transform* tr, hm::Vector3 myPos, float xSize, float ySize, float zSize,
                           std::string_view dirEff, int k);
  static bool CompareFloat(float a, float b, int k);
  void LogNe(float /*a*/, float /*b*/, float /*c*/) const {}

  // Handlers of every accepted hit, with its point. Adding or removing replaces the list, so a
  // handler may unsubscribe while the event runs.
  int AddOnBehit(HitHandler handler);
  void RemoveOnBehit(int id);

 private:
  struct Handler {
    int id;
    HitHandler fn;
  };
  bool FetchBox();
  EnvHitEff* SharedByPathEnd(std::string_view path, bool simulated) const;
  void Place(EnvHitEff* eff, hm::Vector3 pointHit);
  void RaiseOnBehit(hm::Vector3 point) const;

  std::shared_ptr<const std::vector<Handler>> onBehit_ = std::make_shared<std::vector<Handler>>();
  int nextHandler_ = 1;
};

}  // namespace VIrizuzu
