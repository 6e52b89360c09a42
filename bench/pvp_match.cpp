// CPU per frame of a PvP match against ten bots in the Harbour's ring of covers (decisions, sight
// rays, shots, runs, grenades, deaths and respawns), beside the zombie yard's frame with 20
// walkers. The counter "vs_yard20" is the match frame's cost over the 20-walker frame's.
#include "YardBench.h"
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "game/battle/BattleScene.h"
#include "game/battle/Gameplay.h"
#include "game/pvp/PvPBattle.h"
#include "game/pvp/BattlePlayer.h"
#include "game/pvp/PvPManager.h"
#include "game/zombies/dev/ZombieYardStage.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
double g_yard20Us = 0.0;

double FrameUs(benchmark::State& state, hm::Harness& h) {
  const auto start = std::chrono::steady_clock::now();
  std::int64_t frames = 0;
  for (auto _ : state) {
    h.Step(1, kFrame);
    ++frames;
  }
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
         static_cast<double>(frames ? frames : 1);
}

void BM_Yard20(benchmark::State& state) {
  hm::Harness h;
  bench_yard::LoadYard(h, kFrame);
  auto* stage = h.world().CreateEngineHost("[ZombieStage]")->AddComponent<VIrizuzu::ZombieYardStage>();
  stage->shootRightArmAfter = -1.0f;
  stage->walkersPerBox = 7;
  stage->walkerLimit = 20;
  h.Step(180, kFrame);
  g_yard20Us = FrameUs(state, h);
}
BENCHMARK(BM_Yard20)->Unit(benchmark::kMicrosecond);

void BM_PvPMatch(benchmark::State& state) {
  hm::Harness h;
  bench_yard::LoadYard(h, kFrame);
  VIrizuzu::RegisterBattleComponents();
  VIrizuzu::RegisterPvPComponents();  // the arena's covers and players
  h.world().LoadScene("Harbour");
  h.Step(2, kFrame);
  auto* battle = VIrizuzu::Gameplay::Existing();
  if (!battle) {
    state.SkipWithError("the Harbour has no battle");
    return;
  }
  // The match's players from the built-in bot settings, as the battle's set-up makes them.
  battle->obstaclesInPvp.clear();
  for (auto* cover : h.world().FindObjectsOfType<VIrizuzu::BattleObstacle>()) {
    cover->Generate2DirLinks();
    battle->obstaclesInPvp.emplace_back(cover);
  }
  battle->pvpRandom.InitState(7);
  VIrizuzu::PvPManager pvp;
  pvp.GenerateBots4Battle(battle->pvpRandom);
  const auto source = hm::Template::Load("Prefab/PvP/BattlePlayer");
  for (int i = 0; i < pvp.GetBotSize(); ++i) {
    hm::SceneObject* bot = source->Instantiate(h.world());
    bot->SetName("Player" + std::to_string(i));
    bot->GetComponent<VIrizuzu::BattlePlayer>()->initWithAI(i + 1, pvp.GetBot(i));
    battle->AddPvpPlayer(bot);
  }
  if (auto* sys = VIrizuzu::HSystem::instance()) sys->isGameStarted = true;  // the players leave Appear
  h.Step(600, kFrame);  // out of cover and into the fight
  const double us = FrameUs(state, h);
  int kills = 0;
  for (auto* p : battle->PvPPlayers()) kills += p->killCount;
  state.counters["players"] = static_cast<double>(battle->PvPPlayers().size());
  state.counters["kills"] = kills;
  if (g_yard20Us > 0.0) state.counters["vs_yard20"] = us / g_yard20Us;
}
BENCHMARK(BM_PvPMatch)->Unit(benchmark::kMicrosecond);

}  // namespace
