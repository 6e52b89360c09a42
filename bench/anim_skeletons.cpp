// Animation cost per frame: 20 skeletons of 20 bones, each sampling two clips and blending them
// (a clip player cross-fading between walk and attack, or an animator in a cross-fade).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Harness.h"
#include "engine/core/Transform.h"

namespace {

// Both benchmarks pose this many skeletons per iteration. BonePaths names the bones that
// MakeClip's curves drive, and MakeSkeleton builds objects with the same names, so the two must
// change together. Building happens before the timed loop, which calls Advance directly and never
// steps the harness, so the time holds no other world work.
constexpr int kSkeletons = 20;
constexpr int kBones = 20;
constexpr float kFrame = 1.0f / 60.0f;

// Bone i is "B0/B1/.../Bi": a chain, so every look-up walks a real hierarchy.
std::vector<std::string> BonePaths() {
  std::vector<std::string> paths;
  std::string path;
  for (int i = 0; i < kBones; ++i) {
    path += (i ? "/B" : "B") + std::to_string(i);
    paths.push_back(path);
  }
  return paths;
}

// Ten keys per channel on every bone's position and rotation.
std::shared_ptr<hm::AnimationClip> MakeClip(const std::string& name, float phase) {
  auto clip = std::make_shared<hm::AnimationClip>();
  clip->SetName(name);
  clip->SetWrapMode(hm::WrapMode::Loop);
  for (const std::string& path : BonePaths()) {
    hm::ClipCurve position;
    position.path = path;
    position.property = hm::ClipProperty::LocalPosition;
    hm::ClipCurve rotation;
    rotation.path = path;
    rotation.property = hm::ClipProperty::LocalEuler;
    for (int k = 0; k < 10; ++k) {
      // Keys run from 0 to 1 inclusive (k = 9 gives 1.0), so the clip lasts one second and holds
      // about one sine cycle, ending near where it began to loop without a jump.
      const float t = k / 9.0f;
      // The phase keeps the two clips' poses apart: at t = 0 Walk has v = 0, while Attack has
      // sin(1.884), about 0.95, a 19 degree turn on the first axis.
      const float v = std::sin((t + phase) * 6.28f);
      for (int c = 0; c < 3; ++c) {
        position.channels[c].AddKey(hm::Keyframe(t, c == 1 ? 0.1f + 0.01f * v : 0.0f, 0.0f, 0.0f));
        rotation.channels[c].AddKey(hm::Keyframe(t, 20.0f * v * (c + 1), 0.0f, 0.0f));
      }
    }
    clip->AddCurve(std::move(position));
    clip->AddCurve(std::move(rotation));
  }
  clip->AddEvent(hm::AnimationEvent::WithInt(0.5f, "NoReceiver", 1));
  return clip;
}

// The returned root gets the animation component and is left out of the bone paths, which start at
// its child B0.
hm::SceneObject* MakeSkeleton(hm::Harness& h, int index) {
  hm::SceneObject* root = h.Create("Zombie" + std::to_string(index));
  hm::Transform* parent = root->transform();
  for (int i = 0; i < kBones; ++i) parent = h.Create("B" + std::to_string(i), parent)->transform();
  return root;
}

void BM_ClipPlayersCrossFading(benchmark::State& state) {
  hm::Harness h;
  const auto walk = MakeClip("Walk", 0.0f);
  const auto attack = MakeClip("Attack", 0.3f);
  std::vector<hm::ClipPlayer*> players;
  for (int i = 0; i < kSkeletons; ++i) {
    auto* player = MakeSkeleton(h, i)->AddComponent<hm::ClipPlayer>();
    player->AddClip(walk);
    player->AddClip(attack);
    player->Play("Walk");
    players.push_back(player);
  }
  int frame = 0;
  for (auto _ : state) {
    // Keep both clips weighted: start a new cross-fade every half second.
    if (frame++ % 30 == 0) {
      // The counter has already moved on here: frame 0 is seen as 1 and fades to Attack, frame 30
      // as 31 and fades back to Walk. A 0.4 s fade covers 24 of the 30 frames between switches.
      for (auto* p : players) p->CrossFade(frame % 60 == 1 ? "Attack" : "Walk", 0.4f);
    }
    for (auto* p : players) p->Advance(kFrame);
  }
  state.SetItemsProcessed(state.iterations() * kSkeletons);
}
BENCHMARK(BM_ClipPlayersCrossFading)->Unit(benchmark::kMicrosecond);

void BM_AnimatorsInCrossFade(benchmark::State& state) {
  hm::Harness h;
  // The extra braces make layers, states and transitions JSON arrays, even those with a single
  // element.
  nlohmann::json doc = {
      {"layers",
       {{{"states",
          {{{"name", "Walk"}, {"transitions", {{{"to", "Attack"}, {"hasExitTime", true}, {"exitTime", 0.5}, {"duration", 0.5}}}}},
           {{"name", "Attack"}, {"transitions", {{{"to", "Walk"}, {"hasExitTime", true}, {"exitTime", 0.5}, {"duration", 0.5}}}}}}}}}}};
  auto parsed = hm::AnimatorController::FromJson(doc, "bench");
  // State indices follow the order in the document above: 0 is Walk, 1 is Attack.
  parsed->SetStateClip(0, 0, MakeClip("Walk", 0.0f));
  parsed->SetStateClip(0, 1, MakeClip("Attack", 0.3f));
  std::vector<hm::Animator*> animators;
  for (int i = 0; i < kSkeletons; ++i) {
    auto* a = MakeSkeleton(h, i)->AddComponent<hm::Animator>();
    a->SetController(parsed);
    animators.push_back(a);
  }
  for (auto _ : state) {
    for (auto* a : animators) a->Advance(kFrame);
  }
  state.SetItemsProcessed(state.iterations() * kSkeletons);
}
BENCHMARK(BM_AnimatorsInCrossFade)->Unit(benchmark::kMicrosecond);

}  // namespace
