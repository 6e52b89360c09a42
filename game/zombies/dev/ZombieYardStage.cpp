/*
 * Stages a small battle in a scene that has none and plays its shooter. Update retries Stage every
 * frame until the scene is ready; Stage then installs a YardBattle as the zombie services, readies
 * tables and pools, and spawns the wave chosen by name. From the next frame on, scripted shots go
 * at the first zombie in walkers: damage is put into the battle's shotDamage and the hit is sent
 * through a part detector. YardBattle also counts the blows and special shots that the result
 * methods report.
 */
#include "game/zombies/dev/ZombieYardStage.h"

#include <algorithm>
#include <map>
#include <span>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/Navigation.h"
#include "engine/pool/ObjectPool.h"
#include "game/zombies/FastCollider.h"
#include "game/shell/HSystem.h"
#include "game/zombies/AnimationLoader.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/config/ConfigZombie.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombieEffect.h"
#include "game/zombies/ZombieModelData.h"
#include "game/zombies/ZombiePartDetectOnHit.h"
#include "game/zombies/ZombieServices.h"
#include "game/world/EffectPoolManager.h"
#include "game/zombies/kinds/ZombiePlacement.h"
#include "game/zombies/kinds/ZombiePoolManager.h"
#include "game/zombies/route/RouteMovers.h"
#include "game/zombies/route/ZombieCrawlCeiling.h"
#include "game/zombies/route/ZombieDesmodus.h"

namespace VIrizuzu {

namespace {

struct Walker {
  ZombieModel kind;
  int32_t row;  // of the zombie table
};
constexpr Walker kWalkers[] = {{ZombieModel::Homeless, 1}, {ZombieModel::Machinist, 7}, {ZombieModel::Policeman, 8}};
constexpr Walker kSpecials[] = {{ZombieModel::Dog, 2},        {ZombieModel::Boomer, 4}, {ZombieModel::Toad, 9},
                                {ZombieModel::Scientist, 10}, {ZombieModel::Venom, 11}};
constexpr Walker kRouted[] = {{ZombieModel::CrawlCeiling, 3}, {ZombieModel::Desmodus, 12}, {ZombieModel::Singer, 13}};
constexpr Walker kChief[] = {{ZombieModel::Chief, 14}};
constexpr Walker kRocky[] = {{ZombieModel::Rocky, 100}};
constexpr Walker kButcher[] = {{ZombieModel::Butcher, 110}};
constexpr Walker kQueen[] = {{ZombieModel::Queen, 111}};
constexpr Walker kTroll[] = {{ZombieModel::Troll, 18}};
constexpr Walker kSailor[] = {{ZombieModel::Sailor, 20}};
constexpr Walker kSnake[] = {{ZombieModel::GiantSnake, 19}};

// An empty or unknown name gives the plain walkers. The spans view constant tables, so they stay
// valid after the return.
std::span<const Walker> KindsOf(const std::string& wave) {
  if (wave == ZombieYardStage::kSpecialsWave) return kSpecials;
  if (wave == ZombieYardStage::kRoutesWave) return kRouted;
  if (wave == ZombieYardStage::kChiefWave) return kChief;
  if (wave == ZombieYardStage::kRockyWave) return kRocky;
  if (wave == ZombieYardStage::kButcherWave) return kButcher;
  if (wave == ZombieYardStage::kQueenWave) return kQueen;
  if (wave == ZombieYardStage::kTrollWave) return kTroll;
  if (wave == ZombieYardStage::kSailorWave) return kSailor;
  if (wave == ZombieYardStage::kSnakeWave) return kSnake;
  return kWalkers;
}

constexpr uint8_t kGunDropPart = 3;

}  // namespace

// A new boss wave has to be added both here and in KindsOf: Stage takes the fight state, the
// one-of-each spawning and the shooter from this answer.
bool ZombieYardStage::IsBossWave(const std::string& wave) {
  return wave == kChiefWave || wave == kRockyWave || wave == kButcherWave || wave == kQueenWave || wave == kTrollWave ||
         wave == kSailorWave || wave == kSnakeWave;
}

bool ZombieYardStage::IsKnownWave(const std::string& wave) {
  return wave.empty() || wave == kSpecialsWave || wave == kRoutesWave || IsBossWave(wave);
}

// The battle as the stage plays it: the walkers go for the stand-in named "Player".
class ZombieYardStage::YardBattle : public ZombieServices {
 public:
  hm::Ref<hm::SceneObject> player;
  int32_t hits = 0;
  int32_t shotDamage = 0;  // what the scripted shooter's next hit deals
  // The shooter's gun knocks lost limbs off, so they fly as loose pieces.
  std::shared_ptr<UpgradeWeaponRecord> gun = [] {
    auto row = std::make_shared<UpgradeWeaponRecord>();
    row->gunEffect = kGunDropPart;
    row->dameTaken = 40;
    return row;
  }();
  std::shared_ptr<const UpgradeWeaponRecord> CurrentGun() const override { return gun; }
  hm::SceneObject* PlayerObject() const override { return player.Get(); }
  // Never a critical hit, so the scripted damage is exactly what the shooter set just before.
  int32_t GunDamage(bool& isCrit) override {
    isCrit = false;
    return shotDamage;
  }
  TargetPoint TargetPositionZombie() const override {
    return {player ? player->transform()->position() : hm::Vector3{}, kTargetRadius};
  }
  std::map<ZombieModel, int32_t> hitsBy;
  bool specials = false;
  std::string wave;
  void PlayerBeHit(int32_t damage) override {
    if (hits++ == 0) hm::LogInfo("zombie stage: a walker struck the player for " + std::to_string(damage));
  }
  // The attacker's own kind wins over the one passed in, since the troll's power hit, for one,
  // passes None. Each blow is counted by kind and, through PlayerBeHit, in the total; only a
  // kind's first one is logged.
  void PlayerBeHitBy(int32_t damage, ZombieModel kind, ZombieBase* attacker, hm::SceneObject* /*thrown*/) override {
    if (attacker) kind = attacker->ZOMBIE_TYPE();
    if (hitsBy[kind]++ == 0 && specials) {
      hm::LogInfo("zombie stage: kind " + std::to_string(static_cast<int>(kind)) + " hurt the player for " +
                  std::to_string(damage));
    }
    PlayerBeHit(damage);
  }
  void UseFireSpecial(const hm::Vector3& /*at*/) override {
    ++bossShots;
    hm::LogInfo("zombie stage: the boss fell; the special shot strikes");
  }
  void ShowBossBar() override { hm::LogInfo("zombie stage: the boss bar shows"); }
  int32_t bossShots = 0;
  // One of each kind in the current wave, none of the others.
  int32_t MaxZombieSpawnInBattle(ZombieModel kind) const override {
    for (const Walker& w : KindsOf(wave)) {
      if (w.kind == kind) return 1;
    }
    return 0;
  }
};


int32_t ZombieYardStage::playerHits() const { return battle_ ? battle_->hits : 0; }

int32_t ZombieYardStage::playerHitsBy(ZombieModel kind) const {
  if (!battle_) return 0;
  const auto it = battle_->hitsBy.find(kind);
  return it == battle_->hitsBy.end() ? 0 : it->second;
}

void ZombieYardStage::Update() {
  if (!staged_) {
    // A false result means not ready yet, so the next frame tries again. Both shooters' delays
    // count from the frame that succeeds.
    staged_ = Stage();
    stagedAt_ = hm::Time::time();
    return;
  }
  if (IsBossWave(wave)) ShootTheBoss();
  if (!shotFired_ && shootRightArmAfter >= 0.0f && hm::Time::time() - stagedAt_ >= shootRightArmAfter) {
    // Set before the shot, so the script tries just once even if it finds no arm to hit.
    shotFired_ = true;
    ShootRightArm();
  }
  ZombieEffect::instance().Update();
}

// The scripted shooter: the first walker loses its right arm, and nothing else.
void ZombieYardStage::ShootRightArm() {
  ZombieBase* zombie = walkers.empty() ? nullptr : walkers.front().Get();
  if (!zombie || !battle_) return;
  for (ZombiePartDetectOnHit* detector : zombie->sceneObject()->GetComponentsInChildren<ZombiePartDetectOnHit>(true)) {
    if (detector->part != ZombiePart::RightArmUpper) continue;
    // Exactly the health the arm has left: enough to take it off, with nothing beyond it.
    battle_->shotDamage = zombie->curRArmHP;
    detector->CallMyPartHit(detector->transform()->position(), {0, 0, 1}, false);
    detector->DoSomethingWithMyPart({0, 0, 1});
    hm::LogInfo("zombie stage: the scripted shooter took the first walker's right arm");
    return;
  }
}

// The scripted shooter of the boss wave: body shots every half second until the boss falls.
void ZombieYardStage::ShootTheBoss() {
  ZombieBase* boss = walkers.empty() ? nullptr : walkers.front().Get();
  const float now = hm::Time::time();
  // Staged at 10 with the delay of 4, the first shot comes at 14 and the next at 14.5 or the first
  // frame after it. When a running battle kept the stage from spawning, there is no boss and this
  // returns here.
  if (!boss || !battle_ || boss->isDead() || now - stagedAt_ < shootBossAfter || now < nextBossShot_) return;
  // Moved on before a target is looked for, so a boss with nothing to hit is searched again only
  // half a second later.
  nextBossShot_ = now + 0.5f;
  for (ZombiePartDetectOnHit* detector : boss->sceneObject()->GetComponentsInChildren<ZombiePartDetectOnHit>(true)) {
    // The body, or a head that can be shot (the snake's raised ones).
    const FastCollider* fast = detector->fastCollider.Get();
    const bool head = detector->part == ZombiePart::Head && fast && fast->isActive && detector->sceneObject()->activeInHierarchy();
    if (detector->part != ZombiePart::BodyUpper && !head) continue;
    battle_->shotDamage = kBossShot;
    detector->CallMyPartHit(detector->transform()->position(), {0, 0, 1}, false);
    if (boss->isDead()) hm::LogInfo("zombie stage: the scripted shooter brought the boss down");
    // One shot hits one part, the first that fits.
    return;
  }
}

// Needs both signs of the win: the special shot that follows the boss's fall and the system's own
// win mark.
bool ZombieYardStage::bossWon() const {
  const HSystem* system = HSystem::instance();
  return battle_ && battle_->bossShots > 0 && system && system->isWin;
}

// Creates only what is absent: pools already registered and a manager already in the scene are
// used as they are.
ZombiePoolManager* ZombieYardStage::Pool() {
  hm::World& world = *hm::World::Current();
  if (!hm::PoolRegistry::Find(ZombiePoolManager::kPoolName)) hm::PoolRegistry::Create(ZombiePoolManager::kPoolName);
  // The special kinds' bursts, flasks and spit come from the effect pool.
  if (!hm::PoolRegistry::Find(EffectPoolManager::kPoolName)) hm::PoolRegistry::Create(EffectPoolManager::kPoolName);
  if (auto* found = world.FindObjectOfType<ZombiePoolManager>()) return found;
  return world.CreateObject("ZombiePoolManager")->AddComponent<ZombiePoolManager>();
}

// True ends the attempts, whether zombies were let in or a running battle made that needless;
// false asks for another try.
bool ZombieYardStage::Stage() {
  hm::World& world = *hm::World::Current();
  HSystem* system = HSystem::instance();
  if (!system) {
    // Logged once, as this path is taken again on every frame.
    if (!warned_) hm::LogError("zombie stage: no system object, nothing staged");
    warned_ = true;
    return false;
  }
  auto boxes = world.FindObjectsOfType<ZombiePlacement>();
  // Not before the scene is in and its ground is walkable.
  if (boxes.empty() || !hm::NavHost::For(world).mesh(hm::kGroundAgentType)) return false;
  if (system->zombieServices) return true;  // a battle runs: it spawns
  const bool routed = wave == kRoutesWave;
  const bool specials = wave == kSpecialsWave || routed || IsBossWave(wave);
  const std::span<const Walker> kinds = KindsOf(wave);
  // Filled in completely before it is handed to the system below, so nobody sees a battle without
  // its player or wave.
  battle_ = std::make_shared<YardBattle>();
  battle_->player = world.FindObject("Player");
  battle_->specials = specials;
  battle_->wave = wave;
  // The boss arena is a fight: hits react and kill as in a running battle.
  if (IsBossWave(wave)) system->SwitchState(GameState::GAME_STATE_ACTION_PHRASE);
  if (wave == kTrollWave) {
    // Has to come before the spawning, because the troll asks this manager for its route while it
    // is set up.
    if (auto* troll = world.FindObjectOfType<TrollRouteManager>()) troll->Init();
  }
  if (routed) {
    // The yard's routes, as a battle loading readies them.
    if (auto* crawl = world.FindObjectOfType<CrawlRouteManager>()) crawl->Init();
    if (auto* fly = world.FindObjectOfType<FlyRouteManager>()) fly->Init();
  }
  if (specials) shootRightArmAfter = -1.0f;  // the shooter's script is for walkers
  system->zombieServices = battle_;
  // Animation tables, model data and prefabs are all made ready before the first spawn.
  system->AnimLoader().LoadAll();
  ZombieModelData::instance().Init();
  for (const Walker& w : kinds) ZombieModelData::instance().InitZombieModel(w.kind);
  ZombiePoolManager* pool = Pool();
  pool->LoadZombiePrefabs(true);
  // Sorted by name, so the sharing out does not depend on the order in which the world finds the
  // boxes.
  std::sort(boxes.begin(), boxes.end(),
            [](const ZombiePlacement* a, const ZombiePlacement* b) { return a->sceneObject()->name() < b->sceneObject()->name(); });
  std::size_t next = 0;
  // The specials come in one of each, shared out over the boxes.
  const int32_t perBox = specials ? static_cast<int32_t>((kinds.size() + boxes.size() - 1) / boxes.size()) : walkersPerBox;
  const int32_t limit = specials ? static_cast<int32_t>(kinds.size()) : walkerLimit;
  for (ZombiePlacement* box : boxes) {
    // next runs on over all boxes and counts failed spawns too, so a kind that does not spawn is
    // skipped, not tried again.
    for (int32_t i = 0; i < perBox && (limit < 0 || static_cast<int32_t>(next) < limit); ++i, ++next) {
      const Walker& w = kinds[next % kinds.size()];
      // Side by side across the box, so that many walkers do not start inside each other.
      const hm::Vector3 at = box->transform()->position() + hm::Vector3{0.7f * static_cast<float>(i % 8), 0.0f,
                                                                         0.7f * static_cast<float>(i / 8)};
      hm::Transform* spawned = pool->SpawnZombieType(w.kind, w.row, at, true, 1.0f);
      auto* zombie = spawned ? spawned->sceneObject()->GetComponent<ZombieBase>() : nullptr;
      if (!zombie) continue;
      // The battle's spawner gives each zombie its pace; here it is the table's.
      zombie->originalSpeed = zombie->zombieConfig ? zombie->zombieConfig->moveSpeed : 1.0f;
      if (auto* crawler = dynamic_cast<ZombieCrawlCeiling*>(zombie)) crawler->SetRoute(0);
      if (auto* bat = dynamic_cast<ZombieDesmodus*>(zombie)) bat->SetRoute(0);
      zombie->StartAction(box->appearanceType, at, box->zombieRotate);
      // The list is still empty only until the first zombie is added, so just that one gets the
      // outline; it is also the one the scripted shooters aim at.
      if (walkers.empty() && !firstHighlight.empty()) zombie->SetHighlightColor(firstHighlight);
      walkers.emplace_back(zombie);
    }
  }
  hm::LogInfo("zombie stage: " + std::to_string(walkers.size()) + (specials ? " special zombies" : " walkers") +
              " let in at " +
              std::to_string(boxes.size()) + " spawn boxes");
  return true;
}

}  // namespace VIrizuzu
