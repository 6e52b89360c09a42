#pragma once
// The text forms of the profile's lists, maps and records in the local store: one string value per
// collection, elements each followed by their separator ("|" between elements, ":" inside one,
// ";" between a record's fields, "," in offer packs). Nothing escapes a separator.
//
// Writers never fail. Readers throw TextForm::Error for a number that does not parse, a record
// shorter than its form or a repeated key where entries are added; they tolerate empty parts,
// "null" slots and miscounted parts where the form says so. "Absent" readers answer nullopt.
// Numbers are written and parsed locale-free; floats in their shortest exact form.
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/online/UserData.h"

namespace VIrizuzu::TextForm {

struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// ---- scalars ----
std::string Num(std::int64_t value);
std::string Num(float value);
inline std::string Num(std::int32_t value) { return Num(std::int64_t{value}); }
inline std::string Bool(bool value) { return value ? "True" : "False"; }
// Surrounding white space and a leading "+" are accepted; anything else that is not a whole
// number in range throws.
std::int32_t ParseInt(std::string_view text);
std::int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
// "true" / "false" in any case.
bool ParseBool(std::string_view text);

// ---- plain collections ----
std::string IntList(const std::vector<std::int32_t>& list);
// Parts that are not whole numbers are skipped.
std::vector<std::int32_t> ReadIntList(std::string_view text);
std::string StringList(const std::vector<std::string>& list);
std::vector<std::string> ReadStringList(std::string_view text);

template <class Seq>
std::string NumArray(const Seq& values) {
  std::string out;
  for (const auto& v : values) {
    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, bool>) out += Bool(v);
    else out += Num(v);
    out += '|';
  }
  return out;
}
// nullopt for a text without an element.
std::optional<std::vector<std::int32_t>> ReadIntArray(std::string_view text);
std::optional<std::vector<std::int64_t>> ReadLongArray(std::string_view text);
std::optional<std::vector<float>> ReadFloatArray(std::string_view text);
std::optional<std::vector<bool>> ReadBoolArray(std::string_view text);

// Pairs: key "|" value "|" per entry.
template <class K, class V>
std::string Pairs(const OrderedMap<K, V>& map);
template <class K, class V>
OrderedMap<K, V> ReadPairs(std::string_view text);
// Int pairs written over `map`, a repeated key replacing the earlier value; nothing changes for
// fewer than three parts, nor when a number does not parse (then it throws).
void ReadPairsOver(std::string_view text, OrderedMap<std::int32_t, std::int32_t>& map);

// Achievement counts "type:count|" and flag maps "key:True|" (wrong field counts skipped; a later
// repeat wins).
std::string AchievementCounts(const OrderedMap<AchievementType, std::int32_t>& map);
OrderedMap<AchievementType, std::int32_t> ReadAchievementCounts(std::string_view text);
template <class K>
std::string FlagMap(const OrderedMap<K, bool>& map);
template <class K>
OrderedMap<K, bool> ReadFlagMap(std::string_view text);

// ---- two-level maps ----
// "7:3:0:|": gun id, then its counters.
std::string IntArrayMap(const OrderedMap<std::int32_t, std::vector<std::int32_t>>& map);
OrderedMap<std::int32_t, std::vector<std::int32_t>> ReadIntArrayMap(std::string_view text);
using DeliveryMap = OrderedMap<std::int32_t, OrderedMap<GunPartType, std::int64_t>>;
// "gun:slot:ticks:slot:ticks:|".
std::string Deliveries(const DeliveryMap& map);
DeliveryMap ReadDeliveries(std::string_view text);
// "kind:pack,item,item,;pack,;|".
std::string RecommendPacks(const DataNetworkTransfer::RecommendPackMap& map);
DataNetworkTransfer::RecommendPackMap ReadRecommendPacks(std::string_view text);

// ---- records ----
// "key|battle|icon|position|" per mission; `make` builds an entry from (battle, icon, position) and
// the entry is stored under its resulting position.
using MissionMaker = std::function<MisssionInfo(std::int32_t, std::uint8_t, std::uint8_t)>;
std::string Missions(const OrderedMap<std::int32_t, MisssionInfo>& map);
OrderedMap<std::int32_t, MisssionInfo> ReadMissions(std::string_view text, const MissionMaker& make);
std::string Armours(const OrderedMap<std::int32_t, InfoArmor>& map);
OrderedMap<std::int32_t, InfoArmor> ReadArmours(std::string_view text);
// Gun id and its six part levels.
std::string Guns(const DataNetworkTransfer::GunMap& map);
DataNetworkTransfer::GunMap ReadGuns(std::string_view text);
std::string Quests(const OrderedMap<std::int32_t, QuestData>& map);
OrderedMap<std::int32_t, QuestData> ReadQuests(std::string_view text);
// "claimed:newFeature:" then the tasks.
template <class Task>
std::string QuestList(bool claimedBigReward, bool newFeature, const std::vector<Task>& tasks);
template <class Task>
struct QuestListValue {
  bool claimedBigReward = false;
  bool newFeature = false;
  std::vector<Task> tasks;
};
template <class Task>
QuestListValue<Task> ReadQuestList(std::string_view text);
using LootBoxSlots = std::vector<std::optional<DataNetworkTransfer::UserData::LootBoxData>>;
// Exactly three slots; "null|" for an empty one (or a missing list).
std::string LootBoxes(const std::optional<LootBoxSlots>& slots);
// At least three slots.
LootBoxSlots ReadLootBoxes(std::string_view text);
using FreeBoxTimes = OrderedMap<std::int32_t, std::pair<std::int32_t, std::int64_t>>;
std::string FreeBoxes(const FreeBoxTimes& map);
FreeBoxTimes ReadFreeBoxes(std::string_view text);
std::string MiniEvents(const std::vector<MiniEventStoreData>& list);
std::vector<MiniEventStoreData> ReadMiniEvents(std::string_view text);
// A gun's skins: "gun;current;index:count:index:count:".
std::string Skin(const SkinData& skin);
SkinData ReadSkin(std::string_view text);
// "picName|skin text|" per gun; read over `defaults`.
std::string Skins(const OrderedMap<std::string, SkinData>& map);
OrderedMap<std::string, SkinData> ReadSkins(std::string_view text, OrderedMap<std::string, SkinData> defaults);
// "region:done:main:special:farm|" per region that has been started.
std::string Regions(const std::vector<RegionStoreData>& list);
std::vector<RegionStoreData> ReadRegions(std::string_view text);

}  // namespace VIrizuzu::TextForm
