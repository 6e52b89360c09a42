/*
 * Turns the saved collections into delimited text and back. Writers append number after separator
 * to one string, and readers split on the same separators, nested from '|' outward to ':' , ';' or
 * ',' inward, and parse each piece strictly. Nothing is escaped, so strings in a collection must
 * not contain its separators. A writer and its reader share a field order and must change
 * together. Malformed numbers mostly surface as a thrown Error, while how a reader treats short
 * records and repeated keys varies from form to form.
 */
#include "game/profile/save/TextForms.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "game/framework/util/TextSplit.h"

namespace VIrizuzu::TextForm {
namespace {

using GFramework::SplitDroppingEmpty;
using GFramework::SplitKeepingEmpty;

// Returns a view into the caller's text, valid only as long as that text. " 42\n" has its first
// mark at 1 and its last at 2, giving substr(1, 2), "42"; blank text gives an empty view.
std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Marked noreturn so that functions with a result, such as ParseBool, can end in a call to it.
[[noreturn]] void Fail(std::string_view what, std::string_view text) {
  throw Error(std::string(what) + " \"" + std::string(text) + "\"");
}

// Accepts a text only if the whole of it, blanks aside, is one number that fits T. "12x", an empty
// text and an overflowing value all throw, and the message quotes the untrimmed input.
template <class T>
T ParseWhole(std::string_view text, std::string_view what) {
  std::string_view t = Trim(text);
  // from_chars takes no leading '+', so one is removed. It stays in "+-5", which then fails
  // instead of reading as -5, and a lone "+" stays and fails too.
  if (t.size() > 1 && t.front() == '+' && t[1] != '-') t.remove_prefix(1);
  T value{};
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (t.empty() || ec != std::errc{} || end != t.data() + t.size()) Fail(what, text);
  return value;
}

// Lets the map templates choose a parser by key or value type. A type without a specialization
// here cannot be used with them.
template <class T>
T ParseAs(std::string_view text);
template <>
std::int32_t ParseAs<std::int32_t>(std::string_view text) { return ParseInt(text); }
template <>
std::int64_t ParseAs<std::int64_t>(std::string_view text) { return ParseLong(text); }
// Strings are taken as they are, without trimming, so blanks in a saved key or value survive.
template <>
std::string ParseAs<std::string>(std::string_view text) { return std::string(text); }
// The number is cast without a check that it names a known achievement.
template <>
AchievementType ParseAs<AchievementType>(std::string_view text) { return static_cast<AchievementType>(ParseInt(text)); }


// The writers append each part in place: a save writes every key's text, so no temporary per number.
template <std::integral I>
  requires(!std::same_as<I, char> && !std::same_as<I, bool>)
void Put(std::string& out, I v) {
  // The longest 64-bit value takes 20 characters including its sign, so to_chars cannot run out of
  // room and its error needs no check. A uint8_t also lands here and is written as digits.
  char buf[24];
  const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
  out.append(buf, end);
}
void Put(std::string& out, AchievementType v) { Put(out, static_cast<std::int32_t>(v)); }
void Put(std::string& out, char c) { out += c; }
void Put(std::string& out, std::string_view text) { out += text; }
// The comma fold appends strictly left to right: Append(out, 5, ':', 7, '|') adds "5:7|".
template <class... Part>
void Append(std::string& out, const Part&... parts) {
  (Put(out, parts), ...);
}

// Renders a key through the same Put overloads, so an error message shows it as the saved text
// does.
template <class Key>
std::string Text(const Key& key) {
  std::string out;
  Put(out, key);
  return out;
}

// from_chars accepts no minus sign for an unsigned type, so "-1" is refused along with 256.
std::uint8_t ParseByte(std::string_view text) { return ParseWhole<std::uint8_t>(text, "not a number 0..255:"); }
std::uint16_t ParseShort(std::string_view text) { return ParseWhole<std::uint16_t>(text, "not a number 0..65535:"); }

// For forms where a repeated key means damaged text: it throws, where readers that use
// insert_or_assign let the later entry win.
template <class K, class V>
void AddNew(OrderedMap<K, V>& map, const K& key, V value, std::string_view what) {
  if (map.contains(key)) throw Error(std::string("repeated key in ") + std::string(what) + ": " + Text(key));
  map.insert_or_assign(key, std::move(value));
}

// A text without an element (empty, or separators only) reads as no array.
template <class T, class Parse>
std::optional<std::vector<T>> ReadArray(std::string_view text, Parse parse) {
  if (text.find_first_not_of('|') == std::string_view::npos) return std::nullopt;
  auto parts = SplitKeepingEmpty(text, '|');
  // Each element ends in '|', so the piece after the last one is not an element. "1|2|" splits
  // into "1", "2" and "", and the last is dropped; an empty piece in the middle still reaches the
  // parser and throws.
  parts.pop_back();
  std::vector<T> out;
  out.reserve(parts.size());
  for (std::string_view part : parts) out.push_back(parse(part));
  return out;
}

// Makes a short record an error that names the form and the zero-based field, instead of an
// out-of-range read. Extra fields go unnoticed.
std::string_view Field(const std::vector<std::string_view>& fields, std::size_t i, std::string_view form) {
  if (i >= fields.size()) throw Error(std::string(form) + ": a record is missing field " + std::to_string(i));
  return fields[i];
}

// The indices follow the order in which QuestList writes a task; a field added or moved there must
// be added or moved here too.
template <class Task>
Task TaskFrom(const std::vector<std::string_view>& f) {
  Task t;
  t.questType = ParseInt(Field(f, 0, "quest list"));
  t.descriptionId = ParseInt(Field(f, 1, "quest list"));
  t.objectId = ParseInt(Field(f, 2, "quest list"));
  t.counterObjective = ParseInt(Field(f, 3, "quest list"));
  t.curCounter = ParseInt(Field(f, 4, "quest list"));
  t.oldCounter = ParseInt(Field(f, 5, "quest list"));
  t.rewardMoney = ParseInt(Field(f, 6, "quest list"));
  t.rewardGold = ParseInt(Field(f, 7, "quest list"));
  t.difficulty = ParseInt(Field(f, 8, "quest list"));
  t.status = ParseInt(Field(f, 9, "quest list"));
  return t;
}

}  // namespace

std::string Num(std::int64_t value) { return std::to_string(value); }

// This to_chars form writes the shortest text that reads back as the same float, so 0.1f is saved
// as "0.1" and not as a long expansion.
std::string Num(float value) {
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return ec == std::errc{} ? std::string(buf, end) : std::string("0");
}

std::int32_t ParseInt(std::string_view text) { return ParseWhole<std::int32_t>(text, "not a 32-bit number:"); }
std::int64_t ParseLong(std::string_view text) { return ParseWhole<std::int64_t>(text, "not a 64-bit number:"); }

// Takes what from_chars takes, so "1e3", "inf" and "nan" are numbers here. A value too large for a
// float, such as 1e50, throws.
float ParseFloat(std::string_view text) {
  std::string_view t = Trim(text);
  if (t.size() > 1 && t.front() == '+') t.remove_prefix(1);
  float value = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (t.empty() || ec != std::errc{} || end != t.data() + t.size()) Fail("not a number:", text);
  return value;
}

// Only the words true and false count, in any letter case; "1" and "0" throw, so forms that store
// flags as digits compare them directly.
bool ParseBool(std::string_view text) {
  const std::string_view t = Trim(text);
  auto same = [t](std::string_view word) {
    if (t.size() != word.size()) return false;
    for (std::size_t i = 0; i < t.size(); ++i) {
      // Setting bit 0x20 lowers an ASCII capital: 'T' (0x54) becomes 't' (0x74). The words passed
      // in must therefore be lower case.
      if ((t[i] | 0x20) != word[i]) return false;
    }
    return true;
  };
  if (same("true")) return true;
  if (same("false")) return false;
  Fail("not a boolean:", text);
}

// ---- plain collections ----

std::string IntList(const std::vector<std::int32_t>& list) { return NumArray(list); }

// The lenient counterpart of ReadIntArray: "1|x|3|" gives {1, 3} here, while the array reader
// throws on the same text.
std::vector<std::int32_t> ReadIntList(std::string_view text) {
  std::vector<std::int32_t> out;
  for (std::string_view part : SplitDroppingEmpty(text, '|')) {
    try {
      out.push_back(ParseInt(part));
    } catch (const Error&) {
      // a stray part is dropped, the rest of the list stands
    }
  }
  return out;
}

// Elements must be non-empty and free of '|' to come back unchanged: {"a", "", "b"} is written as
// "a||b|" and reads as {"a", "b"}.
std::string StringList(const std::vector<std::string>& list) {
  std::string out;
  for (const std::string& s : list) (out += s) += '|';
  return out;
}

std::vector<std::string> ReadStringList(std::string_view text) {
  std::vector<std::string> out;
  for (std::string_view part : SplitDroppingEmpty(text, '|')) out.emplace_back(part);
  return out;
}

std::optional<std::vector<std::int32_t>> ReadIntArray(std::string_view text) {
  return ReadArray<std::int32_t>(text, ParseInt);
}
std::optional<std::vector<std::int64_t>> ReadLongArray(std::string_view text) {
  return ReadArray<std::int64_t>(text, ParseLong);
}
std::optional<std::vector<float>> ReadFloatArray(std::string_view text) { return ReadArray<float>(text, ParseFloat); }
std::optional<std::vector<bool>> ReadBoolArray(std::string_view text) { return ReadArray<bool>(text, ParseBool); }

template <class K, class V>
std::string Pairs(const OrderedMap<K, V>& map) {
  std::string out;
  for (const auto& [k, v] : map) Append(out, k, '|', v, '|');
  return out;
}

// Reads what Pairs writes, throwing on a repeated key. Fewer than three pieces means not even one
// finished pair, and gives an empty map.
template <class K, class V>
OrderedMap<K, V> ReadPairs(std::string_view text) {
  OrderedMap<K, V> out;
  const auto parts = SplitKeepingEmpty(text, '|');
  if (parts.size() < 3) return out;
  // The piece after the last '|' is left out before halving. "5|7|9|2|" has 5 pieces and gives 2
  // pairs; "5|7|9|" has 4 pieces and gives 1, so the lone 9 is ignored.
  const std::size_t pairs = (parts.size() - 1) / 2;
  for (std::size_t i = 0; i < 2 * pairs; i += 2) AddNew(out, ParseAs<K>(parts[i]), ParseAs<V>(parts[i + 1]), "pairs");
  return out;
}

void ReadPairsOver(std::string_view text, OrderedMap<std::int32_t, std::int32_t>& map) {
  const auto parts = SplitKeepingEmpty(text, '|');
  if (parts.size() < 3) return;
  // All pairs are parsed into a side list first, so a bad number throws before the caller's map is
  // changed. A key repeated in the text is allowed, and its last value wins.
  std::vector<std::pair<std::int32_t, std::int32_t>> read;
  const std::size_t pairs = (parts.size() - 1) / 2;
  for (std::size_t i = 0; i < 2 * pairs; i += 2) read.emplace_back(ParseInt(parts[i]), ParseInt(parts[i + 1]));
  for (const auto& [key, value] : read) map.insert_or_assign(key, value);
}

// The template bodies live in this file, so other files can link only to the combinations listed
// here. A new key or value type needs its lines here and a ParseAs specialization.
template std::string Pairs(const OrderedMap<std::int32_t, std::int32_t>&);
template std::string Pairs(const OrderedMap<std::int32_t, std::int64_t>&);
template std::string Pairs(const OrderedMap<std::int32_t, std::string>&);
template std::string Pairs(const OrderedMap<std::string, std::int32_t>&);
template std::string Pairs(const OrderedMap<std::string, std::string>&);
template OrderedMap<std::int32_t, std::int32_t> ReadPairs(std::string_view);
template OrderedMap<std::int32_t, std::int64_t> ReadPairs(std::string_view);
template OrderedMap<std::int32_t, std::string> ReadPairs(std::string_view);
template OrderedMap<std::string, std::int32_t> ReadPairs(std::string_view);
template OrderedMap<std::string, std::string> ReadPairs(std::string_view);

std::string AchievementCounts(const OrderedMap<AchievementType, std::int32_t>& map) {
  std::string out;
  for (const auto& [k, v] : map) Append(out, k, ':', v, '|');
  return out;
}

// Pieces without exactly two fields, including the empty one after the last '|', are skipped, but
// a bad number in a complete piece still throws.
OrderedMap<AchievementType, std::int32_t> ReadAchievementCounts(std::string_view text) {
  OrderedMap<AchievementType, std::int32_t> out;
  for (std::string_view part : SplitKeepingEmpty(text, '|')) {
    const auto f = SplitKeepingEmpty(part, ':');
    if (f.size() == 2) out.insert_or_assign(ParseAs<AchievementType>(f[0]), ParseInt(f[1]));
  }
  return out;
}

template <class K>
std::string FlagMap(const OrderedMap<K, bool>& map) {
  std::string out;
  for (const auto& [k, v] : map) Append(out, k, ':', Bool(v), '|');
  return out;
}

// Skips odd pieces just as ReadAchievementCounts does; the flag must be a word that ParseBool
// knows.
template <class K>
OrderedMap<K, bool> ReadFlagMap(std::string_view text) {
  OrderedMap<K, bool> out;
  for (std::string_view part : SplitKeepingEmpty(text, '|')) {
    const auto f = SplitKeepingEmpty(part, ':');
    if (f.size() == 2) out.insert_or_assign(ParseAs<K>(f[0]), ParseBool(f[1]));
  }
  return out;
}

template std::string FlagMap(const OrderedMap<std::int32_t, bool>&);
template std::string FlagMap(const OrderedMap<AchievementType, bool>&);
template OrderedMap<std::int32_t, bool> ReadFlagMap(std::string_view);
template OrderedMap<AchievementType, bool> ReadFlagMap(std::string_view);

// ---- two-level maps ----

std::string IntArrayMap(const OrderedMap<std::int32_t, std::vector<std::int32_t>>& map) {
  std::string out;
  for (const auto& [k, values] : map) {
    Append(out, k, ':');
    for (std::int32_t v : values) Append(out, v, ':');
    out += '|';
  }
  return out;
}

// The first number of a group is the key, the rest its values. {3: [10, 20]} is saved as
// "3:10:20:|", and a key without values, "3:|", comes back with an empty vector. A repeated key
// throws.
OrderedMap<std::int32_t, std::vector<std::int32_t>> ReadIntArrayMap(std::string_view text) {
  OrderedMap<std::int32_t, std::vector<std::int32_t>> out;
  for (std::string_view part : SplitDroppingEmpty(text, '|')) {
    const auto f = SplitDroppingEmpty(part, ':');
    if (f.empty()) continue;
    std::vector<std::int32_t> values;
    for (std::size_t i = 1; i < f.size(); ++i) values.push_back(ParseInt(f[i]));
    AddNew(out, ParseInt(f[0]), std::move(values), "gun counters");
  }
  return out;
}

// Each gun is followed by slot and tick pairs: gun 3 with slot 0 at 500 and slot 1 at 900 gives
// "3:0:500:1:900:|".
std::string Deliveries(const DeliveryMap& map) {
  std::string out;
  for (const auto& [gun, slots] : map) {
    Append(out, gun, ':');
    for (const auto& [slot, ticks] : slots) {
      Append(out, static_cast<std::int32_t>(slot), ':');
      Append(out, ticks, ':');
    }
    out += '|';
  }
  return out;
}

DeliveryMap ReadDeliveries(std::string_view text) {
  DeliveryMap out;
  for (std::string_view part : SplitDroppingEmpty(text, '|')) {
    const auto f = SplitDroppingEmpty(part, ':');
    if (f.empty()) continue;
    OrderedMap<GunPartType, std::int64_t> slots;
    if (f.size() >= 3) {
      // Starts past the gun and steps over slot and ticks together; a last slot without ticks is
      // ignored. A repeated slot takes the later ticks, whereas a repeated gun throws below.
      for (std::size_t i = 1; i + 1 < f.size(); i += 2) {
        slots.insert_or_assign(static_cast<GunPartType>(ParseInt(f[i])), ParseLong(f[i + 1]));
      }
    }
    AddNew(out, ParseInt(f[0]), std::move(slots), "deliveries");
  }
  return out;
}

// Uses four separators, one per level: kind 1 with pack 10 holding 5 and 6 is "1:10,5,6,;|".
std::string RecommendPacks(const DataNetworkTransfer::RecommendPackMap& map) {
  std::string out;
  for (const auto& [kind, packs] : map) {
    Append(out, kind, ':');
    for (const auto& [pack, items] : packs) {
      Append(out, pack, ',');
      for (std::int32_t item : items) Append(out, item, ',');
      out += ';';
    }
    out += '|';
  }
  return out;
}

DataNetworkTransfer::RecommendPackMap ReadRecommendPacks(std::string_view text) {
  DataNetworkTransfer::RecommendPackMap out;
  for (std::string_view part : SplitDroppingEmpty(text, '|')) {
    const auto f = SplitDroppingEmpty(part, ':');
    // A kind without packs is written as "1:|", which splits into one field, so it is left out of
    // the result.
    if (f.size() != 2) continue;
    OrderedMap<std::int32_t, std::vector<std::int32_t>> packs;
    for (std::string_view piece : SplitDroppingEmpty(f[1], ';')) {
      const auto nums = SplitDroppingEmpty(piece, ',');
      if (nums.empty()) continue;
      std::vector<std::int32_t> items;
      for (std::size_t i = 1; i < nums.size(); ++i) items.push_back(ParseInt(nums[i]));
      packs.insert_or_assign(ParseInt(nums[0]), std::move(items));
    }
    out.insert_or_assign(ParseInt(f[0]), std::move(packs));
  }
  return out;
}

// ---- records ----

std::string Missions(const OrderedMap<std::int32_t, MisssionInfo>& map) {
  std::string out;
  for (const auto& [key, m] : map) {
    // The braces widen the narrow icon and position fields so that the list has one element type;
    // all four numbers then go out as digits.
    for (std::int32_t v : {key, m.battleInfoID, std::int32_t{m.iconID}, std::int32_t{m.idPosition}}) {
      Append(out, v, '|');
    }
  }
  return out;
}

// Reads groups of four but ignores the first number, the saved key: the map is keyed by the
// position of the mission that make returns. If two groups yield the same position, the later one
// stays.
OrderedMap<std::int32_t, MisssionInfo> ReadMissions(std::string_view text, const MissionMaker& make) {
  OrderedMap<std::int32_t, MisssionInfo> out;
  const auto parts = SplitKeepingEmpty(text, '|');
  if (parts.size() < 5) return out;
  // The strict bound asks for a piece after the group, so the fourth number must have its closing
  // '|'. One mission gives 5 pieces, and 0 + 4 < 5 lets it through.
  for (std::size_t i = 0; i + 4 < parts.size(); i += 4) {
    const MisssionInfo info = make(ParseShort(parts[i + 1]), ParseByte(parts[i + 2]), ParseByte(parts[i + 3]));
    out.insert_or_assign(info.idPosition, info);
  }
  return out;
}

std::string Armours(const OrderedMap<std::int32_t, InfoArmor>& map) {
  std::string out;
  for (const auto& [id, a] : map) {
    for (std::int32_t v : {id, a.level, a.durability}) Append(out, v, '|');
  }
  return out;
}

OrderedMap<std::int32_t, InfoArmor> ReadArmours(std::string_view text) {
  OrderedMap<std::int32_t, InfoArmor> out;
  const auto parts = SplitDroppingEmpty(text, '|');
  // Takes whole triples of id, level and durability; one or two numbers left at the end are
  // ignored.
  for (std::size_t i = 0; i + 2 < parts.size(); i += 3) {
    AddNew(out, ParseInt(parts[i]), InfoArmor{ParseInt(parts[i + 1]), ParseInt(parts[i + 2])}, "armour");
  }
  return out;
}

std::string Guns(const DataNetworkTransfer::GunMap& map) {
  std::string out;
  for (const auto& [id, gun] : map) {
    // The id comes from the gun itself and not from the map's key, and ReadGuns keys its result by
    // that id.
    Append(out, gun.gun_id, '|');
    std::vector<std::int32_t> levels = gun.part_levels();
    // Pads with zeros or cuts, so that every gun takes exactly PART_COUNT + 1 numbers. The reader
    // finds the next gun by that fixed width alone.
    levels.resize(InfoGun::PART_COUNT, 0);
    for (std::int32_t level : levels) Append(out, level, '|');
  }
  return out;
}

DataNetworkTransfer::GunMap ReadGuns(std::string_view text) {
  DataNetworkTransfer::GunMap out;
  const auto parts = SplitDroppingEmpty(text, '|');
  constexpr std::size_t kGroup = InfoGun::PART_COUNT + 1;
  for (std::size_t i = 0; i + kGroup <= parts.size(); i += kGroup) {
    InfoGun gun(ParseInt(parts[i]));
    std::vector<std::int32_t> levels;
    for (std::size_t p = 1; p < kGroup; ++p) levels.push_back(ParseInt(parts[i + p]));
    gun.set_part_levels(levels);
    // The id is copied out first because AddNew takes the key by reference while the gun is moved
    // into the map.
    const std::int32_t id = gun.gun_id;
    AddNew(out, id, std::move(gun), "guns");
  }
  return out;
}

std::string Quests(const OrderedMap<std::int32_t, QuestData>& map) {
  std::string out;
  for (const auto& [key, q] : map) {
    Append(out, key, ':');
    Append(out, q.questId, ';', q.questType, ';', q.counterObjective, ';', q.currCounter, ';', q.oldCounter, ';',
           q.idObject, ';', q.rewardPaymentMoney, ';', Bool(q.rewarded), ';', q.oneTimeOffer);
    out += '|';
  }
  return out;
}

// Each entry is a key, a colon and nine fields in the order Quests writes them. A missing colon or
// field throws, an empty numeric field does too, and a repeated key keeps the later quest.
OrderedMap<std::int32_t, QuestData> ReadQuests(std::string_view text) {
  OrderedMap<std::int32_t, QuestData> out;
  for (std::string_view part : SplitDroppingEmpty(text, '|')) {
    const std::size_t colon = part.find(':');
    if (colon == std::string_view::npos) throw Error("quest entry without a key: \"" + std::string(part) + "\"");
    const auto f = SplitKeepingEmpty(part.substr(colon + 1), ';');
    QuestData q;
    q.questId = ParseInt(Field(f, 0, "quests"));
    q.questType = ParseInt(Field(f, 1, "quests"));
    q.counterObjective = ParseInt(Field(f, 2, "quests"));
    q.currCounter = ParseInt(Field(f, 3, "quests"));
    q.oldCounter = ParseInt(Field(f, 4, "quests"));
    q.idObject = ParseInt(Field(f, 5, "quests"));
    q.rewardPaymentMoney = ParseInt(Field(f, 6, "quests"));
    q.rewarded = ParseBool(Field(f, 7, "quests"));
    q.oneTimeOffer = ParseInt(Field(f, 8, "quests"));
    out.insert_or_assign(ParseInt(part.substr(0, colon)), q);
  }
  return out;
}

// Both flags are written even with no tasks, so the shortest text is "0:0:" and the tasks always
// form the third ':' piece.
template <class Task>
std::string QuestList(bool claimedBigReward, bool newFeature, const std::vector<Task>& tasks) {
  std::string out = std::string(claimedBigReward ? "1:" : "0:") + (newFeature ? "1:" : "0:");
  for (const Task& t : tasks) {
    Append(out, t.questType, ';', t.descriptionId, ';', t.objectId, ';', t.counterObjective, ';', t.curCounter, ';',
           t.oldCounter, ';', t.rewardMoney, ';', t.rewardGold, ';', t.difficulty, ';', t.status, '|');
  }
  return out;
}

template <class Task>
QuestListValue<Task> ReadQuestList(std::string_view text) {
  QuestListValue<Task> out;
  const auto parts = SplitKeepingEmpty(text, ':');
  // Only the exact text "1" sets a flag; a missing piece or anything else reads as false without
  // an error.
  out.claimedBigReward = parts.size() > 0 && parts[0] == "1";
  out.newFeature = parts.size() > 1 && parts[1] == "1";
  if (parts.size() > 2) {
    for (std::string_view task : SplitDroppingEmpty(parts[2], '|')) out.tasks.push_back(TaskFrom<Task>(SplitKeepingEmpty(task, ';')));
  }
  return out;
}

template std::string QuestList(bool, bool, const std::vector<DailyQuestData>&);
template std::string QuestList(bool, bool, const std::vector<EventQuestData>&);
template QuestListValue<DailyQuestData> ReadQuestList(std::string_view);
template QuestListValue<EventQuestData> ReadQuestList(std::string_view);

// Writes exactly three slots, so position in the text is the slot number. An empty, missing or
// absent slot becomes "null", and no list at all gives "null|null|null|".
std::string LootBoxes(const std::optional<LootBoxSlots>& slots) {
  std::string out;
  for (std::size_t i = 0; i < 3; ++i) {
    if (!slots || i >= slots->size() || !(*slots)[i]) {
      out += "null|";
      continue;
    }
    const auto& s = *(*slots)[i];
    Append(out, s.boxId, ';', s.time, ';', s.state, ';', Bool(s.canReduceTime), '|');
  }
  return out;
}

LootBoxSlots ReadLootBoxes(std::string_view text) {
  LootBoxSlots out;
  for (std::string_view part : SplitDroppingEmpty(text, '|')) {
    if (part == "null") {
      out.emplace_back();
      continue;
    }
    DataNetworkTransfer::UserData::LootBoxData slot;
    const auto f = SplitDroppingEmpty(part, ';');
    // With fewer than three fields the slot still counts as occupied and keeps its default values.
    if (f.size() >= 3) {
      slot.boxId = ParseInt(f[0]);
      slot.time = ParseLong(f[1]);
      slot.state = ParseInt(f[2]);
      // The fourth field is optional, and its absence counts as true: "4;100;1" reads as a slot
      // whose time can be reduced.
      slot.canReduceTime = f.size() < 4 || ParseBool(f[3]);
    }
    out.emplace_back(slot);
  }
  while (out.size() < 3) out.emplace_back();
  return out;
}

std::string FreeBoxes(const FreeBoxTimes& map) {
  std::string out;
  for (const auto& [id, timer] : map) Append(out, id, ';', timer.first, ';', timer.second, '|');
  return out;
}

FreeBoxTimes ReadFreeBoxes(std::string_view text) {
  FreeBoxTimes out;
  for (std::string_view part : SplitDroppingEmpty(text, '|')) {
    const auto f = SplitDroppingEmpty(part, ';');
    // Records without exactly three fields are skipped; bad numbers in a complete record throw,
    // and a repeated id keeps the later timer.
    if (f.size() == 3) out.insert_or_assign(ParseInt(f[0]), {ParseInt(f[1]), ParseLong(f[2])});
  }
  return out;
}

std::string MiniEvents(const std::vector<MiniEventStoreData>& list) {
  std::string out;
  for (const MiniEventStoreData& e : list) {
    Append(out, e.token, ';', e.ticket, ';', e.buytime, ';', e.haveplayminievent ? "1" : "0", ';');
    // An absent list and an empty one are both written as "null", so an empty one comes back as
    // absent. Ranks 1 and 2 are written as "1:2:".
    if (!e.rankclaimed || e.rankclaimed->empty()) {
      out += "null";
    } else {
      for (std::int32_t rank : *e.rankclaimed) Append(out, rank, ':');
    }
    out += ';';
    if (!e.timenextfree || e.timenextfree->empty()) {
      out += "null";
    } else {
      for (const auto& [id, ticks] : *e.timenextfree) Append(out, id, ':', ticks, ':');
    }
    out += '|';
  }
  return out;
}

std::vector<MiniEventStoreData> ReadMiniEvents(std::string_view text) {
  std::vector<MiniEventStoreData> out;
  for (std::string_view part : SplitDroppingEmpty(text, '|')) {
    const auto f = SplitKeepingEmpty(part, ';');
    MiniEventStoreData e;
    e.token = ParseInt(Field(f, 0, "mini events"));
    e.ticket = ParseInt(Field(f, 1, "mini events"));
    e.buytime = ParseInt(Field(f, 2, "mini events"));
    e.haveplayminievent = Field(f, 3, "mini events") == "1";
    if (Field(f, 4, "mini events") != "null") {
      e.rankclaimed.emplace();
      // Indexing f[4] directly is fine here because the Field call above has already thrown if it
      // were missing.
      for (std::string_view rank : SplitDroppingEmpty(f[4], ':')) e.rankclaimed->push_back(ParseInt(rank));
    }
    // The sixth field may be missing, unlike the first five; the free times then stay absent.
    if (f.size() > 5 && f[5] != "null") {
      e.timenextfree.emplace();
      const auto steps = SplitKeepingEmpty(f[5], ':');
      // "7:100:" splits into "7", "100" and "", so one pair is read and the closing empty piece is
      // never taken as an id.
      for (std::size_t i = 0; i + 1 < steps.size(); i += 2) {
        if (steps[i].empty()) continue;
        AddNew(*e.timenextfree, ParseInt(steps[i]), ParseLong(steps[i + 1]), "mini-event free times");
      }
    }
    out.push_back(std::move(e));
  }
  return out;
}

std::string Skin(const SkinData& skin) {
  std::string out;
  Append(out, skin.GunID, ';', skin.CurrentIndex, ';');
  for (const auto& [index, count] : skin.PartInfo) Append(out, index, ':', count, ':');
  return out;
}

// The third field must be there but may be empty: "5;0;" is a skin without parts, while "5;0"
// throws.
SkinData ReadSkin(std::string_view text) {
  const auto f = SplitKeepingEmpty(text, ';');
  SkinData skin;
  skin.GunID = ParseInt(Field(f, 0, "skin"));
  skin.CurrentIndex = ParseInt(Field(f, 1, "skin"));
  const auto parts = SplitKeepingEmpty(Field(f, 2, "skin"), ':');
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    skin.PartInfo.insert_or_assign(ParseInt(parts[i]), ParseInt(parts[i + 1]));
  }
  return skin;
}

std::string Skins(const OrderedMap<std::string, SkinData>& map) {
  std::string out;
  // A skin uses only ';' and ':' inside, so '|' is free to divide names from skins and the text
  // can be read as plain pairs.
  for (const auto& [name, skin] : map) out += name + '|' + Skin(skin) + '|';
  return out;
}

// The defaults are taken by value, so saved skins overwrite a private copy, and a text too short
// for one pair returns them unchanged. A saved skin replaces the default of its name whole; the
// two are not merged part by part.
OrderedMap<std::string, SkinData> ReadSkins(std::string_view text, OrderedMap<std::string, SkinData> defaults) {
  const auto parts = SplitKeepingEmpty(text, '|');
  if (parts.size() < 3) return defaults;
  const std::size_t pairs = (parts.size() - 1) / 2;
  for (std::size_t i = 0; i < 2 * pairs; i += 2) defaults.insert_or_assign(std::string(parts[i]), ReadSkin(parts[i + 1]));
  return defaults;
}

std::string Regions(const std::vector<RegionStoreData>& list) {
  std::string out;
  for (const RegionStoreData& r : list) {
    const bool justStarted = !r.done && r.curmainmisson == 1 && r.curspecialmission == 1 && r.curfarmmission == 1;
    // A region still at its starting values is not written, so whoever reads the list must take a
    // missing region as just started.
    if (justStarted) continue;
    Append(out, r.region, ':', r.done ? "1" : "0", ':', r.curmainmisson, ':', r.curspecialmission, ':',
           r.curfarmmission, '|');
  }
  return out;
}

// Returns regions in text order without merging repeats. The five fields are required, and done is
// true only for the number 1.
std::vector<RegionStoreData> ReadRegions(std::string_view text) {
  std::vector<RegionStoreData> out;
  for (std::string_view part : SplitDroppingEmpty(text, '|')) {
    const auto f = SplitKeepingEmpty(part, ':');
    RegionStoreData r;
    r.region = ParseInt(Field(f, 0, "regions"));
    r.done = ParseInt(Field(f, 1, "regions")) == 1;
    r.curmainmisson = ParseInt(Field(f, 2, "regions"));
    r.curspecialmission = ParseInt(Field(f, 3, "regions"));
    r.curfarmmission = ParseInt(Field(f, 4, "regions"));
    out.push_back(r);
  }
  return out;
}

}  // namespace VIrizuzu::TextForm
