#pragma once
// Start-up registration of the animation module. Safe to call more than once.
namespace hm {

// The "clip" and "controller" asset kinds (AnimationClip::Load and AnimatorController::Load do
// this on first use).
void RegisterAnimationKinds();
// The asset kinds plus the component types templates name: "ClipPlayer", "Animator", "Spline",
// "SkinnedMesh". The game calls it once before it builds templates.
void RegisterAnimationModule();

}  // namespace hm
