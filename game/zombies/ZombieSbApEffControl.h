#pragma once
// A zombie's ability status effect: the one-off hit, damage every second for a few seconds, and
// the side effect by kind (lightning slows, ice freezes, fire may take a share of a boss).
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "game/world/ZombieTypes.h"

namespace VIrizuzu {

struct SkillSpAbConfig;
class EffectSkillOnPart;

class ZombieSbApEffControl : public hm::Component {
 public:
  static constexpr float kTickSeconds = 1.0f;

  hm::Ref<ZombieBase> zombie;
  int32_t totalDam = 0;
  int32_t damPerSecond = 0;
  float timeAlive = 0.0f;
  float specialEff = 0.0f;
  AnimSkill animSkill = AnimSkill::None;
  Skill_Type skilltype = Skill_Type::None;
  float elapsedTime = 0.0f;
  bool IsUpdateSpab = false;
  // Kinds shown now (bit per Skill_Type); the body effects themselves hang on bones.
  int32_t shownKinds = 0;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  // Binds to the zombie's events (also when Start has not run yet).
  void Bind(ZombieBase& owner);

  void InitializeSpAb(const SkillSpAbConfig& record, const hm::Vector3& pointHit, Skill_Type type, bool isRagdoll,
                      uint8_t freezeTime);
  void ActiveEffect() { ActiveEffect(skilltype); }
  void ActiveEffect(Skill_Type type);
  // Ends whatever shows: a frozen zombie thaws; the speed is left alone.
  void DeActiveEffect();
  // The end of one kind's duration.
  void DeActiveEffect(Skill_Type type);
  // One step of the ticks; `deltaTime` seconds passed.
  void Step(float deltaTime);
  void OnZombieInit();
  void OnZombieDestroyed();
  // The effect holders on the knees, forearms and abdomen; one on the zombie itself when its
  // skeleton has none of those bones. Not again once it has any.
  static void AddScriptEffectOnZombie(ZombieBase& owner);
  // A holder on the bone of that name below `tran`; none without the bone.
  static EffectSkillOnPart* AddScriptEffectTo(hm::Transform& tran, int32_t partBone);

 private:
  ZombieBase* bound_ = nullptr;
};

}  // namespace VIrizuzu
