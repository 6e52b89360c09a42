#include "game/battle/player/PlayerBehit.h"

#include <numbers>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/player/PlayerController.h"
#include "game/world/effects/HitEffects.h"
#include "game/zombies/ZombieStateTypes.h"

namespace VIrizuzu {

void PlayerBehit::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "transBottom", ctx, transBottom);
  hm::ReadRef(props, "transLeft", ctx, transLeft);
  hm::ReadRef(props, "transRight", ctx, transRight);
  hm::ReadRef(props, "transTop", ctx, transTop);
  hm::ReadRef(props, "par1", ctx, par1);
  hm::ReadRef(props, "par2", ctx, par2);
  hm::ReadRef(props, "par3", ctx, par3);
  ParSize = props.value("ParSize", ParSize);
}

PlayerBehit* PlayerBehit::Current() {
  hm::World* world = hm::World::Current();
  return world ? world->FindObjectOfType<PlayerBehit>() : nullptr;
}

void PlayerBehit::ShowMe() { transform()->SetLocalPosition({}); }

void PlayerBehit::CreateBehitEffect(ePlayerBehit behit, int32_t animAttack) {
  pos = {};
  const hm::Ref<hm::Transform>* anchors[] = {&transBottom, &transLeft, &transRight, &transTop};
  const auto side = static_cast<std::size_t>(behit);
  if (side < 4) {
    if (const hm::Transform* t = anchors[side]->Get()) pos = t->localPosition();
  }
  pos.x += static_cast<float>(hm::Random::Engine().Range(-1, 1));
  pos.y += static_cast<float>(hm::Random::Engine().Range(-1, 1));
  using A = AnimAttackType;
  hm::ParticleSystem* ps = nullptr;
  float rotation = 0.0f;
  bool rotate = false;
  switch (static_cast<A>(animAttack)) {
    case A::None: case A::RightHandStick: ps = par3.Get(); break;
    case A::LeftHandDown: ps = par1.Get(); rotation = rot1; rotate = true; break;
    case A::LeftHandUp: ps = par1.Get(); rotation = rot2; rotate = true; break;
    case A::RightHandDown: ps = par1.Get(); rotation = rot3; rotate = true; break;
    case A::RightHandUp: ps = par1.Get(); rotation = rot4; rotate = true; break;
    case A::Head: ps = par2.Get(); break;
    default: return;
  }
  if (!ps) return;
  if (rotate) ps->startRotation = hm::MinMax(rotation * std::numbers::pi_v<float> / 180.0f);
  ps->transform()->SetLocalPosition(pos);
  ps->startSize = hm::MinMax(ParSize);
  ParticleActivatonController::ActiveOrOn(ps);
  ps->Play();
  lastPlayed = ps;
}

}  // namespace VIrizuzu

namespace VIrizuzu {

hm::SceneObject* PlayerBehitController::Init() {
  hm::SceneObject* screen = InstantiateTemplate();
  if (!screen) return nullptr;
  playerBehit = screen->GetComponentInChildren<PlayerBehit>(true);
  return GuiController::Init();
}

void PlayerBehitController::Show(const ScreenParams& params) {
  if (PlayerBehit* b = playerBehit.Get()) b->ShowMe();
  GuiController::Show(params);
}

}  // namespace VIrizuzu
