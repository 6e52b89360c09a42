#pragma once
// Drives one battle: its waves and zombie accounting, its reward lists and the statistics the gun,
// the player, the HUD and the result screen read. A scene component of every battle scene.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/battle/BattleRecords.h"
#include "game/battle/BattleWaves.h"
#include "game/config/ConfigBattle.h"
#include "game/config/ConfigRewards.h"
#include "game/online/ProfileRecords.h"
#include "game/framework/SingletonMono.h"

namespace hm {
class SceneObject;
class Transform;
}  // namespace hm

namespace DataNetworkTransfer {
class UserData;
}

namespace VIrizuzu {

struct ConfigMissionRecord;
struct PlayerMovingRecord;
class ZombieBase;
class BattleZombieServices;
class BattleMissionServices;
class ConfigChallengeMission;
struct ConfigChallengeModeRecord;
class Victim;
class TargetObject;
class BattleObstacle;
class BattlePlayer;

class Gameplay : public GFramework::SingletonMono<Gameplay> {
 public:
  enum class eZombiesState : int32_t { None = 0, Nomal = 1, BeginSlow = 2, SlowMotion = 3 };
  enum class ZombieServant : int32_t {
    None = 0, KillAllZombieServant = 1, WaitingForZombieServantDead = 2, SpawnZombieServant = 3
  };
  using RewardList = std::vector<std::shared_ptr<ConfigLuckyMissionGiftRecord>>;

  Gameplay();
  ~Gameplay() override;

  // Installs the battle's side of the zombie services; taken back when the battle goes.
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

  // --- scene references ---
  std::vector<hm::Ref<hm::SceneObject>> zombieSpawnPoints;
  std::vector<int32_t> indexPositions;
  std::vector<std::string> missingComponent;
  hm::Ref<hm::SceneObject> Smoke1, Smoke2, Smoke3;
  // The intro cut-scene, made inactive by the battle loading; none without one.
  hm::Ref<hm::SceneObject> cutscene;
  hm::Ref<Victim> victims;
  std::vector<hm::Ref<hm::SceneObject>> ARPlanes;  // detected and not used yet
  // The AR layer's entry: a plane it found joins `ARPlanes` 3 s later.
  void AddARPlane(hm::SceneObject* plane);
  // Planes found but not yet in `ARPlanes`.
  int32_t pendingARPlanes = 0;

  // --- zombie accounting ---
  int32_t currZombieActive = 0;
  ZombieTypeCounts activeZombieCounts;

  // --- battle selection ---
  MisssionInfo currMission;
  std::vector<std::shared_ptr<const PlayerMovingRecord>> playerMovingRecords;  // the player's moves between waves
  std::shared_ptr<BattleConfig> currBattle;
  MissionType missionType = MissionType::Normal;  // the battle's kind, taken at set-up
  MissionRows listConfigMissionRecord;
  int32_t numberWaveBattle = 0;
  int32_t currWaveBattle = -1;
  bool isPlayCutScene = false;
  ZombieBattleLists zombieLists;
  std::vector<GPWave> gamePlayWaves;
  bool UseSpawnZombieV2 = false;
  bool UsePhysicObjects = false;
  // Challenge battles and battles with physics objects set their scene objects up when the intro ends.
  bool UsesDynamicObjects() const;
  bool UseChallenge = false;
  float CurrEndlessBiasHealth = 0.0f;
  float CurrARBiasHealth = 0.0f;
  bool lowDevice = false;  // the device runs at the low performance level (set by the loading)
  std::vector<hm::RoutineHandle> SpawnZombieCoroutine;

  // --- battle statistics ---
  bool isKilledBoss = false;
  bool IsFullAccuracy = true;
  bool IsShoted = false;
  float timeChangeTarget = 0.2f;
  float timePow = 5.0f;
  float currentTimePow = 0.0f;
  int32_t remainReviveTimeEndless = 1;
  int32_t numberOfShootedAmmo = 0;
  int32_t numberOfShootedAmmoOnZombie = 0;
  int32_t CounterHeadShotPerBattle = 0;
  bool isAttacked = false;
  int32_t deadByShotBody = 0;
  bool isPlayerLowHP = false;
  int32_t playingLastShotSniperStep = -1;
  int32_t ChallengeBiasHealth = 0;
  uint16_t countZBDeadAtOneShot = 0;
  uint16_t countZBDeadAtOneSkill = 0;
  int32_t CountZBDeadAtOneReload = 0;
  uint16_t countZBHeadShotAtOneShot = 0;
  int32_t CountPlayerBehit = 0;
  std::vector<int32_t> listGunFireInBattle;

  // --- rewards: absent until set-up step 3 ---
  std::optional<RewardList> totalReward;
  std::optional<RewardList> waveRewards;
  std::optional<RewardList> itemDrops;

  // --- slow motion and the rage aim (GameplayRage.cpp) ---
  eZombiesState zombiesState = eZombiesState::None;
  hm::Ref<ZombieBase> target;
  hm::Ref<hm::SceneObject> stone;
  hm::Tween tweener1;
  // The rage button: from the normal state only.
  void SlowMotionZombies();
  void SlowMotionZombie();
  // Keeps the rage aim; false when nothing is left to shoot at.
  bool AutoFindTarget();
  // Among the boss's stones or flasks in flight, the one nearer the player than the boss becomes `stone`.
  void AimAtNearestProjectile(const ZombieBase& boss, hm::Vector3 from);
  void ResetTarget() { target = nullptr; }
  // The nearest initialised, living zombie within `range` of `pos` that `eye` can see; none without.
  ZombieBase* findZombieNearPosition(hm::Vector3 pos, float range, const hm::Transform* eye);
  // Whether scenery (layer 14) stands between `eye` and the zombie's head capsule.
  static bool IsBehindWall(const ZombieBase& zombie, hm::Vector3 eye);
  // The end of rage: the arrow curve gets the first slot's gun speed back.
  static void RestoreArrowVelocity();

  // --- other ---
  int32_t missionID = 0;
  bool initFog = false;
  ZombieTypeCounts maxSpawnZombie;
  ZombieTypeCounts curSpawnedZombie;
  ZombieTypeCounts num_corpses;
  int32_t total_corpses = 0;
  int32_t currentZombieDestroyed = 0;
  int32_t totalZombie = 0;
  bool showwingame = false;
  bool showlosegame = false;
  ZombieServant currentZombieServantState = ZombieServant::None;
  float timeDead = 0.0f;
  // None while the battle has no challenge (the checker's own default then stands in).
  std::optional<ChallengeChecker> challengeChecker;

  static inline const hm::Vector3 ZOMBIE_HIDDEN_PLACE{1000.0f, 1000.0f, 1000.0f};

  // --- set-up: steps 1 and 3 (step 2 is InitZombieWaves) ---
  void InitBattleData();
  void StartInitBattle();
  // Every wave's spawned records, with instances made up front as the spawn caps allow, then the
  // navigation probes' pool warmed.
  void LoadWaveNormal();
  // The same for the waves from `fromWave` on (the next endless or AR block): the battle's zombie
  // count grows by theirs and the probes' pool only lets its copies go.
  void LoadWaves(int32_t fromWave, bool warmProbes);
  static constexpr int32_t kProbeWarmCount = 15;
  void WarmProbePool(bool warm);
  // A hidden, initialised instance of a zombie from the pool; none without its template.
  hm::Transform* SpawnInitZombieType(int32_t zombieid, int32_t zombieType);
  float ZombieBiasHealth() const;
  // The daily-bonus mission a battle without a wave table id plays, drawn anew at every set-up.
  static int32_t DrawDailyMissionId(int32_t (*draw)(int32_t from, int32_t to));
  // Steps 3 and 4 of the wave build over rows already picked; nothing without rows.
  void BuildWaves(const MissionRows& rows, int32_t numberWave, const ZombieLookup& zombieOf, bool lowDevice);
  // Set-up step 2: the battle's wave rows from the table of its kind, then the waves.
  void InitZombieWaves();
  MissionRows PickWaveRows(int32_t& numberWave);
  void InitListIndex();
  void CalculateAllZombieBattle(bool lowDevice);

  // --- accessors ---
  int32_t GetCurrentWave() const { return currWaveBattle; }
  int32_t GetPowDamageReceived() const { return currBattle ? currBattle->powDamageReceived : 0; }
  int32_t MaxZombieSpawnInBattle(int32_t zombieType) const { return CountOf(maxSpawnZombie, zombieType); }
  const std::shared_ptr<BattleConfig>& GetBattleConfig() const { return currBattle; }
  const std::optional<ChallengeChecker>& GetCurChallenge() const { return challengeChecker; }
  uint16_t GetBiasReward() const { return currBattle ? currBattle->biasReward : uint16_t{0}; }
  int32_t GetHealthStone() const { return currBattle ? currBattle->HealthStone : 0; }
  float GetMovingTimeZombie() const;
  const std::vector<std::shared_ptr<const PlayerMovingRecord>>& getMovingList() const { return playerMovingRecords; }
  // The move before the next wave: the index of the first move of wave currWaveBattle + 1; -1 for none.
  int32_t GetPlayerMovingStep() const;
  bool isPvP() const;
  // The running wave, or none before the first and after the last.
  GPWave* RunningWave();
  void ClearCurSpawnedZombie() { curSpawnedZombie = MakeZombieTypeCounts(); }

  // --- zombie control ---
  void PauseAllZombieAlive();
  void PauseAllZombie();
  void ResumeAllZombie();
  void RemoveZombie();

  // --- servants and victims ---
  void TrollCallServant() { currentZombieServantState = ZombieServant::KillAllZombieServant; }
  void UpdateZombieServant(float deltaTime);
  void KillAllZombieServant();
  void SpawnZombieServant();
  void InitVictimData(int32_t npcId);
  Victim* FindVictim(const std::string& /*name*/) const { return victims.Get(); }

  // --- rewards ---
  void ClearRewards();
  void AddTotalReward(std::shared_ptr<ConfigLuckyMissionGiftRecord> record);
  void AddWaveReward(std::shared_ptr<ConfigLuckyMissionGiftRecord> record);
  void AddItemDrop(std::shared_ptr<ConfigLuckyMissionGiftRecord> record);
  void DoubleTotalReward();
  int32_t GetWaveRewardPermanentBoost(int32_t boosttype) const;

  // --- zombies reporting in ---
  // Whether a despawning body stays; at most six, never bosses or the kinds that burst.
  bool KeepCorpse(int32_t zombieType, bool isBoss);
  // A zombie of that kind died; the battle's counters and the challenge kill counts follow.
  void ReallyDead(int32_t zombieType, bool bossOnField);
  void CountDestroyed();
  void CountUnmadeZombie(const ZombieSpawned& zombie);
  // A zombie has left the field: the wave ends when it was the last.
  void RemoveFromWave(int32_t zombieType, bool bossOnField);
  // A zombie left the field; answers whether its wave is over.
  bool ZombieDestroyed(int32_t zombieType, bool bossOnField);
  // The same for a zombie of the field: a wave that is over moves on, a boss leaving wins.
  void ReallyDead(const ZombieBase& zombie);
  void ZombieDestroyed(const ZombieBase& zombie);
  bool KeepCorpse(const ZombieBase& zombie);
  void ZombieEscape();
  // Whether a sniper shot that kills `deadCount` zombies (of these kinds) from `distance` away
  // ends the battle in a way worth the last-shot camera.
  bool ShouldActionLastShotSniper(int32_t deadCount, const std::vector<int32_t>& deadTypes, float distance,
                                  int32_t gunId) const;

  // --- the PvP set-up (game/pvp/PvPBattle.cpp) ---
  std::vector<hm::Ref<hm::SceneObject>> playersInPvp;
  std::vector<hm::Ref<BattleObstacle>> obstaclesInPvp;
  std::vector<BattleObstacle*> arr;  // the last search's free candidates
  float deltaTimeRemainToRespawnBattleBox = -1.0f;  // -1: off
  // The obstacles under "PVP_Obstacle" linked both ways, the bots as "Player" + i, the box timer.
  void InitBattlePlayers();
  void AddPvpPlayer(hm::SceneObject* player);
  // A free obstacle to hide behind: among the links of `from`, or all without it; none if taken.
  BattleObstacle* FindSafeObstacle(const BattleObstacle* from);
  // Per physics step: every 45 s the free obstacles get their boxes back, each at 90 in 100.
  void UpdatePvPBattleBox(float physicsStep);
  void ReSpawnPvPBattleBoxes();
  void OnGrenadeExploPvP(hm::SceneObject* thrower, hm::Vector3 at);
  // Every draw of the match comes from this, seeded from the system's generator at the set-up.
  hm::Random pvpRandom{0};
  std::vector<BattlePlayer*> PvPPlayers() const;
  BattlePlayer* LocalPvPPlayer() const;

  // --- endless and AR blocks (GameplayEndless.cpp) ---
  // Set from the end of a block until a second after the next one is loaded.
  bool isLoadingEndlessWave = false;
  bool isLoadingARWave = false;
  // The last wave of a block has ended: the next block is loaded after a pause.
  void EndOfBlock();
  // Reads the rows of table waves fromwave..towave and appends their five waves.
  void InitNextBlock(int32_t fromwave, int32_t towave, bool endless);
  void AppendBlock(const MissionRows& rows, int32_t fromwave);
  // Developer buttons: end the running wave now, or the running block so its wave bonus comes.
  // Only in an endless battle with a zombie still living; the wave ends 5 s later.
  bool CheatEndCurrentWaveEndless();
  bool CheatNextRewardEndless();
  // The health bias of a block: the drawn mission's below the threshold wave, else the last one's
  // grown by `growth`.
  static float NextBlockBias(float current, int32_t fromwave, int32_t threshold, float drawnBias, float growth);
  // The pause before the next block: longer once the best bonus wave is reached or past wave 45.
  static float EndOfBlockPause(int32_t currWave, int32_t bestBonusWave);

  // --- the crossbow trials (game/battle/trials/GameplayTrials.cpp) ---
  std::vector<hm::Ref<TargetObject>> targetObjects;
  // The targets of the trial's rows for the battle's mission: under "Target", one a row.
  void InitForSpecialWeaponTrial1();
  void InitForSpecialWeaponTrial4();
  void UpdateSpawnTargetObject(float deltaTime);
  // After a target broke or hid: the next comes 2 s later, or the trial is won when none waits.
  void CheckSpawnNextObject();
  void CallActiveObjectImmediately();
  bool HaveActiveObject() const;
  // The arrow shop's cancel: every target hides.
  void DisableAllObject();

  // --- the challenge ---
  // A checker for that challenge row; id 0 takes the challenge-mode selection's.
  void SetupChallengeChecker(uint16_t challengeid);
  void SetupChallengeChecker(uint16_t challengeid, const ConfigChallengeModeRecord* current,
                             const ConfigChallengeMission* table, bool pvp);
  // Every frame of a battle with an objective: the survival clock and the escape allowance.
  void UpdateChallengeObjective(float deltaTime);
  // Counts battles in a row with one challenge gun (Challenge battles only).
  void UpdateForChallengeLogs(const std::string& challengeGunName, DataNetworkTransfer::UserData& profile) const;

  // --- the end of the battle: each answers whether it ended it (the result shows once) ---
  void OpenResult();
  bool Win(const std::string& reason);
  bool Lose(const std::string& reason);
  // The win a cut-scene holds back: after `time` seconds the cut-scene's hold ends and the battle is
  // won (templates and clips send it as the message "WinDelay").
  void WinDelay(float time);
  bool BattleOver() const { return showwingame || showlosegame; }
  // Whether the win condition of the battle's challenge has been reached by a kill counter.
  bool ChallengeTargetReached() const { return challengeTargetReached_; }

  // --- the wave cycle and the spawners ---
  // The end of a wave: the next one starts after its rest, or the battle is won after the last.
  void ShowGuiCooldown();
  void EndGuiCooldown(float time);
  void EndlessRest();
  // The battle row's gifts of the wave about to start.
  void GiveWaveGifts();
  static constexpr float kEndlessRestRage = 0.2f;
  static constexpr int32_t kEndlessRestFireDamage = 100;
  void EndWaveNormal();
  hm::Routine EndWaveNormalByTime(float time);
  hm::Routine StartWaveNormal(float time);
  // Starts the spawning of wave `curWave`, one routine per spawn point; a wave without zombies
  // ends at once.
  void CalculateSpawnZombie(float time, int32_t curWave, bool skipBosses);
  void CalculateSpawnZombieV2(float time, int32_t curWave, bool skipBosses);
  // Spawns the zombie at `position` of wave `wave` now; an AR bonus zombie comes on `plane`.
  void SpawnZombie(int32_t wave, int32_t position, hm::SceneObject* plane = nullptr);
  void SpawnZombieImmediately();
  void StopAllSpawnZombieCoroutine();

  OrderedMap<int32_t, std::vector<int32_t>> indexZombieNew;
  OrderedMap<int32_t, std::vector<ZombieIndexTime>> indexZombieNewV2;
  std::vector<int32_t> ARZombieQueue;  // positions in the running wave's zombie list

  // Where and how a zombie of spawn point `index` comes in.
  struct Coming {
    hm::Vector3 position;
    AppearanceType appType{};
    float zombieRotate = 0.0f;
    hm::Transform* waypoint = nullptr;
    bool longRangeAttack = false;
  };
  Coming getPositionComing(int32_t index, bool isBonus, hm::SceneObject* plane, bool randomPos);
  // The AR smoke: on while the plan has no bonus zombie and one that is not a Desmodus.
  void CheckSmokeParticle(const std::vector<int32_t>& wavePositions, int32_t curWave);

 protected:
  // Places and starts a spawned zombie's instance (the zombie pool's side).
  virtual void StartZombieType(const ZombieSpawned& zombie, hm::SceneObject* plane);
  // The appearance of the zombies coming from a spawn point.
  virtual AppearanceType AppearanceAt(int32_t spawnPoint) const;

 private:
  void AddReward(std::optional<RewardList>& list, std::shared_ptr<ConfigLuckyMissionGiftRecord> record);
  bool InChallenge() const;
  void LogChallengeGun();
  hm::Routine SpawnZombieAtSpawnPoint(int32_t point, std::vector<int32_t> positions, int32_t wave);
  hm::Routine SpawnZombieAtSpawnPointV2(int32_t point, std::vector<ZombieIndexTime> plan, int32_t wave);
  hm::Routine SpawnZombieDelay(float delay, int32_t position, hm::Ref<hm::SceneObject> plane = {});
  hm::Routine AddARPlaneDelay(float delay, hm::Ref<hm::SceneObject> plane);
  void InitMissingComponent();
  void ApplyFog();
  void UpdateARQueue();
  void UpdateSlowMotion();
  bool SpawnGateOpen() const;
  // While the wave has as many out as it allows, or while the player is dead.
  bool SpawnHeld(int32_t wave) const;
  // An AR zombie steps out of a portal at its spawn point a second after it opens.
  void OpenPortal(const ZombieSpawned& zombie);
  static constexpr const char* kZombiePortal = "Effects/EF_ZombiePortal";
  bool BattleEnded() const;
  bool BossDead() const;
  float AppearGap(int32_t point, const ZombieSpawned& zombie) const;
  // The spawn routines of the current wave, and the routine that leads into the next one.

  hm::Routine LoadNextBlock(float time, bool endless);
  hm::Routine WinWithDelay(float time);
  bool warnedEmptyBlock_ = false;
  std::set<int32_t> unmadeKindsLogged_;
  // The zombie rows whose first arrival and first kill this battle were logged.
  std::set<int32_t> comingKindsLogged_, killedKindsLogged_, entrancesLogged_;
  void LogKind(const ZombieBase& zombie, bool killed);
  void LogEntrance(AppearanceType appearance);
  bool challengeTargetReached_ = false;
  std::shared_ptr<BattleZombieServices> services_;
  std::unique_ptr<BattleMissionServices> missionServices_;
};

}  // namespace VIrizuzu
