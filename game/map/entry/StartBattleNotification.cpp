/*
 * Takes a battle from the play button to the loading screen and counts the quests that a start
 * fulfils. ShowMe records in isBonusMission whether the chosen battle pays a changed reward, and
 * LoadingSceneEnd later uses that flag to remove the mission from the map. Quest counting is
 * static and needs only the system, so it does not depend on that flag.
 */
#include "game/map/entry/StartBattleNotification.h"

#include <memory>

#include "game/config/ConfigBattle.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/quests/DailyQuestManager.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

void StartBattleNotification::ShowMe() {
  // Cleared first, so a flag from an earlier start cannot carry over when the battle row is
  // missing.
  isBonusMission = false;
  const std::shared_ptr<BattleConfig> row = system_.GetConfigByID(system_.GetCurMissionSelect().battleInfoID);
  if (row && row->biasReward != 1) isBonusMission = true;
  system_.SwitchState(GameState::GAME_STATE_LOADING_SENCE);
}

void StartBattleNotification::CountStartQuests(HSystem& system) {
  constexpr std::int32_t kUseBoostCount = 47, kRecommend = 10, kSomeBullets = 8, kSensitive = 15;
  DailyQuestManager::BuyBullet = false;
  static InventoryServices plain;  // its counters reach the run's quest managers
  InventoryServices& quests = system.inventoryServices ? *system.inventoryServices : plain;
  for (std::size_t i = 0; i < system.curBoostItemUsed.size(); ++i) {
    // The position in the list is the boost's BoostItems value, which the switch below relies on.
    if (!system.curBoostItemUsed[i]) continue;
    quests.QuestCounter(kUseBoostCount, static_cast<std::int32_t>(i));
    switch (static_cast<BoostItems>(i)) {
      case BoostItems::IncreaseDamage50: quests.DailyQuestCounter(31); break;
      case BoostItems::IncreaseFireSpeed30: quests.DailyQuestCounter(32); break;
      case BoostItems::DoubleGold: quests.DailyQuestCounter(33); break;
      case BoostItems::DoubleFatalRate: quests.DailyQuestCounter(34); break;
      default: break;
    }
  }
  const std::int32_t* first = system.userData.equipedItems.find(0);
  const std::int32_t* second = system.userData.equipedItems.find(1);
  // Both slots must be filled for the gun quests. With one gun equipped these are skipped, but the
  // sensitivity check still runs.
  if (first && second) {
    const std::int32_t suggested = DailyQuestManager::SuggestGunID;
    if (*first == suggested || *second == suggested) quests.DailyQuestCounter(kRecommend);
    const auto weapons = ConfigManager::instance().configItem();
    const auto gun1 = system.GetCurEquipedGun(0);
    const auto gun2 = system.GetCurEquipedGun(1);
    if (gun1 && gun2 && weapons && weapons->GetConfigByID(gun1->idItem) && weapons->GetConfigByID(gun2->idItem) &&
        (system.GetCurBulletGun(gun1->idItem) == 1 || system.GetCurBulletGun(gun2->idItem) == 1)) {
      quests.DailyQuestCounter(kSomeBullets);
    }
  }
  const float sensitivity = system.GetValueSliderSen();
  // Exact comparison is intended for the slider's ends: 0.99 does not count.
  if (sensitivity == 0.0f || sensitivity == 1.0f) quests.DailyQuestCounter(kSensitive);
}

void StartBattleNotification::LoadingSceneEnd() {
  if (system_.curSceneID == SceneID::Map || !isBonusMission) return;
  // Used up with this battle: a later load that no start announced takes no other mark.
  isBonusMission = false;
  system_.RemoveAfterEndMission(system_.curMissionSelect);
}

}  // namespace VIrizuzu
