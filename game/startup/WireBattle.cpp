#include "game/startup/Wiring.h"

#include "game/events/EventBattleServices.h"
#include "game/map/MapBattleServices.h"
#include "game/pvp/PvPBattleServices.h"
#include "game/quests/QuestBattleReports.h"
#include "game/shop/mods/ShopBattleServices.h"
#include "game/startup/dev/DevBattleServices.h"
#include "game/store/StoreBattleServices.h"
#include "game/tutorial/TutorialBattleServices.h"

namespace VIrizuzu {

// The rooms above the battle answer what it asks of them, one service per room (the developer
// roads answer its briefing too). Each install is safe to repeat.
void WireBattle(HSystem&) {
  InstallBattleQuestReports();
  InstallBattleEventServices();
  InstallBattleMapServices();
  InstallBattlePvPServices();
  InstallBattleTutorialServices();
  InstallDevBattleServices();
  InstallBattleStoreServices();
  InstallBattleShopServices();
}

}  // namespace VIrizuzu
