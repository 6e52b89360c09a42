#pragma once
// Kinds of the game-state machine on HSystem (see HSystemShell.inc).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace VIrizuzu {

class BackHWMine;
class LoadingManager;
class SceneManager;
class UILoadingController;

// Which panel of the world map is open; the map screens set it when they open and close.
enum class SubMapState : int32_t {
  MAP_STATE_NONE = 0,
  MAP_STATE_BATLE = 1,
  MAP_STATE_TIMINGGIFT = 2,
  MAP_STATE_SHOP = 3,
  MAP_STATE_BANK = 4,
  MAP_STATE_QUEST = 5,
  MAP_STATE_ACHIEVEMENT = 6,
  MAP_STATE_EVENT = 7,
  MAP_STATE_RECOMMENDPACK = 8,
  MAP_STATE_FRIENDLIST = 9,
  MAP_STATE_CHALLENGE = 10,
  MAP_STATE_CHALLENGEPOPUP = 11,
  MAP_STATE_OPTION = 13,
  MAP_STATE_GIFTCODE = 14,
  MAP_STATE_MONKEYEVENT = 15,
  MAP_STATE_REMIND_SYNCDATA = 16,
  MAP_STATE_REGION = 17,
  MAP_STATE_WORLDOPS = 18,
  MAP_STATE_SPECOPS_INTRO = 19,
  MAP_STATE_LOOTBOXSHOP = 20,
  MAP_STATE_PVP = 21,
};

// The cloud-data sub-state of the title screen.
enum class SubCheckLoadDataState : int32_t {
  CHECKLOADDATA_STATE_NONE = 0,
  CHECKLOADDATA_STATE_LOGIN = 1,
  CHECKLOADDATA_STATE_OPENCOMPAREDATA = 2,
  CHECKLOADDATA_STATE_LOADDATA = 3,
  CHECKLOADDATA_STATE_LOADSUCCESS = 4,
  CHECKLOADDATA_STATE_LOADFAILED = 5,
  CHECKLOADDATA_STATE_SAVEDATA = 6,
};

// Levels of model detail a device draws.
enum class ModelDetail : int32_t { Hi = 0, Med = 1, Lo = 2 };

enum class PreviousBattleStatus : int32_t { NONE = 0, WIN = 1, LOSE = 2, CANCEL = 3 };
enum class BattleState : int32_t { NONE = 0, START = 1, END = 2 };

// The test bot as the state machine and the tutorial see it (the bot itself is AutoPlay,
// game/startup/dev/).
class AutoPlaySeam {
 public:
  virtual ~AutoPlaySeam() = default;
  // Schedules the bot's next look at the screen.
  virtual void CheckNewAction() {}
  // Runs the scheduled look once its time has come (called every frame).
  virtual void Update() {}
  // The bot's battle step, run by the player's per-frame update.
  virtual void UpdateAutoInBattle() {}
  // While the bot plays missions by itself (the loadout then skips its power check).
  virtual bool ProcessesMissions() const { return false; }
  // Turns both of the bot's switches on (missions and battles), as the tutorial's take-over does;
  // false when there is no bot to take over.
  virtual bool SwitchOn() { return false; }
  virtual bool isDefault() const { return true; }
};

// The outside services the start-up, the title screen's cloud sub-state and the download
// supervision talk to. Until they exist the defaults give the offline outcome and never hold
// start-up up. The network status and the country look-up are HSystem's own.
class ShellOnlineSeam {
 public:
  virtual ~ShellOnlineSeam() = default;
  // The online services of the logo sequence: control bundle, server time, test group.
  virtual void InitSdks() {}
  // Ends the content download (stops reading from bundles first when asked).
  virtual void DownloadCDNComplete(bool stopBundles) { (void)stopBundles; }
  // Starts the event-data download (its state and the event-bundle routine).
  virtual void StartEventDownload() {}
  virtual bool isDefault() const { return true; }
};

}  // namespace VIrizuzu
