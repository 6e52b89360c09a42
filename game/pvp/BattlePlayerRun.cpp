#include "game/pvp/BattlePlayer.h"

#include <limits>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/Navigation.h"
#include "engine/pool/ObjectPool.h"
#include "game/battle/Gameplay.h"
#include "game/battle/player/PlayerController.h"
#include "game/config/ConfigPlacement.h"
#include "game/pvp/PvPBattle.h"
#include "game/shell/HSystem.h"
#include "game/zombies/StateMachine.h"
#include "game/zombies/ZombieWalkingBase.h"

// The runs between covers: over the navigation mesh, the local player by its controller's walk, a
// bot by an explorer of its own that sets off once the run pose has come in.
namespace VIrizuzu {

using Phase = StateMachine::Phase;

void BattlePlayer::WatchRunPose() {
  if (hm::Animator* animator = anim.Get()) {
    animator->sceneObject()->AddComponent<BattlePlayerStateMachine>()->Attach(*animator, *this);
  }
}

void BattlePlayer::OnDestroy() {
  if (hm::SceneObject* borrowed = explorer_.Get()) ZombieWalkingBase::ExplorerPool().Despawn(borrowed);
  explorer_ = hm::Ref<hm::SceneObject>();
}

void BattlePlayerStateMachine::Attach(hm::Animator& animator, BattlePlayer& owner) {
  player = &owner;
  animator_ = &animator;
  hook_ = animator.AddStateEnterHook([self = hm::Ref<BattlePlayerStateMachine>(this)](int layer, const std::string& s) {
    BattlePlayer* p = self ? self->player.Get() : nullptr;
    if (p && layer == 0 && s == kRunPose) p->OnRunPose();
  });
}

void BattlePlayerStateMachine::OnDestroy() {
  if (hm::Animator* animator = animator_.Get()) animator->RemoveStateEnterHook(hook_);
}

bool BattlePlayer::BorrowExplorer() {
  hm::ObjectPool& pool = ZombieWalkingBase::ExplorerPool();
  const HSystem* sys = HSystem::instance();
  const hm::Vector3 at = transform()->position();
  hm::SceneObject* borrowed = sys && sys->explorerPrefab
                                  ? pool.Spawn(sys->explorerPrefab, at, transform()->rotation())
                                  : pool.Spawn(*pool.root()->Find("ExplorerOriginal")->sceneObject(), at,
                                               transform()->rotation());
  hm::NavAgent* agent = borrowed ? borrowed->GetComponent<hm::NavAgent>() : nullptr;
  if (!agent) {
    hm::LogError("pvp: no explorer for " + aliasName + "; its runs go straight to the cover");
    return false;
  }
  // The explorer's carving is for zombies held at a barricade; a runner's would cut its own way.
  if (auto* carve = borrowed->GetComponent<hm::NavObstacle>()) carve->SetEnabled(false);
  explorer_ = borrowed;
  navAgent = agent;
  agent->SetAgentTypeID(hm::Navigation::GetSettingsByIndex(0).agentTypeID);
  agent->SetBaseOffset(0.0f);  // the last borrower may have been lifted
  agent->SetEnabled(true);
  agent->SetStopped(true);
  return true;
}

void BattlePlayer::MoveDirection(int32_t /*direction*/) {
  BattleObstacle* target = lookingObs.Get();
  if (state() != STATE_HIDE || !target) return;
  hidingObs(target);
  lookingObs = hm::Ref<BattleObstacle>();
  // The controller's walk switches this player to Run; without one the match still moves on.
  if (PlayerController* controller = IsLocal() ? LocalController() : nullptr) {
    controller->MoveToNewPosition(target->GetPlayerMovingRecord(), MovingSpeed);
  }
  if (state() != STATE_RUN) SwitchState(STATE_RUN);
}

void BattlePlayer::StateRun(int phase) {
  if (phase == static_cast<int>(Phase::Enter)) {
    runBest_ = std::numeric_limits<float>::max();
    runStall_ = 0;
    if (IsLocal()) {
      camLocal = zoomOut;
      return;
    }
    Gameplay* battle = Battle();
    if (BattleObstacle* next = battle ? battle->FindSafeObstacle(hidingObs()) : nullptr) hidingObs(next);
    SetOffRunning();
    return;
  }
  if (phase == static_cast<int>(Phase::Exit)) {
    if (!IsLocal()) {
      if (hm::NavAgent* agent = navAgent.Get()) agent->SetStopped(true);
    }
    gotShootFromBehind = false;
    ClaimBox(true, IsLocal());
    return;
  }
  const BattleObstacle* cover = hidingObs();
  hm::NavAgent* agent = navAgent.Get();
  if (!cover) {
    SwitchState(STATE_HIDE);
    return;
  }
  if (!agent || !agent->isOnNavMesh()) {
    EndRunAtCover("is not on a navigation mesh");
    return;
  }
  FollowAgent();
  // The local walk is the controller's to end; a bot hides once it is there.
  const hm::Vector3 to = IsLocal() ? cover->StandPosition() : agent->destination();
  const float left = hm::Vector2::Distance({position.x, position.z}, {to.x, to.z});
  if (!IsLocal() && left <= kRunArrival) {
    SwitchState(STATE_HIDE);
    return;
  }
  if (!IsLocal() && RunStalled(left)) EndRunAtCover("made no progress");
}

// A bot's run: to the mesh point by its cover's stand point, held until the run pose comes in.
void BattlePlayer::SetOffRunning() {
  hm::NavAgent* agent = navAgent.Get();
  BattleObstacle* cover = hidingObs();
  if (!agent || !cover) return;
  hm::NavMeshHit hit;
  if (hm::Navigation::SamplePosition(cover->GetPlayerMovingRecord()->position(), hit, 1.0f, hm::kAllNavAreas)) {
    agent->SetDestination(hit.position);
  }
  agent->SetSpeed(MovingSpeed);
  agent->SetAcceleration(kRunAcceleration);
  agent->SetAngularSpeed(kRunAngularSpeed);
  agent->SetStopped(true);
  // A figure without poses has no run pose to wait for.
  if (!anim || !anim->controller()) agent->SetStopped(false);
}

void BattlePlayer::OnRunPose() {
  if (state() != STATE_RUN || IsLocal()) return;
  if (hm::NavAgent* agent = navAgent.Get()) agent->SetStopped(false);
}

void BattlePlayer::FollowAgent() {
  const hm::Transform* walker = navAgent ? navAgent->transform() : nullptr;
  if (!walker) return;
  position = walker->position();
  quat = walker->rotation();
}

bool BattlePlayer::RunStalled(float left) {
  if (left < runBest_ - 0.01f) {
    runBest_ = left;
    runStall_ = 0;
    return false;
  }
  runStall_ += hm::Time::deltaTime();
  return runStall_ >= kRunStallSeconds;
}

void BattlePlayer::EndRunAtCover(const char* why) {
  const BattleObstacle* cover = hidingObs();
  if (!runWarned_) {
    runWarned_ = true;
    hm::LogWarning("pvp: " + aliasName + "'s run " + why + "; it is set down at its cover");
  }
  if (cover) position = cover->StandPosition();
  if (hm::NavAgent* agent = navAgent.Get()) agent->Warp(position);
  if (IsLocal()) {
    if (PlayerController* controller = LocalController()) controller->setStandingPosition(position);
  }
  SwitchState(STATE_HIDE);
}

void BattlePlayer::OnPlayerReached() {
  if (state() == STATE_RUN) SwitchState(STATE_HIDE);
}

}  // namespace VIrizuzu
