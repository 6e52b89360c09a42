/*
 * Dresses a mod's icon from its config record and runs a short pulse on a separate effect sprite.
 * PlayEffect only sets the flags and an end time; Update does the drawing and calls StopEffect
 * once that time has passed. SetData also stops a running pulse, so an icon given a new mod starts
 * at rest.
 */
#include "game/battle/hud/ModItemInBattle.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "game/config/ConfigGear.h"
#include "game/config/util/HUtilAtlas.h"

namespace VIrizuzu {

void ModItemInBattle::SetData(const ModRecord& row) {
  if (hm::UISprite* bg = BG.Get()) {
    const bool drone = row.Type == static_cast<std::int32_t>(ModType::Companion);
    const bool upgradeable = row.Category == static_cast<std::int32_t>(ModCategory::Upgradeable);
    // The companion type wins over the category, so an upgradeable drone still gets the drone
    // backdrop.
    bg->SetSpriteName(drone ? "DroneBG" : upgradeable ? "Upgradeable" : "LimitedTime");
  }
  if (hm::UISprite* i = icon.Get()) {
    i->SetSpriteName(row.iconName);
    HUtil::CheckAtlatHaveSprite(*i);
  }
  StopEffect();
}

void ModItemInBattle::PlayEffect() {
  tweeneffect = tweenscaleEffect = true;
  // Playing again during a pulse moves the end, so it lasts a full second from the latest call.
  timestopeffect = hm::Time::time() + kEffectSeconds;
}

void ModItemInBattle::StopEffect() {
  tweeneffect = tweenscaleEffect = false;
  if (hm::UISprite* e = effect.Get()) {
    e->SetAlpha(0.0f);
    e->sceneObject()->transform()->SetLocalScale({1, 1, 1});
  }
}

void ModItemInBattle::Update() {
  if (!tweeneffect) return;
  if (hm::Time::time() >= timestopeffect) return StopEffect();
  hm::UISprite* e = effect.Get();
  if (!e) return;
  // Four pulses a second over the icon.
  const float phase = 0.5f + 0.5f * std::sin((timestopeffect - hm::Time::time()) * 8.0f * 3.14159265f);
  e->SetAlpha(phase);
  const float s = 1.0f + 0.25f * phase;
  e->sceneObject()->transform()->SetLocalScale({s, s, 1});
}

void ModItemInBattle::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "BG", ctx, BG);
  hm::ReadRef(props, "icon", ctx, icon);
  hm::ReadRef(props, "effect", ctx, effect);
}

void ModItemInBattle::RemapRefs(const hm::RefRemap& remap) {
  for (auto* s : {&BG, &icon, &effect}) *s = remap.Map(s->Get());
}

}  // namespace VIrizuzu
