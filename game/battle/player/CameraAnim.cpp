/*
 * Plays camera clips in two lookups: a numeric event becomes a key, and the key finds a clip name
 * in `nameAnim`. The same table tells isPlayingAnim which clips to ask about, so a clip left out
 * of it can run without being noticed there. The walk loops and is started and stopped by its own
 * pair of calls, outside the numeric route.
 */
#include "game/battle/player/CameraAnim.h"

#include <nlohmann/json.hpp>

#include "engine/anim/ClipPlayer.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/SceneObject.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

void CameraAnim::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "player", ctx, anim);
}

void CameraAnim::OnEnable() {
  // A reference set from the template wins; otherwise the clip player on the same object is used.
  if (!anim) anim = sceneObject()->GetComponent<hm::ClipPlayer>();
  if (nameAnim.empty()) FillNames();
}

void CameraAnim::FillNames() {
  nameAnim = {{"RockyCenter", "Z_Boss_0001_Attack_ThowStone_0001"},
              {"RockyLeft", "Z_Boss_0001_Attack_LHand_0001"},
              {"RockyRight", "Z_Boss_0001_Attack_RHand_0001"},
              {"RockyDead", "Cam_Z_Boss_0001_Die_0001"},
              {"GrenadeExplose", "CamThrowGrenade_0001"},
              {"PlayerLose", "Cam_PlayerLose_0001"},
              {"PhatTest", "Cam_Guns_ManyBullet_Loop_0001"},
              {"TrollHowl", "Cam_ZBoss02_Idle_0002"},
              {"TrollAttack", "Cam_ZBoss02_Attack_0002"},
              {"TrollPowAttack", "Cam_ZBoss02_Attack_0001"},
              {"ButcherRun", "Cam_XM1014_Shoot_0001"},
              {"MoveForward", "Cam_Player_Move"}};
}

const char* CameraAnim::KeyOf(int32_t posBehit) {
  switch (posBehit) {
    case BossCenter: return "RockyCenter";
    case BossLeft: return "RockyLeft";
    case BossRight: return "RockyRight";
    case BossDead: return "RockyDead";
    case GrenadesExplosion: return "GrenadeExplose";
    case PlayerLose: return "PlayerLose";
    case phatTest: return "PhatTest";
    case TrollHowl: return "TrollHowl";
    case TrollAttack: return "TrollAttack";
    case TrollPowAttack: return "TrollPowAttack";
    case ButcherRun: return "ButcherRun";
    default: return "";
  }
}

void CameraAnim::PlayCamAnim(int32_t posBehit) {
  const HSystem* sys = HSystem::instance();
  // Only an existing HSystem can switch the clips off; with none, they play.
  if (sys && !sys->cameraAnim) return;
  if (nameAnim.empty()) FillNames();
  // Recorded before the lookups, so it also holds values that end up playing no clip.
  lastPlayed = posBehit;
  hm::ClipPlayer* p = anim.Get();
  if (!p) return;
  // The walk leaves the player on Loop, which would make a one-shot clip repeat.
  p->wrapMode = hm::WrapMode::Default;
  const auto it = nameAnim.find(KeyOf(posBehit));
  // A value without a clip has the key "", which is not in the table, so the running clip goes on
  // undisturbed.
  if (it == nameAnim.end()) return;
  // At once: a clip still running starts over.
  p->Stop();
  p->Play(it->second);
}

void CameraAnim::PlayCamPlayerMove() {
  hm::ClipPlayer* p = anim.Get();
  if (!p) return;
  if (nameAnim.empty()) FillNames();
  const std::string& clip = nameAnim["MoveForward"];
  const hm::ClipState* state = p->GetState(clip);
  const float length = state ? state->length() : 0.0f;
  // The fade never outlasts the clip: a 1 s clip fades over 0.2 s, a 0.1 s clip over 0.05 s, and a
  // clip without a state over 0.
  p->CrossFadeQueued(clip, length <= kMoveFade ? length / 2.0f : kMoveFade, hm::QueueMode::PlayNow);
  p->wrapMode = hm::WrapMode::Loop;
}

void CameraAnim::StopCamPlayerMove() {
  hm::ClipPlayer* p = anim.Get();
  if (!p) return;
  p->wrapMode = hm::WrapMode::Default;
  // This idle clip is not in `nameAnim`, so isPlayingAnim turns false once only it is running.
  p->Play("Cam_Behit_Idle_0001");
}

void CameraAnim::SetAnimationSpeed(float speed) {
  if (hm::ClipPlayer* p = anim.Get()) {
    for (hm::ClipState* state : p->states()) state->SetSpeed(speed);
  }
}

void CameraAnim::SimulatePlayCamAnim() {
  if (hm::ClipPlayer* p = anim.Get()) p->Play("Cam_Guns_ManyBullet_Loop_0001");
}

bool CameraAnim::isPlayingAnim() const {
  const hm::ClipPlayer* p = anim.Get();
  if (!p) return false;
  for (const auto& [key, clip] : nameAnim) {
    if (p->IsPlaying(clip)) return true;
  }
  return false;
}

}  // namespace VIrizuzu
