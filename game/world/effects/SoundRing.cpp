/*
 * Animates two gun decorations on timers. EF_GunSoundRing_01 waits for Play, counts silent ticks,
 * then adds one layer of particles per tick while raising the glow, and finishes in white.
 * EF_GunSoundBreakerLighting_01 needs no trigger and restarts a LighttingEffect again and again
 * between two transforms.
 */
#include "game/world/effects/SoundRing.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/world/effects/LightningEffect.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

hm::Color EF_GunSoundRing_01::SkinColor(int skin) {
  if (skin == 3) return {1.0f, 235.0f / 255, 4.0f / 255, 1.0f};
  if (skin == 1) return {0.0f, 1.0f, 1.0f, 1.0f};
  // Any other index is red, including the 0 that Start uses when no skin data is found.
  return {1.0f, 0.0f, 0.0f, 1.0f};
}

void EF_GunSoundRing_01::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::ReadRef(props, "MainPar", ctx, MainPar);
  hm::ReadRef(props, "Enagy", ctx, Enagy);
  hm::ReadRefs(props, "Poss", ctx, Poss);
  speed = props.value("speed", speed);
  // ParCount and delay are stored in 8 bits, so the data must keep them within 0 to 255.
  ParCount = props.value("ParCount", ParCount);
  ParDistance = props.value("ParDistance", ParDistance);
  delay = props.value("delay", delay);
}

void EF_GunSoundRing_01::Start() {
  const HSystem* sys = HSystem::IsInstanceValid() ? HSystem::instance() : nullptr;
  const auto* skin = sys ? sys->userData.gunSkinData.find(kGunName) : nullptr;
  skinIndex = skin ? skin->CurrentIndex : 0;
}

void EF_GunSoundRing_01::SetGlow(hm::Color color) {
  // The colour is remembered even without a renderer, since Update takes its alpha from here for
  // the next glow.
  TempEnagyColor = color;
  if (Enagy) {
    if (auto material = Enagy->material()) material->SetColor("_EmisColor", color);
  }
}

void EF_GunSoundRing_01::Play() {
  playing = true;
  // A negative count is the waiting time: with a delay of 5, five ticks pass before the first
  // layer.
  tempCount = -static_cast<int>(delay);
  if (!announced_) hm::LogInfo("sound rings: a ring builds in skin " + std::to_string(skinIndex) + "'s colour");
  announced_ = true;
  if (Enagy) SetGlow(hm::Color::Black());
}

void EF_GunSoundRing_01::Update() {
  if (testPlay) {
    if (MainPar) MainPar->Clear(false);
    testPlay = false;
    Play();
  }
  if (!playing) return;
  timeDelta += hm::Time::deltaTime();
  if (timeDelta <= speed) return;
  // The surplus time is dropped, so at most one tick happens per frame and a low frame rate
  // stretches the build.
  timeDelta = 0.0f;
  // This test comes before the count is raised, so the finish takes a tick of its own after the
  // last layer. It also ends a run with ParCount 0 before the division below is reached.
  if (tempCount >= ParCount) {
    playing = false;
    if (Enagy) SetGlow(hm::Color::White());
    return;
  }
  // The count is raised even when returning, so the first layer already sees 1. With 20 layers
  // 0.01 apart, z runs from 0.01 to 0.20.
  if (tempCount++ < 0) return;
  if (MainPar) {
    const hm::Color color = SkinColor(skinIndex);
    for (const auto& at : Poss) {
      if (!at) continue;
      hm::EmitParams p;
      p.position = hm::Vector3(at->localPosition().x, at->localPosition().y, ParDistance * static_cast<float>(tempCount));
      p.velocity = hm::Vector3::Zero();
      p.startSize = 1.0f;
      p.startLifetime = kParticleLifetime;
      p.startColor = color;
      MainPar->Emit(p, 1);
    }
  }
  if (Enagy) {
    // The glow climbs to 0.5 at the last layer (10 of 20 gives 0.25), then jumps to full white on
    // the finishing tick.
    const float glow = static_cast<float>(tempCount) / static_cast<float>(ParCount) * 0.5f;
    SetGlow({glow, glow, glow, TempEnagyColor.a});
  }
}

void EF_GunSoundBreakerLighting_01::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  speed = props.value("speed", speed);
  const auto it = props.find("efLigtingList");
  if (it == props.end() || !it->is_array()) return;
  // Sized first: the references resolve into these entries once the tree is built.
  efLigtingList.assign(it->size(), {});
  for (std::size_t i = 0; i < it->size(); ++i) {
    const nlohmann::json& entry = (*it)[i];
    if (!entry.is_object()) continue;
    hm::ReadRef(entry, "mainLightingObj", ctx, efLigtingList[i].mainLightingObj);
    hm::ReadRef(entry, "StartPos", ctx, efLigtingList[i].StartPos);
    hm::ReadRef(entry, "EndPos", ctx, efLigtingList[i].EndPos);
  }
}

void EF_GunSoundBreakerLighting_01::Update() {
  tempTime += hm::Time::deltaTime();
  if (tempTime <= speed) return;
  // The timer restarts even if nothing can be fired.
  tempTime = 0.0f;
  if (efLigtingList.empty()) return;
  // Just the first entry of the list is fired.
  const EfForSoundBreakerGun& first = efLigtingList.front();
  if (first.mainLightingObj && first.StartPos && first.EndPos) {
    // StartAction resets the fade. With the default speed of 0.1 s against a fade of 0.2 s, the
    // bolt is normally renewed about halfway and does not fade out between shots.
    first.mainLightingObj->StartAction(first.StartPos->localPosition(), first.EndPos->localPosition());
    if (!announced_) hm::LogInfo("sound breaker bolt: arcs over " + sceneObject()->name());
    announced_ = true;
  }
}

void RegisterSoundRingComponents() {
  hm::ComponentRegistry::Register<EF_GunSoundRing_01>("EF_GunSoundRing_01");
  hm::ComponentRegistry::Register<EF_GunSoundBreakerLighting_01>("EF_GunSoundBreakerLighting_01");
}

}  // namespace VIrizuzu
