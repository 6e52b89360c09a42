/*
 * Keeps the books of one battle, from installing its services to opening the result. BuildWaves
 * fills the wave lists first; zombies then report in twice, as a kill through ReallyDead and as a
 * departure through ZombieDestroyed. Kills feed the challenge and the battle's total, while
 * departures lower the active count and, when the running wave is empty, lead on to
 * ShowGuiCooldown. Win and Lose share the showwingame and showlosegame flags, so the first of them
 * to get through decides the battle and later calls are refused.
 */
#include "game/battle/Gameplay.h"
#include "game/battle/hud/MainUIController.h"
#include "game/battle/hud/MainUIEvent.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/config/ConfigMission.h"
#include "game/config/ConfigZombie.h"
#include "game/battle/BattleMapServices.h"
#include "game/battle/BattleMissionServices.h"
#include "game/battle/BattleQuestReports.h"
#include "game/battle/BattlePvPServices.h"
#include "game/battle/BattleTutorialServices.h"
#include "game/battle/BattleZombieServices.h"
#include "game/battle/hud/Gift.h"
#include "game/battle/player/PlayerController.h"
#include "game/battle/result/ControlResult.h"
#include "game/battle/scene/SceneBattle.h"
#include "game/shell/HSystem.h"
#include "game/zombies/ZombieBase.h"

namespace VIrizuzu {

// Three of the count tables start from MakeZombieTypeCounts; activeZombieCounts starts empty, the
// state BuildWaves also returns it to.
Gameplay::Gameplay()
    : activeZombieCounts(),
      maxSpawnZombie(MakeZombieTypeCounts()),
      curSpawnedZombie(MakeZombieTypeCounts()),
      num_corpses(MakeZombieTypeCounts()) {}

Gameplay::~Gameplay() = default;

void Gameplay::Awake() {
  InitMissingComponent();
  HSystem* system = HSystem::instance();
  if (!system) return;
  // The services found here are handed over before the slot is overwritten; they are what
  // OnDestroy puts back.
  services_ = std::make_shared<BattleZombieServices>(*this, system->zombieServices);
  system->zombieServices = services_;
  // Gameplay owns this object and HSystem gets only a raw pointer, so the pointer has to be taken
  // out again before missionServices_ is reset.
  missionServices_ = std::make_unique<BattleMissionServices>(system->missionServices);
  system->missionServices = missionServices_.get();
  // Runs after both installs, so Init already finds the battle's services in place.
  system->Init();
  // The live event's scene decor stays out: its gate never opens.
}

void Gameplay::OnDestroy() {
  HSystem* system = HSystem::instance();
  // services_ is empty when Awake found no HSystem and after a first OnDestroy, so in both cases
  // there is nothing to undo.
  if (!system || !services_) return;
  // Put back only while the battle's own layer is still the installed one; services set by someone
  // else since then are left alone.
  if (system->zombieServices == services_) system->zombieServices = services_->previous();
  if (missionServices_ && system->missionServices == missionServices_.get()) {
    system->missionServices = missionServices_->previous();
  }
  system->boss = nullptr;
  system->playerObject = nullptr;
  system->zombilePool = nullptr;
  services_.reset();
  missionServices_.reset();
}

namespace {

// The config row's type wins; the zombie's own type is used only when it has no row.
int32_t KindOf(const ZombieBase& zombie) {
  return zombie.zombieConfig ? zombie.zombieConfig->zombieType : static_cast<int32_t>(zombie.GetZombieType());
}

bool BossOnField() {
  const HSystem* system = HSystem::instance();
  return system && system->boss.Get();
}

}  // namespace

void Gameplay::ReallyDead(const ZombieBase& zombie) {
  // The battle's first boss kill counts for the achievements of the guns fired before it.
  if (zombie.IsBoss() && !isKilledBoss) BattleQuestReports::Current().BossKilled(listGunFireInBattle);
  // Set after the check above, otherwise even the first boss would be taken for a later one.
  if (zombie.IsBoss()) isKilledBoss = true;
  ReallyDead(KindOf(zombie), BossOnField());
}

// A zombie can leave without being dead, so only dead ones are logged as killed. The boss state is
// read once, before the wave is touched, so both steps below act on the same answer. While a boss
// is on the field an empty wave does not move on; the boss's own departure wins instead.
void Gameplay::ZombieDestroyed(const ZombieBase& zombie) {
  if (zombie.isDead()) LogKind(zombie, true);
  const bool bossOnField = BossOnField();
  RemoveFromWave(KindOf(zombie), bossOnField);
  if (bossOnField && zombie.IsBoss()) Win("");
}

// The first of each kind to come in and to fall, with what it took to fall: the battle's record
// of who it met.
void Gameplay::LogKind(const ZombieBase& zombie, bool killed) {
  // Keyed by the table row: a hat or shield walker is the walker's kind with a row of its own.
  const int32_t row = zombie.zombieConfig ? zombie.zombieConfig->zombieId : -KindOf(zombie);
  // insert answers false for a key already in the set, so each row is logged once for arriving and
  // once for falling. A zombie without a row uses its negated kind, for example -3 for kind 3, to
  // stay apart from positive row ids.
  if (!(killed ? killedKindsLogged_ : comingKindsLogged_).insert(row).second) return;
  const std::string name = zombie.zombieConfig ? zombie.zombieConfig->name : std::string("?");
  const std::string who = "battle: kind " + std::to_string(KindOf(zombie)) + " (" + name + (zombie.IsBoss() ? ", boss)" : ")");
  if (!killed) {
    hm::LogInfo(who + " comes in with " + std::to_string(zombie.totalHP) + " health");
    return;
  }
  // Health can end below zero, and the clamp keeps the surplus out: with 100 total and -30 left,
  // 100 is logged, not 130.
  const int32_t taken = zombie.totalHP - std::max(zombie.curTotalHP(), 0);
  hm::LogInfo(who + " killed, " + std::to_string(taken) + " of " + std::to_string(zombie.totalHP) + " health shot away");
}

// The first zombie of each entrance other than walking in (a scene's spawn box chooses it).
void Gameplay::LogEntrance(AppearanceType appearance) {
  const auto type = static_cast<int32_t>(appearance);
  if (appearance == AppearanceType::Normal || !entrancesLogged_.insert(type).second) return;
  hm::LogInfo("battle: a zombie makes entrance " + std::to_string(type));
}

// A zombie whose kind has no template cannot walk in, and a wave waiting for it would never
// end: it counts as gone at once, without a kill.
void Gameplay::CountUnmadeZombie(const ZombieSpawned& zombie) {
  // Only the warning is limited to once per kind; the counting below runs for every such zombie.
  if (unmadeKindsLogged_.insert(zombie.zombieType).second) {
    hm::LogWarning("battle: zombie " + std::to_string(zombie.zombieId) + " of kind " +
                   std::to_string(zombie.zombieType) + " cannot be made; its place in the wave counts as gone");
  }
  // Stands in for both reports a real zombie would make, with the same rule that a kill beside a
  // boss does not raise the destroyed count. RemoveFromWave lowers currZombieActive, so the zombie
  // must already have been counted in.
  const bool bossOnField = BossOnField();
  if (!bossOnField) CountDestroyed();
  RemoveFromWave(zombie.zombieType, bossOnField);
}

// Call it once per zombie, since each call lowers the active counts.
void Gameplay::RemoveFromWave(int32_t zombieType, bool bossOnField) {
  if (!ZombieDestroyed(zombieType, bossOnField)) return;
  SceneBattle::WaveCleared();
  ShowGuiCooldown();
}

bool Gameplay::KeepCorpse(const ZombieBase& zombie) { return KeepCorpse(KindOf(zombie), zombie.IsBoss()); }

// The random source is passed in, and it decides whether the upper bound itself can be drawn.
int32_t Gameplay::DrawDailyMissionId(int32_t (*draw)(int32_t from, int32_t to)) {
  return draw(MIN_IDMISSION_DAILY_BONUS, MAX_IDMISSION_DAILY_BONUS);
}

void Gameplay::InitListIndex() {
  indexPositions.clear();
  for (int32_t i = 0; i < static_cast<int32_t>(zombieSpawnPoints.size()); ++i) indexPositions.push_back(i);
}

void Gameplay::BuildWaves(const MissionRows& rows, int32_t numberWave, const ZombieLookup& zombieOf,
                          bool lowDevice) {
  zombieLists.Clear();
  // Without rows the wave count becomes 0, so RunningWave answers none; the counters further down
  // are then left as they were.
  numberWaveBattle = rows.empty() ? 0 : numberWave;
  if (rows.empty()) return;
  listConfigMissionRecord =
      ExpandMissionRows(rows, zombieOf, missionType == MissionType::RegionMission, zombieLists);
  currZombieActive = 0;
  activeZombieCounts.clear();
  InitListIndex();
  // -1 means that no wave has started yet.
  currWaveBattle = -1;
  CalculateAllZombieBattle(lowDevice);
}

void Gameplay::CalculateAllZombieBattle(bool lowDevice) {
  // The namespace is spelled out because the member of the same name would otherwise hide the free
  // function. It works on the expanded rows and lists, so ExpandMissionRows has to come first.
  VIrizuzu::CalculateAllZombieBattle(listConfigMissionRecord, numberWaveBattle, zombieLists,
                                     static_cast<int32_t>(zombieSpawnPoints.size()), lowDevice, gamePlayWaves,
                                     maxSpawnZombie);
}

// With three waves, indices 0 to 2 give a wave while -1 and 3 give none. The second check covers a
// list shorter than numberWaveBattle. The pointer goes into gamePlayWaves, so don't keep it across
// a change to that vector.
GPWave* Gameplay::RunningWave() {
  if (currWaveBattle < 0 || currWaveBattle >= numberWaveBattle) return nullptr;
  if (currWaveBattle >= static_cast<int32_t>(gamePlayWaves.size())) return nullptr;
  return &gamePlayWaves[static_cast<std::size_t>(currWaveBattle)];
}

// --- rewards ---

void Gameplay::ClearRewards() {
  // emplace leaves each list present but empty; until this has run, AddReward drops whatever it is
  // given.
  totalReward.emplace();
  waveRewards.emplace();
  itemDrops.emplace();
}

// Gifts with the same type and value merge: 5 and then 3 of one boost become a single entry of 8.
// A new gift is stored as the caller's own record, not a copy, and later merges or doubling change
// it, so each list needs a record of its own.
void Gameplay::AddReward(std::optional<RewardList>& list, std::shared_ptr<ConfigLuckyMissionGiftRecord> record) {
  if (!list || !record) return;
  for (const auto& entry : *list) {
    if (entry->typeGift == record->typeGift && entry->value == record->value) {
      entry->number += record->number;
      return;
    }
  }
  list->push_back(std::move(record));
}

void Gameplay::AddTotalReward(std::shared_ptr<ConfigLuckyMissionGiftRecord> record) {
  AddReward(totalReward, std::move(record));
}
void Gameplay::AddWaveReward(std::shared_ptr<ConfigLuckyMissionGiftRecord> record) {
  AddReward(waveRewards, std::move(record));
}
void Gameplay::AddItemDrop(std::shared_ptr<ConfigLuckyMissionGiftRecord> record) {
  AddReward(itemDrops, std::move(record));
}

void Gameplay::DoubleTotalReward() {
  if (!totalReward) return;
  // Changes the entries in place, so a second call would make it four times the reward.
  for (const auto& entry : *totalReward) entry->number *= 2;
}

int32_t Gameplay::GetWaveRewardPermanentBoost(int32_t boosttype) const {
  if (!waveRewards) return 0;
  for (const auto& entry : *waveRewards) {
    // The first match is enough, because AddReward keeps one entry per type and value.
    if (entry->typeGift == eTypeLuckyGift::Boost && entry->value == boosttype) return entry->number;
  }
  return 0;
}

// --- zombies reporting in ---

bool Gameplay::KeepCorpse(int32_t zombieType, bool isBoss) {
  using M = ZombieModel;
  const auto model = static_cast<M>(zombieType);
  // Tested before counting: with 5 corpses the next is still kept and makes 6, and the one after
  // that is refused.
  if (total_corpses > 5 || isBoss) return false;
  if (model == M::Venom || model == M::Boomer || model == M::Toad || model == M::Scientist) return false;
  ++num_corpses[zombieType];
  ++total_corpses;
  return true;
}

bool Gameplay::UsesDynamicObjects() const { return missionType == MissionType::Challenge || UsePhysicObjects; }

bool Gameplay::InChallenge() const { return missionType == MissionType::Challenge || UseChallenge; }

void Gameplay::ReallyDead(int32_t zombieType, bool bossOnField) {
  if (InChallenge() && challengeChecker) {
    ChallengeChecker& checker = *challengeChecker;
    // Points at the counter this kill raises; it stays null when the challenge does not count this
    // kind, and the target check is then skipped.
    int32_t* raised = nullptr;
    switch (checker.challengeType) {
      case ChallengeType::KillAnyZombie:
      case ChallengeType::FindAndKill: raised = &checker.KillZombie; break;
      case ChallengeType::KillZombieByType:
        if (zombieType == static_cast<int32_t>(checker.killZombieType)) raised = &checker.KillZombieByType;
        break;
      default: break;
    }
    if (raised) {
      ++*raised;
      if (MainUIEvent* hud = BattleHud()) hud->UpdateChallengeStatus(checker);
      // With a target of 3, the third kill makes 3 <= 3 and ends the challenge. Later kills pass
      // this test too, but Win refuses once the battle is over.
      if (checker.CountTarget <= static_cast<float>(*raised)) {
        challengeTargetReached_ = true;
        StopAllSpawnZombieCoroutine();
        PauseAllZombie();
        if (HSystem* system = HSystem::instance()) system->IsWin(true);
        Win("");
      }
    }
  }
  // A kill beside a boss still counts for the challenge above, but not towards totalZombie.
  if (bossOnField) return;
  CountDestroyed();
}

void Gameplay::CountDestroyed() {
  ++currentZombieDestroyed;
  const bool blockBattle = missionType == MissionType::Endless || missionType == MissionType::AR;
  // Equality makes this fire once, on the kill that reaches the total. Endless and AR battles are
  // excluded because their total grows with every new block.
  if (currentZombieDestroyed == totalZombie && !blockBattle) {
    if (HSystem* system = HSystem::instance()) system->IsWin(true);
  }
}

bool Gameplay::ZombieDestroyed(int32_t zombieType, bool bossOnField) {
  --currZombieActive;
  --activeZombieCounts[zombieType];
  // The counts are lowered before this return, so they stay right during a boss fight even though
  // the wave cannot end then.
  if (bossOnField) return false;
  const GPWave* wave = RunningWave();
  // The wave is over only when remainZombie and the active count are both below 1: with none
  // active but remainZombie at 2 it goes on.
  if (!wave || wave->remainZombie >= 1 || currZombieActive >= 1) return false;
  // Brings a count that slipped below zero back to 0 for the next wave.
  currZombieActive = 0;
  return true;
}

void Gameplay::ZombieEscape() {
  if (challengeChecker && challengeChecker->failedCondition == ChallengeFailedCondtion::ZombieEscape) {
    // Only uses up the allowance; the loss is not decided here.
    --challengeChecker->failedParam;
  }
}

bool Gameplay::ShouldActionLastShotSniper(int32_t deadCount, const std::vector<int32_t>& deadTypes, float distance,
                                          int32_t gunId) const {
  constexpr int32_t kSniperGun = 17;
  constexpr float kLastShotDistance = 15.0f;
  // Exactly 15 still qualifies.
  if (distance < kLastShotDistance) return false;
  if (!challengeChecker || challengeChecker->challengeType != ChallengeType::KillZombieByType) {
    // The shot's kills must not have been counted yet, as they are added here: 18 destroyed plus 2
    // in this shot reaches a total of 20.
    return gunId == kSniperGun && deadCount + currentZombieDestroyed >= totalZombie;
  }
  const auto wanted = static_cast<int32_t>(challengeChecker->killZombieType);
  // Only victims of the wanted kind help: with a target of 5 and 3 already counted, the shot needs
  // two of them.
  const auto ofKind = std::count(deadTypes.begin(), deadTypes.end(), wanted);
  return gunId == kSniperGun &&
         challengeChecker->CountTarget <= static_cast<float>(ofKind + challengeChecker->KillZombieByType);
}

// --- the end of the battle ---

// A PvP battle ends on its own result screen.
void Gameplay::OpenResult() {
  // Drops still flying or waiting for their pickup belong to this battle's totals.
  if (Gift* gift = BattleGift()) gift->CreditAll();
  // When ShowPvPResult answers false, a PvP battle falls through to the ordinary result screen.
  if (isPvP() && BattlePvPServices::Current().ShowPvPResult()) return;
  ControlResult::Open();
}

bool Gameplay::Win(const std::string& /*reason*/) {
  // A cut-scene holds the win back, and the call is dropped rather than queued; WinWithDelay is
  // the way to win after one.
  if (isPlayCutScene || BattleOver()) return false;
  // Set before anything else is called, so a Win or Lose triggered by the steps below is refused.
  showwingame = true;
  StopAllSpawnZombieCoroutine();
  LogChallengeGun();
  if (HSystem* system = HSystem::instance()) {
    if (missionType == MissionType::Normal && currBattle) system->crtPassedMissionId = currBattle->battleInfoID;
    system->previousBattleStatus = PreviousBattleStatus::WIN;
    ++HSystem::countWinMissionCurSection;
    system->isWin = true;
    if (missionType == MissionType::RegionMission) BattleMapServices::Current().RegionBattleWon();
  }
  BattleTutorialServices::Current().BattleWon();
  OpenResult();
  return true;
}

bool Gameplay::Lose(const std::string& /*reason*/) {
  // Unlike Win, this does not look at isPlayCutScene, so a battle can be lost during a cut-scene.
  if (BattleOver()) return false;
  showlosegame = true;
  HSystem* system = HSystem::instance();
  // The losing camera is for a dead player only; a battle lost for another reason skips it.
  if (PlayerController* player = system ? system->player.Get() : nullptr; player && player->isDead()) {
    player->CameraLose();
  }
  StopAllSpawnZombieCoroutine();
  LogChallengeGun();
  if (system) {
    if (missionType == MissionType::Normal && currBattle) system->crtPassedMissionId = currBattle->battleInfoID;
    system->previousBattleStatus = PreviousBattleStatus::LOSE;
    system->isWin = false;
  }
  OpenResult();
  return true;
}

void Gameplay::WinDelay(float time) {
  // Routines need a scene object; without one the call does nothing.
  if (sceneObject()) StartRoutine(WinWithDelay(time));
}

hm::Routine Gameplay::WinWithDelay(float time) {
  if (time > 0.0f) co_await hm::WaitSeconds{time};
  // The hold has to be lifted first, or Win would refuse. A time of zero or less skips the wait
  // but still takes this path.
  isPlayCutScene = false;
  Win("");
}

void Gameplay::StopAllSpawnZombieCoroutine() {
  if (sceneObject()) {
    for (const hm::RoutineHandle handle : SpawnZombieCoroutine) StopRoutine(handle);
  }
  // Cleared even without a scene object, so no stale handles remain. A challenge win calls this
  // twice, here and again through Win, and the second call finds an empty list.
  SpawnZombieCoroutine.clear();
}

}  // namespace VIrizuzu
