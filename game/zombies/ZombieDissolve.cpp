/*
 * Two components that change an object over time. ZombieDissolve fades a zombie: Dissolve fills
 * the material list and raises a flag, Update passes the frame time to Step, and Step raises the
 * shader amount until the zombie is despawned. The speedController component sets up a clip in
 * Start and, with isDelay set, runs a cycle of two routines that hide a companion object, then
 * show it and replay the clip.
 */
#include "game/zombies/ZombieDissolve.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombieModelData.h"

namespace VIrizuzu {

namespace {

// A skinned renderer wins over a plain one. Null comes back for an empty slot or a mesh with
// neither kind, and Dissolve then skips that level.
hm::Renderer* MeshRendererOf(hm::SceneObject* mesh) {
  if (!mesh) return nullptr;
  if (auto* skinned = mesh->GetComponentInChildren<hm::SkinnedMeshRenderer>(true)) return skinned;
  return mesh->GetComponentInChildren<hm::MeshRenderer>(true);
}

}  // namespace

void ZombieDissolve::Dissolve() {
  ZombieBase* zombie = zombieRoot.Get();
  if (!zombie) zombie = sceneObject()->GetComponent<ZombieBase>();
  if (!zombie) return;
  // Stored so that Step can reach the zombie for the despawn even when it was found on this
  // object.
  zombieRoot = zombie;
  const std::shared_ptr<hm::Material> dissolve = hm::Material::Load(kMaterialPath);
  // Slot i belongs to skinnedMesh[i]. A slot without a mesh or renderer stays null, which Step
  // tolerates.
  m_Mat.assign(ZombieModelData::SupportedLODs().size(), nullptr);
  for (std::size_t i = 0; i < m_Mat.size() && i < zombie->skinnedMesh.size(); ++i) {
    hm::Renderer* renderer = MeshRendererOf(zombie->skinnedMesh[i].Get());
    if (!renderer) continue;
    if (dissolve) renderer->SetSharedMaterial(dissolve);
    // Read after the swap, so Step writes to the dissolve material and not to the one it replaced.
    // If the asset did not load, the renderer keeps its material and the timer still runs to the
    // despawn.
    m_Mat[i] = renderer->material();
  }
  m_fTime = 0.0f;
  isNeedUpdate = true;
}

void ZombieDissolve::Update() { Step(hm::Time::deltaTime()); }

void ZombieDissolve::Step(float dt) {
  if (!isNeedUpdate) return;
  // At the default speed of 0.4, steps of 0.5 s give 0.2, 0.4, 0.6 and then 0.8, which passes 0.7
  // and ends the fade.
  m_fTime += dt * m_fDestruktionSpeed;
  if (m_fTime > kEndAmount) {
    // The fade is reset before Despawn, so the component is already idle when the zombie leaves.
    m_fTime = 0.0f;
    isNeedUpdate = false;
    if (ZombieBase* zombie = zombieRoot.Get()) zombie->Despawn(false);
    return;
  }
  for (const auto& material : m_Mat) {
    if (material) material->SetFloat("_Amount", m_fTime);
  }
}

void ZombieDissolve::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "zombieRoot", ctx, zombieRoot);
  if (const auto it = props.find("m_fDestruktionSpeed"); it != props.end() && it->is_number()) {
    m_fDestruktionSpeed = it->get<float>();
  }
}

// --- speedController ---

void speedController::Start() {
  if (IsScale) transform()->SetLocalScale({ScaleX, ScaleY, ScaleZ});
  auto* player = sceneObject()->GetComponent<hm::ClipPlayer>();
  if (!player || !player->clip()) return;
  const float length = PlayClip(*player);
  if (length < 0.0f) return;
  // A negative length has returned by now, so a cycle starts only for a clip that plays.
  if (isDelay) StartCycle(length, player->clip()->length());
}

float speedController::PlayClip(hm::ClipPlayer& player) {
  const std::string& name = player.clip()->name();
  hm::ClipState* state = player.GetState(name);
  if (!state) return -1.0f;
  state->SetSpeed(AnimSpeed);
  player.wrapMode = IsLoop ? hm::WrapMode::Loop : hm::WrapMode::Default;
  state->SetTime(0.0f);
  const float clipLength = state->length();
  // A random start returns only a share of the clip as its play length: with a 2 s clip and
  // percentStart 0.25, CrossFade gets 0.5 and the companion's hide is timed from 0.5 as well.
  if (IsRandomStart) {
    const float length = percentStart * clipLength;
    state->SetTime(clipLength - hm::Random::Engine().Value());
    player.CrossFade(name, length);
    return length;
  }
  player.Play(name);
  return clipLength;
}

// Speed() gives 1 for a zero or negative AnimSpeed, so neither division meets zero. At speed 0.5,
// with a 2 s clip played in full and timeDelay 3, the companion hides after 4 s and returns after
// 7 s.
void speedController::StartCycle(float playLength, float clipLength) {
  // The hider ends the companion's show; the replayer brings it back after the pause.
  StartRoutine([](hm::Ref<speedController> self, float wait) -> hm::Routine {
    co_await hm::WaitSeconds(wait);
    if (self && self->objReference) self->objReference->SetActive(false);
  }(this, playLength / Speed()));
  // The reference and the wait are parameters, not captures: a coroutine keeps its parameters,
  // while captures would end with the temporary lambda.
  StartRoutine([](hm::Ref<speedController> self, float wait) -> hm::Routine {
    co_await hm::WaitSeconds(wait);
    if (!self) co_return;
    if (self->objReference) self->objReference->SetActive(true);
    auto* player = self->sceneObject()->GetComponent<hm::ClipPlayer>();
    if (!player || !player->clip()) co_return;
    const float length = self->PlayClip(*player);
    // Each replay starts the next cycle, so the chain goes on until the component, player, clip or
    // clip state is missing. isDelay is not read again here.
    if (length >= 0.0f) self->StartCycle(length, player->clip()->length());
  }(this, timeDelay + clipLength / Speed()));
}

void speedController::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  // A missing key or a value of another type leaves the field at its default.
  const auto number = [&](const char* key, float& out) {
    if (const auto it = props.find(key); it != props.end() && it->is_number()) out = it->get<float>();
  };
  const auto flag = [&](const char* key, bool& out) {
    if (const auto it = props.find(key); it != props.end() && it->is_boolean()) out = it->get<bool>();
  };
  number("AnimSpeed", AnimSpeed);
  flag("IsLoop", IsLoop);
  number("percentStart", percentStart);
  flag("IsRandomStart", IsRandomStart);
  flag("IsScale", IsScale);
  number("ScaleX", ScaleX);
  number("ScaleY", ScaleY);
  number("ScaleZ", ScaleZ);
  flag("isDelay", isDelay);
  number("timeDelay", timeDelay);
  hm::ReadRef(props, "objReference", ctx, objReference);
}

void RegisterZombieDissolveComponents() {
  hm::ComponentRegistry::Register<ZombieDissolve>("ZombieDissolve");
  hm::ComponentRegistry::Register<speedController>("speedController");
}

}  // namespace VIrizuzu
