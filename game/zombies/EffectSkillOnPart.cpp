/*
 * Shows an ability's effect on one body part, holding at most one copy per kind in dicGOEff.
 * PlayEffect finds the path in the ability table, spawns the copy from the pool the first time and
 * moves it onto the part. StopEffect parks that copy far away, ready for the next hit. Start
 * decides from the part's name whether fire and ice may show here.
 */
#include "game/zombies/EffectSkillOnPart.h"

#include <array>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/config/registry/ConfigManager.h"
#include "game/world/EffectPoolManager.h"

namespace VIrizuzu {

std::string SkillStepEffectPath(Skill_Type type, StepSkill step) {
  const auto table = ConfigManager::instance().configSkillSpAbEff();
  return table ? table->GetSkillSpAbEff(static_cast<int>(type), static_cast<int>(step)) : std::string();
}

hm::SceneObject* SpawnSkillEffect(const std::string& path) {
  if (path.empty() || !EffectPoolManager::IsInstanceValid()) return nullptr;
  return EffectPoolManager::instance()->SpawnEff(path);
}

// --- an ability's look on a body part ---

bool EffectSkillOnPart::ShowsFireAndIce(std::string_view partName) {
  static constexpr std::array<std::string_view, 6> kNames = {"Bip001 Spine1",        "ZM_Eff_Fly",
                                                             "Boomer_FastCollider",  "Desmodus_FastCollider",
                                                             "Bip002 Spine2",        "ToadHead_FastCollider"};
  for (const std::string_view n : kNames) {
    if (n == partName) return true;
  }
  return false;
}

void EffectSkillOnPart::Start() {
  // The flag is only raised here, so a true set beforehand survives on a part whose name is not
  // listed.
  if (ShowsFireAndIce(sceneObject()->name())) isCanEffIce = true;
}

void EffectSkillOnPart::PlayEffect(Skill_Type animSkill, float size) {
  const bool fireOrIce = animSkill == Skill_Type::Fire || animSkill == Skill_Type::Ice ||
                         animSkill == Skill_Type::FireEnvir || animSkill == Skill_Type::FireMiniGrenade;
  if (fireOrIce && !isCanEffIce) return;
  hm::SceneObject* effect = nullptr;
  // An entry whose object is gone gives null here, so the code below spawns a new copy and
  // overwrites the entry.
  if (const auto it = dicGOEff.find(animSkill); it != dicGOEff.end()) effect = it->second.Get();
  if (!effect) {
    const std::string path = SkillStepEffectPath(animSkill, StepSkill::Step4);
    if (path.empty()) return;
    effect = SpawnSkillEffect(path);
    // Nothing to show on this part for that kind; a later hit tries again.
    if (!effect) return;
    dicGOEff[animSkill] = effect;
  }
  effect->transform()->SetParent(transform(), false);
  // Undoes the parking by StopEffect, which left the copy at 99999 on each world axis.
  effect->transform()->SetLocalPosition(hm::Vector3::Zero());
  effect->transform()->SetLocalScale(hm::Vector3::One());
  if (auto* particles = effect->GetComponent<hm::ParticleSystem>()) particles->startSize = hm::MinMax(size);
  effect->SetActive(true);
}

void EffectSkillOnPart::StopEffect(Skill_Type animSkill) {
  const auto it = dicGOEff.find(animSkill);
  if (it == dicGOEff.end()) return;
  // Moved out of sight rather than switched off, so the next hit only moves it back.
  if (hm::SceneObject* effect = it->second.Get()) effect->transform()->SetPosition({kParked, kParked, kParked});
}

void EffectSkillOnPart::StopEffect() {
  // The one-kind overload leaves its entry in the map, which keeps this loop's iterator valid.
  for (const auto& [kind, effect] : dicGOEff) StopEffect(kind);
}

}  // namespace VIrizuzu
