// Part upgrades of owned guns: prices, payment, deliveries in UTC ticks and their arrival.
#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Transform.h"
#include "game/config/ConfigGunParts.h"
#include "game/config/registry/ConfigManager.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

const hm::Vector3 kCounterOffsetAtButton{40.0f, 0.0f, 0.0f};

// An arrival stamp at or below 0 has arrived (only a damaged store holds one below 0).
bool HasArrived(std::int64_t arrival) { return arrival <= 0; }

}  // namespace

// Spending is adding a negative amount, and the wallet call's own answer is the result.
bool HSystem::PayPrice(PriceType priceType, std::int32_t price) {
  // A price of 0 or less counts as paid whatever the price type. It also means only positive
  // numbers are negated below, which cannot overflow.
  if (price <= 0) return true;
  switch (priceType) {
    case PriceType::PriceTypePay:
      return AddPayMoney(-price);
    case PriceType::PriceTypeGame:
      return AddGameMoney(-price, -1);
    case PriceType::PriceTypeMedal:
      return AddPvPMedal(-price);
    default:
      return false;
  }
}

// Checks the part, works out the price, takes the payment and then either books a delivery or
// raises the level by one. With `checkOnly` it stops before the payment and only tells whether the
// upgrade is possible and affordable.
bool HSystem::UpgradeGun(InfoGun& gun, GunPartType part, const hm::Transform* button, PriceType priceType,
                         bool checkOnly) {
  const auto slot = static_cast<std::int32_t>(part);
  std::vector<std::int32_t> levels = gun.part_levels();
  if (slot < 0 || slot >= static_cast<std::int32_t>(levels.size())) return false;
  const std::shared_ptr<PartInfosPerGun> parts =
      ConfigManager::instance().configGunParts()->GetPartInfosByGunId(gun.gun_id);
  const std::int32_t current = levels[static_cast<std::size_t>(slot)];
  // The top level cannot be raised: with 5 levels, a part at 4 can still go to 5, but one at 5 is
  // refused.
  if (current < 0 || current >= parts->NumPartLevels(part)) return false;
  const std::shared_ptr<GunPart> next = parts->GetGunPartByLevel(part, current + 1);
  if (!next) return false;

  auto* deliveries = userData.upgradeDeliveryTime.find(gun.gun_id);
  const std::int64_t* arrival = deliveries ? deliveries->find(part) : nullptr;
  // A part has three states: no entry means not ordered, a positive stamp means on its way, and a
  // stamp of 0 means arrived and waiting to be collected.
  const bool inDelivery = arrival != nullptr;
  const bool onItsWay = arrival && !HasArrived(*arrival);
  const bool arrived = arrival && HasArrived(*arrival);
  // Taken once, so the skip price and a new arrival stamp rest on the same moment.
  const std::int64_t now = hm::Clock::UtcTicks();

  // One price, read once: what the test compares is what is charged.
  std::int32_t price = 0;
  std::int32_t balance = 0;
  switch (priceType) {
    case PriceType::PriceTypePay:
      // While the part is on its way, this currency buys off the remaining wait at a price that
      // depends on the arrival stamp and the current time.
      price = onItsWay ? next->ClampedSkipCostAt(*arrival, now) : next->gold;
      balance = payMoney();
      break;
    case PriceType::PriceTypeGame:
      if (inDelivery) return false;  // already ordered
      price = next->cash;
      balance = gameMoney();
      break;
    case PriceType::PriceTypeMedal:
      if (inDelivery) return false;
      price = next->medal;
      balance = pvpMedal();
      break;
    case PriceType::Unknown:
      // Price and balance both stay 0 in this case, so the balance test below lets the collection
      // through.
      if (!arrived) return false;  // free only for a part that has arrived
      break;
    default:
      return false;
  }
  // A negative price in the table is treated as free.
  price = std::max(price, 0);
  if (balance < price) return false;
  if (checkOnly) return true;
  // Payment comes before any change to levels or deliveries, so a refused payment leaves both as
  // they were.
  if (priceType != PriceType::Unknown && !PayPrice(priceType, price)) return false;

  std::int32_t newLevel = current + 1;
  // Only game money has to wait for a delivery; the other ways of paying raise the level at once.
  if (priceType == PriceType::PriceTypeGame && next->delivery_time > 0) {
    userData.upgradeDeliveryTime[gun.gun_id][part] =
        hm::AddTicks(now, hm::MulTicks(next->delivery_time, hm::kTicksPerSecond));
    newLevel = current;  // rises when the part is collected
  } else if (inDelivery) {
    // Found again: the payment's listeners may have changed the maps.
    if (auto* own = userData.upgradeDeliveryTime.find(gun.gun_id)) own->erase(part);
  }
  // For a part just ordered this writes the old level back, so the gun stays as it was until
  // collection.
  levels[static_cast<std::size_t>(slot)] = newLevel;
  gun.set_part_levels(levels);

  if (button) counterEffectPlace = {true, button->TransformPoint(kCounterOffsetAtButton)};
  isGameResourceChanged = true;
  SaveGameLocal(false);
  // Must follow set_part_levels, because it reads the levels back from the gun.
  GunMasterChecking(gun);
  return true;
}

void HSystem::UpdateDeliveryTime() { UpdateDeliveryTime(hm::Clock::UtcTicks()); }

// Marks each delivery that is due as arrived by setting its stamp to 0. The entry stays in the map
// until UpgradeGun collects the part.
void HSystem::UpdateDeliveryTime(std::int64_t now) {
  auto& all = userData.upgradeDeliveryTime;
  // By position, so nothing is copied; listeners may change the maps, hence the bounds re-read.
  for (std::size_t g = 0; g < all.size(); ++g) {
    for (std::size_t p = 0; g < all.size(); ++p) {
      auto& parts = (all.begin() + static_cast<std::ptrdiff_t>(g))->second;
      if (p >= parts.size()) break;
      std::int64_t& arrival = (parts.begin() + static_cast<std::ptrdiff_t>(p))->second;
      // Stamps already at 0 are passed over, so each arrival is announced once. A stamp equal to
      // `now` is not yet due and waits for a later call.
      if (arrival <= 0 || arrival >= now) continue;
      // Set before the hooks run: a listener that calls this method again then finds the part
      // already arrived, and the reference is not touched after the maps may have changed.
      arrival = 0;
      Inventory().RefreshShopItems();
      GunUpgradesArrived.Invoke();
    }
  }
}

// Gives the first gun in map order that has an arrived part, or -1 when there is none; which part
// it is must be looked up separately.
std::int32_t HSystem::CheckUpgradesArrived() const {
  for (const auto& [gunId, parts] : userData.upgradeDeliveryTime) {
    for (const auto& [part, arrival] : parts) {
      if (HasArrived(arrival)) return gunId;
    }
  }
  return -1;
}

void HSystem::GunMasterChecking(const InfoGun& gun) {
  const std::vector<std::int32_t> levels = gun.part_levels();
  // A shorter list cannot show every part at its top, and the loop below indexes it without a
  // check.
  if (levels.size() < static_cast<std::size_t>(InfoGun::PART_COUNT)) return;
  const std::shared_ptr<PartInfosPerGun> parts =
      ConfigManager::instance().configGunParts()->GetPartInfosByGunId(gun.gun_id);
  for (std::int32_t i = 0; i < InfoGun::PART_COUNT; ++i) {
    // One part below its top ends the check. A part without any levels has a top of 0 and does not
    // hold the gun back.
    if (levels[static_cast<std::size_t>(i)] < parts->NumPartLevels(static_cast<GunPartType>(i))) return;
  }
  Inventory().UpgradeGunMaxMonitor();
}

}  // namespace VIrizuzu
