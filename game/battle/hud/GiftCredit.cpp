/*
 * Translates a dropped kind into the battle's own reward category and builds the record that
 * carries it.
 */
#include "game/battle/hud/GiftCredit.h"

#include <memory>

#include "game/battle/Gameplay.h"
#include "game/config/ConfigRewards.h"
#include "game/config/ConfigSceneObject.h"

namespace VIrizuzu {

bool CreditGift(Gameplay& battle, eTypeGiftReward kind, std::int32_t amount) {
  eTypeLuckyGift total = eTypeLuckyGift::GameMoney;
  std::uint8_t item = 0;
  switch (kind) {
    case eTypeGiftReward::GameMoney: total = eTypeLuckyGift::GameMoney; break;
    case eTypeGiftReward::PayMoney: total = eTypeLuckyGift::PayMoney; break;
    case eTypeGiftReward::Grenades: total = eTypeLuckyGift::Consumable; break;
    case eTypeGiftReward::AidKit:
      total = eTypeLuckyGift::Consumable;
      item = 1;
      break;
    case eTypeGiftReward::Event: total = eTypeLuckyGift::Event; break;
    case eTypeGiftReward::CrossbowPiece: total = eTypeLuckyGift::CrossbowPiece; break;
    default: return false;
  }
  auto record = std::make_shared<ConfigLuckyMissionGiftRecord>();
  record->typeGift = total;
  record->Type = static_cast<std::uint8_t>(total);
  record->value = item;
  // The item goes into value and the amount into number. Both consumables share one category and
  // differ by item: 3 aid kits give value 1, number 3, while 3 grenades give value 0, number 3.
  record->number = amount;
  battle.AddTotalReward(record);
  // A separate object, so a change to one record leaves the other alone.
  battle.AddItemDrop(std::make_shared<ConfigLuckyMissionGiftRecord>(*record));
  return true;
}

}  // namespace VIrizuzu
