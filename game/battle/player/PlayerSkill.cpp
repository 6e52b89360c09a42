// Kept apart: the skill table's header cannot share a unit with the zombie types.
#include "game/battle/player/PlayerController.h"
#include "game/config/ConfigSkill.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

int32_t PlayerController::TotalSkillHP() {
  HSystem* sys = HSystem::instance();
  const auto skill = sys ? sys->GetTotalSkill() : nullptr;
  return skill ? skill->HP : 0;
}

}  // namespace VIrizuzu
