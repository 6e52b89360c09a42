/*
 * Drives a World by hand for tests. The World owns the clock, so the raw pointer is taken before
 * the move and is valid as long as the World is.
 */
#include "engine/core/Harness.h"

#include "engine/core/Time.h"

namespace hm {

Harness::Harness() {
  auto clock = std::make_unique<ManualRealClock>();
  clock_ = clock.get();
  world_ = std::make_unique<World>(std::move(clock));
}

Harness::~Harness() = default;

void Harness::Step(int frames, float delta) {
  for (int i = 0; i < frames; ++i) {
    // Real time moves first, so the frame already sees it.
    clock_->Advance(delta);
    world_->Step(delta);
  }
}

void Harness::AdvanceRealTime(double seconds) { clock_->Advance(seconds); }

SceneObject* Harness::Create(std::string name, Transform* parent) {
  return world_->CreateObject(std::move(name), parent);
}

}  // namespace hm
