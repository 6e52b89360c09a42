#pragma once
// An ability's look (fire, ice, lightning...) on a zombie's body part, and the two look-ups every
// ability effect shares: a step's effect path in the ability table and a copy from the effect pool.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/config/ConfigSkill.h"

namespace hm {
class SceneObject;
}

namespace VIrizuzu {

// The effect path of an ability's step; empty when the table has none.
std::string SkillStepEffectPath(Skill_Type type, StepSkill step);
// A copy of the effect at `path` from the effect pool; none for an empty path or without a pool.
hm::SceneObject* SpawnSkillEffect(const std::string& path);

class EffectSkillOnPart : public hm::Component {
 public:
  static constexpr float kParked = 99999.0f;

  std::map<Skill_Type, hm::Ref<hm::SceneObject>> dicGOEff;
  bool isCanEffIce = false;

  void Start() override;
  void PlayEffect(Skill_Type animSkill, float size);
  void StopEffect(Skill_Type animSkill);
  void StopEffect();
  // The part names on which fire and ice show.
  static bool ShowsFireAndIce(std::string_view partName);
};

}  // namespace VIrizuzu
