#pragma once
// What the shell's screens, loadings and state machine ask of single rooms above the shell, one
// seam per room: the tutorial, the battle, the world (the scene's effect pool and the sound
// manager), the live events, the daily start-up requests and the world map. Each default answers
// as with nothing there; the composition root (game/startup/WireShell.cpp) installs the game's
// answers at start-up.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/framework/ServiceLayer.h"

namespace hm {
class SceneObject;
class Transform;
class World;
}  // namespace hm

namespace VIrizuzu {

class HSystem;
class UiZombie3DController;

// shell -> tutorial
class ShellTutorialServices : public SeamSlot<ShellTutorialServices> {
 public:
  virtual ~ShellTutorialServices() = default;

  // The tutorial step waiting on `object` (a slider the player drags) counts a click on it.
  virtual void ClickTutorialNode(hm::SceneObject& object) { (void)object; }
  // The battle loading's zombie showcase: whether it previews the battle's zombies now, and opening
  // it (it then releases the loading itself; false: it did not open).
  virtual bool ShowcaseHasPreview(UiZombie3DController& showcase) {
    (void)showcase;
    return false;
  }
  virtual bool OpenShowcase(UiZombie3DController& showcase) {
    (void)showcase;
    return false;
  }
};

// shell -> battle
class ShellBattleServices : public SeamSlot<ShellBattleServices> {
 public:
  virtual ~ShellBattleServices() = default;

  // Back from the pause: the player's gun shows its bullet count again, and a PvP respawn screen
  // left up shows its content again.
  virtual void RefreshPlayerGunBullets() {}
  virtual void ShowRespawnContent() {}
  // The exits of a running battle: an endless or AR battle to its result, any other back to the map.
  virtual void ExitToEndlessResult() {}
  virtual void CancelBattleToMap() {}
};

// shell -> world
class ShellWorldServices : public SeamSlot<ShellWorldServices> {
 public:
  virtual ~ShellWorldServices() = default;

  // --- the scene's effect pool (the game's answers: the world's EffectPoolManager) ---
  // Each answers false when `world` has no pool (the default); the caller then draws or destroys
  // the effect itself. A pool's spawn may still give none.
  virtual bool SpawnFromEffectPool(hm::World& world, std::string_view path, hm::SceneObject*& spawned) {
    (void)world, (void)path, (void)spawned;
    return false;
  }
  // The effect goes under the pool, then back into it.
  virtual bool ReturnToEffectPool(hm::World& world, hm::Transform& effect) {
    (void)world, (void)effect;
    return false;
  }
  virtual bool ReturnToEffectPoolAfter(hm::World& world, hm::Transform& effect, float seconds) {
    (void)world, (void)effect, (void)seconds;
    return false;
  }

  // --- sound (the sound setting decides); the game's answers: the sound manager's ---
  // The effect sound of that EffectID.
  virtual void PlayEffect(std::int32_t effectId) { (void)effectId; }
  // The background music paused (a battle's pause screen), and set again from the settings.
  virtual void PauseSoundBack() {}
  virtual void SetEnableSoundBG() {}
};

// shell -> events
class ShellEventServices : public SeamSlot<ShellEventServices> {
 public:
  virtual ~ShellEventServices() = default;

  // The content download's time-outs in seconds; the game's answers: the live event's tuning. The
  // plain ones wait for nothing (the download ends at once).
  struct DownloadTimes {
    float preCheck = 0;  // before the download's status is looked at
    float status = 0;    // the status check gives up after status + statusExtra
    float statusExtra = 0;
    float real = 0;      // the real download gives up after real + realExtra
    float realExtra = 0;
  };
  virtual DownloadTimes DownloadTimeouts() const { return {}; }
  // The player waits longer for a slow download: the real download's extra time.
  virtual void SetDownloadExtraSeconds(float seconds) { (void)seconds; }
  // Back on the world map from a gun-trial battle: the gun-trial screen that started it reopens on
  // the week it played.
  virtual void ReopenGunTrialWeek() {}
};

// shell -> daily
class ShellDailyServices : public SeamSlot<ShellDailyServices> {
 public:
  virtual ~ShellDailyServices() = default;

  // The download view's tip at `seconds` since it started; empty: the tip stays. The game's answer:
  // the start-up requests' tips.
  virtual std::string DownloadTip(HSystem& system, float seconds) {
    (void)system, (void)seconds;
    return {};
  }
};

// shell -> map
class ShellMapServices : public SeamSlot<ShellMapServices> {
 public:
  virtual ~ShellMapServices() = default;

  // The title screen's save check hides the world map.
  virtual void MapHide() {}
};

}  // namespace VIrizuzu
