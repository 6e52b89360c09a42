/*
 * Answers the battle's developer questions by looking up the bot, the fish-eye pulse and the
 * quick-play panel afresh on each call, so no pointer to them is kept between calls. A missing
 * object gives false, an empty optional or no action.
 */
#include "game/startup/dev/DevBattleServices.h"

#include "engine/core/World.h"
#include "game/battle/BattleDevServices.h"
#include "game/shell/HSystem.h"
#include "game/startup/dev/AutoPlay.h"
#include "game/startup/dev/DevScripts.h"
#include "game/startup/dev/FastPlay.h"

namespace VIrizuzu {
namespace {

AutoPlay* Bot() {
  HSystem* sys = HSystem::instance();
  // The cast gives null for an auto-player of another type, so callers test one pointer for both
  // cases.
  return sys ? dynamic_cast<AutoPlay*>(&sys->autoPlay()) : nullptr;
}

class DevBattleServices final : public BattleDevServices {
 public:
  bool BotDrivesBattle() const override {
    const AutoPlay* bot = Bot();
    return bot && bot->isAutoPlayBattle;
  }
  void BotShotWhenRage(const ZombieBase* zombie, const hm::SceneObject* stone) override {
    if (AutoPlay* bot = Bot()) bot->AutoShotWhenRage(zombie, stone);
  }
  std::optional<bool> ToggleBotBattle() override {
    AutoPlay* bot = Bot();
    // Tells "no bot" apart from a bot just switched off, which returns false.
    if (!bot) return std::nullopt;
    bot->isAutoPlayBattle = !bot->isAutoPlayBattle;
    return bot->isAutoPlayBattle;
  }
  void ShockWavePulse(hm::World& world) override {
    // Only raises the flag; TestFishEye::Update starts the pulse when it next runs.
    if (TestFishEye* pulse = world.FindObjectOfType<TestFishEye>()) pulse->testNao = true;
  }
  bool FastPlayGunTrial() const override {
    hm::World* world = hm::World::Current();
    const FastPlay* panel = world ? world->FindObjectOfType<FastPlay>() : nullptr;
    return panel && panel->isGunTrial();
  }
};

}  // namespace

void InstallDevBattleServices() {
  static DevBattleServices services;
  BattleDevServices::Install(&services);
}

}  // namespace VIrizuzu
