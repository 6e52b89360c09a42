/*
 * Answers questions about a zombie kind, an entry style or a gun type from fixed switches and one
 * range test, with no state and no zombie needed. Each switch has a default, so a newly added enum
 * value gets the plain answer without notice: no boss, no flame animations, text 1013, no ragdoll.
 * Adding a kind or gun type therefore means checking the switches here.
 */
#include "game/world/ZombieTypes.h"

#include "game/config/ConfigWeapon.h"

namespace VIrizuzu::ZombieKinds {

bool IsBossModel(ZombieModel model) {
  switch (model) {
    case ZombieModel::Rocky:
    case ZombieModel::Troll:
    case ZombieModel::Butcher:
    case ZombieModel::Chief:
    case ZombieModel::Queen:
    case ZombieModel::GiantSnake:
    case ZombieModel::Sailor: return true;
    default: return false;
  }
}

bool CanEffectByFlame(ZombieModel model) {
  switch (model) {
    case ZombieModel::Homeless:
    case ZombieModel::CrawlCeiling:
    case ZombieModel::HomelessJump:
    case ZombieModel::HomelessFastAppear:
    case ZombieModel::Machinist:
    case ZombieModel::Policeman:
    case ZombieModel::Venom: return true;
    default: return false;
  }
}

int32_t GetStringNameId(ZombieModel model) {
  switch (model) {
    case ZombieModel::CrawlCeiling: return 1015;
    case ZombieModel::Rocky: return 1018;
    case ZombieModel::Dog: return 1016;
    case ZombieModel::Machinist: return 5319;
    case ZombieModel::Desmodus: return 5320;
    case ZombieModel::Venom: return 1020;
    case ZombieModel::Policeman: return 10316;
    case ZombieModel::Boomer: return 172;
    case ZombieModel::Toad: return 5337;
    case ZombieModel::Scientist: return 5321;
    default: return 1013;
  }
}

// Relies on the four window values staying consecutive: 5 to 8 pass, while CreepOut (4) and Angry
// (9) on either side do not.
bool isJumpWindowAppear(AppearanceType appearance) {
  const auto v = static_cast<int32_t>(appearance);
  return v >= static_cast<int32_t>(AppearanceType::Jump_Window_1) &&
         v <= static_cast<int32_t>(AppearanceType::Jump_Window_4);
}

bool ApplyRagdollForGun(GunType gunType) {
  switch (gunType) {
    case GunType::Normal:
    case GunType::ShotGun:
    case GunType::AutoAim:
    case GunType::MiniGun:
    case GunType::Lightning:
    case GunType::Sniper:
    case GunType::Crossbow: return true;
    default: return false;  // grenades, shock waves and flames never push a body
  }
}

}  // namespace VIrizuzu::ZombieKinds
