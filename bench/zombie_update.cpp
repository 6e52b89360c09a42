// CPU per frame of the zombie yard, headless, with 0, 20, 200 and 1,000 walkers let in at its spawn boxes
// (state machines, navigation, animation, the walk to the player and the blows). The walkers that do
// not fit on the yard queue on a street behind it, on the mesh ("on_mesh" counts the walkers whose agent
// stands on it at the end; some of those that reached the player do not). The counter
// "vs_empty" is the frame's cost over the empty yard's, "walker_us" the walkers' share per frame, and
// "walker_cpu_us" the same in the frame's thread's CPU time, which other work on the machine does not
// inflate while the frame runs alone. A crowd of 1,000 shares its step with the navigation's worker
// threads ("lanes" counts them with the frame's own), and then the frame's thread also waits for the
// workers, counted in its CPU time; "walker_all_cpu_us" is the walkers' share of all the threads' CPU
// time, the workers' waits between the loops they share included. The last argument 0 keeps the
// crowd on the frame's thread alone, for the figure without the workers.
// Each crowd runs over the same frames of the yards seeded 1 to 4, so a figure is one seed's crowd,
// not a different crowd's luck in each run.
// Goals: the walkers' share at most 0.6 ms for 200 and 1.5 ms for 1,000.
#include "HarnessFrames.h"
#include "YardBench.h"
#include <benchmark/benchmark.h>

#include "engine/core/WorkerPool.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/Navigation.h"
#include "game/zombies/ZombieWalkingBase.h"
#include "game/zombies/dev/ZombieYardStage.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kYardFrames = 1200;  // 20 s of play after the first 3
double g_emptyFrameUs = 0.0;  // measured by the first run (0 walkers)
double g_emptyFrameCpuUs = 0.0;
double g_emptyFrameAllCpuUs = 0.0;

int WalkersOnMesh(const VIrizuzu::ZombieYardStage& stage) {
  int n = 0;
  for (const auto& walker : stage.walkers) {
    const auto* w = dynamic_cast<const VIrizuzu::ZombieWalkingBase*>(walker.Get());
    const hm::NavAgent* agent = w ? w->navAgent.Get() : nullptr;
    if (agent && agent->isOnNavMesh()) ++n;
  }
  return n;
}

void BM_ZombieYard(benchmark::State& state) {
  const int walkers = static_cast<int>(state.range(0));
  bench_yard::SeedYard(state.range(1));
  hm::Harness h;
  bench_yard::LoadYard(h, kFrame);
  if (state.range(2) == 0) {
    hm::NavHost& nav = hm::NavHost::For(h.world());
    hm::NavBuildSettings settings = nav.buildSettings();
    settings.crowdWorkers = 0;
    nav.SetBuildSettings(settings);
  }
  bench_yard::AddStreetBehindSpawns(h);
  VIrizuzu::ZombieYardStage* stage = nullptr;
  if (walkers > 0) {
    stage = h.world().CreateEngineHost("[ZombieStage]")->AddComponent<VIrizuzu::ZombieYardStage>();
    stage->shootRightArmAfter = -1.0f;
    stage->walkersPerBox = (walkers + 2) / 3;
    stage->walkerLimit = walkers;
  }
  h.Step(180, kFrame);  // in through the windows and over the wall, on their way
  const double cpuStart = bench_frames::ThreadCpuMillis();
  const double allCpuStart = bench_frames::ProcessCpuMillis();
  const double us = bench_frames::MicrosPerFrame(state, h, kFrame);
  const double perFrame = 1000.0 / static_cast<double>(state.iterations());
  const double cpuUs = (bench_frames::ThreadCpuMillis() - cpuStart) * perFrame;
  const double allCpuUs = (bench_frames::ProcessCpuMillis() - allCpuStart) * perFrame;
  if (walkers == 0) {
    g_emptyFrameUs = us;
    g_emptyFrameCpuUs = cpuUs;
    g_emptyFrameAllCpuUs = allCpuUs;
  }
  const hm::NavHost* nav = hm::NavHost::Find(h.world());
  const hm::WorkerPool* pool = nav ? nav->crowdPool() : nullptr;
  state.counters["lanes"] = pool && pool->started() ? pool->lanes() : 1;
  state.counters["walkers"] = stage ? static_cast<double>(stage->walkers.size()) : 0.0;
  state.counters["on_mesh"] = stage ? WalkersOnMesh(*stage) : 0;
  state.counters["hits"] = stage ? stage->playerHits() : 0;
  if (g_emptyFrameUs > 0.0) {
    state.counters["vs_empty"] = us / g_emptyFrameUs;
    state.counters["walker_us"] = us - g_emptyFrameUs;
    state.counters["walker_cpu_us"] = cpuUs - g_emptyFrameCpuUs;
    state.counters["walker_all_cpu_us"] = allCpuUs - g_emptyFrameAllCpuUs;
  }
}
// The empty yard first: the others are measured against it.
void YardArgs(benchmark::internal::Benchmark* b) {
  b->Args({0, 1, 1});
  for (const int walkers : {20, 200, 1000}) {
    for (int seed = 1; seed <= bench_yard::kPairedSeeds; ++seed) b->Args({walkers, seed, 1});
  }
  for (int seed = 1; seed <= bench_yard::kPairedSeeds; ++seed) b->Args({1000, seed, 0});
  b->Iterations(kYardFrames);
}
BENCHMARK(BM_ZombieYard)->Apply(YardArgs)->Unit(benchmark::kMicrosecond);

}  // namespace
