/*
 * Drives small per-object effects from Update and the scene's lightmap choice from Awake, with
 * settings that ReadProperties takes from template data. The fading pop-ups use one countdown as
 * both lifetime and opacity, and restore their look before they are handed on. Timed objects try
 * the effect pool first where they use one and are destroyed otherwise. The components do not
 * depend on each other, but they share the registration at the end, which has to run before their
 * names can be resolved.
 */
#include "game/shell/screens/SceneUtilities.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/config/ConfigRegion.h"
#include "game/config/registry/ConfigManager.h"
#include "game/framework/util/HUtilEasing.h"
#include "game/framework/util/HUtilTime.h"
#include "game/shell/HSystem.h"
#include "game/shell/ShellSeams.h"
#include "game/shell/screens/ScreenNeighbours.h"
#include "game/shell/screens/ShellServices.h"

namespace VIrizuzu {

// ---- fading pop-ups ----

void AutoDestroy::Awake() {
  // References set by the template win; the object's own components are only a fallback. The
  // colours and scale saved here are what EndOfLife restores, so they must be read before any
  // fade.
  if (!sprite) sprite = sceneObject()->GetComponent<hm::UISprite>();
  if (!label) label = sceneObject()->GetComponent<hm::UILabel>();
  if (const hm::UISprite* s = sprite.Get()) spriteColor = s->color();
  if (const hm::UILabel* l = label.Get()) {
    labelColor = l->color();
    localScaleLabel = l->transform()->localScale();
  }
}

void AutoDestroy::FadeSprite(bool moves, float speed) {
  hm::UISprite* s = sprite.Get();
  if (!s) return;
  // Both fade helpers take the frame time off the same t. A pop-up with a sprite and a label
  // therefore runs from 1 to 0 in half a second, one with a single widget in a full second.
  t -= hm::Time::deltaTime();
  s->SetAlpha(std::max(t, 0.0f));
  if (moves) s->transform()->Translate({0, speed * hm::Time::deltaTime(), 0});
}

void AutoDestroy::FadeLabel(hm::Vector3 velocity, bool scales) {
  hm::UILabel* l = label.Get();
  if (!l) return;
  t -= hm::Time::deltaTime();
  l->SetAlpha(std::max(t, 0.0f));
  l->transform()->Translate(velocity * hm::Time::deltaTime());
  // The scale is computed from the saved one, not the current one, so shrinking does not compound:
  // at t = 0.25 the label has a quarter of its size.
  if (scales) l->transform()->SetLocalScale(localScaleLabel * std::max(t, 0.0f));
}

void AutoDestroy::Update() {
  if (!enable) return;
  switch (etype) {
    case eType::PlayerBehit:
      if (hm::UISprite* s = sprite.Get()) {
        // No clamp is needed here: the check after the switch resets t as soon as it reaches zero,
        // so the next frame starts above it.
        s->SetAlpha(t);
        t -= hm::Time::deltaTime();
      }
      break;
    case eType::Skull:
      FadeSprite(false, 0.0f);
      FadeLabel({0, 0.1f, 0}, false);
      break;
    case eType::Gift:
      FadeLabel({-1, 1, 0}, true);
      break;
    case eType::GameMoney:
    case eType::Fatal:
    case eType::Multi:
      FadeSprite(true, 1.0f / 7.0f);
      FadeLabel({0, 1.0f / 7.0f, 0}, false);
      break;
    default:
      // etype is cast from a number in the data and may match no enumerator; such an object does
      // not fade and does not end.
      return;
  }
  if (t <= 0.0f) EndOfLife();
}

void AutoDestroy::EndOfLife() {
  // The look and the countdown are restored before the object is handed on, since a pooled pop-up
  // would otherwise come back transparent with its time used up.
  if (hm::UISprite* s = sprite.Get()) s->SetColor(spriteColor);
  if (hm::UILabel* l = label.Get()) {
    l->SetColor(labelColor);
    // Only gifts change their scale while fading, so only they need it back.
    if (etype == eType::Gift) l->transform()->SetLocalScale(localScaleLabel);
  }
  t = 1.0f;
  switch (etype) {
    case eType::Skull:
    case eType::GameMoney:
    case eType::Fatal:
    case eType::Multi:
      ShellServices::Current().DespawnShotPopup(*sceneObject());
      break;
    case eType::Gift:
      // Switched off before the message goes out, so Update does not start another flight and the
      // reward is not requested twice. The object passes itself as the argument.
      enable = false;
      hm::SendMessageUpwards(sceneObject(), "GetRewardFormGift", sceneObject());
      break;
    default:
      break;
  }
}

void AutoDestroy::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "sprite", ctx, sprite);
  hm::ReadRef(props, "label", ctx, label);
  // A missing key falls back to the member's present value, so defaults are kept; the same holds
  // for the other value() reads below.
  etype = static_cast<eType>(props.value("etype", static_cast<int>(etype)));
  enable = props.value("enable", enable);
}

// ---- timed removal ----

void AutoDestroyObj::Update() {
  elapsedTime += hm::Time::deltaTime();
  // With time left at its default of 0 the object goes on its first Update.
  if (time <= elapsedTime) world()->Destroy(sceneObject());
}

void AutoDestroyObj::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  time = props.value("time", time);
}

void DestroyThisTimed::OnEnable() {
  // The two modes exclude each other: without outControl the delay starts here, at each enabling;
  // with it, only the deadline check in Update removes the object.
  if (outControl) return;
  // False means that the pool did not take the object, and the world then destroys it after the
  // same delay.
  if (!ShellWorldServices::Current().ReturnToEffectPoolAfter(*world(), *transform(), destroyTime)) {
    world()->Destroy(sceneObject(), destroyTime);
  }
}

void DestroyThisTimed::Update() {
  if (!outControl) return;
  const std::int64_t left = timeDestroy - HUtil::GetNumberOfMiliSecondsFromMilestone();
  // The difference is counted in 32 bits, and a deadline reached counts as one millisecond past.
  const auto passed = static_cast<std::int32_t>(static_cast<std::uint32_t>(-left));
  // With timeDestroy at 5000, the object stays at clock 5000 (passed is 0) and goes at 5001. Only
  // the low 32 bits count, so the sign holds for distances up to about 24.8 days.
  if (passed >= 1) DeSpawn();
}

void DestroyThisTimed::DeSpawn() {
  if (!ShellWorldServices::Current().ReturnToEffectPool(*world(), *transform())) world()->Destroy(sceneObject());
}

void DestroyThisTimed::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  destroyTime = props.value("destroyTime", destroyTime);
  outControl = props.value("outControl", outControl);
}

// ---- lightmap by mission ----

void MultiLightmapData::SetDataLightMap(std::int32_t lightMapId) {
  // An id out of range or an empty entry leaves sceneLightmaps as it was. The list is static, so
  // it is shared by all instances and outlives them.
  if (lightMapId < 0 || static_cast<std::size_t>(lightMapId) >= m_Lightmaps.size()) return;
  const std::string& texture = m_Lightmaps[static_cast<std::size_t>(lightMapId)];
  if (texture.empty()) return;
  sceneLightmaps = {texture};
}

void MultiLightmapData::Awake() {
  const HSystem* sys = HSystem::instance();
  if (!sys) return;
  const ScreenNeighbours& map = ScreenNeighbours::Current();
  const auto table = ConfigManager::instance().configRegionMission();
  if (!table) return;
  // The row is looked up by region, main mission and mission type; without a match no choice is
  // made.
  if (const auto row = table->GetConfigById(map.CurRegionId(), map.CurMainMission(),
                                            static_cast<std::int32_t>(sys->missiontype))) {
    SetDataLightMap(row->lightMapId);
  }
}

void MultiLightmapData::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  if (const auto it = props.find("m_Lightmaps"); it != props.end() && it->is_array()) {
    m_Lightmaps.clear();
    // An entry that is not a string still takes a place, because the position is the lightmap id:
    // in ["a", null, "b"], id 2 must stay "b".
    for (const auto& entry : *it) m_Lightmaps.push_back(entry.is_string() ? entry.get<std::string>() : "");
  }
}

// ---- gun glow ----

hm::Color StandardShaderControl::GlowAt(float seconds) {
  // fmod folds the time into a 3-second cycle and the division maps it to 0 to 1. An eased u of
  // 0.5 gives a = 1.5 and the colour (1.5, 1.32, 0.525, 1.5).
  const float u = HUtil::easeInOutQuadPingPong(std::fmod(seconds, 3.0f) / 3.0f);
  const float a = 2.0f * u + 0.5f;
  return {a, 0.88f * a, 0.35f * a, a};
}

void StandardShaderControl::Update() {
  hm::Transform* gun = meshGun.Get();
  // The renderer is looked up each frame, so a missing gun or renderer just skips the glow for
  // that frame.
  hm::Renderer* renderer = gun ? gun->sceneObject()->GetComponent<hm::Renderer>() : nullptr;
  if (!renderer) return;
  props.Clear();
  props.SetColor("_EmissionColor", GlowAt(hm::Time::time()));
  renderer->SetPropertyBlock(props);
}

// The parameter is called json here because props is this class's property block.
void StandardShaderControl::ReadProperties(const nlohmann::json& json, hm::PropertyContext& ctx) {
  Component::ReadProperties(json, ctx);
  hm::ReadRef(json, "meshGun", ctx, meshGun);
}

// ---- box height ----

void ThuCaiviTri::Update() {
  if (oneTime) {
    limitTime += hm::Time::deltaTime();
    if (limitTime > 0.1f) {
      if (hm::Transform* box = cucBox.Get()) {
        hm::Vector3 p = box->position();
        // Only the world height is forced; x and z stay. While oneTime holds, this repeats each
        // time slightly more than 0.1 s has built up, overriding other changes to the height.
        p.y = 0.1f;
        box->SetPosition(p);
      }
      limitTime = 0.0f;
    }
  }
  if (isOneTime) oneTime = false;
}

void ThuCaiviTri::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "cucBox", ctx, cucBox);
  isOneTime = props.value("isOneTime", isOneTime);
}

// Registers on call, unlike a component that uses HM_REGISTER_COMPONENT. The strings are lookup
// names, so renaming a class must not change them while data still uses them.
void RegisterSceneUtilities() {
  using hm::ComponentRegistry;
  ComponentRegistry::Register<AutoDestroy>("AutoDestroy");
  ComponentRegistry::Register<AutoDestroyObj>("AutoDestroyObj");
  ComponentRegistry::Register<DestroyThisTimed>("DestroyThisTimed");
  ComponentRegistry::Register<MultiLightmapData>("MultiLightmapData");
  ComponentRegistry::Register<StandardShaderControl>("StandardShaderControl");
  ComponentRegistry::Register<ThuCaiviTri>("ThuCaiviTri");
}

}  // namespace VIrizuzu
