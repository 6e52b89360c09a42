#pragma once
// What the battle and its briefing ask of the developer roads: whether the auto-play bot drives the
// battle, the bot's shot during rage, the HUD's developer switch for the bot, the shock-wave gun's
// fish-eye pulse (a developer component that ships) and the quick-play panel's gun-trial switch.
// The default has no bot, no pulse and no panel; the roads' side is installed at start-up
// (game/startup/WireBattle.cpp).
#include <optional>

#include "game/framework/ServiceLayer.h"

namespace hm {
class SceneObject;
class World;
}

namespace VIrizuzu {

class ZombieBase;

class BattleDevServices : public SeamSlot<BattleDevServices> {
 public:
  virtual ~BattleDevServices() = default;

  // The bot plays the battle (it turns the view and fires).
  virtual bool BotDrivesBattle() const { return false; }
  // In rage, with the driver's choice of target: the bot fires once it looks at it.
  virtual void BotShotWhenRage(const ZombieBase* zombie, const hm::SceneObject* stone) { (void)zombie, (void)stone; }
  // Switches the bot's battle half; its new state, none without a bot.
  virtual std::optional<bool> ToggleBotBattle() { return std::nullopt; }
  // A shock-wave shot bends the picture where the world has the fish-eye pulse.
  virtual void ShockWavePulse(hm::World& world) { (void)world; }
  // The quick-play panel asks for its typed battle as a gun trial (the briefing shows the trial).
  virtual bool FastPlayGunTrial() const { return false; }
};

}  // namespace VIrizuzu
