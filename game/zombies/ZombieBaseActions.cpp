// The attack and its blow, the scripted behaviours and their triggers, and the movement hooks.
#include <charconv>
#include <cmath>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "game/world/SoundManager.h"
#include "game/config/ConfigZombie.h"
#include "game/config/registry/ConfigManager.h"
#include "game/zombies/Victim.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombieEquipment.h"
#include "game/zombies/ZombieServices.h"
#include "game/zombies/ZombieCrawlStateManager.h"
#include "game/zombies/ZombieWalkStateManager.h"
#include "game/zombies/boss/ZombieBossStateManagers.h"
#include "game/zombies/kinds/ObstacleBase.h"

namespace VIrizuzu {
namespace {

// The integers of a ';'-separated list; other pieces are skipped.
std::vector<int32_t> ParseIds(std::string_view text) {
  std::vector<int32_t> ids;
  while (!text.empty()) {
    // When no ';' is left, cut is npos and substr returns the rest of the text, so the last id
    // needs no closing separator.
    const auto cut = text.find(';');
    std::string_view piece = text.substr(0, cut);
    while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
    while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The number must fill the whole piece: "12; 7x;;3" gives 12 and 3. A value outside int32_t
    // makes from_chars report an error, so it is dropped rather than clamped.
    if (!piece.empty() && error == std::errc() && end == piece.data() + piece.size()) ids.push_back(value);
    if (cut == std::string_view::npos) break;
    text.remove_prefix(cut + 1);
  }
  return ids;
}

// A configuration fault is reported once per id and kind, not every frame.
void ReportOnce(const char* what, int32_t id) {
  static std::set<std::pair<std::string, int32_t>> reported;
  // emplace reports whether the pair was new, so the set doubles as the test. It lives as long as
  // the program, so a second zombie with the same bad id logs nothing.
  if (reported.emplace(what, id).second) hm::LogWarning(std::string("Unknown zombie ") + what + " id " + std::to_string(id));
}

ConfigZombieTargetPos::RecordPtr TargetByName(const std::string& name) {
  const auto table = ConfigManager::instance().configZombieTargetPos();
  return table ? table->GetRecordByName(name) : nullptr;
}

ConfigBehaviorTrigger::RecordPtr TriggerRow(int32_t id) {
  const auto table = ConfigManager::instance().configBehaviorTrigger();
  auto row = table ? table->GetRecordById(id) : nullptr;
  if (!row) ReportOnce("trigger", id);
  return row;
}

float Rand(float a, float b) { return hm::Random::Engine().Range(a, b); }
int RandInt(int a, int b) { return hm::Random::Engine().Range(a, b); }

}  // namespace

// The dynamic type of the state manager picks the branch. With no manager every cast yields null
// and the fallback at the end is returned.
AnimAttackType ZombieBase::ChooseAttackType() {
  if (dynamic_cast<ZombieWalkStateManager*>(stateManager_.get())) {
    const bool left = curLArmHP > 0;
    const bool right = curRArmHP > 0;
    AnimAttackType type = AnimAttackType::Head;
    if (left && right) {
      // The casts rely on the numeric order of AnimAttackType. Reordering its enumerators would
      // change which blows a zombie with one arm may draw.
      type = static_cast<AnimAttackType>(RandInt(1, 5));
    } else if (left) {
      type = static_cast<AnimAttackType>(RandInt(1, 3));
    } else if (right) {
      type = static_cast<AnimAttackType>(RandInt(3, 5));
    }
    // A usable stick overrides whatever was drawn, even the Head attack of a zombie that has lost
    // both arms.
    return CanAttackByStick() ? AnimAttackType::RightHandStick : type;
  }
  if (dynamic_cast<ZombieCrawlStateManager*>(stateManager_.get())) {
    // The left arm is tested first, so a crawler without either arm gets LeftHandUp.
    if (curLArmHP < 1) return AnimAttackType::LeftHandUp;
    if (curRArmHP < 1) return AnimAttackType::LeftHandDown;
    return static_cast<AnimAttackType>(RandInt(1, 3));
  }
  if (dynamic_cast<ZombieBossStateManager*>(stateManager_.get())) return static_cast<AnimAttackType>(RandInt(1, 3));
  if (dynamic_cast<ZombieButcherStateManager*>(stateManager_.get())) {
    return RandInt(0, 2) == 0 ? AnimAttackType::Knife1 : AnimAttackType::Knife2;
  }
  if (stateManager_) {
    // These kinds are told apart by the manager's id instead of by its class.
    switch (stateManager_->currentStateManager) {
      case StateManagerID::Dog:
      case StateManagerID::Boomer:
      case StateManagerID::Toad: return AnimAttackType::Head;
      case StateManagerID::Scientist: return AnimAttackType::Throw_Poison;
      default: break;
    }
  }
  return AnimAttackType::LeftHandDown;
}

// The body deals no damage itself; AttackDone applies the blow.
void ZombieBase::Attack(hm::SceneObject* target, ZombieModel model) {
  if (!stateManager_) return;
  const AnimAttackType type = ChooseAttackType();
  stateManager_->Attack(type);
  if (SoundManager* sounds = SoundManager::Live()) sounds->ZombieAttack(target, model);
}

bool ZombieBase::CanAttackByStick() const {
  const ZombieEquipment* equipment = zombieEquipment.Get();
  const hm::Transform* hand = equipment ? equipment->RightHand.Get() : nullptr;
  // childCount() > 2 asks for at least three children on the hand. hasPumpkin is set by
  // ShowHeadPumpkin, so the answer can change during a life.
  return hand && ZombieEquipment::IsEventHandPiece(equipment->EventEquiptId) && hand->childCount() > 2 && hasPumpkin;
}

void ZombieBase::AttackDone() {
  // A current obstacle takes the blow before the victim or the player. If it is no longer Normal,
  // this blow hits nothing and just releases it, so the next one can reach the other targets.
  if (curObs) {
    if (curObs->State == ObstacleState::Normal) {
      curObs->AttackByZombie(damage);
    } else {
      curObs = nullptr;
    }
    return;
  }
  if (curBehavior == ZombieBehavior::Attack && curVictim) {
    curVictim->DecreaseHP(damage, this);
    return;
  }
  ZombieServices& battle = ZombieServices::Current();
  if (battle.PlayerObject()) battle.PlayerBeHitBy(damage, ZombieModel::None, this, nullptr);
}

bool ZombieBase::CanBuff() const { return curLArmHP >= 1 && curRArmHP >= 1 && curLLegHP >= 1 && curRLegHP >= 1; }

bool ZombieBase::CanThrow() const {
  if (!CanBuff()) return false;
  const hm::SceneObject* player = ZombieServices::Current().PlayerObject();
  if (!player) return false;
  const hm::Vector3 d = player->transform()->position() - transform()->position();
  // Comparing squares avoids a root: the player must be nearer than 10 units. An offset of (6, 0,
  // 8) gives 36 + 64 = 100, which is just too far.
  return d.x * d.x + d.y * d.y + d.z * d.z < 100.0f;
}

void ZombieBase::Throw() {
  if (stateManager_) stateManager_->Throw(AnimAttackType::LeftHandDown);
}

void ZombieBase::Buff() {
  if (stateManager_) stateManager_->Buff(AnimAttackType::LeftHandDown);
}

// Drops the running script and its counters before reading the new one. The ids are only queued
// here; curBehavior stays None until ApplyNextBehavior takes the first.
void ZombieBase::SetAction(const std::string& actions) {
  curBehavior = ZombieBehavior::None;
  listActionId.clear();
  curTriggerId.clear();
  timemovetonextpos = timeStartBehavior = 0.0f;
  hearShotCount = behitCount = 0;
  curVictim = nullptr;
  hasEscape = false;
  loopPos.clear();
  if (actions.empty() || actions == "0") return;
  listActionId = ParseIds(actions);
}

// Starts the next queued behaviour. Unknown ids and completed teleports loop on to the following
// entry in the same call, while an attack or a move ends the call.
void ZombieBase::ApplyNextBehavior() {
  while (true) {
    if (listActionId.empty()) {
      curBehavior = ZombieBehavior::None;
      return;
    }
    const auto behaviours = ConfigManager::instance().configZombieBehavior();
    // Time, hits and shots are counted afresh for each behaviour, so its triggers measure from its
    // own start.
    timeStartBehavior = hm::Time::time();
    behitCount = hearShotCount = 0;
    curVictim = nullptr;
    const int32_t id = listActionId.front();
    const auto row = behaviours ? behaviours->GetRecordById(id) : nullptr;
    if (!row) {
      ReportOnce("behaviour", id);
      // Without this removal the same unknown id would be read again forever.
      listActionId.erase(listActionId.begin());
      continue;
    }
    curBehaviorDetail = row;
    curBehavior = static_cast<ZombieBehavior>(row->Behavior);
    curTriggerId = ParseIds(row->ChangeBehaviorTrigger);
    ZombieServices& battle = ZombieServices::Current();
    switch (curBehavior) {
      case ZombieBehavior::Teleport: {
        const auto target = TargetByName(row->Target);
        // Teleport leaves by return or continue and so misses the removal after the switch; it has
        // to take its own entry out.
        listActionId.erase(listActionId.begin());
        if (!target) return;  // the zombie stays put in its teleport
        float dx = 0.0f, dy = 0.0f;
        // Redrawing until the point lies in the unit circle spreads arrivals evenly over the disc.
        // (0.9, 0.9) has a squared length of 1.62 and is drawn again; (0.6, 0.5) gives 0.61 and,
        // with a radius of 2, shifts the zombie by 1.2 and 1.0.
        do {
          dx = Rand(-1.0f, 1.0f);
          dy = Rand(-1.0f, 1.0f);
        } while (dx * dx + dy * dy > 1.0f);
        Teleport({target->PosX + dx * target->Radius, target->PosY + dy * target->Radius, target->PosZ});
        Idle();
        continue;
      }
      case ZombieBehavior::Attack: {
        // AttackDone strikes this victim while the behaviour is Attack; when it is null the blow
        // goes to the player.
        curVictim = battle.BattleVictim();
        if (curVictim) {
          CurTargetPos = curVictim->transform()->position();
          curTargetPosRadius = curVictim->Radius;
        } else {
          const auto point = battle.TargetPositionZombie();
          CurTargetPos = point.position;
          curTargetPosRadius = point.radius;
        }
        ChangeDestination();
        Idle();
        break;
      }
      case ZombieBehavior::Move: {
        loopPos.clear();
        Victim* victim = row->Target == "NPC" ? battle.BattleVictim() : nullptr;
        if (row->Target == "Player" || (row->Target == "NPC" && !victim)) {
          // Without a victim an NPC move goes to the zombie target point.
          const auto point = battle.TargetPositionZombie();
          CurTargetPos = point.position;
          curTargetPosRadius = point.radius;
        } else if (victim) {
          CurTargetPos = victim->transform()->position();
          curTargetPosRadius = victim->Radius;
        } else if (row->Target.find('|') == std::string::npos) {
          if (const auto target = TargetByName(row->Target)) {
            CurTargetPos = {target->PosX, target->PosY, target->PosZ};
            curTargetPosRadius = target->Radius;
          }
        } else {
          std::string_view names = row->Target;
          while (true) {
            const auto cut = names.find('|');
            const std::string name(names.substr(0, cut));
            // Keeping only names that resolve lets the first entry be dereferenced below without a
            // test.
            if (TargetByName(name)) loopPos.push_back(name);
            if (cut == std::string_view::npos) break;
            names.remove_prefix(cut + 1);
          }
          if (loopPos.size() > 1) {
            const auto first = TargetByName(loopPos.front());
            CurTargetPos = {first->PosX, first->PosY, first->PosZ};
            curTargetPosRadius = first->Radius;
            // The front of loopPos is the next stop. "A|B|C" heads for A now and leaves B, C, A,
            // so MoveNextPos continues with B.
            std::rotate(loopPos.begin(), loopPos.begin() + 1, loopPos.end());
          }
        }
        if (row->Param > 0.0f) {
          // The row's speed becomes the new base, so later slowdowns and speed factors scale from
          // it. A Param of zero or less keeps the old base.
          originalSpeed = row->Param;
          SetMoveSpeed(row->Param);
        }
        ChangeDestination();
        Idle();
        break;
      }
      default: break;
    }
    // The queue holds only what is still to come, so it is already empty while the last behaviour
    // runs. UpdateChangeBehavior and EndActionEffect both depend on that.
    listActionId.erase(listActionId.begin());
    return;
  }
}

bool ZombieBase::HaveBehaviorTrigger(int32_t condition) const {
  for (const int32_t id : curTriggerId) {
    const auto row = TriggerRow(id);
    if (row && row->Condition == condition) return true;
  }
  return false;
}

// Zero is also a possible table value, so callers ask HaveBehaviorTrigger first; otherwise a
// missing time trigger would look like one that is already due.
float ZombieBase::GetConditionParam(int32_t condition) const {
  for (const int32_t id : curTriggerId) {
    const auto row = TriggerRow(id);
    if (row && row->Condition == condition) return row->Param;
  }
  return 0.0f;
}

void ZombieBase::UpdateChangeBehavior() {
  if (listActionId.empty()) return;
  constexpr auto kTime = static_cast<int32_t>(TriggerBehavior::Time);
  constexpr auto kBehit = static_cast<int32_t>(TriggerBehavior::Behit);
  constexpr auto kHP = static_cast<int32_t>(TriggerBehavior::HPZombie);
  // A behaviour begun at 12 s with a parameter of 5 is replaced from 17 s on.
  if (HaveBehaviorTrigger(kTime) && hm::Time::time() >= timeStartBehavior + GetConditionParam(kTime)) {
    ApplyNextBehavior();
  }
  // Each test reads curTriggerId again, so after a change above it judges the new behaviour, whose
  // counters have just been reset.
  if (HaveBehaviorTrigger(kBehit) && GetConditionParam(kBehit) <= static_cast<float>(behitCount)) ApplyNextBehavior();
  // The parameter is a percentage of full health: 150 of 500 points is 30, which fires a trigger
  // set to 30 or more. The totalHP test guards the division.
  if (HaveBehaviorTrigger(kHP) && totalHP != 0 &&
      GetConditionParam(kHP) >= static_cast<double>(_curTotalHP) * 100.0 / static_cast<double>(totalHP)) {
    ApplyNextBehavior();
  }
}

void ZombieBase::HearShot() {
  ++hearShotCount;
  constexpr auto kShot = static_cast<int32_t>(TriggerBehavior::PlayerShot);
  if (!listActionId.empty() && HaveBehaviorTrigger(kShot) &&
      GetConditionParam(kShot) <= static_cast<float>(hearShotCount)) {
    ApplyNextBehavior();
  }
}

void ZombieBase::EndActionEffect() {
  // Acts only once the queue is empty, and hasEscape keeps it from running twice for one script.
  if (!curBehaviorDetail || hasEscape || !listActionId.empty()) return;
  switch (static_cast<EndAction>(curBehaviorDetail->EndAction)) {
    case EndAction::Disappear:
      hasEscape = true;
      Despawn(false);
      ShowHeadPumpkin(false, true);
      break;
    case EndAction::Escape:
      hasEscape = true;
      ZombieServices::Current().ZombieEscape();
      // The forced despawn skips the question whether a corpse is kept, which Disappear leaves
      // open.
      Despawn(true);
      break;
    case EndAction::None: break;
  }
}

void ZombieBase::MoveNextPos() {
  if (loopPos.empty()) return;
  if (const auto target = TargetByName(loopPos.front())) {
    CurTargetPos = {target->PosX, target->PosY, target->PosZ};
    curTargetPosRadius = target->Radius;
  }
  // The list turns even if the name was not found, so the next call tries another stop.
  std::rotate(loopPos.begin(), loopPos.begin() + 1, loopPos.end());
  ChangeDestination();
  Idle();
}

void ZombieBase::SetMoveSpeed(float speed) {
  // A speed set before initialisation is done is dropped, and no listener hears of it.
  if (!IsInitialized()) return;
  moveSpeed = speed;
  if (stateManager_) stateManager_->SetMoveSpeed(speed);
  OnSpeedChanged.Invoke();
}

void ZombieBase::SetMoveSpeedFactor(float factor) { SetMoveSpeed(originalSpeed * factor); }

// Scaling from originalSpeed keeps repeated calls from compounding: a base of 2 gives 0.6 however
// often this runs.
void ZombieBase::SlowDown() { SetMoveSpeed(originalSpeed * 0.3f); }

void ZombieBase::RotateTowards(const hm::Vector3& direction, float rotationSpeed, float minimumAngle,
                               float timeStep) {
  const hm::Quaternion look = hm::Quaternion::LookRotation(direction);
  const hm::Quaternion current = transform()->rotation();
  if (hm::Quaternion::Angle(current, look) < minimumAngle) return;
  // The step is a share of the remaining angle, so the turn eases out. With a time step of 0.02
  // and a speed of 5 it covers a tenth: 9 degrees of 90, then 8.1 of 81.
  const hm::Quaternion turned = hm::Quaternion::Slerp(current, look, timeStep * rotationSpeed);
  // Only the yaw is kept, so a target above or below does not tilt the body.
  transform()->SetRotation(hm::Quaternion::Euler(0.0f, turned.EulerAngles().y, 0.0f));
}

}  // namespace VIrizuzu
