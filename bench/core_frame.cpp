// One frame of the core runtime: 1,000 objects with three components each and 200 running routines.
#include <benchmark/benchmark.h>

#include "engine/core/Harness.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace {

struct Mover : hm::Component {
  hm::Vector3 velocity{0.1f, 0.0f, 0.2f};
  void Update() override { transform()->SetLocalPosition(transform()->localPosition() + velocity); }
};

struct Spinner : hm::Component {
  float angle = 0;
  void Update() override { angle += 1.0f; }
  void LateUpdate() override { angle *= 0.999f; }
};

struct Ticker : hm::Component {
  int fixedTicks = 0;
  int resumes = 0;
  void FixedUpdate() override { ++fixedTicks; }
  hm::Routine Loop() {
    for (;;) {
      co_await hm::NextFrame{};
      ++resumes;
    }
  }
};

void BM_CoreFrame(benchmark::State& state) {
  hm::Harness h;
  for (int i = 0; i < 1000; ++i) {
    hm::SceneObject* o = h.Create("obj" + std::to_string(i));
    o->AddComponent<Mover>();
    o->AddComponent<Spinner>();
    auto* t = o->AddComponent<Ticker>();
    if (i % 5 == 0) t->StartRoutine(t->Loop());
  }
  h.Step(2, 0.02f);
  for (auto _ : state) h.Step(1, 0.02f);  // one fixed step per frame
  state.counters["routines"] = static_cast<double>(h.world().routines().runningCount());
}
// Time per iteration is the time of one frame.
BENCHMARK(BM_CoreFrame)->Unit(benchmark::kNanosecond);

}  // namespace
