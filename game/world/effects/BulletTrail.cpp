/*
 * Draws bullet streaks and times the muzzle bursts of gun skins. Start gathers the line renderers;
 * from then on Emit puts a PvP shot into a queue that Update drains, and sends any other shot out
 * at once as one particle. A burst runs on its own: Init arms a countdown, and Update gives the
 * object back to the effect pool when it ends.
 */
#include "game/world/effects/BulletTrail.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/world/effects/LightningEffect.h"
#include "game/world/EffectPoolManager.h"

namespace VIrizuzu {

void Eff_BulletTrail::Start() {
  lineRenderers.clear();
  for (hm::LineRenderer* line : sceneObject()->GetComponentsInChildren<hm::LineRenderer>(true)) {
    lineRenderers.emplace_back(line);
  }
  if (trail) trailRenderer = trail->sceneObject()->GetComponent<hm::ParticleSystemRenderer>();
}

void Eff_BulletTrail::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::ReadRef(props, "trail", ctx, trail);
  hm::ReadRef(props, "minigunTrail", ctx, minigunTrail);
}

// A trail without line renderers uses the particle even in PvP. The particle lives for route over
// speed, so that it ends at the target: 50 units at 200 per second give 0.25 s.
void Eff_BulletTrail::Emit(hm::Vector3 target, float routeLength, float bulletSpeed, float size, bool isMinigun,
                           bool isPvP) {
  if (!lineRenderers.empty() && isPvP) {
    EmitLine(target, routeLength, bulletSpeed, size, isMinigun);
    return;
  }
  // A speed of zero would give a streak that never dies.
  if (!trail || !(bulletSpeed > 0.0f)) return;
  transform()->LookAt(target);
  trail->startSpeed = bulletSpeed;
  trail->startLifetime = routeLength / bulletSpeed;
  trail->startSize = size;
  if (trailRenderer) trailRenderer->lengthScale = size * 300.0f + 1.0f;
  trail->Emit(1);
  if (isMinigun && minigunTrail) minigunTrail->Play();
}

void Eff_BulletTrail::EmitLine(hm::Vector3 target, float /*routeLength*/, float /*bulletSpeed*/, float size,
                               bool /*isMinigun*/) {
  lines.push_back(target);
  trailSize = size;
}

// Each renderer takes the oldest queued target, or goes dark when none is left. With two renderers
// and three queued shots, the first frame draws two lines, the second one and the third none. All
// lines share the size of the latest shot.
void Eff_BulletTrail::Update() {
  for (const auto& ref : lineRenderers) {
    hm::LineRenderer* line = ref.Get();
    if (!line) continue;
    if (lines.empty()) {
      line->SetEnabled(false);
      continue;
    }
    line->SetWidth(trailSize, trailSize * 0.2f);
    line->SetColors({1, 1, 1, 0.5f}, {1, 1, 1, 0.1f});
    line->SetEnabled(true);
    line->SetPositions({transform()->position(), lines.front()});
    lines.pop_front();
  }
}

void Eff_BulletTrail::SetStartColor(hm::Color color) {
  if (trail) trail->startColor = color;
  if (minigunTrail) minigunTrail->startColor = color;
}

void Eff_BulletTrail::SetColor(std::string_view colorData) {
  const auto color = ParseTrailColor(colorData);
  SetStartColor(color ? *color : DEFAULT_COLOR);
}

void Eff_BulletTrail::SetDefaultColor() { SetStartColor(DEFAULT_COLOR); }

void Eff_BulletTrail::StopBulletTrail() {
  if (trail) trail->Stop();
}

// Needed on every reuse, because a burst that has run out comes back with Active false.
void Eff_BulletBurst_Skin::Init(hm::Vector3 des) {
  transform()->LookAt(des);
  transform()->SetLocalScale(hm::Vector3::One());
  LiveTime = 2.0f;
  Active = true;
  if (!announced_) hm::LogInfo("skin burst: " + sceneObject()->name() + " bursts from the muzzle");
  announced_ = true;
}

void Eff_BulletBurst_Skin::Update() {
  if (!Active) return;
  if (LiveTime > 0.0f) {
    LiveTime -= hm::Time::deltaTime();
    return;
  }
  // Cleared before the hand-back, so a later Update cannot return the object twice.
  Active = false;
  EffectPoolManager::instance()->DeSpawnEff(transform());
}

void RegisterBulletTrailComponents() {
  hm::ComponentRegistry::Register<Eff_BulletTrail>("Eff_BulletTrail");
  hm::ComponentRegistry::Register<Eff_BulletBurst_Skin>("Eff_BulletBurst_Skin");
}

}  // namespace VIrizuzu
