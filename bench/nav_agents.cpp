// 100 agents walking on one navigation mesh: the cost of one crowd step (steering, avoidance,
// path upkeep and writing the transforms), with fresh destinations as agents arrive.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/Navigation.h"

namespace {

using namespace hm;

// The pillars stand at -20, -10, 0, 10 and 20 on both axes, 25 in all, so many straight routes
// across the yard are blocked.
NavSceneSource Yard() {
  NavSceneSource s;
  s.ground.AddBox({0, -0.5f, 0}, {60, 1, 60});
  for (int x = -2; x <= 2; ++x) {
    for (int z = -2; z <= 2; ++z) s.ground.AddBox({x * 10.0f, 1, z * 10.0f}, {2, 2, 2});  // pillars
  }
  return s;
}

// Stays within 27 of the centre on x and z, short of the ground's edge; nothing here keeps a spot
// out of a pillar.
Vector3 RandomSpot(std::mt19937& rng) {
  std::uniform_real_distribution<float> d(-27.0f, 27.0f);
  return {d(rng), 0.0f, d(rng)};
}

void BM_HundredAgentsStep(benchmark::State& state) {
  Harness h;
  NavHost& host = NavHost::For(h.world());
  host.LoadMeshes("yard", Yard());
  std::mt19937 rng(7);
  std::vector<NavAgent*> agents;
  for (int i = 0; i < 100; ++i) {
    SceneObject* o = h.Create("agent");
    // A 10 by 10 grid: agent 37 starts at x 10, z -7.5. The extra 2.5 keeps each row between the
    // pillar rows; without it agent 11 would start at a pillar's centre.
    o->transform()->SetPosition({-25.0f + (i % 10) * 5.0f, 0.0f, -25.0f + (i / 10) * 5.0f + 2.5f});
    auto* a = o->AddComponent<NavAgent>();
    a->SetRadius(0.4f);
    a->SetDestination(RandomSpot(rng));
    agents.push_back(a);
  }
  h.Step(10);
  for (auto _ : state) {
    host.Step(1.0f / 60.0f);
    // Choosing new destinations is left out of the time, though the path work they cause inside
    // later steps is counted.
    state.PauseTiming();
    for (NavAgent* a : agents) {
      if (!a->pathPending() && a->remainingDistance() < 0.5f) a->SetDestination(RandomSpot(rng));
    }
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(agents.size()));
}
BENCHMARK(BM_HundredAgentsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
