#pragma once
// The item-exchange event's definition: one JSON text kept in the profile, read here with its
// reward kinds and the checks on the picture addresses it names.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VIrizuzu {

enum class eEventReward : std::int32_t {
  PayMoney = 0, AidKit = 1, Grenades = 2, InfiniteBullets = 3, BuffDamage = 4, DoubleMoney = 5, NoReload = 6,
  FireRate = 7, DoubleCritical = 8, NeverRepair = 9,
};

struct EventItemData {
  std::string idEventItem;
  std::string vitualIDEventItem;
  std::int32_t numberEventItem = 0;
  std::int32_t rewardType = 0;
  std::int32_t numberReward = 0;
};

struct EventData {
  std::string mapIcon, eventItemIcon;
  std::int64_t startDate = 0, endDateItemDropping = 0, endDateExchangingItem = 0;  // days since 0001-01-01
  float droppingRate = 0.0f;
  std::vector<EventItemData> requireList;
  std::string currentIdEventItem;
  bool isActive = false;
};

namespace ItemExchange {
// None for "noevent", an empty text or a definition that cannot be read (logged).
std::optional<EventData> Parse(std::string_view text);
// The row icon sprite of a reward kind; empty for other kinds.
std::string SpriteOf(std::int32_t rewardType);
// Only http and https addresses are fetched.
bool IsFetchableAddress(std::string_view url);
// A picture's cache file name: a hash of its address, never a path taken from it.
std::string CacheNameFor(std::string_view url);
}  // namespace ItemExchange

}  // namespace VIrizuzu
