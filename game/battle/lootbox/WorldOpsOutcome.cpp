/*
 * Turns the end of a world-ops battle into streak counts on HSystem and reports to the services.
 * Settle collects the facts of the battle and passes them to RecordStreaks as plain arguments, so
 * the streak rules themselves read no scene and no clock.
 */
#include "game/battle/lootbox/WorldOpsOutcome.h"

#include "engine/core/Clock.h"
#include "engine/core/SceneObject.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/lootbox/LootBoxServices.h"
#include "game/battle/player/PlayerController.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu::WorldOpsOutcome {
namespace {

// The game clock's, so a seeded run (and a test) sets it.
int32_t LocalHour() { return hm::Clock::LocalNow().hour; }

}  // namespace

void RecordStreaks(HSystem& sys, bool win, bool fullHealth, int32_t localHour, LootBoxServices& services) {
  // A loss ends both win streaks and returns before the mission or an achievement is touched.
  if (!win) {
    ++sys.countLose;
    ++sys.countLoseToSale;
    ++sys.countLoseToAd;
    sys.consWin = 0;
    sys.consWinFullHP = 0;
    return;
  }
  services.FinishCurWorldOpsMission();
  ++sys.consWin;
  if (fullHealth) {
    ++sys.consWinFullHP;
    // Raised after the increment, so a third full-health win in a row reports 3.
    services.RaiseAchievementProperty(kWinSeriesFullHP, sys.consWinFullHP);
  } else {
    sys.consWinFullHP = 0;
  }
  if (localHour == 0) services.FeedAchievementCounter(kWinBattle0amTo1am);
}

void Settle(HSystem& sys, LootBoxServices& services, int32_t headShots, int32_t kills) {
  hm::SceneObject* object = sys.playerObject.Get();
  PlayerController* player = object ? object->GetComponent<PlayerController>() : nullptr;
  // Without a player the health counts as not full, so a win then clears the full-health streak.
  const bool fullHealth = player && player->curHP() >= player->maxHP();
  RecordStreaks(sys, sys.isWin, fullHealth, LocalHour(), services);
  if (GunController* gun = player ? player->gun.Get() : nullptr) gun->ReAddBullet();
  services.SubmitBattleAchievements(headShots, kills);
}

}  // namespace VIrizuzu::WorldOpsOutcome
