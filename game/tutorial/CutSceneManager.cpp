#include "game/tutorial/CutSceneManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/battle/Gameplay.h"
#include "game/battle/hud/MainUIController.h"
#include "game/battle/player/PlayerController.h"
#include "game/battle/player/PlayerServices.h"
#include "game/battle/scene/ControlDynamicObject.h"
#include "game/shell/HSystem.h"
#include "game/tutorial/HTutorialManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/ZombieCutscene.h"

namespace VIrizuzu {
namespace {

constexpr float kRadToDeg = 57.29578f;

bool SceneSeen() {
  const HSystem* sys = HSystem::Existing();
  if (!sys) return false;
  const auto& seen = sys->userData.CutSceneMapPlayed;
  return std::find(seen.begin(), seen.end(), static_cast<std::int32_t>(sys->curSceneID)) != seen.end();
}

hm::Vector3 ReadVector(const nlohmann::json& props, const char* key, hm::Vector3 fallback) {
  const auto it = props.find(key);
  if (it == props.end() || !it->is_array() || it->size() < 3) return fallback;
  return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

}  // namespace

// ---- elements ----

void CutSceneElemBase::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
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
      return !sceneSeen || roll <= PERCENT_PLAY_CUTSCENE;
  }
}

float CutSceneManager::AngleBetween(const hm::Quaternion& a, const hm::Quaternion& b) {
  const float dot = std::fabs(hm::Quaternion::Dot(a, b));
  if (dot > 0.999999f) return 0;
  return 2.0f * std::acos(std::min(dot, 1.0f)) * kRadToDeg;
}

bool CutSceneManager::MayPlay() const {
  return canPlayCutScene && !HTutorialManager::isTutorialPlay &&
         !TutorialManager::IsTutorialPlay(TutorialManager::FIRSTSTORY, TutorialManager::NONE);
}

hm::Transform* CutSceneManager::Camera() const {
  if (camera) return camera.Get();
  const HSystem* sys = HSystem::Existing();
  const PlayerController* player = sys ? sys->player.Get() : nullptr;
  return player && player->mainCamera ? player->mainCamera->transform() : nullptr;
}

// ---- playing ----

void CutSceneManager::Init() {
  isPlayingCutScene = false;
  const HSystem* sys = HSystem::Existing();
  const MissionType kind = sys ? sys->missiontype : MissionType::Normal;
  canPlayCutScene = CanPlayCutScene(kind, SceneSeen(), hm::Random::Engine().Range(0, 100));
}

void CutSceneManager::StartCutScene() {
  if (!MayPlay()) {
    SkipCutScence();
    return;
  }
  if (Scenarios.empty()) return;
  isPlayingCutScene = true;
  CurrentScenario = hm::Random::Engine().Range(0, static_cast<int>(Scenarios.size()));
  CurrentElemt = 0;
  PlayElement();
}

void CutSceneManager::PlayElement() {
  const CutSceneItem& scenario = Scenarios[static_cast<std::size_t>(CurrentScenario)];
  CutSceneElemBase* element = static_cast<std::size_t>(CurrentElemt) < scenario.Elements.size()
                                  ? scenario.Elements[static_cast<std::size_t>(CurrentElemt)].Get()
                                  : nullptr;
  if (auto* simple = dynamic_cast<CutSceneElemSimple*>(element)) {
    PlaySimple(*simple);
    return;
  }
  // A scenario without elements, or a step of a kind this player has no move for, cannot go on:
  // the intro ends rather than hold the battle with the intro flag set.
  hm::LogWarning("cut-scene: scenario " + std::to_string(CurrentScenario) + " has no playable step " +
                 std::to_string(CurrentElemt) + "; the intro ends");
  CutSceneDone();
}

void CutSceneManager::PlaySimple(CutSceneElemSimple& element) {
  hm::Transform* cam = Camera();
  isInMoving = isInRotate = false;
  if (!cam || !element.From || !element.To) {
    NextAfter(element.EndSceneDelay);
    return;
  }
  cam->SetPosition(element.From->position());
  cam->SetRotation(element.From->rotation());
  const hm::Vector3 to = cam->parent() ? cam->parent()->InverseTransformPoint(element.To->position()) : element.To->position();
  const float distance = hm::Vector3::Distance(element.From->position(), element.To->position());
  if (distance > 0.1f && element.MoveSpeed > 0) {
    tweenpos_ = hm::Tweens::MoveLocal(*cam, to, distance / element.MoveSpeed)
                    .SetDelay(element.MoveDelay)
                    .OnComplete([this] { FinishedMove(); });
    isInMoving = true;
  }
  const float angle = AngleBetween(element.From->rotation(), element.To->rotation());
  if (angle > kMinTurnDegrees && element.RotSpeed > 0) {
    const hm::Quaternion start = cam->localRotation();
    hm::Quaternion end = cam->parent() ? hm::Quaternion::Inverse(cam->parent()->rotation()) * element.To->rotation()
                                       : element.To->rotation();
    hm::Vector3 euler = end.EulerAngles();
    if (element.ForceRotate.x != 0) euler.x = element.ForceRotate.x;
    if (element.ForceRotate.y != 0) euler.y = element.ForceRotate.y;
    if (element.ForceRotate.z != 0) euler.z = element.ForceRotate.z;
    end = hm::Quaternion::Euler(euler);
    hm::Ref<hm::Transform> target = cam;
    tweenrot_ = hm::Tweens::To([] { return 0.0f; },
                               [target, start, end](float t) {
                                 if (target) target->SetLocalRotation(hm::Quaternion::Slerp(start, end, t));
                               },
                               1.0f, angle / element.RotSpeed)
                    .SetTarget(cam)
                    .SetDelay(element.RotateDelay)
                    .OnComplete([this] { FinishedRot(); });
    isInRotate = true;
  }
  if (!isInMoving && !isInRotate) NextAfter(element.EndSceneDelay);
}

void CutSceneManager::FinishedMove() {
  isInMoving = false;
  if (isInRotate) return;
  const CutSceneItem& scenario = Scenarios[static_cast<std::size_t>(CurrentScenario)];
  const CutSceneElemBase* element = scenario.Elements[static_cast<std::size_t>(CurrentElemt)].Get();
  NextAfter(element ? element->EndSceneDelay : 0);
}

void CutSceneManager::FinishedRot() {
  isInRotate = false;
  if (isInMoving) return;
  const CutSceneItem& scenario = Scenarios[static_cast<std::size_t>(CurrentScenario)];
  const CutSceneElemBase* element = scenario.Elements[static_cast<std::size_t>(CurrentElemt)].Get();
  NextAfter(element ? element->EndSceneDelay : 0);
}

void CutSceneManager::NextAfter(float seconds) {
  if (seconds > 0) StartRoutine(NextLater(seconds));
  else NextCutSceneElemt();
}

hm::Routine CutSceneManager::NextLater(float seconds) {
  co_await hm::WaitSeconds{seconds};
  NextCutSceneElemt();
}

void CutSceneManager::NextCutSceneElemt() {
  if (!isPlayingCutScene) return;
  const CutSceneItem& scenario = Scenarios[static_cast<std::size_t>(CurrentScenario)];
  if (static_cast<std::size_t>(CurrentElemt) + 1 >= scenario.Elements.size()) {
    CutSceneDone();
    return;
  }
  ++CurrentElemt;
  PlayElement();
}

void CutSceneManager::CutSceneDone() {
  tweenpos_.Kill();
  tweenrot_.Kill();
  isPlayingCutScene = false;
  if (HSystem* sys = HSystem::Existing()) {
    auto& seen = sys->userData.CutSceneMapPlayed;
    const auto scene = static_cast<std::int32_t>(sys->curSceneID);
    if (std::find(seen.begin(), seen.end(), scene) == seen.end()) seen.push_back(scene);
  }
  SkipCutScence();
}

void CutSceneManager::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "camera", ctx, camera);
  Scenarios.clear();
  const auto it = props.find("Scenarios");
  if (it == props.end() || !it->is_array()) return;
  for (const auto& scenario : *it) {
    CutSceneItem item;
    if (const auto e = scenario.find("Elements"); e != scenario.end() && e->is_array()) {
      for (const auto& entry : *e) {
        item.Elements.emplace_back();
        hm::ReadRef(nlohmann::json{{"r", entry}}, "r", ctx, item.Elements.back());
      }
    }
    Scenarios.push_back(std::move(item));
  }
}

void CutSceneManager::SkipCutScence() {
  isPlayingCutScene = false;
  // The battle loading hid the HUD; the end of the intro brings it back where the screen wants it.
  PlayerServices& hud = PlayerServices::Current();
  hud.VisibleAll(true);
  hud.UpdateAnchor();
  HideCutSceneLayer();
  if (HSystem* system = HSystem::instance()) system->ResetPlayerPos();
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
  hm::ComponentRegistry::Register<CutSceneManager>("CutSceneManager");
  hm::ComponentRegistry::Register<CutSceneElemSimple>("CutSceneElemSimple");
  hm::ComponentRegistry::Register<CutSceneAction>("CutSceneAction");
  hm::ComponentRegistry::Register<ZombieCutscene>("ZombieCutscene");
}

}  // namespace VIrizuzu
