// One frame with 1,000 running tweens: value tweens on floats, transform tweens, tween components.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/Tween.h"

namespace {

// Times one harness step while 1,000 tweens exist, made in three ways: through getter and setter
// pairs, on transforms, and as components. Each benchmark creates its tweens and takes two steps
// before the timed loop, which then runs one step per iteration. The harness is local to each
// benchmark, so each run starts by building its own scene.
constexpr int kTweens = 1000;

void BM_ValueTweens(benchmark::State& state) {
  hm::Harness h;
  std::vector<float> values(kTweens, 0.0f);
  // Each tween's two lambdas hold a reference to one element, so the vector must not grow or
  // shrink while they run.
  for (float& v : values) {
    hm::Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 2.0f)
        .SetEase(hm::Ease::InOutQuad)
        .SetLoops(-1, hm::LoopType::Yoyo);
  }
  // What the tweens do on their first two steps stays out of the measured time.
  h.Step(2);
  for (auto _ : state) h.Step(1);
  state.counters["tweens"] = static_cast<double>(hm::Tweens::activeCount());
}
BENCHMARK(BM_ValueTweens)->Unit(benchmark::kMicrosecond);

void BM_TransformTweens(benchmark::State& state) {
  hm::Harness h;
  for (int i = 0; i < kTweens; ++i) {
    hm::SceneObject* o = h.Create("o" + std::to_string(i));
    hm::Tweens::MoveLocal(*o->transform(), {10.0f, 0.0f, 0.0f}, 2.0f)
        .SetEase(hm::Ease::OutBack)
        .SetLoops(-1, hm::LoopType::Yoyo);
  }
  h.Step(2);
  for (auto _ : state) h.Step(1);
  state.counters["tweens"] = static_cast<double>(hm::Tweens::activeCount());
}
BENCHMARK(BM_TransformTweens)->Unit(benchmark::kMicrosecond);

void BM_TweenComponents(benchmark::State& state) {
  hm::Harness h;
  for (int i = 0; i < kTweens; ++i) {
    auto* t = h.Create("o" + std::to_string(i))->AddComponent<hm::PositionTween>();
    t->to = {10.0f, 0.0f, 0.0f};
    t->style = hm::TweenStyle::PingPong;
    t->ease = hm::Ease::InOutSine;
  }
  h.Step(2);
  for (auto _ : state) h.Step(1);
}
BENCHMARK(BM_TweenComponents)->Unit(benchmark::kMicrosecond);

}  // namespace
