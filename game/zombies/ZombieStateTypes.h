#pragma once
// The contract between a zombie and its animation state manager: the logical states, the lock
// bits, the managers' identities as the animation tables see them and the request kinds.
#include <cstdint>

namespace VIrizuzu {

// Also the state keys of the bosses' phase state machines.
enum class ZombieState : int32_t {
  None = 0, Idle = 1, Move = 2, Attack = 3, BeHit = 4, Dead = 5, ChangeState = 6, Appear = 7,
  ClimbUp = 8, ClimbDown = 9, Jump = 10, Throw = 11, Buff = 12, Howl = 13, Run = 14, Increase = 15,
  PowHit = 16, MoveBack = 17, PowFail = 18, HowlBack = 19, WaitingToAttack = 20, Stand = 21,
  Landing = 22, StepUpFenceAndJump = 23, JumpEnd = 24, DropItem = 25, PickUpItem = 26
};

// Bits of a manager's curLock; Howl and HowlBack are combinations, not bits of their own.
enum class AnimLock : int32_t {
  None = 0, BeHitting = 1, BeingDead = 2, Attacking = 4, ChangingState = 8, Disappear = 16,
  Appear = 32, Jumping = 64, Howl = 96, HowlBack = 112, All = 127
};

// Chief and Queen share 14; Fly has no manager class.
enum class StateManagerID : int32_t {
  None = 0, Normal = 1, Crawl = 2, BringShield = 3, Fly = 4, CrawlCeiling = 5, Boss = 6, Dog = 7,
  Desmodus = 8, Boomer = 9, Troll = 10, Toad = 11, Butcher = 12, Scientist = 13, Chief = 14, Queen = 14
};

enum class AnimAppearType : int32_t {
  None = 0, ClimbUp = 1, CreepOut = 2, FallDown = 3, JumpLeft = 4, JumpRight = 5, Jump_Window1 = 6,
  Jump_Window2 = 7, Jump_Window3 = 8, Jump_Window4 = 9, Jump = 10, Angry = 11, Jump_Tube = 12,
  Jump_Container = 13, Jump_Lancan = 14
};

enum class AnimAttackType : int32_t {
  None = 0, LeftHandDown = 1, LeftHandUp = 2, RightHandDown = 3, RightHandUp = 4, Head = 5, Knife1 = 6,
  Knife2 = 7, Gun1 = 8, Gun2 = 9, Throw_Poison = 10, RightHandStick = 11
};

enum class AnimDeadType : int32_t {
  None = 0, DeadHeadType1 = 1, DeadHeadType2 = 2, DeadHeadType3 = 3, DeadBodyUpperType1 = 4,
  DeadBodyUpperType2 = 5, DeadBodyUpperType3 = 6
};

// The walker also uses 11, which has no name.
enum class AnimMoveType : int32_t {
  None = 0, MoveWalk1 = 1, MoveWalk2 = 2, MoveWalk3 = 3, MoveWalkFast1 = 4, MoveWalkFast2 = 5,
  MoveWalkFast3 = 6, MoveRun1 = 7, MoveRun2 = 8, MoveRun3 = 9, MoveRunAttack = 10
};

enum class AnimIdleType : int32_t { None = 0, Idle1 = 1, Idle2 = 2, Idle3 = 3 };
enum class AnimMovingType : int32_t { Walk = 0, Crawl = 1 };

}  // namespace VIrizuzu
