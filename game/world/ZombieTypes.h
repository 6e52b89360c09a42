#pragma once
// The vocabulary every zombie kind shares: kinds with their kind-level tests, life and
// initialisation states, body parts, and the enumerations of how a zombie enters, is hit, dies
// and falls. Tables store these as numbers, so the values are fixed.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/config/ConfigSkill.h"   // Skill_Type
#include "game/config/ConfigZombie.h"  // ZombieBehavior

namespace hm {
class SceneObject;
}

namespace VIrizuzu {

class ZombieBase;
enum class GunType : uint8_t;

enum class ZombieModel : int32_t {
  None = 0, Homeless = 1, FatDaddy = 2, FatMommy = 3, Thief = 4, Plumber = 5, CrawlCeiling = 6,
  FlyHead = 7, Nurse = 8, Rocky = 9, Devil = 10, HomelessJump = 11, HomelessFastAppear = 12, Dog = 13,
  Machinist = 14, Desmodus = 15, Venom = 16, Policeman = 17, Boomer = 18, Troll = 19, Toad = 20,
  Butcher = 21, Scientist = 22, Chief = 23, Queen = 24, GiantSnake = 25, Singer = 26, Sailor = 27,
  Count = 28
};

enum class ZombieLivingState : int32_t {
  ZOMBIE_DESPAWNED = 0, ZOMBIE_INITIALIZING = 1, ZOMBIE_INIT_PENDING = 2, ZOMBIE_INITIALIZED = 3,
  ZOMBIE_LIVING = 4, ZOMBIE_DYING = 5
};

enum class InitState : int32_t {
  INIT_NONE = 0, INIT_STEP_BASE_1 = 1, INIT_STEP_BASE_2 = 2, INIT_STEP_BASE_3 = 3, INIT_STEP_BASE_4 = 4,
  INIT_STEP_SUB_1 = 5, INIT_STEP_SUB_2 = 6, INIT_STEP_SUB_3 = 7, INIT_END = 8
};

// How a spawned zombie enters the battle (the battle's spawn positions choose it).
enum class AppearanceType : int32_t {
  Normal = 0, ClimbUp = 1, Falldown = 2, Jump = 3, CreepOut = 4, Jump_Window_1 = 5, Jump_Window_2 = 6,
  Jump_Window_3 = 7, Jump_Window_4 = 8, Angry = 9, Jump_Tube = 10, Jump_Container = 11, Jump_Lancan = 12
};

// Bit flags: one names the part a hit struck; a combination is a set of parts (lost limbs).
enum class ZombiePart : int32_t {
  None = 0, Head = 1, BodyUpper = 2, BodyBelow = 4, LeftArmUpper = 8, LeftArmBelow = 16,
  RightArmUpper = 32, RightArmBelow = 64, LeftLegUpper = 128, LeftLegBelow = 256, RightLegUpper = 512,
  RightLegBelow = 1024, Shield = 2048, Stone = 4096, Enviroment = 8192, Hat = 16384, Pumpkin = 32768
};
constexpr ZombiePart operator|(ZombiePart a, ZombiePart b) {
  return static_cast<ZombiePart>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr ZombiePart operator&(ZombiePart a, ZombiePart b) {
  return static_cast<ZombiePart>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
// The pairs of flags that make one body part.
namespace ZombiePartMask {
constexpr int32_t Body = 6, LeftArm = 24, RightArm = 96, LeftLeg = 384, RightLeg = 1536;
}

// Which limbs a dismembered model lacks (each name lists the missing parts).
enum class ModelStatus : int32_t {
  Full = 0, RightLeg = 1, LeftLeg = 2, Legs = 3, RightHand = 4, RightLeg_RightHand = 5,
  LeftLeg_RightHand = 6, Legs_RightHand = 7, RightLeg_LeftHand = 8, LeftLeg_LeftHand = 9,
  Legs_LeftHand = 10, LeftHand = 11, RightLeg_Hands = 12, LeftLeg_Hands = 13, Head = 14,
  RightLeg_Head = 15, LeftLeg_Head = 16, Legs_Head = 17, RightHand_Head = 18,
  RightLeg_RightHand_Head = 19, LeftLeg_RightHand_Head = 20, LeftHand_Head = 21,
  RightLeg_LeftHand_Head = 22, LeftLeg_LeftHand_Head = 23, Hands_Head = 24, Hands = 25, End = 26
};


enum class AnimSkill : int32_t {
  None = 0, Fire = 1, Ice = 2, Lightning = 3, SpecState = 4, FireMiniGrenade = 5, FireSpecal = 6,
  OnFire1 = 7, OnFire2 = 8, OnFire3 = 9, Butcher1 = 10, Butcher2 = 11, RunOutAmor = 12
};

enum class AnimStrength : int32_t { Normal = 0, NormalExplode = 1, Strong = 2, StrongExplode = 3 };

enum class EquipType : int32_t { Hat = 0, Shield = 1, Pumpkin = 2 };

// Bit flags: the deaths in which a zombie may fall as a ragdoll.
enum class RagdollState : int32_t {
  None = 0, DeadNormally = 1, DeadByShortGun = 2, DeadSpecialState = 4, DeadBySkill = 8, All = 15
};

enum class ShowHPType : int32_t { Total = 0, Hat = 1, Shield = 2, Victim = 3 };

// A floating HP-bar request: a fill fraction 0 to 1 and the bar it fills.
struct PosShowHP {
  float value = 0.0f;
  ShowHPType hpType = ShowHPType::Total;
  PosShowHP() = default;
  PosShowHP(float v, ShowHPType type) : value(v), hpType(type) {}
};

// The battle's tallies a zombie's hits and deaths raise (kill counters, head-shot runs, quests).
enum class ZombieTally : int32_t {
  ShotHeadHit,       // a head met by the current shot
  HeadShot,          // a head hit on a living zombie: the run of head hits grows
  HeadRunReset,      // a body, limb or shield hit ends the run
  HeadKill,          // a head hit that killed: `value` head-shot points
  KillByShot,        // one kill of the current shot
  KillBySkill,       // one kill of the current skill use
  KillByBody,        // a kill not made by a head hit
  Killed,            // the battle's kill count
  OneShotKill,       // killed from full health by one reaction
  ArmLost,
  LegLost,
  ShotOffShield,
  ShotOffHat,
  EventHeadHit,      // a head hit for the live event's tasks: `value` 1 when the zombie wears the event's dress
  SkinFreeze,        // a zombie frozen by the gun's skin (the quests count each freeze once)
  HeadKilled,        // a kill by a head hit: `value` the zombie's kind
  GunKill,           // a kill by the gun (bullets, mini grenades, the gun's flame): `value` the kind
  FireSkillKill,     // a kill by the fire ability: `value` the kind
  KillNoHeadshot,    // a hit that was no head shot killed
  ShieldRemoved,     // the shield came off the zombie
  HatRemoved,        // the hat came off the zombie
};

// The floating texts of a hit.
enum class ZombiePopup : int32_t {
  HeadShort10 = 0, Fatal = 2, ArmShot = 8, LegShot = 9, BodyShot = 10, ForcedDead = 11, HeadKill = 13,
  HeadKillWorldOps = 14
};

// A flame burst or a shock wave hitting whole zombies: the damage it shows and its kill count.
struct SkillHitSource {
  int32_t damage = 0;
  bool isCrit = false;
  int32_t kills = 0;
  void AddKill() { ++kills; }
};

// The pieces of a body that can fly off.
enum class Zombie5Part : int32_t { Head = 1, HandL = 2, HandR = 3, LegL = 4, LegR = 5 };

// The battle's record of one zombie of a wave.
struct ZombieSpawned {
  hm::Ref<hm::SceneObject> zombieTrans;  // none while the kind's spawn cap holds it back
  int32_t zombieId = 0;
  int32_t zombieType = 0;  // ZombieModel
  int32_t spawnPointIndex = 0;
  float zombieMoveSpeed = 0.0f;
  ZombieBase* zombieBase = nullptr;
  std::string zombieAction;
  bool spawnImmediately = false;
  std::string highlightColor;  // hex; empty for none
  int32_t baseScore = 0;
  bool isBonus = false;
};

// One zombie found by an area ability, with its distance from the ability's centre.
struct ZombieSkillAffect {
  float distance = 0.0f;
  ZombieBase* zombie = nullptr;
  ZombieSkillAffect(float d, ZombieBase* z) : distance(d), zombie(z) {}
};

// Kind-level tests that need no zombie.
namespace ZombieKinds {
// The boss models: Rocky, Troll, Butcher, Chief, Queen, GiantSnake, Sailor.
bool IsBossModel(ZombieModel model);
// Kinds with the three flame-thrower burning animations.
bool CanEffectByFlame(ZombieModel model);
// Text id of the kind's display name; 1013 for every kind without one of its own.
int32_t GetStringNameId(ZombieModel model);
bool isJumpWindowAppear(AppearanceType appearance);
// Whether a gun of this type can push a killed zombie into a ragdoll.
bool ApplyRagdollForGun(GunType gunType);
}  // namespace ZombieKinds

}  // namespace VIrizuzu
