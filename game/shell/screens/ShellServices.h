#pragma once
// What the options screen, the small popups, the feedback form, the text effects and the loading
// screens ask of other subsystems: the game server's commands and mail request (the game-server link
// answers), and, not in the build yet, cloud sync, support and gift-code screens, the tutorial, the
// battle HUD, the world map and the ads (what goes to one room alone: game/shell/ShellSeams.h). Those
// defaults answer as with nothing there: nothing opens. Under every installed layer sit the game's
// own answers, which reach the rooms above the shell: the composition root (game/startup) puts them
// in at start-up.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math/Vector.h"

namespace hm {
class SceneObject;
}  // namespace hm

namespace VIrizuzu {

class ShellServices {
 public:
  static constexpr std::int32_t kNoNetwork = 901;
  using Bytes = std::vector<std::uint8_t>;
  using Reply = std::function<void(std::int32_t code, const Bytes& reply)>;

  virtual ~ShellServices() = default;

  // The installed services, or the defaults.
  static ShellServices& Current();
  // Not owned; null puts the defaults back.
  static void Install(ShellServices* services);
  static bool IsDefault();
  static void LogIfDefault();
  // What answers where nothing installed does (and under every layer): the game's answers once
  // installed, else the plain ones of this class. Not owned; null puts the plain ones back.
  static ShellServices& Defaults();
  static void InstallDefaults(ShellServices* defaults);
  static bool DefaultsArePlain();

  // --- game server (through the system object's game-server link; 901 without one) ---
  // One command to `host`:`port` over its https link (certificates checked); `done` gets the code.
  virtual void SendCmd(const std::string& host, const std::string& port, std::int32_t cmd, const Bytes& payload,
                       Reply done);
  // The player's feedback mail; `done` gets the reply code (1: accepted).
  virtual void RequestSentEmail(const std::string& body, std::function<void(std::int32_t)> done);

  // --- cloud sync, support, gift codes ---
  // Asks the player to synchronise; `onFail` runs when the sync cannot start.
  virtual void QuickRemindUserSyncData(std::function<void()> onFail) {
    if (onFail) onFail();
  }
  virtual void ShowGiftCode() {}

  // --- tutorial ---
  // The game's answer: the scripted guide's tutorial is running.
  virtual bool IsTutorialPlay() const { return false; }
  // The game's answer: the guide's second scripted tutorial.
  virtual bool IsActiveTutorial2() const { return false; }

  // --- battle HUD, ads ---
  // The game's answer: the battle's own HUD screens come back.
  virtual void ShowBattleHud() {}
  virtual void ShowInterstitialAd() {}

  // --- world map ---
  virtual void GotoEndlessMission() {}
  virtual void GotoGunTrialMission() {}
  virtual void SetFreeCashEffectShown(bool shown) { (void)shown; }
  virtual void ActiveAPBar() {}
  virtual void CloseWorldOps() {}

  // --- weapon shop and quests ---
  virtual void RefreshShopLastItem() {}
  // The game's answer: the run's daily tasks.
  virtual void CountDailyQuest(std::int32_t questType, std::int32_t amount) { (void)questType, (void)amount; }

  // --- notes of the wallet (the battle HUD's particle numbers) ---
  virtual void PlayParticleNumber(std::int32_t kind, std::int32_t amount) { (void)kind, (void)amount; }
  // The display name of a gun's skin (the shop's skin table).
  virtual std::string SkinName(std::int32_t gunId, std::int32_t skinId) const {
    (void)gunId, (void)skinId;
    return {};
  }
  // A floating pop-up's end: back to the HUD's shot pop-up pool. By default the object is only
  // switched off.
  virtual void DespawnShotPopup(hm::SceneObject& popup);
  // Whether the content server's event atlas is loaded (the token note's picture).

  // --- the developer panel's shortcuts ---
  // ControlMap2D.BattleSniper: a sniper battle from that map position.
  virtual void BattleSniper(std::int32_t mapPosition) { (void)mapPosition; }
  // The platform achievements reset (only checks the sign-in).
  // AdsManager: a new ad day; a static interstitial for `trigger`; whether the mediation network is
  // used, and an interstitial with `tag` on it.
  virtual void ResetAdsNewDay() {}
  virtual void ShowStaticInterstitialAd(const std::string& trigger) { (void)trigger; }
  virtual bool UsesMediationNetwork() const { return false; }
  virtual void ShowMediationInterstitial(const std::string& tag) { (void)tag; }
};

}  // namespace VIrizuzu
