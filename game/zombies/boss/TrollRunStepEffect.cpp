/*
 * Plays the troll's footstep sound when its run animation passes set times. setEventNow adds two
 * events to the run clip, and RegisterMessages binds their names to the two Emit methods, so the
 * strings in both places must match.
 */
#include <algorithm>
#include <iterator>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "game/world/EffectID.h"
#include "game/world/SoundManager.h"
#include "game/config/util/HUtilAssets.h"
#include "game/zombies/boss/ZombieTroll.h"

namespace VIrizuzu {

namespace {

void PlayStep() {
  if (SoundManager* sounds = SoundManager::Live()) {
    sounds->PlayAudio2D(HUtil::GetPathEffByID(static_cast<int32_t>(EffectID::TrollStep)));
  }
}

}  // namespace

void TrollRunStepEffect::RegisterMessages() {
  static const bool once = [] {
    hm::Messages<TrollRunStepEffect>::On("EmitLeftFoot", &TrollRunStepEffect::EmitLeftFoot);
    hm::Messages<TrollRunStepEffect>::On("EmitRightFoot", &TrollRunStepEffect::EmitRightFoot);
    return true;
  }();
  (void)once;
}

void TrollRunStepEffect::Start() {
  RegisterMessages();
  std::fill(std::begin(parColor), std::end(parColor), 1.0f);
}

void TrollRunStepEffect::EmitLeftFoot() { PlayStep(); }

void TrollRunStepEffect::EmitRightFoot() { PlayStep(); }

// Works on a clone, so the clip it was copied from gains no events, and swaps it in under the same
// name. The right foot sounds at 0.2 and the left at 0.5; without a player or a Run clip nothing
// changes.
void TrollRunStepEffect::setEventNow() {
  auto* player = sceneObject()->GetComponent<hm::ClipPlayer>();
  hm::ClipState* run = player ? player->GetState("Run") : nullptr;
  if (!run || !run->clip()) return;
  auto clip = run->clip()->Clone();
  hm::AnimationEvent left, right;
  left.time = 0.5f;
  left.functionName = "EmitLeftFoot";
  right.time = 0.2f;
  right.functionName = "EmitRightFoot";
  clip->AddEvent(left);
  clip->AddEvent(right);
  player->RemoveClip("Run");
  player->AddClip(std::move(clip), "Run");
}

}  // namespace VIrizuzu
