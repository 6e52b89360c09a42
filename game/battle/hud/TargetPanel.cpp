/*
 * Dresses the crosshair for the gun in hand and moves its parts as the spread changes.
 * SetTypeTarget takes a gun row, sets the sprites, starts each part towards its rest place and
 * then hands the kind to ChangeTypeTarget, which turns it into a shown-or-hidden map for ShowOrNot
 * to fade. UpdateAccuracy later places the parts outright, adding the spread to the two rest
 * distances that SetTypeTarget stored. Parts missing from the template are skipped throughout, so
 * a panel may have fewer than nine.
 */
#include "game/battle/hud/TargetPanel.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/hud/AutoTargetCrosshair.h"
#include "game/battle/player/PlayerController.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

using Pos = TargetPanel::Pos;

// Each link of the chain from system to player to gun may be null. The fallback 0 differs from
// kGunWithOwnCentre, so callers then treat the gun as an ordinary one.
int32_t TargetPanel::GunInHand() {
  const HSystem* sys = HSystem::instance();
  if (!sys || !sys->player || !sys->player->gun) return 0;
  return sys->player->gun->gunID;
}

void TargetPanel::Awake() {
  for (hm::Tween& t : tweenAlpha) t = hm::Tween();
  if (GunInHand() != kGunWithOwnCentre && Center) Center->sceneObject()->SetActive(false);
}

void TargetPanel::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  if (const auto it = props.find("listSprite"); it != props.end() && it->is_array()) {
    listSprite.clear();
    // An entry that is not a string becomes an empty name instead of being dropped, because gun
    // rows refer to sprites by index and a dropped entry would shift all the later ones.
    for (const auto& name : *it) listSprite.push_back(name.is_string() ? name.get<std::string>() : std::string());
  }
  hm::ReadRef(props, "Center", ctx, Center);
  hm::ReadRef(props, "Up", ctx, Up);
  hm::ReadRef(props, "Right", ctx, Right);
  hm::ReadRef(props, "Down", ctx, Down);
  hm::ReadRef(props, "Left", ctx, Left);
  hm::ReadRef(props, "UpRight", ctx, UpRight);
  hm::ReadRef(props, "DownRight", ctx, DownRight);
  hm::ReadRef(props, "UpLeft", ctx, UpLeft);
  hm::ReadRef(props, "DownLeft", ctx, DownLeft);
}

hm::UISprite* TargetPanel::Part(Pos pos) const {
  switch (pos) {
    case Pos::Center: return Center.Get();
    case Pos::Up: return Up.Get();
    case Pos::Right: return Right.Get();
    case Pos::Down: return Down.Get();
    case Pos::Left: return Left.Get();
    case Pos::UpRight: return UpRight.Get();
    case Pos::DownRight: return DownRight.Get();
    case Pos::UpLeft: return UpLeft.Get();
    case Pos::DownLeft: return DownLeft.Get();
  }
  return nullptr;
}

// kKeepSprite is tested before the range, so 255 leaves the sprite alone silently. With a list of
// 10 names, 9 is the last usable index and 12 logs a warning.
void TargetPanel::SetSprite(Pos pos, uint8_t sprite) {
  hm::UISprite* part = Part(pos);
  if (!part || sprite == kKeepSprite) return;
  if (sprite >= listSprite.size()) {
    // The rows must match the panel's list; a stray number keeps the sprite.
    hm::LogWarning("TargetPanel: no sprite " + std::to_string(sprite) + " in the list");
    return;
  }
  part->SetSpriteName(listSprite[sprite]);
}

void TargetPanel::MoveToRest(Pos pos, uint8_t sprite, hm::Vector3 rest) {
  SetSprite(pos, sprite);
  // The slot is about to be overwritten, so the tween in it is finished first; otherwise two
  // tweens could drive the same part.
  Slot(pos).Complete();
  hm::UISprite* part = Part(pos);
  if (!part) return;
  Slot(pos) = hm::Tweens::MoveLocal(*part->transform(), rest, kTweenTime).SetEase(hm::Ease::Linear);
}

// The four arms share spriteUp and the four corners share spriteUpRight. With upLocalY 20 the arms
// rest at (0, 20), (20, 0), (0, -20) and (-20, 0). upRightLocalY is an offset on both axes, so 12
// puts a corner at (12, 12), about 17 from the centre.
void TargetPanel::SetTypeTarget(const UpgradeWeaponRecord& gun) {
  SetSprite(Pos::Center, gun.spriteCenter);
  const float a = gun.upLocalY;
  MoveToRest(Pos::Up, gun.spriteUp, {0, a, 0});
  MoveToRest(Pos::Right, gun.spriteUp, {a, 0, 0});
  MoveToRest(Pos::Down, gun.spriteUp, {0, -a, 0});
  MoveToRest(Pos::Left, gun.spriteUp, {-a, 0, 0});
  const float c = gun.upRightLocalY;
  MoveToRest(Pos::UpRight, gun.spriteUpRight, {c, c, 0});
  MoveToRest(Pos::DownRight, gun.spriteUpRight, {c, -c, 0});
  MoveToRest(Pos::DownLeft, gun.spriteUpRight, {-c, -c, 0});
  MoveToRest(Pos::UpLeft, gun.spriteUpRight, {-c, c, 0});
  targetUpOgrinalPosition = a;
  targetUpRightOgrinalPosition = c;
  // Must stay after the moves: both use the same slots, so a later MoveToRest would cut the fades
  // short. Parts that are hidden and stay hidden are skipped by ShowOrNot and keep their move.
  ChangeTypeTarget(gun.typeTarget);
}

std::vector<Pos> TargetPanel::PartsOf(eTypeTarget type) {
  using enum Pos;
  switch (type) {
    case eTypeTarget::FiveUp: return {Center, Up, Right, Down, Left};
    case eTypeTarget::FiveUpRight: return {Center, UpRight, DownRight, UpLeft, DownLeft};
    case eTypeTarget::FourUp: return {Up, Right, Down, Left};
    case eTypeTarget::FourUpRight: return {UpRight, DownRight, UpLeft, DownLeft};
    case eTypeTarget::Eight: return {Up, Right, Down, Left, UpRight, DownRight, UpLeft, DownLeft};
    case eTypeTarget::Nine: return {Center, Up, Right, Down, Left, UpRight, DownRight, UpLeft, DownLeft};
    case eTypeTarget::Crosshair: return {Center};
  }
  return {};
}

void TargetPanel::ChangeTypeTarget(eTypeTarget type) {
  // Writing 0 for each part first makes the map complete, so parts of the previous kind get faded
  // out. Going from Nine to FourUp leaves the centre and the corners at 0.
  for (int i = 0; i < kParts; ++i) alpha[static_cast<Pos>(i)] = 0;
  for (const Pos pos : PartsOf(type)) alpha[pos] = 1;
  ShowOrNot(alpha);
  currentTypeTarget = type;
}

void TargetPanel::ShowOrNot(const std::map<Pos, int>& parts) {
  const bool ownCentre = GunInHand() == kGunWithOwnCentre;
  for (const auto& [pos, value] : parts) {
    hm::UISprite* part = Part(pos);
    if (!part) continue;
    hm::SceneObject* object = part->sceneObject();
    hm::Tween& slot = Slot(pos);
    if (value == 0) {
      // An inactive part is already hidden, so it needs no fade.
      if (!object->activeSelf()) continue;
      slot.Complete();
      // The tween callbacks hold a Ref and test it, so a sprite destroyed in mid-fade reads as
      // alpha 0 and is not written to.
      hm::Ref<hm::UISprite> target(part);
      slot = hm::Tweens::To([target] { return target ? target->alpha() : 0.0f; },
                            [target](float v) { if (target) target->SetAlpha(v); }, 0.0f, kTweenTime)
                 .SetEase(hm::Ease::Linear)
                 .SetTarget(part)
                 .OnComplete([this, target] { DisableThis(target.Get()); });
    } else {
      // For this gun a request to show the centre is ignored; a request to hide it still goes
      // through the branch above.
      if (pos == Pos::Center && ownCentre) continue;
      object->SetActive(true);
      slot.Complete();
      hm::Ref<hm::UISprite> target(part);
      slot = hm::Tweens::To([target] { return target ? target->alpha() : 0.0f; },
                            [target](float v) { if (target) target->SetAlpha(v); }, 1.0f, kTweenTime)
                 .SetEase(hm::Ease::Linear)
                 .SetTarget(part);
    }
  }
}

void TargetPanel::DisableThis(hm::UISprite* part) {
  if (part) part->sceneObject()->SetActive(false);
}

void TargetPanel::UpdateAccuracy(float m) {
  // A NaN would spread into each coordinate below, so the parts keep their last places instead.
  if (std::isnan(m)) {
    hm::LogWarning("Wrong calculation !!! " + std::to_string(m));
    return;
  }
  // Places are computed from the rest distances and not from the current positions, so repeated
  // calls do not add up. With a rest of 15 and a spread of 4, Up goes to (0, 19) and DownLeft to
  // (-19, -19).
  const float u = targetUpOgrinalPosition;
  const float c = targetUpRightOgrinalPosition;
  const auto place = [this](Pos pos, float x, float y) {
    if (hm::UISprite* part = Part(pos)) part->transform()->SetLocalPosition({x, y, 0});
  };
  place(Pos::Up, 0, u + m);
  place(Pos::Down, 0, -m - u);
  place(Pos::Left, -m - u, 0);
  place(Pos::Right, u + m, 0);
  place(Pos::UpRight, c + m, c + m);
  place(Pos::DownRight, c + m, -m - c);
  place(Pos::DownLeft, -m - c, -m - c);
  place(Pos::UpLeft, -m - c, c + m);
}

// Hides the parts at once, without the fade that ShowOrNot uses.
void TargetPanel::DisableAll() {
  for (int i = 0; i < kParts; ++i) {
    if (hm::UISprite* part = Part(static_cast<Pos>(i))) part->sceneObject()->SetActive(false);
  }
}

void RegisterCrosshairComponents() {
  hm::ComponentRegistry::Register<TargetPanel>("TargetPanel");
  hm::ComponentRegistry::Register<AutoTargetCrosshair>("AutoTargetCrosshair");
}

}  // namespace VIrizuzu
