/*
 * Supplies the battle's PvP side. InitBattlePlayers collects the covers under the scene's
 * PVP_Obstacle object, makes their links two-way and adds the bots; the cover search and the box
 * respawn then work on that stored list. Creating bots, respawning a box and reacting to a grenade
 * go through PvPBattleSeam, which answers with a default instance until another is installed.
 */
#include "game/battle/pvp/PvPBattle.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/battle/Gameplay.h"
#include "game/framework/HDefine.h"

namespace VIrizuzu {

namespace {
PvPBattleSeam* g_pvp = nullptr;
}  // namespace

PvPBattleSeam& PvPBattleSeam::Current() {
  static PvPBattleSeam defaults;
  return g_pvp ? *g_pvp : defaults;
}
// Keeps a bare pointer and takes no ownership, so the seam must outlive its use; null brings the
// defaults back.
void PvPBattleSeam::Install(PvPBattleSeam* seam) { g_pvp = seam; }
bool PvPBattleSeam::IsDefault() { return g_pvp == nullptr; }

void BattleObstacle::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::ReadRefs(props, "links", ctx, links);
}

void BattleObstacle::Generate2DirLinks() {
  for (const auto& ref : links) {
    BattleObstacle* other = ref.Get();
    if (!other || other == this) continue;
    const bool known = std::ranges::any_of(other->links, [this](const auto& back) { return back.Get() == this; });
    if (!known) other->links.emplace_back(this);
  }
}

// --- the driver's side ---

void Gameplay::InitBattlePlayers() {
  hm::World* world = hm::World::Current();
  hm::SceneObject* manager = world ? world->FindObject("PVP_Obstacle") : nullptr;
  PvPBattleSeam& pvp = PvPBattleSeam::Current();
  // Emptied before the manager is tested, so covers from an earlier call do not linger when the
  // scene has none.
  obstaclesInPvp.clear();
  if (manager) {
    pvp.InitObstacleManager(*manager);
    for (BattleObstacle* obstacle : manager->GetComponentsInChildren<BattleObstacle>(true)) {
      obstacle->Generate2DirLinks();
      obstaclesInPvp.emplace_back(obstacle);
    }
  } else {
    hm::LogWarning("pvp: no PVP_Obstacle in the scene; the players have no cover");
  }
  for (int32_t i = 0; i < pvp.GetBotSize(); ++i) {
    hm::SceneObject* bot = pvp.CreateBot(i);
    if (!bot) continue;
    bot->SetName("Player" + std::to_string(i));
    AddPvpPlayer(bot);
  }
  deltaTimeRemainToRespawnBattleBox = static_cast<float>(HDefine::TIME_TO_DELAY_RESPAWN_BATTLE_BOX);
}

void Gameplay::AddPvpPlayer(hm::SceneObject* player) {
  if (player) playersInPvp.emplace_back(player);
}

// Picks at random among the free covers: those linked to `from`, or the whole arena when it is
// null. Returns null when none is free.
BattleObstacle* Gameplay::FindSafeObstacle(const BattleObstacle* from) {
  arr.clear();
  const auto consider = [this, from](const hm::Ref<BattleObstacle>& ref) {
    BattleObstacle* o = ref.Get();
    if (o && o != from && !o->hidingPlayer) arr.push_back(o);
  };
  if (from) {
    for (const auto& ref : from->links) consider(ref);
  } else {
    for (const auto& ref : obstaclesInPvp) consider(ref);
  }
  if (arr.empty()) return nullptr;
  // The size is passed as the upper bound, so Range must exclude it for the index to stay inside
  // arr.
  return arr[static_cast<std::size_t>(hm::Random::Engine().Range(0, static_cast<int>(arr.size())))];
}

void Gameplay::UpdatePvPBattleBox(float physicsStep) {
  // Exactly -1 switches the timer off; a running countdown is refilled as soon as it reaches 0 or
  // less.
  if (deltaTimeRemainToRespawnBattleBox == -1.0f) return;
  deltaTimeRemainToRespawnBattleBox -= physicsStep;
  if (deltaTimeRemainToRespawnBattleBox > 0.0f) return;
  ReSpawnPvPBattleBoxes();
  deltaTimeRemainToRespawnBattleBox = static_cast<float>(HDefine::TIME_TO_DELAY_RESPAWN_BATTLE_BOX);
}

void Gameplay::ReSpawnPvPBattleBoxes() {
  for (const auto& ref : obstaclesInPvp) {
    BattleObstacle* o = ref.Get();
    if (!o || o->hidingPlayer || o->isBattleBoxVisible) continue;
    // The roll is made per cover, so one round can refill some boxes and leave others for the next
    // interval.
    if (hm::Random::Engine().Range(0, 100) < HDefine::PERCENT_BATTLE_BOX_VISIBLE) PvPBattleSeam::Current().ReSpawnBox(*o);
  }
}

void Gameplay::OnGrenadeExploPvP(hm::SceneObject* thrower, hm::Vector3 at) {
  if (!isPvP() || !thrower) return;
  PvPBattleSeam::Current().GrenadeExploded(*thrower, at);
}

void RegisterPvPComponents() { hm::ComponentRegistry::Register<BattleObstacle>("BattleObstacle"); }

}  // namespace VIrizuzu
