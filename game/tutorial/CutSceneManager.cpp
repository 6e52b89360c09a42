/*
 * Runs the battle intro as a chain of steps. Init decides whether it may play and creates the
 * actors, StartCutScene draws one scenario and plays its first element, and each playable element
 * leads to NextCutSceneElemt, at once or after a wait, until the last one reaches CutSceneDone.
 * Init must come before StartCutScene, which relies on its verdict and its actors. The static flag
 * isPlayingCutScene ties the parts together: delayed sounds, flashes and step changes test it
 * after their wait and drop out once it is clear. A refused intro and a finished one both pass
 * through SkipCutScence, which hands over to the battle.
 */
#include "game/tutorial/CutSceneManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/Gameplay.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/hud/MainUIController.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/world/SoundManager.h"
#include "game/battle/player/PlayerController.h"
#include "game/battle/player/PlayerServices.h"
#include "game/battle/scene/ControlDynamicObject.h"
#include "game/world/HRoute.h"
#include "game/config/util/HUtilAssets.h"
#include "game/config/util/HUtilText.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/FeedbackScreens.h"
#include "game/shell/screens/GuiManager.h"
#include "game/tutorial/CutSceneUIEvent.h"
#include "game/tutorial/HCutsceneManager.h"
#include "game/tutorial/HTutorialManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/ZombieCutscene.h"
#include "game/zombies/route/RouteMovers.h"

namespace VIrizuzu {
namespace {

// 180 / pi, for turning the radians of acos into degrees.
constexpr float kRadToDeg = 57.29578f;

// Without an HSystem the scene counts as unseen. The id is cast to int32 just as CutSceneDone
// casts it when it adds the scene to the list.
bool SceneSeen() {
  const HSystem* sys = HSystem::Existing();
  if (!sys) return false;
  const auto& seen = sys->userData.CutSceneMapPlayed;
  return std::find(seen.begin(), seen.end(), static_cast<std::int32_t>(sys->curSceneID)) != seen.end();
}

// Falls back as a whole, not per component: [1, 2] gives the fallback, while a fourth entry is
// ignored. The first three entries must be numbers, since get<float> throws on other JSON kinds
// such as strings.
hm::Vector3 ReadVector(const nlohmann::json& props, const char* key, hm::Vector3 fallback) {
  const auto it = props.find(key);
  if (it == props.end() || !it->is_array() || it->size() < 3) return fallback;
  return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

PlayerController* Player() {
  const HSystem* sys = HSystem::Existing();
  return sys ? sys->player.Get() : nullptr;
}

// Gives the same yaw, with no pitch or roll, to the transform and to the controller. Does nothing
// when there is no player.
void FacePlayer(float yaw) {
  PlayerController* player = Player();
  if (!player) return;
  const hm::Quaternion facing = hm::Quaternion::Euler(0, yaw, 0);
  player->transform()->SetRotation(facing);
  player->SetPlayerRotation(facing);
}

// Finds the screen by the name of a child of the GuiManager, so renaming that child makes this
// return null. Any link of the chain may be missing, and callers then play the intro without a
// screen.
CutSceneUIEvent* CutSceneScreen() {
  GuiManager* gui = GuiManager::IsInstanceValid() ? GuiManager::instance() : nullptr;
  hm::Transform* held = gui ? gui->transform()->Find("CutSceneUIController") : nullptr;
  const auto* controller = held ? held->sceneObject()->GetComponent<CutSceneUIController>() : nullptr;
  return controller ? controller->cutsceneUIEvent.Get() : nullptr;
}

GunController* PlayerGun() {
  PlayerController* player = Player();
  return player ? player->gun.Get() : nullptr;
}

void ShowCrossbowLine(bool show) {
  GunController* gun = PlayerGun();
  if (gun && gun->directionLineForCrossbow) gun->directionLineForCrossbow->SetActive(show);
}

void ShowThumbEffect(bool show) {
  if (!MainUIEvent::IsInstanceValid()) return;
  if (hm::SceneObject* thumb = MainUIEvent::instance()->thumbEffect.Get()) thumb->SetActive(show);
}

}  // namespace

// ---- elements ----

void CutSceneElemBase::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  // Each value() call passes the member's present value as the default, so an absent key leaves
  // the member unchanged. The overrides below do the same and call their base first, so that the
  // shared keys are read too.
  Component::ReadProperties(props, ctx);
  UseBlackScene = props.value("UseBlackScene", UseBlackScene);
  EndSceneDelay = props.value("EndSceneDelay", EndSceneDelay);
}

void CutSceneElemSimple::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  CutSceneElemBase::ReadProperties(props, ctx);
  hm::ReadRef(props, "From", ctx, From);
  hm::ReadRef(props, "To", ctx, To);
  MoveSpeed = props.value("MoveSpeed", MoveSpeed);
  RotSpeed = props.value("RotSpeed", RotSpeed);
  MoveDelay = props.value("MoveDelay", MoveDelay);
  RotateDelay = props.value("RotateDelay", RotateDelay);
  ForceRotate = ReadVector(props, "ForceRotate", ForceRotate);
}

void CutSceneElemRoute::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  CutSceneElemBase::ReadProperties(props, ctx);
  hm::ReadRef(props, "Route", ctx, Route);
  Speed = props.value("Speed", Speed);
  Rotate = props.value("Rotate", Rotate);
  AutoBrake = props.value("AutoBrake", AutoBrake);
  DelayBlack = props.value("DelayBlack", DelayBlack);
}

void CutSceneElemRouteAnim::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  CutSceneElemBase::ReadProperties(props, ctx);
  Anim = props.value("Anim", Anim);
  Name = props.value("Name", Name);
}

// ---- object actions ----

void CutSceneObjAction::Action() {
  // A start time of 0 acts inside the StartCutScene call itself, before the first camera step is
  // placed.
  if (StartTime <= 0) Perform();
  else StartRoutine(Later());
}

hm::Routine CutSceneObjAction::Later() {
  co_await hm::WaitSeconds{StartTime};
  Perform();
}

void CutSceneObjAction::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "Obj", ctx, Obj);
  isStoreOriginal = props.value("isStoreOriginal", isStoreOriginal);
  StartTime = props.value("StartTime", StartTime);
}

void CutSceneObjActionRotate::Perform() {
  hm::SceneObject* object = Obj.Get();
  if (!object) return;
  hm::Transform* t = object->transform();
  // Recorded before the first change to the object, because Done puts this rotation back.
  OriginalRotation = t->localRotation().EulerAngles();
  // The length is squared, so the limit means a difference under 0.00001 degrees: the object is
  // set to `from` and no tween is made.
  if ((from - to).SqrMagnitude() < 1e-10f) {
    t->SetLocalRotation(hm::Quaternion::Euler(from));
    return;
  }
  const hm::Vector3 start = from, end = to;
  // The tween holds a Ref and copies of the angles instead of `this`, and tests the Ref before
  // each write, so it can outlast the object it turns.
  hm::Ref<hm::Transform> target = t;
  rotate.Kill();
  // The tween runs a factor from 0 to 1 and blends the Euler angles one by one. That keeps full
  // turns: from (0, 0, 0) to (0, 360, 0) a factor of 0.5 gives (0, 180, 0), whereas a blend of the
  // two quaternions would see no turn at all.
  rotate = hm::Tweens::To([] { return 0.0f; },
                          [target, start, end](float k) {
                            if (target) target->SetLocalRotation(hm::Quaternion::Euler(start + (end - start) * k));
                          },
                          1.0f, duration)
               .SetTarget(t);
  // Loop and PingPong repeat without end, so they turn until Done kills the tween.
  if (style != Style::Once) rotate.SetLoops(-1, style == Style::PingPong ? hm::LoopType::Yoyo : hm::LoopType::Restart);
  // Sets the starting angle now instead of leaving the old one until the tween's first update.
  t->SetLocalRotation(hm::Quaternion::Euler(from));
}

void CutSceneObjActionRotate::Done() {
  // Killed first, since a tween still running would overwrite the rotation restored on the next
  // line.
  rotate.Kill();
  if (isStoreOriginal && Obj) Obj->transform()->SetLocalRotation(hm::Quaternion::Euler(OriginalRotation));
}

void CutSceneObjActionRotate::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  CutSceneObjAction::ReadProperties(props, ctx);
  from = ReadVector(props, "from", from);
  to = ReadVector(props, "to", to);
  duration = props.value("duration", duration);
  // Clamped before the cast so that the enum holds a named value: 7 becomes PingPong and -1
  // becomes Once.
  style = static_cast<Style>(std::clamp(props.value("style", 0), 0, 2));
}

void CutSceneWindowBreak::Perform() {
  hm::SceneObject* object = Obj.Get();
  if (!object) return;
  object->SetActive(false);
  hm::SceneObject* effect = BrokenEffect.Get();
  // The object has vanished by now even when no effect is set.
  if (!effect) return;
  effect->SetActive(true);
  effect->transform()->SetPosition(object->transform()->position());
  if (EffectDir) effect->transform()->SetRotation(EffectDir->rotation());
  if (auto* particles = effect->GetComponent<hm::ParticleSystem>()) {
    // Clears particles left from an earlier run or from the activation above, so that the burst
    // starts from nothing.
    particles->Stop(true, hm::StopBehavior::StopEmittingAndClear);
    particles->Play();
  }
}

void CutSceneWindowBreak::Done() {
  // Only the broken object comes back; the effect object is left as it is.
  if (isStoreOriginal && Obj) Obj->SetActive(true);
}

void CutSceneWindowBreak::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  CutSceneObjAction::ReadProperties(props, ctx);
  hm::ReadRef(props, "BrokenEffect", ctx, BrokenEffect);
  hm::ReadRef(props, "EffectDir", ctx, EffectDir);
}

// ---- the rules ----

bool CutSceneManager::CanPlayCutScene(MissionType kind, bool sceneSeen, std::int32_t roll) {
  switch (kind) {
    case MissionType::Challenge:
    case MissionType::Sniper:
    case MissionType::AR:
    case MissionType::CrossbowEventTrialTarget:
    case MissionType::CrossbowEventTrialZombie:
    case MissionType::CrossbowEventTrialBullseye:
      return false;
    default:
      // An unseen scene plays whatever the roll. For a seen one the limit itself counts: 50 plays,
      // 51 does not.
      return !sceneSeen || roll <= PERCENT_PLAY_CUTSCENE;
  }
}

float CutSceneManager::AngleBetween(const hm::Quaternion& a, const hm::Quaternion& b) {
  // A quaternion and its negative are the same rotation, so the sign of the dot product is
  // dropped; otherwise equal rotations could measure 360 degrees apart.
  const float dot = std::fabs(hm::Quaternion::Dot(a, b));
  // This cuts off at about 0.16 degrees, below kMinTurnDegrees, so no turn that would be tweened
  // is lost here.
  if (dot > 0.999999f) return 0;
  // For a quarter turn the dot is 0.7071, acos gives 0.7854, and twice that times 57.29578 is 90
  // degrees.
  return 2.0f * std::acos(std::min(dot, 1.0f)) * kRadToDeg;
}

// Asked in Init and again in StartCutScene, so a tutorial that begins between the two still stops
// the intro.
bool CutSceneManager::MayPlay() const {
  return canPlayCutScene && !HTutorialManager::isTutorialPlay &&
         !TutorialManager::IsTutorialPlay(TutorialManager::FIRSTSTORY, TutorialManager::NONE);
}

hm::Transform* CutSceneManager::Camera() const {
  if (camera) return camera.Get();
  const PlayerController* player = Player();
  return player && player->mainCamera ? player->mainCamera->transform() : nullptr;
}

// Null when either index is out of range or the element's Ref is empty; PlayElement takes null as
// a step that cannot be played.
CutSceneElemBase* CutSceneManager::CurrentElement() const {
  if (CurrentScenario < 0 || static_cast<std::size_t>(CurrentScenario) >= Scenarios.size()) return nullptr;
  const CutSceneItem& scenario = Scenarios[static_cast<std::size_t>(CurrentScenario)];
  if (CurrentElemt < 0 || static_cast<std::size_t>(CurrentElemt) >= scenario.Elements.size()) return nullptr;
  return scenario.Elements[static_cast<std::size_t>(CurrentElemt)].Get();
}

// ---- preparing ----

void CutSceneManager::Init() {
  // The flag is static and outlives any one manager, so a value left from an earlier battle is
  // cleared here.
  isPlayingCutScene = false;
  const HSystem* sys = HSystem::Existing();
  const MissionType kind = sys ? sys->missiontype : MissionType::Normal;
  canPlayCutScene = CanPlayCutScene(kind, SceneSeen(), hm::Random::Engine().Range(0, 100));
  // When the intro may not play, neither routes nor actors are prepared.
  if (!MayPlay()) return;
  for (CutSceneElemRoute* element : sceneObject()->GetComponentsInChildren<CutSceneElemRoute>(true)) {
    if (element->Route) element->Route->CalculateSegments();
  }
  // Routes listed in Path need not belong to any element, so they are prepared separately.
  for (const auto& route : Path) {
    if (route) route->CalculateSegments();
  }
  CreateActors();
}

void CutSceneManager::CreateActors() {
  hm::World* world = hm::World::Current();
  if (!world) return;
  for (const auto& ref : ZombieActions) {
    CutSceneAction* action = ref.Get();
    // An action without templates, or one whose template fails to load below, costs only its own
    // actor; the others are still created.
    if (!action || action->actorTemplates.empty()) continue;
    const auto pick = static_cast<std::size_t>(
        hm::Random::Engine().Range(0, static_cast<int>(action->actorTemplates.size())));
    const auto source = hm::Template::Load(action->actorTemplates[pick]);
    if (!source) {
      hm::LogError("cut-scene: no actor template " + action->actorTemplates[pick]);
      continue;
    }
    // The actor waits at the hidden place, turned the way its action is, until StartCutScene calls
    // its Action.
    hm::SceneObject* actor = source->Instantiate(*world, Gameplay::ZOMBIE_HIDDEN_PLACE, action->transform()->rotation());
    actor->SetActive(true);
    ZombieCutscene* zombie = actor->GetComponent<ZombieCutscene>();
    // A template need not carry the component; it is added when absent.
    if (!zombie) zombie = actor->AddComponent<ZombieCutscene>();
    zombie->Init(*action);
    ZombieInCutscene.emplace_back(zombie);
  }
}

// ---- playing ----

void CutSceneManager::StartCutScene() {
  // The battle goes straight on without an intro: the skip brings the HUD back and starts the
  // zombies.
  if (!MayPlay()) {
    SkipCutScence();
    return;
  }
  if (Scenarios.empty()) return;
  // Must be set before PlayElement: a step that ends at once calls NextCutSceneElemt, which does
  // nothing while the flag is clear.
  isPlayingCutScene = true;
  FacePlayer(-180);
  // Must come before PlayElement, which may move the camera within this same call.
  SavePoses();
  CurrentScenario = hm::Random::Engine().Range(0, static_cast<int>(Scenarios.size()));
  CurrentElemt = 0;
  for (const auto& actor : ZombieInCutscene) {
    if (actor) actor->Action();
  }
  for (const auto& action : ObjectAction) {
    if (action) action->Action();
  }
  for (const CutSceneSound& sound : Sounds) StartRoutine(SoundLater(sound));
  PlayElement();
  // By then CutSceneDone has put the gun back, and the lines below would lower it again with
  // nothing left to raise it.
  if (!isPlayingCutScene) return;  // a scenario that could not be played has ended already
  CutSceneUIEvent* screen = CutSceneScreen();
  if (screen) screen->transform()->SetLocalPosition(hm::Vector3::Zero());
  if (GunController* gun = PlayerGun()) gun->transform()->SetLocalPosition({0, -kGunDrop, 0});
  ShowCrossbowLine(false);
  ShowThumbEffect(false);
  const HSystem* sys = HSystem::Existing();
  const Gameplay* gameplay = Gameplay::Existing();
  // 0 stands for no description, and then nothing is typed. An Endless mission takes its own text
  // even when there is no current battle.
  std::int32_t text = gameplay && gameplay->currBattle ? gameplay->currBattle->desID : 0;
  if (sys && sys->missiontype == MissionType::Endless) text = kEndlessDescription;
  if (screen && text != 0) screen->SetCutSceneDes(HUtil::GetString(text));
}

// The sound is taken by value because the routine goes on after the caller's loop has ended. With
// the flag tested after the wait, a sound due at 8 seconds stays silent when the intro ended at 6.
hm::Routine CutSceneManager::SoundLater(CutSceneSound sound) {
  co_await hm::WaitSeconds{sound.time};
  if (isPlayingCutScene && SoundManager::IsInstanceValid()) {
    SoundManager::instance()->PlayAudio2D(HUtil::GetPathEffByID(sound.soundid));
  }
}

void CutSceneManager::SavePoses() {
  hm::Transform* cam = Camera();
  // Without a camera nothing is marked as saved, and RestorePoses then leaves everything alone.
  if (!cam) return;
  camorgpos_ = cam->localPosition();
  camorgrot_ = cam->localRotation();
  const PlayerController* player = Player();
  if (player && player->hand) handorgrot_ = player->hand->localRotation();
  posesSaved_ = true;
}

void CutSceneManager::RestorePoses() {
  // A restore needs a save before it and uses it up, so a second call changes nothing.
  if (!posesSaved_) return;
  posesSaved_ = false;
  hm::Transform* cam = Camera();
  if (!cam) return;
  // The rig the intro may have animated goes back to its rest, its first child facing back.
  if (hm::Transform* rig = camera ? nullptr : cam->parent()) {
    rig->SetLocalPosition(hm::Vector3::Zero());
    rig->SetLocalRotation(hm::Quaternion::Identity());
    if (hm::Transform* first = rig->childCount() > 0 ? rig->GetChild(0) : nullptr) {
      first->SetLocalPosition(hm::Vector3::Zero());
      first->SetLocalRotation(hm::Quaternion::Euler(0, 180, 0));
    }
  }
  // Comes after the rig's reset, because the rig's first child may be this very camera and its
  // saved pose has to win.
  cam->SetLocalPosition(camorgpos_);
  cam->SetLocalRotation(camorgrot_);
  const PlayerController* player = Player();
  if (player && player->hand) player->hand->SetLocalRotation(handorgrot_);
}

void CutSceneManager::PlayElement() {
  // dynamic_cast of a null element gives null, so an empty scenario falls through all three tests
  // to the warning below.
  CutSceneElemBase* element = CurrentElement();
  if (auto* simple = dynamic_cast<CutSceneElemSimple*>(element)) return PlaySimple(*simple);
  if (auto* route = dynamic_cast<CutSceneElemRoute*>(element)) return PlayRoute(*route);
  if (auto* anim = dynamic_cast<CutSceneElemRouteAnim*>(element)) return PlayRouteAnim(*anim);
  // A scenario without elements, or a step of a kind this player has no move for, cannot go on:
  // the intro ends rather than hold the battle with the intro flag set.
  hm::LogWarning("cut-scene: scenario " + std::to_string(CurrentScenario) + " has no playable step " +
                 std::to_string(CurrentElemt) + "; the intro ends");
  CutSceneDone();
}

// Moves and turns the camera with two independent tweens. Each clears its own flag at its end, and
// the one that finishes last starts the wait for the next step.
void CutSceneManager::PlaySimple(CutSceneElemSimple& element) {
  hm::Transform* cam = Camera();
  isInMoving = isInRotate = false;
  // A step that lacks a camera or an end point is passed over after its delay, so the chain goes
  // on.
  if (!cam || !element.From || !element.To) {
    NextAfter(element.EndSceneDelay);
    return;
  }
  cam->SetPosition(element.From->position());
  cam->SetRotation(element.From->rotation());
  float endTime = 0;
  // The tween works in the parent's space, so the world position of To is converted first.
  const hm::Vector3 to = cam->parent() ? cam->parent()->InverseTransformPoint(element.To->position()) : element.To->position();
  const float distance = hm::Vector3::Distance(element.From->position(), element.To->position());
  if (distance > 0.1f && element.MoveSpeed > 0) {
    // A distance of 6 at speed 2 takes 3 seconds; with a MoveDelay of 1 the move ends at 4.
    const float duration = distance / element.MoveSpeed;
    tweenpos_ = hm::Tweens::MoveLocal(*cam, to, duration)
                    .SetDelay(element.MoveDelay)
                    .OnComplete([this] { FinishedMove(); });
    isInMoving = true;
    endTime = duration + element.MoveDelay;
  }
  // Measured between From and To before ForceRotate is applied, so forced angles change where the
  // turn ends but not how long it takes: 90 degrees at 30 per second is 3 seconds either way.
  const float angle = AngleBetween(element.From->rotation(), element.To->rotation());
  if (angle > kMinTurnDegrees && element.RotSpeed > 0) {
    const hm::Quaternion start = cam->localRotation();
    // The inverse of the parent's rotation times the world rotation gives the local one that
    // SetLocalRotation expects.
    hm::Quaternion end = cam->parent() ? hm::Quaternion::Inverse(cam->parent()->rotation()) * element.To->rotation()
                                       : element.To->rotation();
    hm::Vector3 euler = end.EulerAngles();
    // 0 means that this axis is not forced and keeps the angle of To.
    if (element.ForceRotate.x != 0) euler.x = element.ForceRotate.x;
    if (element.ForceRotate.y != 0) euler.y = element.ForceRotate.y;
    if (element.ForceRotate.z != 0) euler.z = element.ForceRotate.z;
    end = hm::Quaternion::Euler(euler);
    const float duration = angle / element.RotSpeed;
    hm::Ref<hm::Transform> target = cam;
    tweenrot_ = hm::Tweens::To([] { return 0.0f; },
                               [target, start, end](float t) {
                                 if (target) target->SetLocalRotation(hm::Quaternion::Slerp(start, end, t));
                               },
                               1.0f, duration)
                    .SetTarget(cam)
                    .SetDelay(element.RotateDelay)
                    .OnComplete([this] { FinishedRot(); });
    isInRotate = true;
    endTime = std::max(endTime, duration + element.RotateDelay);
  }
  // With no tween started, no completion callback will come, so the chain has to be moved on from
  // here.
  if (!isInMoving && !isInRotate) NextAfter(element.EndSceneDelay);
  // Aims at one second before the next step: with moves ending at 4 and an EndSceneDelay of 0.5,
  // the flash starts at 3.5 and the step changes at 4.5. If the line above has already ended the
  // intro, the flag stops the flash.
  if (element.UseBlackScene) FlashAfter(endTime - 1 + element.EndSceneDelay);
}

void CutSceneManager::PlayRoute(CutSceneElemRoute& element) {
  hm::Transform* cam = Camera();
  if (!cam || !element.Route) {
    NextAfter(element.EndSceneDelay);
    return;
  }
  // A new mover is added for each ride; NextCutSceneElemt or CutSceneDone removes it.
  MovingOnHRoute* mover = cam->sceneObject()->AddComponent<MovingOnHRoute>();
  mover->Route = element.Route;
  mover->Speed = element.Speed;
  // Both follow from the speed: at 5 the acceleration is 10 and the lowest speed 1.
  mover->Accelerate = 2 * element.Speed;
  mover->MinSpeed = element.Speed / 5;
  mover->Rotate = element.Rotate;
  mover->AutoBrake = element.AutoBrake;
  // The next step begins as soon as the mover reports its end; EndSceneDelay counts only for a
  // ride that could not start.
  mover->OnFinishedHRoute.Subscribe(this, [this] { MovingOnHRouteFinished(); });
  moveonroute_ = mover;
  // The speed test guards the division. The time assumes full speed all the way: a length of 20 at
  // speed 5 with a DelayBlack of -1 flashes after 3 seconds.
  if (element.UseBlackScene && element.Speed > 0) {
    FlashAfter(element.Route->GetLength() / element.Speed + element.DelayBlack);
  }
}

void CutSceneManager::PlayRouteAnim(CutSceneElemRouteAnim& element) {
  hm::Transform* cam = Camera();
  // The clip moves the camera's parent, or the camera itself when it has none.
  hm::Transform* rig = cam && cam->parent() ? cam->parent() : cam;
  const auto clip = element.Anim.empty() ? nullptr : hm::AnimationClip::Load(element.Anim);
  if (!rig || !clip) {
    hm::LogWarning("cut-scene: no camera clip " + element.Anim + "; the step is passed");
    NextAfter(element.EndSceneDelay);
    return;
  }
  hm::ClipPlayer* player = rig->sceneObject()->GetComponent<hm::ClipPlayer>();
  if (!player) player = rig->sceneObject()->AddComponent<hm::ClipPlayer>();
  player->AddClip(clip, element.Name);
  player->Play(element.Name);
  if (element.UseBlackScene) FlashAfter(clip->length() + element.EndSceneDelay - 1);
  // The step is timed by the clip's length, not by an event from the player: a clip of 6 seconds
  // with a delay of 0.5 flashes at 5.5 and moves on at 6.5.
  NextAfter(clip->length() + element.EndSceneDelay);
}

void CutSceneManager::FinishedMove() {
  isInMoving = false;
  // With a move of 2 seconds and a turn of 3, this returns at 2 and FinishedRot starts the wait at
  // 3.
  if (isInRotate) return;
  const CutSceneElemBase* element = CurrentElement();
  NextAfter(element ? element->EndSceneDelay : 0);
}

void CutSceneManager::FinishedRot() {
  isInRotate = false;
  if (isInMoving) return;
  const CutSceneElemBase* element = CurrentElement();
  NextAfter(element ? element->EndSceneDelay : 0);
}

void CutSceneManager::NextAfter(float seconds) {
  // Without a wait the next step starts inside this call, so several steps may pass before
  // PlayElement returns to StartCutScene.
  if (seconds > 0) StartRoutine(NextLater(seconds));
  else NextCutSceneElemt();
}

hm::Routine CutSceneManager::NextLater(float seconds) {
  co_await hm::WaitSeconds{seconds};
  NextCutSceneElemt();
}

void CutSceneManager::FlashAfter(float seconds) { StartRoutine(FlashLater(seconds)); }

hm::Routine CutSceneManager::FlashLater(float seconds) {
  // Callers subtract a second, so a short step can give a negative time; the flash then starts at
  // once.
  if (seconds > 0) co_await hm::WaitSeconds{seconds};
  if (!isPlayingCutScene) co_return;
  if (CutSceneUIEvent* screen = CutSceneScreen()) screen->StartTransparent();
}

void CutSceneManager::NextCutSceneElemt() {
  // A wait begun before the intro ended may finish after it. This test also keeps the unchecked
  // index into Scenarios below to an intro in progress.
  if (!isPlayingCutScene) return;
  // Taken off before the next step, or the old ride would go on moving the camera against it.
  if (MovingOnHRoute* mover = moveonroute_.Get()) {
    mover->OnFinishedHRoute.UnsubscribeAll(this);
    hm::Destroy(mover);
    moveonroute_ = nullptr;
  }
  const CutSceneItem& scenario = Scenarios[static_cast<std::size_t>(CurrentScenario)];
  // With 3 elements and CurrentElemt at 2, 3 >= 3 ends the intro.
  if (static_cast<std::size_t>(CurrentElemt) + 1 >= scenario.Elements.size()) {
    CutSceneDone();
    return;
  }
  ++CurrentElemt;
  PlayElement();
}

void CutSceneManager::CutSceneDone() {
  // Everything that still drives the camera is stopped before the poses are restored further down.
  tweenpos_.Kill();
  tweenrot_.Kill();
  if (MovingOnHRoute* mover = moveonroute_.Get()) {
    mover->OnFinishedHRoute.UnsubscribeAll(this);
    hm::Destroy(mover);
    moveonroute_ = nullptr;
  }
  isPlayingCutScene = false;
  if (HSystem* sys = HSystem::Existing()) {
    auto& seen = sys->userData.CutSceneMapPlayed;
    const auto scene = static_cast<std::int32_t>(sys->curSceneID);
    // Added once per scene; from then on SceneSeen finds it and the roll decides whether the intro
    // plays.
    if (std::find(seen.begin(), seen.end(), scene) == seen.end()) seen.push_back(scene);
  }
  for (const auto& actor : ZombieInCutscene) {
    if (actor) actor->sceneObject()->SetActive(false);
  }
  // The actors are hidden at once but destroyed one by one. The exchange empties the member and
  // gives the routine a list of its own, so nothing else still refers to actors about to go.
  StartRoutine(ClearActors(std::exchange(ZombieInCutscene, {})));
  for (const auto& action : ObjectAction) {
    if (!action) continue;
    action->Done();
    action->sceneObject()->SetActive(false);
  }
  if (hm::Transform* cam = Camera(); cam && cam->parent()) {
    // A clip still playing on the rig would write over the pose that RestorePoses sets.
    if (auto* clips = cam->parent()->sceneObject()->GetComponent<hm::ClipPlayer>()) clips->Stop();
  }
  SkipCutScence();
  RestorePoses();
  if (GunController* gun = PlayerGun()) {
    gun->transform()->SetLocalPosition(hm::Vector3::Zero());
    if (hm::Transform* parent = gun->transform()->parent()) parent->SetLocalPosition(hm::Vector3::Zero());
    // The line was hidden for any gun at the start, and comes back only when the crossbow is held.
    ShowCrossbowLine(gun->gunID == kCrossbowGun);
  }
  ShowThumbEffect(true);
}

hm::Routine CutSceneManager::ClearActors(std::vector<hm::Ref<ZombieCutscene>> actors) {
  for (const auto& actor : actors) {
    // An actor may have gone during the waits, so each Ref is tested. Five actors are cleared at
    // 0, 0.5, 1, 1.5 and 2 seconds.
    if (actor) hm::Destroy(actor->sceneObject());
    co_await hm::WaitSeconds{kActorCleanupGap};
  }
}

void CutSceneManager::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "camera", ctx, camera);
  hm::ReadRefs(props, "ZombieActions", ctx, ZombieActions);
  hm::ReadRefs(props, "ObjectAction", ctx, ObjectAction);
  hm::ReadRefs(props, "Path", ctx, Path);
  // Emptied first, so reading the properties again replaces the lists instead of adding to them.
  Sounds.clear();
  if (const auto it = props.find("Sounds"); it != props.end() && it->is_array()) {
    for (const auto& entry : *it) {
      if (entry.is_object()) Sounds.push_back({entry.value("soundid", 0), entry.value("time", 0.0f)});
    }
  }
  Scenarios.clear();
  const auto it = props.find("Scenarios");
  // Returns from the whole method, so any property read after this point would be missed when a
  // scene has no scenarios.
  if (it == props.end() || !it->is_array()) return;
  for (const auto& scenario : *it) {
    CutSceneItem item;
    // An entry that is not an object still becomes an empty scenario and can be drawn; PlayElement
    // then ends the intro with its warning.
    if (scenario.is_object()) hm::ReadRefs(scenario, "Elements", ctx, item.Elements);
    Scenarios.push_back(std::move(item));
  }
}

// Static, so it needs no manager in the scene. It therefore leaves the tweens, mover, actors and
// saved poses of a running intro to CutSceneDone.
void CutSceneManager::SkipCutScence() {
  isPlayingCutScene = false;
  // The battle loading hid the HUD; the end of the intro brings it back where the screen wants it.
  PlayerServices& hud = PlayerServices::Current();
  hud.VisibleAll(true);
  hud.UpdateAnchor();
  HideCutSceneLayer();
  if (HSystem* system = HSystem::instance()) system->ResetPlayerPos();
  // StartCutScene turned the player to -180, so the default facing is set again here.
  if (const PlayerController* player = Player()) FacePlayer(player->PlayerRotationDefaltY);
  // Not Gameplay::instance(): that would make a driver outside a battle.
  Gameplay* gameplay = Gameplay::Existing();
  if (!gameplay) return;
  if (DynamicObjectManager* objects = DynamicObjectManager::Existing(); objects && gameplay->UsesDynamicObjects()) {
    objects->UpdateObjectBehavior();
  }
  gameplay->SpawnZombieImmediately();
  gameplay->ShowGuiCooldown();
}

void RegisterCutScenes() {
  using hm::ComponentRegistry;
  // The strings are the names under which the registry knows the types. The bases CutSceneElemBase
  // and CutSceneObjAction are not registered; a new kind of step needs an entry here and a branch
  // in PlayElement.
  ComponentRegistry::Register<CutSceneManager>("CutSceneManager");
  ComponentRegistry::Register<CutSceneElemSimple>("CutSceneElemSimple");
  ComponentRegistry::Register<CutSceneElemRoute>("CutSceneElemRoute");
  ComponentRegistry::Register<CutSceneElemRouteAnim>("CutSceneElemRouteAnim");
  ComponentRegistry::Register<CutSceneObjActionRotate>("CutSceneObjActionRotate");
  ComponentRegistry::Register<CutSceneWindowBreak>("CutSceneWindowBreak");
  ComponentRegistry::Register<CutSceneAction>("CutSceneAction");
  ComponentRegistry::Register<ZombieCutscene>("ZombieCutscene");
  ComponentRegistry::Register<HCutsceneManager>("HCutsceneManager");
}

}  // namespace VIrizuzu
