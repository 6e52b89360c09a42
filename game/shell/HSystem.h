#pragma once
// The root object of the whole run, provided by the system scene (never created on demand).
//
// One class, declared here; each area of the profile declares its own members in a fragment that
// is included inside the class body below (`<Area>.inc`), with the types it needs in a header
// included ahead of the class (`<Area>Types.h`), and implements them in its own folder. That keeps
// the areas apart in separate files while the class stays one.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "game/framework/GameTypes.h"
#include "game/events/HSystemEventsTypes.h"
#include "game/framework/SingletonMono.h"
#include "game/online/UserData.h"
#include "game/profile/inventory/HSystemInventoryTypes.h"
#include "game/profile/inventory/HSystemSkinsTypes.h"
#include "game/profile/missions/HSystemMissionsTypes.h"
#include "game/profile/save/HSystemSaveTypes.h"
#include "game/profile/wallet/HSystemOffersTypes.h"
#include "game/profile/wallet/HSystemWalletTypes.h"
#include "game/shell/HSystemShellTypes.h"
#include "game/shell/popups/HSystemPopupsTypes.h"

namespace hm {
class AssetBundle;
class ObjectPool;
class PositionTween;
class Template;
class UILabel;
class UISprite;
}

namespace DataNetworkTransfer {
class HClient;
class HttpClient;
}  // namespace DataNetworkTransfer

namespace VIrizuzu {

struct RegistryContext;
class RegionManager;
class PvPManager;
class WorldOpsManager;
class QuestManager;
class DailyQuestManager;
class HAchievementManager;
class LazyEventController;
class EventQuestManager;

class HSystem : public GFramework::SingletonMono<HSystem> {
 public:
  HSystem();
  ~HSystem() override;

  // --- profile ---
  DataNetworkTransfer::UserData userData;
  // The profile changed since the last save; set by profile operations, read and cleared by SaveGame.
  bool isGameResourceChanged = false;

  // --- save and start-up state ---
  GameState _gamecurstate = GameState::GAME_STATE_NONE;
  GameState gameNextState = GameState::GAME_STATE_NONE;
  GameState gameCurState() const { return _gamecurstate; }
  bool isShowFirstPlay = false;
  bool isLoadData = true;
  bool isDataLoadOK = false;

  // --- battle selection ---
  MissionType missiontype = MissionType::Normal;
  // The scene being loaded or shown: the system scene until the first load names another.
  SceneID curSceneID = SceneID::Splash;

  // --- the game's own generator, seeded from the clock; tests may reseed it ---
  hm::SystemRandom random;

  // --- developer flags ---
  bool isUseCheat = false;
  bool isAccountAllowCheat = false;

  // --- bundles ---
  // The control bundle of the CDN once downloaded: searched first by every table look-up.
  std::shared_ptr<hm::AssetBundle> binaryController;

  // --- areas of the profile ---
#include "game/profile/wallet/HSystemWallet.inc"
#include "game/profile/wallet/HSystemOffers.inc"
#include "game/profile/missions/HSystemMissions.inc"
#include "game/profile/inventory/HSystemInventory.inc"
#include "game/profile/inventory/HSystemSkins.inc"
#include "game/profile/save/HSystemSave.inc"
#include "game/zombies/HSystemZombies.inc"
#include "game/shell/HSystemShell.inc"
#include "game/shell/HSystemStartup.inc"
#include "game/battle/HSystemBattle.inc"
#include "game/battle/player/HSystemPlayer.inc"
#include "game/shell/HSystemLanguage.inc"
#include "game/shell/popups/HSystemPopups.inc"
#include "game/map/HSystemMap.inc"
#include "game/quests/HSystemQuests.inc"
#include "game/tutorial/HSystemTutorial.inc"
#include "game/events/HSystemEvents.inc"
#include "game/online/HSystemNetwork.inc"
#include "game/pvp/HSystemPvP.inc"
};

}  // namespace VIrizuzu
