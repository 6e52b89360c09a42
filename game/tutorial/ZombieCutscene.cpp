/*
 * Turns an action's data into a timed performance by one actor. CutSceneAction reads the data;
 * Init copies it into the actor and loads the clips; Action then starts the clip and launches
 * separate routines for the strike, the sounds and the switch-off. These routines do not wait for
 * one another: their delays count from the call to Action. Init has to come first, as it fills the
 * times and lists they read.
 */
#include "game/tutorial/ZombieCutscene.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/world/SoundManager.h"
#include "game/battle/player/CameraAnim.h"
#include "game/battle/player/PlayerController.h"
#include "game/world/HRoute.h"
#include "game/framework/CDebug.h"
#include "game/config/util/HUtilAssets.h"
#include "game/shell/HSystem.h"
#include "game/tutorial/CutSceneManager.h"
#include "game/zombies/route/RouteMovers.h"

namespace VIrizuzu {
namespace {

// Gives null for an empty path or a clip that fails to load; Init relies on this to skip playing
// an absent idle clip.
hm::ClipState* AddClip(hm::ClipPlayer& player, const std::string& path, const char* name, hm::WrapMode wrap) {
  const auto clip = path.empty() ? nullptr : hm::AnimationClip::Load(path);
  if (!clip) return nullptr;
  hm::ClipState* state = player.AddClip(clip, name);
  if (state) {
    state->SetWrapMode(wrap);
    state->SetLayer(0);
    state->SetSpeed(1);
  }
  return state;
}

void PlayerCamera(CameraAnim::PosCamAnim anim) {
  const HSystem* sys = HSystem::Existing();
  PlayerController* player = sys ? sys->player.Get() : nullptr;
  if (player && player->cameraAnim) player->cameraAnim->PlayCamAnim(anim);
}

}  // namespace

void CutSceneAction::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "Route", ctx, Route);
  hm::ReadRef(props, "ActionObject", ctx, ActionObject);
  hm::ReadRef(props, "ForceDir", ctx, ForceDir);
  Speed = props.value("Speed", Speed);
  isLoopAnim = props.value("isLoopAnim", isLoopAnim);
  // Clamped to the enum's range before the cast, so a number outside it still lands on a declared
  // value: a MoveType of 5 becomes 1 (MoveOnPath), an ActionType of -1 becomes 0 (None). The
  // bounds must grow with the enums.
  MoveType = static_cast<eMoveType>(std::clamp(props.value("MoveType", 0), 0, 1));
  ActionType = static_cast<eActionType>(std::clamp(props.value("ActionType", 0), 0, 3));
  StartActionTime = props.value("StartActionTime", StartActionTime);
  Anim = props.value("Anim", Anim);
  Idle = props.value("Idle", Idle);
  StartTime = props.value("StartTime", StartTime);
  EndTime = props.value("EndTime", EndTime);
  Sounds = props.value("Sounds", Sounds);
  SoundTiming = props.value("SoundTiming", SoundTiming);
  actorTemplates = props.value("ZombieCutscene", actorTemplates);
}

void ZombieCutscene::Init(CutSceneAction& source) {
  action = &source;
  hm::ClipPlayer* player = sceneObject()->GetComponent<hm::ClipPlayer>();
  if (!player) player = sceneObject()->AddComponent<hm::ClipPlayer>();
  player->cullingType = hm::AnimationCulling::AlwaysAnimate;
  player->playAutomatically = false;
  player->wrapMode = hm::WrapMode::Default;
  AddClip(*player, source.Anim, "Action", source.isLoopAnim ? hm::WrapMode::Loop : hm::WrapMode::Once);
  timebegin = source.StartTime;
  timeend = source.EndTime;
  ActionType = source.ActionType;
  MoveType = source.MoveType;
  StartActionTime = source.StartActionTime;
  ActionObject = source.ActionObject;
  ForceDir = source.ForceDir;
  Route = source.Route;
  Speed = source.Speed;
  Sounds = source.Sounds;
  SoundTiming = source.SoundTiming;
  // The idle loop fills the time until StartClip plays "Action".
  if (AddClip(*player, source.Idle, "Idle", hm::WrapMode::Loop)) player->Play("Idle");
}

// Takes the place from the action's transform at this moment, not at Init, so an action moved in
// between is followed. If the action is gone, the actor starts from where it stands.
void ZombieCutscene::StartClip() {
  if (CutSceneAction* source = action.Get()) {
    transform()->SetPosition(source->transform()->position());
    transform()->SetRotation(source->transform()->rotation());
  }
  if (MoveType == CutSceneAction::eMoveType::MoveOnPath && Route) {
    MovingOnHRoute* mover = sceneObject()->AddComponent<MovingOnHRoute>();
    mover->Route = Route;
    mover->Rotate = true;
    mover->Speed = Speed;
  }
  if (hm::ClipPlayer* player = sceneObject()->GetComponent<hm::ClipPlayer>()) player->Play("Action");
}

void ZombieCutscene::Action() {
  GFramework::CDebug::Log("zombie in cutscene -> start action");
  if (timebegin <= 0) StartClip();
  else StartRoutine(DelayedStart());
  // With timebegin 2, StartActionTime 1.5, a sound timing of 0.5 and timeend 6, the clip starts at
  // 2 s, the sound at 2.5 s, the effect at 3.5 s, and the actor goes off at 6 s: timeend is not
  // added to timebegin.
  StartRoutine(DelayedEffect());
  // The sizes are unsigned, so the subtraction only makes sense inside this test; three sounds
  // with one timing report two left out.
  if (Sounds.size() > SoundTiming.size()) {
    hm::LogWarning("cut-scene actor " + sceneObject()->name() + ": " + std::to_string(Sounds.size() - SoundTiming.size()) +
                   " sound(s) without a timing are left out");
  }
  for (std::size_t i = 0; i < TimedSounds(); ++i) StartRoutine(DelayedSound(Sounds[i], timebegin + SoundTiming[i]));
  StartRoutine(DelayedEnd());
}

hm::Routine ZombieCutscene::DelayedStart() {
  co_await hm::WaitSeconds{timebegin};
  StartClip();
}

void ZombieCutscene::Effect() {
  switch (ActionType) {
    case CutSceneAction::eActionType::AttackWindow:
      GFramework::CDebug::Log("Zombie cutscene -> Attack window");
      if (hm::Rigidbody* body = ActionObject ? ActionObject->GetComponent<hm::Rigidbody>() : nullptr; body && ForceDir) {
        // A kinematic body ignores forces, so it must be made dynamic before the push. Applying
        // the force at ForceDir's position, not at the centre of mass, can also set the body
        // spinning.
        body->SetIsKinematic(false);
        body->AddForceAtPosition(ForceDir->forward() * kWindowForce, ForceDir->position());
      }
      break;
    case CutSceneAction::eActionType::Attack:
      PlayerCamera(CameraAnim::BossLeft);
      break;
    case CutSceneAction::eActionType::Poison:
      if (MainUIEvent::IsInstanceValid()) MainUIEvent::instance()->BehitVenom(1.25f);
      PlayerCamera(CameraAnim::BossLeft);
      break;
    case CutSceneAction::eActionType::None:
      break;
  }
}

hm::Routine ZombieCutscene::DelayedEffect() {
  co_await hm::WaitSeconds{timebegin + StartActionTime};
  Effect();
}

hm::Routine ZombieCutscene::DelayedSound(std::int32_t sound, float after) {
  co_await hm::WaitSeconds{after};
  // Tested after the wait, so sounds still pending when the intro ends stay silent.
  if (CutSceneManager::isPlayingCutScene && SoundManager::IsInstanceValid()) {
    SoundManager::instance()->PlayAudio2D(HUtil::GetPathEffByID(sound));
  }
}

hm::Routine ZombieCutscene::DelayedEnd() {
  co_await hm::WaitSeconds{timeend};
  sceneObject()->SetActive(false);
}

}  // namespace VIrizuzu
