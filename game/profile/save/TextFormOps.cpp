// The text forms of the saved collections as HSystem operations: each writer stores its text under
// a key of the preferences store, each reader reads one back.
#include <optional>
#include <string>

#include "engine/prefs/Prefs.h"
#include "game/framework/util/TextSplit.h"
#include "game/profile/save/TextForms.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

namespace tf = TextForm;

// The store is looked up on each call and not kept, so a save goes to whichever store is current
// at that moment.
void Put(std::string_view key, const std::string& text) { hm::Prefs::Current().SetString(key, text); }

// The key's text; the empty text for a missing key.
std::string Text(std::string_view key) { return hm::Prefs::Current().GetString(key); }

// The key's text, read by `read`; none for a missing key.
template <class Read>
auto IfPresent(std::string_view key, Read read) -> std::optional<decltype(read(std::string_view{}))> {
  if (!hm::Prefs::Current().HasKey(key)) return std::nullopt;
  return read(Text(key));
}

// Without a value nothing is written, and the key keeps whatever it already held.
template <class T>
void PutArray(std::string_view key, const std::optional<std::vector<T>>& values) {
  if (values) Put(key, tf::NumArray(*values));
}

// Separates "never saved" (no value) from "saved but empty" (an empty map), which a plain map
// result could not do.
template <class K, class V>
std::optional<OrderedMap<K, V>> PairsIfPresent(std::string_view key) {
  // The view given to the reader points into a temporary string that lives only until the reader
  // returns, so the result must own its data, as the maps of ReadPairs do.
  return IfPresent(key, [](std::string_view t) { return tf::ReadPairs<K, V>(t); });
}

// Parses at 32 bits first and then checks the range, so that 70000 is refused instead of wrapping
// to 4464 in the cast.
std::uint16_t ParseBattleId(std::string_view text) {
  const std::int32_t value = tf::ParseInt(text);
  if (value < 0 || value > 65535) throw tf::Error("not a number 0..65535: \"" + std::string(text) + "\"");
  return static_cast<std::uint16_t>(value);
}

// Same two steps as ParseBattleId for a byte field: 255 passes, while 256 and -1 throw.
std::uint8_t ParseSmall(std::string_view text) {
  const std::int32_t value = tf::ParseInt(text);
  if (value < 0 || value > 255) throw tf::Error("not a number 0..255: \"" + std::string(text) + "\"");
  return static_cast<std::uint8_t>(value);
}

}  // namespace

void HSystem::SaveListInt(std::string_view key, const std::vector<std::int32_t>& list) { Put(key, tf::IntList(list)); }
// A missing key gives the empty text and so an empty list; the caller cannot tell it from a saved
// empty list.
std::vector<std::int32_t> HSystem::LoadListInt(std::string_view key) const { return tf::ReadIntList(Text(key)); }
void HSystem::SaveListString(std::string_view key, const std::vector<std::string>& list) {
  Put(key, tf::StringList(list));
}
std::vector<std::string> HSystem::LoadListString(std::string_view key) const { return tf::ReadStringList(Text(key)); }

void HSystem::SaveIntArrayData(std::string_view key, const std::optional<std::vector<std::int32_t>>& values) {
  PutArray(key, values);
}
std::optional<std::vector<std::int32_t>> HSystem::LoadIntArrayData(std::string_view key) const {
  // The reader itself returns an optional, so IfPresent yields an optional inside an optional.
  // value_or flattens the two: a missing key and a text without elements both come back as no
  // array.
  return IfPresent(key, tf::ReadIntArray).value_or(std::nullopt);
}
void HSystem::SaveLongArrayData(std::string_view key, const std::optional<std::vector<std::int64_t>>& values) {
  PutArray(key, values);
}
std::optional<std::vector<std::int64_t>> HSystem::LoadLongArrayData(std::string_view key) const {
  return IfPresent(key, tf::ReadLongArray).value_or(std::nullopt);
}
void HSystem::SaveFloatArrayData(std::string_view key, const std::optional<std::vector<float>>& values) {
  PutArray(key, values);
}
std::optional<std::vector<float>> HSystem::LoadFloatArrayData(std::string_view key) const {
  return IfPresent(key, tf::ReadFloatArray).value_or(std::nullopt);
}
void HSystem::SaveBoolArrayData(std::string_view key, const std::optional<std::vector<bool>>& values) {
  PutArray(key, values);
}
std::optional<std::vector<bool>> HSystem::LoadBoolArrayData(std::string_view key) const {
  return IfPresent(key, tf::ReadBoolArray).value_or(std::nullopt);
}

void HSystem::SaveDictionaryIntInt(std::string_view key, const IntMap& map) { Put(key, tf::Pairs(map)); }
// No value means the key is missing; a present key with too little text for one pair gives an
// empty map. Malformed numbers and repeated keys throw a tf::Error, which is not caught here.
std::optional<HSystem::IntMap> HSystem::LoadDictionaryIntInt(std::string_view key) const {
  return PairsIfPresent<std::int32_t, std::int32_t>(key);
}
void HSystem::SaveDictionaryIntLong(std::string_view key, const OrderedMap<std::int32_t, std::int64_t>& map) {
  Put(key, tf::Pairs(map));
}
std::optional<OrderedMap<std::int32_t, std::int64_t>> HSystem::LoadDictionaryIntLong(std::string_view key) const {
  return PairsIfPresent<std::int32_t, std::int64_t>(key);
}
void HSystem::SaveDictionaryIntString(std::string_view key, const OrderedMap<std::int32_t, std::string>& map) {
  Put(key, tf::Pairs(map));
}
std::optional<OrderedMap<std::int32_t, std::string>> HSystem::LoadDictionaryIntString(std::string_view key) const {
  return PairsIfPresent<std::int32_t, std::string>(key);
}
void HSystem::SaveDictionaryStringInt(std::string_view key, const OrderedMap<std::string, std::int32_t>& map) {
  Put(key, tf::Pairs(map));
}
std::optional<OrderedMap<std::string, std::int32_t>> HSystem::LoadDictionaryStringInt(std::string_view key) const {
  return PairsIfPresent<std::string, std::int32_t>(key);
}
void HSystem::SaveDictionaryStringString(std::string_view key, const OrderedMap<std::string, std::string>& map) {
  Put(key, tf::Pairs(map));
}
std::optional<OrderedMap<std::string, std::string>> HSystem::LoadDictionaryStringString(std::string_view key) const {
  return PairsIfPresent<std::string, std::string>(key);
}
// Lays the saved pairs over the boosts the caller already holds: saved keys replace or add, other
// entries stay, and a missing key changes nothing. With {1:10, 2:20} held and "2|25|" saved, the
// result is {1:10, 2:25}.
void HSystem::LoadDictionaryBoost(IntMap& boosts, std::string_view key) const {
  if (hm::Prefs::Current().HasKey(key)) tf::ReadPairsOver(Text(key), boosts);
}

void HSystem::SaveAchievementData(std::string_view key, const OrderedMap<AchievementType, std::int32_t>& map) {
  Put(key, tf::AchievementCounts(map));
}
// Returns a plain map, so a missing key looks the same as a saved empty one. The same holds for
// the active flags and the quest received status below.
OrderedMap<AchievementType, std::int32_t> HSystem::LoadAchievementData(std::string_view key) const {
  return tf::ReadAchievementCounts(Text(key));
}
void HSystem::SaveAchievementActive(std::string_view key, const OrderedMap<AchievementType, bool>& map) {
  Put(key, tf::FlagMap(map));
}
OrderedMap<AchievementType, bool> HSystem::LoadAchievementActive(std::string_view key) const {
  return tf::ReadFlagMap<AchievementType>(Text(key));
}
void HSystem::SaveQuestReceivedStatus(std::string_view key, const OrderedMap<std::int32_t, bool>& map) {
  Put(key, tf::FlagMap(map));
}
OrderedMap<std::int32_t, bool> HSystem::LoadQuestReceivedStatus(std::string_view key) const {
  return tf::ReadFlagMap<std::int32_t>(Text(key));
}

void HSystem::SaveDictionaryIntIntArray(std::string_view key,
                                        const OrderedMap<std::int32_t, std::vector<std::int32_t>>& map) {
  Put(key, tf::IntArrayMap(map));
}
std::optional<OrderedMap<std::int32_t, std::vector<std::int32_t>>> HSystem::LoadDictionaryIntIntArray(
    std::string_view key) const {
  // The reader's result is not an optional itself, so the one layer from IfPresent is enough and
  // no flattening is needed.
  return IfPresent(key, tf::ReadIntArrayMap);
}
void HSystem::SaveUpgradeDeliveryTime(std::string_view key, const DeliveryTimes& map) { Put(key, tf::Deliveries(map)); }
std::optional<HSystem::DeliveryTimes> HSystem::LoadUpgradeDeliveryTime(std::string_view key) const {
  return IfPresent(key, tf::ReadDeliveries);
}
void HSystem::SaveDictionaryRecommendInfo(std::string_view key, const DataNetworkTransfer::RecommendPackMap& map) {
  Put(key, tf::RecommendPacks(map));
}
DataNetworkTransfer::RecommendPackMap HSystem::LoadDictionaryRecommendInfo(std::string_view key) const {
  // A missing key reads as the empty text and gives an empty map.
  return tf::ReadRecommendPacks(Text(key));
}

void HSystem::SaveMission(std::string_view key, const MissionMap& map) { Put(key, tf::Missions(map)); }
// Needs the HSystem object because each mission is built by NewMisssionInfo; the text form
// supplies just the three parsed numbers.
std::optional<HSystem::MissionMap> HSystem::LoadMission(std::string_view key) {
  // The maker captures this and is used only while this call runs, so it does not outlive the
  // object.
  const tf::MissionMaker make = [this](std::int32_t battle, std::uint8_t icon, std::uint8_t position) {
    return NewMisssionInfo(battle, icon, position);
  };
  // Captures by reference, which holds because IfPresent runs the lambda at once and does not
  // store it.
  return IfPresent(key, [&](std::string_view t) { return tf::ReadMissions(t, make); });
}
void HSystem::SaveDictionaryIntInfoArmor(std::string_view key, const OrderedMap<std::int32_t, InfoArmor>& map) {
  Put(key, tf::Armours(map));
}
std::optional<OrderedMap<std::int32_t, InfoArmor>> HSystem::LoadDictionaryIntInfoArmor(std::string_view key) const {
  return IfPresent(key, tf::ReadArmours);
}
void HSystem::SaveDictionaryIntInfoGun(std::string_view key, const DataNetworkTransfer::GunMap& map) {
  Put(key, tf::Guns(map));
}
std::optional<DataNetworkTransfer::GunMap> HSystem::LoadDictionaryIntInfoGun(std::string_view key) const {
  return IfPresent(key, tf::ReadGuns);
}
void HSystem::SaveQuestMissionData(std::string_view key, const OrderedMap<std::int32_t, QuestData>& map) {
  Put(key, tf::Quests(map));
}
OrderedMap<std::int32_t, QuestData> HSystem::LoadQuestMissionData(std::string_view key) const {
  return tf::ReadQuests(Text(key));
}

// The text holds more than the tasks: the two daily flags are taken from userData, so they must be
// up to date there before this is called.
void HSystem::SaveDailyQuestData(std::string_view key, const std::vector<DailyQuestData>& tasks) {
  Put(key, tf::QuestList(userData.dailyQuestClaimedBigReward, userData.dailyQuestNewFeature, tasks));
}
// Besides returning the tasks, overwrites the two daily flags in userData. With a missing key both
// flags become false and the list is empty.
std::vector<DailyQuestData> HSystem::LoadDailyQuestData(std::string_view key) {
  // The whole text is parsed before userData is touched, so a text that throws leaves both flags
  // as they were.
  auto list = tf::ReadQuestList<DailyQuestData>(Text(key));
  userData.dailyQuestClaimedBigReward = list.claimedBigReward;
  userData.dailyQuestNewFeature = list.newFeature;
  // The tasks are a member of a local, which a return does not move by itself; without std::move
  // the vector would be copied.
  return std::move(list.tasks);
}
// Works like the daily save but takes the event flags, so the two kinds must not share a key: each
// load would set its own flags from the other's text.
void HSystem::SaveEventQuestData(std::string_view key, const std::vector<EventQuestData>& tasks) {
  Put(key, tf::QuestList(userData.eventQuestClaimedBigReward, userData.eventQuestNewFeature, tasks));
}
// Sets the event flags in userData as a side effect, just as the daily load does for its pair.
std::vector<EventQuestData> HSystem::LoadEventQuestData(std::string_view key) {
  auto list = tf::ReadQuestList<EventQuestData>(Text(key));
  userData.eventQuestClaimedBigReward = list.claimedBigReward;
  userData.eventQuestNewFeature = list.newFeature;
  return std::move(list.tasks);
}

void HSystem::SaveLootBoxData(std::string_view key, const std::optional<LootBoxSlotList>& slots) {
  Put(key, tf::LootBoxes(slots));
}
// Gives at least three slots, even for a missing key, because the reader pads the list with empty
// ones.
HSystem::LootBoxSlotList HSystem::LoadLootBoxData(std::string_view key) const { return tf::ReadLootBoxes(Text(key)); }
void HSystem::SaveLootBoxFreeTimeInfo(std::string_view key, const FreeBoxTimeMap& map) { Put(key, tf::FreeBoxes(map)); }
HSystem::FreeBoxTimeMap HSystem::LoadLootBoxFreeTimeInfo(std::string_view key) const {
  return tf::ReadFreeBoxes(Text(key));
}
void HSystem::SaveMiniEventData(std::string_view key, const std::vector<MiniEventStoreData>& list) {
  // An empty list writes nothing, so the key keeps the text it had.
  if (!list.empty()) Put(key, tf::MiniEvents(list));
}
void HSystem::SaveDictionaryStringSkinData(std::string_view key, const OrderedMap<std::string, SkinData>& map) {
  Put(key, tf::Skins(map));
}
OrderedMap<std::string, SkinData> HSystem::LoadDictionaryStringSkinData(std::string_view key) const {
  // Starts from the default skins and replaces those named in the text, so a missing key gives the
  // plain defaults.
  return tf::ReadSkins(Text(key), InitDefaultGunSkin());
}

// Writes battle, icon and position per mission and leaves out the map's key: battle 12, icon 3,
// position 1 becomes "12:3:1;". A null map gives an empty text, since the text is cleared before
// the check.
void HSystem::FillDataMissionToString(const OrderedMap<std::string, MisssionInfo>* map, std::string& text) {
  text.clear();
  if (!map) return;
  for (const auto& [key, m] : *map) {
    text += std::to_string(m.battleInfoID) + ':' + std::to_string(m.iconID) + ':' + std::to_string(m.idPosition) + ';';
  }
}

// Reads the form of FillDataMissionToString back, keyed by each mission's position. An empty text
// or a null map is a no-op, so the caller's existing missions stay in that case.
void HSystem::FillDataMissionToDic(std::string_view text, MissionMap* map) {
  if (text.empty() || !map) return;
  // Clearing comes before parsing: if a later part throws, the map holds just the missions read up
  // to that point.
  map->clear();
  for (std::string_view part : GFramework::SplitDroppingEmpty(text, ';')) {
    const auto fields = GFramework::SplitDroppingEmpty(part, ':');
    if (fields.empty()) continue;
    // Fields after the battle are optional. "12" alone sets the battle and leaves the icon and
    // position that NewMisssionInfo(0) gave.
    MisssionInfo mission = NewMisssionInfo(0);
    mission.battleInfoID = ParseBattleId(fields[0]);
    if (fields.size() > 1) mission.iconID = ParseSmall(fields[1]);
    if (fields.size() > 2) mission.idPosition = ParseSmall(fields[2]);
    // Two parts with the same position collapse into one entry, and the later part wins.
    map->insert_or_assign(mission.idPosition, mission);
  }
}

void HSystem::SaveVideoAdsInfo(std::string_view key, const OrderedMap<std::string, std::int32_t>& map) const {
  (void)key;
  (void)map;
}
std::optional<OrderedMap<std::string, std::int32_t>> HSystem::LoadVideoAdsInfo(std::string_view key) const {
  if (!hm::Prefs::Current().HasKey(key)) return std::nullopt;
  return OrderedMap<std::string, std::int32_t>{};
}

}  // namespace VIrizuzu
