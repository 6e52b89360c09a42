// The profile's binary form: one tagged record, keyed by HMKeys. Collections are blocks: a count at
// the block's key L and one nested record per element at L + 1, L + 2, ...; the reader bounds every
// block by the keys it owns, so a forged count cannot spin.
#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "game/online/FBDecode.h"
#include "game/online/FBEncode.h"
#include "game/online/HMKeys.h"
#include "game/online/UserData.h"
#include "game/profile/save/TextForms.h"

namespace DataNetworkTransfer {
namespace {

using K = HMKeys;
using VIrizuzu::InfoGun;

// Keys a block owns after its count key: up to the next thousand.
constexpr std::int32_t kBlockSpan = 999;
// Number of keys between the two AP constants. WriteSocial stops writing energy records at this
// limit and ReadSocial caps the stored count with it, so the two loops cover the same key range.
constexpr std::int32_t kEnergySpan = K::HM_USERDATA_KEY_AP_ROOTEND - K::HM_USERDATA_KEY_AP_ROOT;
constexpr std::int32_t kEventBlockRoot = K::HM_USERDATA_KEY_EVENT_ROOT;
// Key distance between one event code and the next. The offsets passed to EventKey run up to 16,
// so neighbouring codes do not overlap; an offset of 20 or more would land among the next code's
// keys.
constexpr std::int32_t kEventFields = 20;

// The overloads pick the stored form from the static type of the value, which lets WritePair serve
// maps of ints, longs, flags and strings alike. A string literal would choose the bool overload,
// because pointer to bool is a standard conversion and beats the conversion to std::string, so
// pass a std::string. A float has no best match here and does not compile.
void Put(FBEncode& e, std::int32_t key, std::int32_t v) { e.addInt(key, v); }
void Put(FBEncode& e, std::int32_t key, std::int64_t v) { e.addLong(key, v); }
void Put(FBEncode& e, std::int32_t key, bool v) { e.addBoolean(key, v); }
void Put(FBEncode& e, std::int32_t key, const std::string& v) { e.addString(key, v); }

// The two-field record behind the pair maps: the map key at 0 and its value at 1. IntPairs,
// LongPairs, FlagPairs and TextKeyPairs read these same two keys, so neither number can change on
// one side alone.
template <class A, class B>
void WritePair(FBEncode& r, const A& a, const B& b) {
  Put(r, 0, a);
  Put(r, 1, b);
}

// `record` either writes an element's nested record into the writer it is given (no buffer of its
// own) or returns the element's bytes.
template <class Range, class Fn>
void WriteBlock(FBEncode& e, std::int32_t countKey, std::int32_t root, const Range& items, Fn record) {
  // The count goes out even for an empty collection, as 0 with no records after it. For the newer
  // endless map this matters: its reader treats the presence of the count key as the sign that the
  // block replaces what is there.
  e.addInt(countKey, static_cast<std::int32_t>(items.size()));
  std::int32_t key = root;
  for (const auto& item : items) {
    // The callback's shape selects the branch. A lambda taking (FBEncode&, item) fills the nested
    // record in place; one taking just the item, as the gun and loot box blocks use, returns
    // finished bytes. In both cases the key advances by one per element, so the third element sits
    // at root + 2.
    if constexpr (std::is_invocable_v<Fn&, FBEncode&, decltype(item)>) {
      e.addBinaryWith(key++, [&](FBEncode& r) { record(r, item); });
    } else {
      e.addBinary(key++, record(item));
    }
  }
}

// Writes a map whose records start right after the count key, which is where the four-argument
// ReadBlock looks for them. Values must be of a type Put accepts; maps holding vectors or structs
// call WriteBlock with their own lambda instead.
template <class KType, class V>
void WritePairs(FBEncode& e, std::int32_t countKey, const OrderedMap<KType, V>& map) {
  WriteBlock(e, countKey, countKey + 1, map, [](FBEncode& r, const auto& kv) {
    // Enum keys are stored as 32-bit ints. The achievement maps are read back through IntPairs and
    // FlagPairs and cast to the enum again in ToThisByBinaryData, so renumbering an enumerator
    // changes the meaning of stored records.
    if constexpr (std::is_enum_v<KType>) WritePair(r, static_cast<std::int32_t>(kv.first), kv.second);
    else WritePair(r, kv.first, kv.second);
  });
}

// Money and medal amounts are stored as decimal text rather than as ints; AmountOf is the matching
// parser. An amount of 250 is stored as "250".
std::string AmountText(std::int32_t amount) { return std::to_string(amount); }

// Turns a field offset into a key for the current event code. With code 2 and offset 5 the key is
// the event root + 5 + 20 * 2, that is root + 45. Writer and reader must be given the same
// eventCodeNumber, otherwise the reader looks in another event's group and finds defaults.
std::int32_t EventKey(const UserData::BinaryContext& c, std::int32_t offset) {
  return kEventBlockRoot + offset + kEventFields * c.eventCodeNumber;
}

// ---- reading ----

// Each nested record of a block, at most `span` of them whatever the count says.
template <class Fn>
void ReadBlock(const FBDecode& d, std::int32_t countKey, std::int32_t root, std::int32_t countDefault,
               std::int32_t span, Fn fn) {
  // A stored count of 5000 with a span of 999 gives 999 lookups. A zero or negative count,
  // including a default of -1, makes the loop run no times, so defaults of 0 and -1 both mean an
  // empty block here.
  const std::int32_t count = std::min(d.getInt(countKey, countDefault), span);
  FBDecode inner;  // one reader for the block: its entry storage is kept from record to record
  for (std::int32_t i = 0; i < count; ++i) {
    const auto bytes = d.getBinary(root + i);
    // Empty or undecodable records are passed over and the loop goes on, so one bad element costs
    // itself and not the rest of the block. The callback therefore may run fewer times than the
    // count says.
    if (bytes.empty()) continue;
    // The reader is shared by the whole block, so it is emptied before the next record; a field
    // missing from one record must not be answered by the record before it. For the same reason a
    // callback has to copy out what it needs and not keep a reference to its reader.
    inner.Clear();
    if (!inner.decode(bytes)) continue;
    fn(inner);
  }
}

// The common layout, with records starting at countKey + 1. Several blocks are written with a
// separate ROOT constant but read through this form, so those ROOT constants have to stay equal to
// their LENGTH key plus one. Blocks with another start or span call the six-argument form.
template <class Fn>
void ReadBlock(const FBDecode& d, std::int32_t countKey, std::int32_t countDefault, Fn fn) {
  ReadBlock(d, countKey, countKey + 1, countDefault, kBlockSpan, fn);
}

// Reads what WritePairs stored for an int-to-int map. A record lacking a field reads it as 0, and
// if a key occurs twice the later value replaces the earlier one. The result is a fresh map, so a
// missing block yields an empty map and the caller's assignment clears the old contents.
OrderedMap<std::int32_t, std::int32_t> IntPairs(const FBDecode& d, std::int32_t countKey, std::int32_t def = 0) {
  OrderedMap<std::int32_t, std::int32_t> map;
  ReadBlock(d, countKey, def, [&](const FBDecode& r) { map.insert_or_assign(r.getInt(0, 0), r.getInt(1, 0)); });
  return map;
}

// Same layout as IntPairs with a 64-bit value, used for the pack and trial times. The value must
// be read with getLong because Put stored it with addLong.
OrderedMap<std::int32_t, std::int64_t> LongPairs(const FBDecode& d, std::int32_t countKey) {
  OrderedMap<std::int32_t, std::int64_t> map;
  ReadBlock(d, countKey, 0, [&](const FBDecode& r) { map.insert_or_assign(r.getInt(0, 0), r.getLong(1)); });
  return map;
}

// Same layout with a boolean value; a record without a value counts as false.
OrderedMap<std::int32_t, bool> FlagPairs(const FBDecode& d, std::int32_t countKey) {
  OrderedMap<std::int32_t, bool> map;
  ReadBlock(d, countKey, 0, [&](const FBDecode& r) { map.insert_or_assign(r.getInt(0, 0), r.getBoolean(1, false)); });
  return map;
}

// String-keyed counterpart of IntPairs. A string V is read as text, and any other V falls into the
// int branch, so instantiating it with a 64-bit or boolean type would still read a 32-bit int.
template <class V>
OrderedMap<std::string, V> TextKeyPairs(const FBDecode& d, std::int32_t countKey) {
  OrderedMap<std::string, V> map;
  ReadBlock(d, countKey, 0, [&](const FBDecode& r) {
    if constexpr (std::is_same_v<V, std::string>) map.insert_or_assign(r.getString(0, ""), r.getString(1, ""));
    else map.insert_or_assign(r.getString(0, ""), r.getInt(1, 0));
  });
  return map;
}

// The decoder hands back a pointer, null when it has no such array, and this turns null into an
// empty vector. Assigning the result therefore clears a field whose key is absent; callers that
// want to keep the old list test containsKey first, as ReadSocial does for getDroneFromLootBox.
std::vector<std::int32_t> IntList(const FBDecode& d, std::int32_t key) {
  const auto* a = d.getArrayInt(key);
  return a ? *a : std::vector<std::int32_t>{};
}

// Text version of IntList, with the same rule: no array at the key gives an empty list.
std::vector<std::string> TextList(const FBDecode& d, std::int32_t key) {
  const auto* a = d.getArrayString(key);
  return a ? *a : std::vector<std::string>{};
}

// Copies into a fixed-size array as far as both sides reach. With N = 3 and stored values {5, 6},
// the first two slots become 5 and 6 and the third keeps what it held; a fourth stored value would
// be ignored. Null leaves the whole array alone, so a caller that needs zeros for missing values
// has to set them beforehand.
template <std::size_t N, class T>
void ArrayInto(std::array<T, N>& out, const std::vector<T>* values) {
  if (!values) return;
  for (std::size_t i = 0; i < N && i < values->size(); ++i) out[i] = (*values)[i];
}

// Accepts the text only if the entire string is one 32-bit decimal number. "250" gives 250 and
// "-5" gives 0 through the final max, while "12x", " 12", the empty string and a number too large
// for 32 bits give nullopt. That keeps a malformed amount distinct from a real zero.
std::optional<std::int32_t> AmountOf(const std::string& text) {
  std::int32_t v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return std::max(v, 0);
}

// Declared without a body on purpose of type: just the std::string specialization below is
// defined, so use with another type does not build. Numbers and flags go through NumIfPresent.
template <class T>
void IfPresent(const FBDecode& d, std::int32_t key, T& field);
// Keeps the current text when the key is absent, in contrast to a plain getString with an empty
// default, which would wipe it. Where the key is present, even an empty stored string replaces the
// field.
template <>
void IfPresent(const FBDecode& d, std::int32_t key, std::string& field) {
  if (d.containsKey(key)) field = d.getString(key, field);
}

// Reads the ten fields that WriteTask stores under keys 0 to 9; a missing one becomes 0. Daily
// quests and event quests share this record, the latter by wrapping the result in EventQuestData.
DailyQuestData TaskOf(const FBDecode& r) {
  DailyQuestData t;
  t.questType = r.getInt(0, 0);
  t.descriptionId = r.getInt(1, 0);
  t.objectId = r.getInt(2, 0);
  t.counterObjective = r.getInt(3, 0);
  t.curCounter = r.getInt(4, 0);
  t.oldCounter = r.getInt(5, 0);
  t.rewardMoney = r.getInt(6, 0);
  t.rewardGold = r.getInt(7, 0);
  t.difficulty = r.getInt(8, 0);
  t.status = r.getInt(9, 0);
  return t;
}

void WriteTask(FBEncode& e, const DailyQuestData& t) {
  // The first element spells out std::pair, which fixes the list's element type so the following
  // braces can stay bare. The numbers are the stored keys and must match TaskOf; a new field needs
  // an unused number in both places.
  for (const auto& [key, v] : {std::pair{0, t.questType}, {1, t.descriptionId}, {2, t.objectId}, {3, t.counterObjective},
                              {4, t.curCounter}, {5, t.oldCounter}, {6, t.rewardMoney}, {7, t.rewardGold},
                              {8, t.difficulty}, {9, t.status}}) {
    e.addInt(key, v);
  }
}

// Stores one pack family: its id at key 0 and, at key 1, a nested record holding the packs. It
// writes the inner block by hand because the packs begin two keys after the count instead of one.
void WriteFamily(FBEncode& e, std::int32_t family, const OrderedMap<std::int32_t, std::vector<std::int32_t>>& packs,
                 std::int32_t countKey) {
  e.addInt(0, family);
  e.addBinaryWith(1, [&](FBEncode& inner) {
    inner.addInt(countKey, static_cast<std::int32_t>(packs.size()));
    // The key right after the count stays unused in this block. ReadFamilies starts at the same
    // countKey + 2, so the two offsets belong together.
    std::int32_t key = countKey + 2;
    for (const auto& pack : packs) {
      inner.addBinaryWith(key++, [&](FBEncode& r) {
        r.addInt(0, pack.first);
        r.addArrayInt(1, pack.second);
      });
    }
  });
}

// Rebuilds the whole map, so families missing from the record disappear from out. A family whose
// inner record does not decode is still inserted, with no packs.
void ReadFamilies(const FBDecode& d, std::int32_t countKey, std::int32_t innerCountKey, RecommendPackMap& out) {
  out = RecommendPackMap{};
  ReadBlock(d, countKey, 0, [&](const FBDecode& r) {
    OrderedMap<std::int32_t, std::vector<std::int32_t>> packs;
    FBDecode inner;
    if (inner.decode(r.getBinary(1))) {
      // Starting one key later than usual, the block gets a span one shorter, 998. The last key it
      // can touch is then count key + 2 + 997 = count key + 999, the same end as an ordinary block
      // has.
      ReadBlock(inner, innerCountKey, innerCountKey + 2, 0, kBlockSpan - 1, [&](const FBDecode& p) {
        packs.insert_or_assign(p.getInt(0, 0), IntList(p, 1));
      });
    }
    out.insert_or_assign(r.getInt(0, 0), std::move(packs));
  });
}

}  // namespace

namespace {

// Writes missions, tutorials, endless mode, spins, packs and skins. ReadProgress looks fields up
// by key, so the order of the lines is free, but key and value type must agree with the line that
// reads them back. A field added here also needs its line there, with a default for records that
// lack it.
void WriteProgress(FBEncode& e, const UserData& u) {
  WritePairs(e, K::HM_USERDATA_KEY_QUEST_RECEIVE_STATUS_LENGTH, u.questReceivedStatus);
  WritePairs(e, K::HM_USERDATA_KEY_QUEST_LOOP_COUNT_LENGTH, u.questLoopCount);
  WritePairs(e, K::HM_USERDATA_KEY_ACHIEVEMENT_LOOP_COUNT_LENGTH, u.achievementLoopCount);
  e.addInt(K::HM_USERDATA_KEY_TUTORIAL_STEP, u.tutorialStep);
  e.addInt(K::HM_USERDATA_KEY_TUTORIAL2_STEP, u.tutorialStep2);
  e.addBoolean(K::HM_USERDATA_KEY_TUTORIAL2_ACTIVE_STEP, u.tutorialStep2Active);
  e.addInt(K::HM_USERDATA_KEY_TUTORIAL3_STEP, u.tutorialStep3);
  e.addBoolean(K::HM_USERDATA_KEY_TUTORIAL3_ACTIVE_STEP, u.tutorialStep3Active);
  e.addArrayInt(K::HM_USERDATA_KEY_CUR_STEP_STORIES, u.curStepStories);
  e.addLong(K::HM_USERDATA_KEY_CUR_DATA_UNLOCK_OBJ, u.curDataUnlockObj);
  e.addInt(K::HM_USERDATA_KEY_HAVE_BONUS_MISSION, u.dayHaveBonusMission);
  e.addInt(K::HM_USERDATA_KEY_GUN_SALE_ID, u.idGunSale);
  e.addInt(K::HM_USERDATA_KEY_BOOST_SALE_ID, u.idBoostSale);
  e.addBoolean(K::HM_USERDATA_KEY_FIRST_TIME_GUN_TRIAL, u.FirstTimeGunTrial);
  e.addBoolean(K::HM_USERDATA_KEY_TRIAL_AK47, u.TrialAK47);
  e.addInt(K::HM_USERDATA_KEY_HAVE_TRIAL_MISSION_IN_DAY, u.HaveTrialMissionInDay);
  e.addArrayInt(K::HM_USERDATA_KEY_MISSIONTRIGGER_TRIAL_LIST, u.MissionTriggerTrial);
  e.addInt(K::HM_USERDATA_KEY_MISSIONTRIAL_ID, u.MissionTrialId);
  e.addInt(K::HM_USERDATA_KEY_TRIAL_SKIN, u.GunTrialSkin);
  e.addLong(K::HM_USERDATA_KEY_DATE_TRIGGER_MISSION, u.DateTriggerMission);
  e.addBoolean(K::HM_USERDATA_KEY_FIRST_TIME_ENDLESSMISSION, u.FirstTimeEndlessMission);
  e.addBoolean(K::HM_USERDATA_KEY_FIRST_TIME_SHOW_UNLOCK_ENDLESS, u.FirstTimeShowUnlockEndless);
  e.addBoolean(K::HM_USERDATA_KEY_FIRST_TIME_SHOW_UNLOCK_GUN_TRIAL, u.FirstTimeShowUnlockGunTrial);
  e.addBoolean(K::HM_USERDATA_KEY_FIRST_TIME_CHALLENGEMISSION, u.FirstTimeChallengeMission);
  e.addBoolean(K::HM_USERDATA_KEY_FIRST_TIME_LOOTBOX, u.FirstTimeLootBox);
  e.addInt(K::HM_USERDATA_KEY_CURRENT_ENDLESS_WAVE, u.CurrentEndlessWave);
  e.addInt(K::HM_USERDATA_KEY_REMAIN_TIME_OF_PLAY_ENDLESS, u.RemainTimeOfPlayEndless);
  e.addInt(K::HM_USERDATA_KEY_CURRENT_ENDLESS_ZOMBIE_KILLED, u.CurrentEndlessZombieKilled);
  e.addInt(K::HM_USERDATA_KEY_CURRENT_BONUS_ENDLESS_WAVE, u.CurrentBonusEndlessWave);
  e.addLong(K::HM_USERDATA_KEY_TIME_REFRESH_REWARD_ENDLESS, u.TimeRefreshRewardEndless);
  e.addLong(K::HM_USERDATA_KEY_TIME_SERVER_REFRESH_REWARD_ENDLESS, u.TimeServerRefreshRewardEndless);
  e.addArrayInt(K::HM_USERDATA_KEY_LIST_HAND_SKIN, u.listHandSkin);
  e.addInt(K::HM_USERDATA_KEY_CUR_HAND_SKIN, u.curHandSkin);
  // The older map is still written beside the newer one. After a load it is empty, because
  // ReadProgress moves its entries over and clears it, and it then goes out as a count of 0.
  WritePairs(e, K::HM_USERDATA_KEY_ENDLESS_GUN_USED_LENGTH, u.EndlessGunUsed);
  // Record of a gun id at 0 and an int array at 1. The value is a list, for which Put has no
  // overload, so WritePairs cannot be used.
  WriteBlock(e, K::HM_USERDATA_KEY_ENDLESS_GUN_USED_V2_LENGTH, K::HM_USERDATA_KEY_ENDLESS_GUN_USED_V2_ROOT,
             u.EndlessGunUsed_v2, [](FBEncode& r, const auto& kv) {
               r.addInt(0, kv.first);
               r.addArrayInt(1, kv.second);
             });
  WritePairs(e, K::HM_USERDATA_KEY_CHALLENGE_MODE_MISSION_LENGTH, u.challengeMode_missions);
  e.addInt(K::HM_USERDATA_KEY_CUR_MISSION_SNIPER, u.CurMissionSniper);
  e.addLong(K::HM_USERDATA_KEY_TIME_SALE_END, u.timeSaleEnd);
  e.addLong(K::HM_USERDATA_KEY_TIME_SALE_BOOST_END, u.timeSaleBoostEnd);
  e.addInt(K::HM_USERDATA_KEY_PLAY_BATTLE_TIME, u.playBatleTime);
  e.addInt(K::HM_USERDATA_KEY_PLAY_FREE_SPIN_TIME, u.playFreeSpinTime);
  e.addInt(K::HM_USERDATA_KEY_PLAY_GOLD_SPIN_TIME, u.playGoldSpinTime);
  e.addArrayInt(K::HM_USERDATA_KEY_PLAY_FREE_SPIN_COUNTER, u.playFreeSpinCounter);
  e.addArrayInt(K::HM_USERDATA_KEY_PLAY_GOLD_SPIN_COUNTER, u.playGoldSpinCounter);
  e.addBoolean(K::HM_USERDATA_KEY_IS_SHOWING_PROMO_PACK, u.isShowingPromoPack);
  e.addBoolean(K::HM_USERDATA_KEY_IS_SHOWING_PROMO_PACK_INTRO, u.isShowingPromoPackIntro);
  e.addBoolean(K::HM_USERDATA_KEY_IS_PLAYED_SPECOPS1, u.isPlayedSpecOps1);
  e.addBoolean(K::HM_USERDATA_KEY_IS_PLAYED_MAINMISSION5, u.isPlayedMainMission5);
  // Goes through the accessor on writing, while ReadProgress fills the member curPromo_ directly.
  // The repeat counter below is the other way round: the raw member is written and a setter takes
  // it on reading.
  e.addInt(K::HM_USERDATA_KEY_CURRENT_PROMO_V2, u.curPromo());
  e.addInt(K::HM_USERDATA_KEY_CURRENT_PROMO_REPEAT, u.curPromoRepeat_);
  e.addInt(K::HM_USERDATA_KEY_WATCH_VIDEO_COUNT, u.watchedVideoCount);
  e.addArrayInt(K::HM_USERDATA_KEY_BOUGHT_PROMOPACK_LIST, u.boughtPromoPack);
  e.addArrayInt(K::HM_USERDATA_KEY_BOUGHT_MONEY_COUNTER_LIST, u.boughtMoneyCount);
  WriteBlock(e, K::HM_USERDATA_KEY_BOUGHT_RECOMMEND_PACK_LENGTH, K::HM_USERDATA_KEY_BOUGHT_RECOMMEND_PACK_ROOT,
             u.boughtRecommendPack, [](FBEncode& r, const auto& kv) {
               WriteFamily(r, kv.first, kv.second, K::HM_USERDATA_KEY_BOUGHT_RECOMMEND_SUBPACK_LENGTH);
             });
  WriteBlock(e, K::HM_USERDATA_KEY_IGNORED_RECOMMEND_PACK_LENGTH, K::HM_USERDATA_KEY_IGNORED_RECOMMEND_PACK_ROOT,
             u.ignoredRecommendPack, [](FBEncode& r, const auto& kv) {
               WriteFamily(r, kv.first, kv.second, K::HM_USERDATA_KEY_IGNORED_RECOMMEND_SUBPACK_LENGTH);
             });
  WritePairs(e, K::HM_USERDATA_KEY_BOUGHT_LIMMIT_PACK_LENGTH, u.boughtLimitedPacks);
  WritePairs(e, K::HM_USERDATA_KEY_SERVERTIME_START_DAILYPACK_LENGTH, u.serverTimeStartDailyPacks);
  WritePairs(e, K::HM_USERDATA_KEY_LOCALTIME_START_DAILYPACK_LENGTH, u.localTimeStartDailyPacks);
  WritePairs(e, K::HM_USERDATA_KEY_LOCALTIME_LAST_DAILYPACK_LENGTH, u.localTimeLastDailyPacks);
  WritePairs(e, K::HM_USERDATA_KEY_INVENTORY_BOOST_ITEM_TRIAL_TIME_LENGTH, u.inventoryBoostItemTrialTime);
  WritePairs(e, K::HM_USERDATA_KEY_GUN_SKIN_INFO_LENGTH, u.gunSkinInfo);
  WriteBlock(e, K::HM_USERDATA_KEY_GUN_SKIN_DATA_LENGTH, K::HM_USERDATA_KEY_GUN_SKIN_DATA_ROOT, u.gunSkinData,
             [](FBEncode& r, const auto& kv) {
               r.addString(0, kv.first);
               r.addInt(1, kv.second.GunID);
               r.addInt(2, kv.second.CurrentIndex);
               // The part list is a block inside the skin's own record, next to the plain fields
               // at 0, 1 and 2. Its count key and the keys after it must therefore stay clear of
               // those three numbers.
               WritePairs(r, K::HM_USERDATA_KEY_GUN_SKIN_DATA_ELEMENT_LENGTH, kv.second.PartInfo);
             });
}

// Writes account, social, ranking and shop fields. The mod texts and the mini-event number come
// from the context, not from the profile, so the caller has to fill them in before saving.
void WriteSocial(FBEncode& e, UserData& u, const UserData::BinaryContext& c) {
  e.addBoolean(K::HM_USERDATA_KEY_IS_FIRST_PURCHASE, u.isFirstPurchase);
  e.addInt(K::HM_USERDATA_KEY_LANG_USE_2, u.langUse);
  e.addString(K::HM_USERDATA_KEY_COUNTRY_CODE_2, u.countryCode);
  e.addInt(K::HM_USERDATA_KEY_DAY_FIRST_GET_GIFT, u.dayFirstGetGift);
  e.addInt(K::HM_USERDATA_KEY_CURRENT_GIFT_GOT, u.countLastDayGift);
  e.addBoolean(K::HM_USERDATA_KEY_IS_RATE_50K, u.isRate5OK);
  e.addBoolean(K::HM_USERDATA_KEY_IS_RECEIVE_GOLD_LIKE, u.isReceiveGoldLiked);
  e.addBoolean(K::HM_USERDATA_KEY_IS_FIRST_INVITED, u.isFirstInvited);
  e.addBoolean(K::HM_USERDATA_KEY_IS_RECEIVE_GOLD_INVITE, u.isReceiveGoldInvited);
  e.addInt(K::HM_USERDATA_KEY_NUM_PEOPLE_INVITED, u.numPeopleInvited);
  e.addInt(K::HM_USERDATA_KEY_DAY_GET_FREE_FB, u.dayGetFreeFB);
  e.addArrayString(K::HM_USERDATA_KEY_USE_GIFT_CODE_LIST, u.usedGiftCode);
  e.addString(K::HM_USERDATA_KEY_DATA_REVIEW_ZOMBIE, u.dataPreviewZombie);
  WritePairs(e, K::HM_USERDATA_KEY_INVENTORY_OVER_HEAT_LENGTH, u.inventoryOverHeat);
  e.addInt(K::HM_USERDATA_KEY_MONEY_GAME_REWARD_LIMMIT, u.moneyGameRewardLimit);
  // Written here among the social fields but read near the top of ToThisByBinaryData, since
  // ReadSocial passes the value on to the A/B testing manager.
  e.addInt(K::HM_USERDATA_KEY_NEW_USER_VERSION, u.newUserVersion);
  // Stored as decimal text although it is a number. ReadSocial parses it with from_chars and so
  // expects digits with an optional minus sign and nothing around them.
  e.addString(K::HM_USERDATA_KEY_FIRST_START_TIME, std::to_string(u.firstStartTime));
  e.addString(K::HM_USERDATA_KEY_AB_TESTING_TYPE, u.abTestingManager.GetContentData());
  e.addString(K::HM_USERDATA_KEY_AB_TESTING_DDSDK_USER_ID, u.abTesting_ddsdk_user_id);
  WritePairs(e, K::HM_USERDATA_KEY_AB_TESTING_INFOS_LENGTH, u.abTestingInfo);
  e.addBoolean(K::HM_USERDATA_KEY_IS_BADS_START, u.isTriggerBannerAdsStart);
  // Without a friend list an empty string is stored. Loading creates the list in any case, so an
  // unset list comes back as a set one with empty text.
  e.addString(K::HM_USERDATA_KEY_FRIEND_INVITED, u.friendlist ? u.friendlist->strInvitedList : std::string());
  e.addBoolean(K::HM_USERDATA_KEY_IS_G5_FRIEND_FB, u.IsGetRewards5FriendsFB);
  e.addBoolean(K::HM_USERDATA_KEY_IS_G10_FRIEND_FB, u.IsGetRewards10FriendsFB);
  e.addArrayInt(K::HM_USERDATA_KEY_REWARDS_FRIENDINFO_LIST, u.getRewardsFriendsInfo);
  e.addInt(K::HM_USERDATA_KEY_NUM_OF_OTHER_FRIENDS, u.numOfOtherFriend);
  e.addArrayString(K::HM_USERDATA_KEY_OTHER_INVITED_LIST, u.otherInviterList);
  e.addBoolean(K::HM_USERDATA_KEY_IS_NEW_ADS_WORLDMAP, u.isNewAdsWordMap);
  e.addInt(K::HM_USERDATA_KEY_INTERSTITIAL_AMOUNT_OF_DAY, u.intersAmountOfDay);
  e.addInt(K::HM_USERDATA_KEY_CM_PLAYABLE_COUNTER, u.challengeMode_playableCounter);
  e.addLong(K::HM_USERDATA_KEY_CM_TIME_RECHARGE_MARKER, u.challengeMode_timeRechargeMarker);
  e.addInt(K::HM_USERDATA_KEY_CM_CUR_BATTLE_COUNTER, u.challengeMode_curbattleCounter);
  e.addString(K::HM_USERDATA_KEY_CM_CUR_GUN_NAME, u.challengeMode_curGunName);
  e.addBoolean(K::HM_USERDATA_KEY_IS_REQ_LOGIN_FB, u.isReqLoginFacebook);
  e.addInt(K::HM_USERDATA_KEY_LIFE_IAP_COUNTER, u.lifeIAPCounter);
  e.addBoolean(K::HM_USERDATA_KEY_IS_FEEDBACK_SNIPER, u.isFeedBackSniper);
  e.addFloat(K::HM_USERDATA_KEY_HIGHSCORE_AR, u.highScoreAR);
  e.addBoolean(K::HM_USERDATA_KEY_FIRSTTIME_PLAY_AR, u.firstTimePlayAR);
  e.addInt(K::HM_USERDATA_KEY_COUNT_CLICK_AR, u.countClickAR);
  // The key itself depends on the mini-event number, so data saved for one number is found again
  // only when the reader's context carries the same number. With no entries the text is "null",
  // which the reader takes as nothing to load.
  e.addString(K::HM_USERDATA_KEY_MONKEY_EVENT_ROOT + c.miniEventCodeNumber, u.MiniEventDataToString());
  // Left out when there is no text, and the reader assigns regions only if the key exists. Loading
  // such a record keeps the region data the profile already had.
  if (const std::string regions = UserData::RegionDataToString(u.regionStoreDatas); !regions.empty()) {
    e.addString(K::HM_USERDATA_KEY_REGION, regions);
  }
  // Empty mod texts are left out too, but with a different effect from the regions: ReadSocial
  // assigns the context fields regardless, so a missing key comes back as an empty string.
  if (!c.modEquipText.empty()) e.addString(K::HM_USERDATA_KEY_MOD_EQUIP, c.modEquipText);
  if (!c.modInventoryText.empty()) e.addString(K::HM_USERDATA_KEY_MOD_INVENTORY, c.modInventoryText);
  WritePairs(e, K::HM_USERDATA_KEY_GEAR_INVENTORY_LENGTH, u.gearInventory);
  WritePairs(e, K::HM_USERDATA_KEY_GEAR_EQUIPED_LENGTH, u.gearEquiped);
  e.addBoolean(K::HM_USERDATA_KEY_WORLDOPS_IS_FINISH_TIER_RANKING, u.isFinishPersonalTierRanking);
  e.addInt(K::HM_USERDATA_KEY_WORLDOPS_CUR_TIER, u.curTierRanking);
  e.addBoolean(K::HM_USERDATA_KEY_PVP_IS_FINISH_TIER_RANKING, u.isFinishPersonalTierRanking_PvP);
  e.addInt(K::HM_USERDATA_KEY_PVP_CUR_TIER, u.curTierRanking_PvP);
  // Energy: a record keeps its list position; an unset pool is left out.
  e.addInt(K::HM_USERDATA_KEY_AP_LENGTH, static_cast<std::int32_t>(u.AP.size()));
  // The count above is the list size, not the number of records written, because records stay at
  // their index. With three pools and the middle one unset, the count is 3 and the records sit at
  // ROOT and ROOT + 2; a count of 2 would make the reader stop before the last one.
  for (std::size_t i = 0; i < u.AP.size() && static_cast<std::int32_t>(i) < kEnergySpan; ++i) {
    if (u.AP[i].typeAP != -1) e.addBinary(K::HM_USERDATA_KEY_AP_ROOT + static_cast<std::int32_t>(i), u.AP[i].ToBinary());
  }
  e.addInt(K::HM_USERDATA_KEY_MOD_TRADE_SCORE, u.modTradePoint);
  e.addInt(K::HM_USERDATA_KEY_DRONE_IN_BATTLE, u.droneinbattle);
  e.addBoolean(K::HM_USERDATA_KEY_FIRSTTIME_DAILY_REWARD, u.firstTimeDailyReward);
  // An unset value is left out, and loading then leaves the profile's current recommendGunInfo as
  // it is.
  if (u.recommendGunInfo) e.addString(K::HM_USERDATA_KEY_RECOMMENDGUN_INFO, u.recommendGunInfo->ToStringData());
  WritePairs(e, K::HM_USERDATA_KEY_RECOMMENDGUN_STATUS_LENGTH, u.recommendGunStatus);
  e.addString(K::HM_USERDATA_KEY_WORLDOPS_EVENTCODE, u.worldOpsEventCode);
  e.addString(K::HM_USERDATA_KEY_PVP_EVENTCODE, u.pvpEventCode);
  e.addInt(K::HM_USERDATA_KEY_PIGGYBANK_PIGLEVEL, u.piggyBank_PigLevel);
  e.addInt(K::HM_USERDATA_KEY_PIGGYBANK_CURSTEP, u.piggyBank_CurStep);
  e.addLong(K::HM_USERDATA_KEY_PIGGYBANK_BUYINGTIME, u.piggyBank_BuyingTime);
  e.addBoolean(K::HM_USERDATA_KEY_BOUGHT_POCKET_GOLD, u.boughtPocketOfGold);
  e.addArrayInt(K::HM_USERDATA_KEY_GET_DRONE_FROM_LOOTBOX, u.getDroneFromLootBox);
  WritePairs(e, K::HM_USERDATA_KEY_GET_GUN_FROM_LOOTBOX_LENGTH, u.getGunFromLootBox);
  e.addInt(K::HM_USERDATA_KEY_PAINPOINT, u.pvpPainPoint);
}

}  // namespace

std::string UserData::RegionDataToString(const std::vector<RegionStoreData>& regions) {
  return VIrizuzu::TextForm::Regions(regions);
}

std::vector<RegionStoreData> UserData::RegionDataFromString(std::string_view text) {
  return VIrizuzu::TextForm::ReadRegions(text);
}

// An empty collection becomes the word "null" and not an empty string. MiniEventDataFromString
// accepts both as meaning no data.
std::string UserData::MiniEventDataToString() const {
  return crossbowminieventdata.empty() ? std::string("null") : VIrizuzu::TextForm::MiniEvents(crossbowminieventdata);
}

// For empty or "null" text the current entries are left in place, not cleared. ReadSocial depends
// on the empty case when the record has no key for the current mini-event.
void UserData::MiniEventDataFromString(std::string_view text) {
  if (text.empty() || text == "null") return;
  crossbowminieventdata = VIrizuzu::TextForm::ReadMiniEvents(text);
}

// Builds the complete record and returns its bytes. The context must already hold the event
// number, event form, boss flag, mini-event number, mod texts and last playing time, as they
// decide which keys are written or what goes in them. ToThisByBinaryData needs matching event
// settings to find the same fields. The fields fall into groups, with WriteProgress and
// WriteSocial adding theirs to the same encoder.
FBBytes UserData::ToBinayData(const BinaryContext& c) {
  FBEncode e(1024);
  // Identity and account.
  e.addString(K::HM_USERDATA_KEY_UDID, udid);
  e.addString(K::HM_USERDATA_KEY_FBID, fbid);
  e.addString(K::HM_USERDATA_KEY_TWID, twid);
  e.addString(K::HM_USERDATA_KEY_GGID, _ggid);
  // The key is omitted when there is no id. On reading, a missing key makes _ggid stand in for it,
  // while a present key wins even if its text is empty.
  if (!_woid.empty()) e.addString(K::HM_USERDATA_KEY_WO_ID, _woid);
  e.addString(K::HM_USERDATA_KEY_ALIAS, aliasName);
  e.addFloat(K::HM_USERDATA_KEY_PURCHASEMONEY, purchasedmoney);
  e.addInt(K::HM_USERDATA_KEY_USERTYPE_V2, userType);
  // These three amounts use the text form that Amount reads; tapjoyMoney below is a plain int and
  // is read with NumIfPresent. Swapping the form on one side would make the value unreadable on
  // the other.
  e.addString(K::HM_USERDATA_KEY_GAMEMONEY, AmountText(gameMoney));
  e.addString(K::HM_USERDATA_KEY_PAYMONEY, AmountText(payMoney));
  e.addString(K::HM_USERDATA_KEY_PVPMEDAL, AmountText(pvpMedal));
  e.addInt(K::HM_USERDATA_KEY_TAPJOYMONEY, tapjoyMoney);
  e.addInt(K::HM_USERDATA_KEY_LEVEL, level);
  e.addInt(K::HM_USERDATA_KEY_XP, XP);
  e.addInt(K::HM_USERDATA_KEY_LEVEL_PVP, level_pvp);
  e.addInt(K::HM_USERDATA_KEY_XP_PVP, XP_pvp);
  e.addInt(K::HM_USERDATA_KEY_GRENADESCOUNT, grenadesCount);
  e.addInt(K::HM_USERDATA_KEY_AIDKITCOUNT, aidKitCount);
  e.addInt(K::HM_USERDATA_KEY_CUR_LEVEL_BOSSMISSION, curLevelBossMission);
  e.addInt(K::HM_USERDATA_KEY_CUR_INDEXMISSION, curIndexMission);
  e.addInt(K::HM_USERDATA_KEY_COUNT_BATTLE_INIT, countBattleInit);
  // Spins and timed offers.
  e.addArrayInt(K::HM_USERDATA_KEY_FREE_CASINO_SPIN, numOfFreeSpin);
  e.addArrayLong(K::HM_USERDATA_KEY_LASTTIME_CASINO_FREE_SPIN, lastTimeFreeSpin);
  // An unset list is written as an empty array. Both arms of the conditional are spelled out as
  // spans so that they share one type.
  e.addArrayFloat(K::HM_USERDATA_KEY_REMAIN_FREE_CASINO_SPINTIME,
                  remainFreeSpinTime ? std::span<const float>(*remainFreeSpinTime) : std::span<const float>());
  e.addLong(K::HM_USERDATA_KEY_LASTTIME_OPEN_PROMOPACK, lastTimeOpenPromoPack);
  e.addLong(K::HM_USERDATA_KEY_LASTTIME_OPEN_SPECIALCASHPACK, lastTimeOpenSpecialCashPack);
  e.addInt(K::HM_USERDATA_KEY_CURRENT_ID_SPECIAL_CASHPACK, curIdSpecialCashPackByGun);
  e.addLong(K::HM_USERDATA_KEY_LASTTIME_WAIT_PROMOPACK, lastTimeWaitPromoPack);
  e.addInt(K::HM_USERDATA_KEY_CUR_ARMOR, curArmor);
  // Gear and inventories.
  WriteBlock(e, K::HM_USERDATA_KEY_ARMOR_LENGTH, K::HM_USERDATA_KEY_ARMOR_ROOT, armor, [](FBEncode& r, const auto& kv) {
    r.addInt(0, kv.first);
    r.addInt(1, kv.second.level);
    r.addInt(2, kv.second.durability);
  });
  // ToBinary supplies the record bytes, so the field layout is set there. The reader in
  // ToThisByBinaryData expects the gun id at 0, the number of part levels at 1 and the levels from
  // key 2 on.
  WriteBlock(e, K::HM_USERDATA_KEY_GUN_INVENTORY_LENGTH, K::HM_USERDATA_KEY_GUN_INVENTORY_ROOT, guns(),
             [](const auto& kv) { return kv.second.ToBinary(); });
  // Two levels of blocks: one record per map entry, and within it a block of part type and time
  // pairs. The inner count key lives in the same record as the id at 0, so it must not be 0.
  WriteBlock(e, K::HM_USERDATA_KEY_UPGRADE_DELIVERY_TIME_LENGTH, K::HM_USERDATA_KEY_UPGRADE_DELIVERY_TIME_ROOT,
             upgradeDeliveryTime, [](FBEncode& r, const auto& kv) {
               r.addInt(0, kv.first);
               WriteBlock(r, K::HM_USERDATA_KEY_SUB_UPGRADE_DELIVERY_TIME_LENGTH,
                          K::HM_USERDATA_KEY_SUB_UPGRADE_DELIVERY_TIME_ROOT, kv.second, [](FBEncode& p, const auto& part) {
                            WritePair(p, static_cast<std::int32_t>(part.first), part.second);
                          });
             });
  WritePairs(e, K::HM_USERDATA_KEY_INVENTORY_LENGTH, inventory);
  WritePairs(e, K::HM_USERDATA_KEY_UNLOCK_INVENTORY_LENGTH, unlockinventory);
  // The key is named for armor but carries the ammo map; the reader uses the same key for the same
  // field. isAutoBuyAmmo further down is paired with an armor-named key in the same way. Go by the
  // field, not the key name, when changing either.
  WritePairs(e, K::HM_USERDATA_KEY_ARMOR_INVENTORY_LENGTH, ammoInventory);
  WritePairs(e, K::HM_USERDATA_KEY_EQUIPITEMS_LENGTH, equipedItems);
  // Despite the ROOT in its name, this key holds one int array and not a block of records.
  e.addArrayInt(K::HM_USERDATA_KEY_LIST_BATTLE_WAIT_INIT_ROOT, listBattleWaitInit);
  WritePairs(e, K::HM_USERDATA_KEY_EQUIP_PVPITEMS_V2_LENGTH, equipedPVPItems);
  // The map key is stored at 0 but not used on loading: the reader files each mission under its
  // idPosition. Entries whose battleInfoID is below 2 are written here and dropped there.
  WriteBlock(e, K::HM_USERDATA_KEY_DIC_MISSIONS_LENGTH, K::HM_USERDATA_KEY_DIC_MISSIONS_ROOT, dicMission,
             [](FBEncode& r, const auto& kv) {
               r.addInt(0, kv.first);
               r.addInt(1, kv.second.battleInfoID);
               r.addInt(2, kv.second.iconID);
               r.addInt(3, kv.second.idPosition);
             });
  // Settings.
  e.addFloat(K::HM_USERDATA_KEY_SEENSITIVITY, sensitivity);
  e.addBoolean(K::HM_USERDATA_KEY_IS_ENABLE_SOUND_BACKGROUND, isEnableSoundBG);
  e.addBoolean(K::HM_USERDATA_KEY_IS_ENABLE_SOUND_EFFECT, isEnableSoundEffect);
  e.addBoolean(K::HM_USERDATA_KEY_IS_AUTO_BUY_ARMOR, isAutoBuyAmmo);
  e.addInt(K::HM_USERDATA_KEY_SHOW_DAMAGE_TYPE, showDamageType);
  e.addBoolean(K::HM_USERDATA_KEY_IS_NOTIFY_DAILY, isNotifyDaily);
  e.addBoolean(K::HM_USERDATA_KEY_IS_NOTIFY_DAILY_QUEST, isNotifyDailyQuest);
  e.addBoolean(K::HM_USERDATA_KEY_IS_NOTIFY_EVENT, isNotifyEvent);
  e.addBoolean(K::HM_USERDATA_KEY_IS_NOTIFY_GUN_REPAIRED, isNotifyGunRepaired);
  e.addBoolean(K::HM_USERDATA_KEY_IS_NOTIFY_PROMO_PACK, isNotifyPromoPack);
  e.addBoolean(K::HM_USERDATA_KEY_IS_USE_NOTIFICATION, isUseNotification);
  e.addInt(K::HM_USERDATA_KEY_DAILY_RECALL_REWARD_LEVEL, DailyRecallRewardLevel);
  e.addBoolean(K::HM_USERDATA_KEY_IS_GET_3DAYS_REWARD, isGet3DayOffReward);
  e.addBoolean(K::HM_USERDATA_KEY_IS_GET_7DAYS_REWARD, isGet7DayOffReward);
  e.addBoolean(K::HM_USERDATA_KEY_IS_GET_14DAYS_REWARD, isGet14DayOffReward);
  // Taken from the context, where the reader also puts it back; the profile object has no part in
  // this value.
  e.addLong(K::HM_USERDATA_KEY_LAST_LOCAL_TIME_PLAYING, c.lastPlayingLocalTime);
  // Boosts and the item-exchange event.
  WritePairs(e, K::HM_USERDATA_KEY_INVENTORY_BOOST_ITEMS_LENGTH, inventoryBoostItem);
  WritePairs(e, K::HM_USERDATA_KEY_INVENTORY_BOOST_ITEM_TRIAL_REASON_LENGTH, inventoryBoostItemTrialReason);
  WritePairs(e, K::HM_USERDATA_KEY_INVENTORY_BOOST_ITEM_TIME_OF_PLAY_LENGTH, inventoryBoostItemTimeOfPlay);
  e.addString(K::HM_USERDATA_KEY_DATA_EVENT, dataEvent);
  WritePairs(e, K::HM_USERDATA_KEY_EVENT_ITEMS_LENGTH, eventItems);
  // Achievements and quests.
  e.addArrayInt(K::HM_USERDATA_KEY_LIST_INT_ACHIEVEDID,
                listAchievedId ? std::span<const std::int32_t>(*listAchievedId) : std::span<const std::int32_t>());
  // An unset optional is written as an empty map, that is a count of 0. The difference between
  // unset and empty is lost in the record, and after loading the optional holds a value either
  // way. The active flags and the quest data behave alike.
  WritePairs(e, K::HM_USERDATA_KEY_CURRENT_ACHIEVEMENT_DATA_LENGTH,
             currAchievementData.value_or(OrderedMap<AchievementType, std::int32_t>{}));
  WritePairs(e, K::HM_USERDATA_KEY_CURRENT_ACHIEVEMENT_ACTIVE_LENGTH,
             currAchievementActive.value_or(OrderedMap<AchievementType, bool>{}));
  e.addInt(K::HM_USERDATA_KEY_LEVEL_QUEST_MISSION, levelQuestMission);
  e.addInt(K::HM_USERDATA_KEY_CURRENT_SKULL, currSkull);
  WriteBlock(e, K::HM_USERDATA_KEY_QUEST_MISSION_DATA_LENGTH, K::HM_USERDATA_KEY_QUEST_MISSION_DATA_ROOT,
             questMissionData.value_or(OrderedMap<std::int32_t, QuestData>{}), [](FBEncode& r, const auto& kv) {
               const QuestData& q = kv.second;
               r.addInt(0, kv.first);
               r.addInt(1, q.questId);
               r.addInt(2, q.questType);
               r.addInt(3, q.counterObjective);
               r.addInt(4, q.currCounter);
               r.addInt(5, q.oldCounter);
               r.addInt(6, q.idObject);
               r.addInt(7, q.rewardPaymentMoney);
               r.addBoolean(8, q.rewarded);
               r.addInt(9, q.oneTimeOffer);
             });
  // Stands in for an unset slot list so that both arms of the conditional below are lvalues of the
  // vector type; the block then has a count of 0, and loading fills up to three empty slots.
  const std::vector<std::optional<LootBoxData>> noSlots;
  // An empty slot is still passed on, as a null pointer, so it takes up its own key and the slots
  // behind it do not move forward. The reader turns a record whose state is STATE_NONE back into
  // an empty slot.
  WriteBlock(e, K::HM_USERDATA_KEY_LOOTBOX_LENGTH, K::HM_USERDATA_KEY_LOOTBOX_ROOT, LootBoxSlots ? *LootBoxSlots : noSlots,
             [](const auto& slot) { return LootBoxData::ToBinary(slot ? &*slot : nullptr); });
  WriteBlock(e, K::HM_USERDATA_KEY_LOOTBOX_FREE_TIME_INFO_LENGTH, K::HM_USERDATA_KEY_LOOTBOX_FREE_TIME_INFO_ROOT,
             LootBoxSlots_NextFreeTime, [](FBEncode& r, const auto& kv) {
               r.addInt(0, kv.first);
               r.addInt(1, kv.second.first);
               r.addLong(2, kv.second.second);
             });
  WriteBlock(e, K::HM_USERDATA_KEY_DAILYQUEST_DATA_LENGTH, K::HM_USERDATA_KEY_DAILYQUEST_DATA_ROOT, dailyQuestData,
             [](FBEncode& r, const auto& t) { WriteTask(r, t); });
  e.addBoolean(K::HM_USERDATA_KEY_DAILYQUEST_CLAIM_BIG_REWARD, dailyQuestClaimedBigReward);
  e.addBoolean(K::HM_USERDATA_KEY_DAILYQUEST_NEW_FEATURE, dailyQuestNewFeature);
  // Event quests are stored for form 1 alone, and the reader tests the same condition. With
  // another form their keys are absent and loading leaves the quest fields untouched. The tasks
  // sit under a fixed block key, while the two flags use the event's own key group.
  if (c.eventForm == 1) {
    WriteBlock(e, K::HM_USERDATA_KEY_CURRENT_EVENT_QUEST_DATA_LENGTH, K::HM_USERDATA_KEY_CURRENT_EVENT_QUEST_DATA_ROOT,
               eventQuestData, [](FBEncode& r, const auto& t) { WriteTask(r, t); });
    e.addBoolean(EventKey(c, 8), eventQuestClaimedBigReward);
    e.addBoolean(EventKey(c, 9), eventQuestNewFeature);
  }
  WriteProgress(e, *this);
  // Live event.
  e.addInt(EventKey(c, 1), lazyEventTokens);
  e.addBoolean(EventKey(c, 4), isLazyEventPaidUser);
  e.addBoolean(EventKey(c, 5), hadGetLoginReward);
  e.addBoolean(EventKey(c, 14), havex2Token);
  if (c.eventForm == 1) {
    e.addInt(EventKey(c, 2), SilverBoxOpened);
    e.addInt(EventKey(c, 3), GoldenBoxOpened);
    e.addArrayInt(EventKey(c, 6), skinPackListPurchased);
  }
  if (c.eventForm == 2) e.addArrayInt(EventKey(c, 10), claimRankRewardEvent2);
  // The boss fields hang on their own flag and not on eventForm, so they can accompany any form.
  // Reader and writer must see the same flag value, or the stored score is passed over on loading.
  if (c.eventBossChallenge) {
    e.addInt(EventKey(c, 11), lazyEventFrankensteinScore);
    e.addArrayInt(EventKey(c, 12), claimRewardFrankensteinEvent);
    e.addInt(EventKey(c, 13), frankensteinBattelId);
  }
  // Omitted when empty; the reader then keeps the suffix the profile already has.
  if (!lazyEventCDNSuffix.empty()) e.addString(EventKey(c, 15), lazyEventCDNSuffix);
  e.addBoolean(EventKey(c, 16), wasDownloadedEventData);
  WriteSocial(e, *this, c);
  return e.toByteArray();
}

namespace {

// Reads a scalar with the getter that fits its type and sets the field to def when the key is
// absent, so old contents do not survive. T is deduced from both field and def, which is why the
// calls write std::int64_t{-1} and -1.0f: a plain -1 beside a 64-bit or float field would not
// compile.
template <class T>
void Num(const FBDecode& d, std::int32_t key, T& field, T def) {
  // The 64-bit branch tests for the key itself because getLong is called without a default. A type
  // not named here ends in the last branch and is read as a 32-bit int.
  if constexpr (std::is_same_v<T, bool>) field = d.getBoolean(key, def);
  else if constexpr (std::is_same_v<T, float>) field = d.getFloat(key, def);
  else if constexpr (std::is_same_v<T, std::int64_t>) field = d.containsKey(key) ? d.getLong(key) : def;
  else field = d.getInt(key, def);
}

// For fields that should outlive a record without them: an absent key leaves the value alone,
// where Num would overwrite it with the default. Choosing between the two decides what an older or
// cut-off record does to a field.
template <class T>
void NumIfPresent(const FBDecode& d, std::int32_t key, T& field, T def) {
  if (d.containsKey(key)) Num(d, key, field, def);
}

// Three outcomes: an absent key keeps the amount silently, text that is not a number keeps it and
// logs the key, and a valid number replaces it, with negatives raised to 0. Broken text thus does
// not turn a balance into zero.
void Amount(const FBDecode& d, std::int32_t key, std::int32_t& field) {
  if (!d.containsKey(key)) return;
  if (const auto v = AmountOf(d.getString(key, ""))) field = *v;
  else hm::LogWarning("profile record: the amount at key " + std::to_string(key) + " is not a number");
}

// Counterpart of WriteProgress. Most scalars fall back to the default given on their line and most
// collections are rebuilt from the record, so loading largely replaces this part of the profile.
// The exceptions are the newer endless map and gunSkinData, which can keep earlier contents.
void ReadProgress(const FBDecode& d, UserData& u) {
  u.questReceivedStatus = FlagPairs(d, K::HM_USERDATA_KEY_QUEST_RECEIVE_STATUS_LENGTH);
  u.questLoopCount = IntPairs(d, K::HM_USERDATA_KEY_QUEST_LOOP_COUNT_LENGTH);
  u.achievementLoopCount = IntPairs(d, K::HM_USERDATA_KEY_ACHIEVEMENT_LOOP_COUNT_LENGTH);
  Num(d, K::HM_USERDATA_KEY_TUTORIAL_STEP, u.tutorialStep, -1);
  Num(d, K::HM_USERDATA_KEY_TUTORIAL2_STEP, u.tutorialStep2, 1);
  Num(d, K::HM_USERDATA_KEY_TUTORIAL2_ACTIVE_STEP, u.tutorialStep2Active, false);
  Num(d, K::HM_USERDATA_KEY_TUTORIAL3_STEP, u.tutorialStep3, 1);
  Num(d, K::HM_USERDATA_KEY_TUTORIAL3_ACTIVE_STEP, u.tutorialStep3Active, false);
  u.curStepStories = IntList(d, K::HM_USERDATA_KEY_CUR_STEP_STORIES);
  Num(d, K::HM_USERDATA_KEY_CUR_DATA_UNLOCK_OBJ, u.curDataUnlockObj, std::int64_t{-1});
  Num(d, K::HM_USERDATA_KEY_HAVE_BONUS_MISSION, u.dayHaveBonusMission, -1);
  Num(d, K::HM_USERDATA_KEY_GUN_SALE_ID, u.idGunSale, -1);
  Num(d, K::HM_USERDATA_KEY_BOOST_SALE_ID, u.idBoostSale, -1);
  Num(d, K::HM_USERDATA_KEY_FIRST_TIME_GUN_TRIAL, u.FirstTimeGunTrial, false);
  Num(d, K::HM_USERDATA_KEY_TRIAL_AK47, u.TrialAK47, true);
  Num(d, K::HM_USERDATA_KEY_HAVE_TRIAL_MISSION_IN_DAY, u.HaveTrialMissionInDay, -1);
  u.MissionTriggerTrial = IntList(d, K::HM_USERDATA_KEY_MISSIONTRIGGER_TRIAL_LIST);
  Num(d, K::HM_USERDATA_KEY_MISSIONTRIAL_ID, u.MissionTrialId, -1);
  Num(d, K::HM_USERDATA_KEY_TRIAL_SKIN, u.GunTrialSkin, 0);
  Num(d, K::HM_USERDATA_KEY_DATE_TRIGGER_MISSION, u.DateTriggerMission, std::int64_t{-1});
  Num(d, K::HM_USERDATA_KEY_FIRST_TIME_ENDLESSMISSION, u.FirstTimeEndlessMission, false);
  Num(d, K::HM_USERDATA_KEY_FIRST_TIME_SHOW_UNLOCK_ENDLESS, u.FirstTimeShowUnlockEndless, false);
  Num(d, K::HM_USERDATA_KEY_FIRST_TIME_SHOW_UNLOCK_GUN_TRIAL, u.FirstTimeShowUnlockGunTrial, false);
  Num(d, K::HM_USERDATA_KEY_FIRST_TIME_CHALLENGEMISSION, u.FirstTimeChallengeMission, false);
  Num(d, K::HM_USERDATA_KEY_FIRST_TIME_LOOTBOX, u.FirstTimeLootBox, true);
  Num(d, K::HM_USERDATA_KEY_CURRENT_ENDLESS_WAVE, u.CurrentEndlessWave, -1);
  Num(d, K::HM_USERDATA_KEY_REMAIN_TIME_OF_PLAY_ENDLESS, u.RemainTimeOfPlayEndless, -1);
  Num(d, K::HM_USERDATA_KEY_CURRENT_ENDLESS_ZOMBIE_KILLED, u.CurrentEndlessZombieKilled, -1);
  Num(d, K::HM_USERDATA_KEY_CURRENT_BONUS_ENDLESS_WAVE, u.CurrentBonusEndlessWave, -1);
  Num(d, K::HM_USERDATA_KEY_TIME_REFRESH_REWARD_ENDLESS, u.TimeRefreshRewardEndless, std::int64_t{-1});
  Num(d, K::HM_USERDATA_KEY_TIME_SERVER_REFRESH_REWARD_ENDLESS, u.TimeServerRefreshRewardEndless, std::int64_t{-1});
  u.listHandSkin = IntList(d, K::HM_USERDATA_KEY_LIST_HAND_SKIN);
  // An absent or negative index becomes 0, so the field does not go below the first entry.
  u.curHandSkin = std::max(d.getInt(K::HM_USERDATA_KEY_CUR_HAND_SKIN, 0), 0);
  // The older endless map moves into the newer one; a newer block replaces it.
  u.EndlessGunUsed = IntPairs(d, K::HM_USERDATA_KEY_ENDLESS_GUN_USED_LENGTH);
  // Each older entry becomes a two-element list with the old value first and 0 second: gun 12 with
  // value 4 turns into 12 -> {4, 0}. The old map is then cleared, so the data lives on in one
  // place. If the old map is empty, the newer one is not touched at this point.
  if (!u.EndlessGunUsed.empty()) {
    u.EndlessGunUsed_v2 = {};
    for (const auto& [gun, lvl] : u.EndlessGunUsed) u.EndlessGunUsed_v2.insert_or_assign(gun, {lvl, 0});
    u.EndlessGunUsed.clear();
  }
  // Tested by the presence of the count key, not by its value, so a newer block with a count of 0
  // still empties the map and overrides the entries moved over above. It has to come after that
  // move for the newer data to win.
  if (d.containsKey(K::HM_USERDATA_KEY_ENDLESS_GUN_USED_V2_LENGTH)) {
    u.EndlessGunUsed_v2 = {};
    ReadBlock(d, K::HM_USERDATA_KEY_ENDLESS_GUN_USED_V2_LENGTH, 0, [&](const FBDecode& r) {
      u.EndlessGunUsed_v2.insert_or_assign(r.getInt(0, 0), IntList(r, 1));
    });
  }
  u.challengeMode_missions = IntPairs(d, K::HM_USERDATA_KEY_CHALLENGE_MODE_MISSION_LENGTH);
  u.CurMissionSniper = d.getInt(K::HM_USERDATA_KEY_CUR_MISSION_SNIPER, -1);
  // Values below 2 become 1, which covers an absent key (-1) as well as 0; 2 and above pass
  // unchanged.
  if (u.CurMissionSniper < 2) u.CurMissionSniper = 1;
  Num(d, K::HM_USERDATA_KEY_TIME_SALE_END, u.timeSaleEnd, std::int64_t{-1});
  Num(d, K::HM_USERDATA_KEY_TIME_SALE_BOOST_END, u.timeSaleBoostEnd, std::int64_t{-1});
  Num(d, K::HM_USERDATA_KEY_PLAY_BATTLE_TIME, u.playBatleTime, -1);
  Num(d, K::HM_USERDATA_KEY_PLAY_FREE_SPIN_TIME, u.playFreeSpinTime, -1);
  Num(d, K::HM_USERDATA_KEY_PLAY_GOLD_SPIN_TIME, u.playGoldSpinTime, -1);
  // Zeroed first because ArrayInto leaves slots without a stored value alone. Without this, a
  // short or missing array would leave counters from the previous state in place.
  u.playFreeSpinCounter = {0, 0, 0};
  u.playGoldSpinCounter = {0, 0, 0};
  ArrayInto(u.playFreeSpinCounter, d.getArrayInt(K::HM_USERDATA_KEY_PLAY_FREE_SPIN_COUNTER));
  ArrayInto(u.playGoldSpinCounter, d.getArrayInt(K::HM_USERDATA_KEY_PLAY_GOLD_SPIN_COUNTER));
  Num(d, K::HM_USERDATA_KEY_IS_SHOWING_PROMO_PACK, u.isShowingPromoPack, false);
  Num(d, K::HM_USERDATA_KEY_IS_SHOWING_PROMO_PACK_INTRO, u.isShowingPromoPackIntro, false);
  Num(d, K::HM_USERDATA_KEY_IS_PLAYED_SPECOPS1, u.isPlayedSpecOps1, false);
  Num(d, K::HM_USERDATA_KEY_IS_PLAYED_MAINMISSION5, u.isPlayedMainMission5, false);
  Num(d, K::HM_USERDATA_KEY_CURRENT_PROMO_V2, u.curPromo_, 0);
  // Uses the setter where the line above writes the member directly, so any handling inside
  // setCurPromoRepeat also applies to loaded values, including the -1 for an absent key.
  u.setCurPromoRepeat(d.getInt(K::HM_USERDATA_KEY_CURRENT_PROMO_REPEAT, -1));
  Num(d, K::HM_USERDATA_KEY_WATCH_VIDEO_COUNT, u.watchedVideoCount, -1);
  u.boughtPromoPack = IntList(d, K::HM_USERDATA_KEY_BOUGHT_PROMOPACK_LIST);
  u.boughtMoneyCount = IntList(d, K::HM_USERDATA_KEY_BOUGHT_MONEY_COUNTER_LIST);
  ReadFamilies(d, K::HM_USERDATA_KEY_BOUGHT_RECOMMEND_PACK_LENGTH, K::HM_USERDATA_KEY_BOUGHT_RECOMMEND_SUBPACK_LENGTH,
               u.boughtRecommendPack);
  ReadFamilies(d, K::HM_USERDATA_KEY_IGNORED_RECOMMEND_PACK_LENGTH, K::HM_USERDATA_KEY_IGNORED_RECOMMEND_SUBPACK_LENGTH,
               u.ignoredRecommendPack);
  u.boughtLimitedPacks = IntPairs(d, K::HM_USERDATA_KEY_BOUGHT_LIMMIT_PACK_LENGTH);
  u.serverTimeStartDailyPacks = LongPairs(d, K::HM_USERDATA_KEY_SERVERTIME_START_DAILYPACK_LENGTH);
  u.localTimeStartDailyPacks = LongPairs(d, K::HM_USERDATA_KEY_LOCALTIME_START_DAILYPACK_LENGTH);
  u.localTimeLastDailyPacks = LongPairs(d, K::HM_USERDATA_KEY_LOCALTIME_LAST_DAILYPACK_LENGTH);
  u.inventoryBoostItemTrialTime = LongPairs(d, K::HM_USERDATA_KEY_INVENTORY_BOOST_ITEM_TRIAL_TIME_LENGTH);
  u.gunSkinInfo = TextKeyPairs<std::int32_t>(d, K::HM_USERDATA_KEY_GUN_SKIN_INFO_LENGTH);
  // Over the skins the profile holds (the game's default skin map where it was reset).
  ReadBlock(d, K::HM_USERDATA_KEY_GUN_SKIN_DATA_LENGTH, 0, [&](const FBDecode& r) {
    SkinData skin;
    skin.GunID = r.getInt(1, -1);
    skin.CurrentIndex = r.getInt(2, -1);
    // Reads the parts from the skin's own record r. This inner call has its own decoder, so r
    // stays valid for the name lookup after it.
    ReadBlock(r, K::HM_USERDATA_KEY_GUN_SKIN_DATA_ELEMENT_LENGTH, -1, [&](const FBDecode& part) {
      skin.PartInfo.insert_or_assign(part.getInt(0, 0), part.getInt(1, 0));
    });
    u.gunSkinData.insert_or_assign(r.getString(0, ""), std::move(skin));
  });
}

// Counterpart of WriteSocial. The context works in both directions: miniEventCodeNumber is read
// from it, while the mod texts and abTestingMissing are written to it. newUserVersion must already
// be loaded when this runs.
void ReadSocial(const FBDecode& d, UserData& u, UserData::BinaryContext& c) {
  Num(d, K::HM_USERDATA_KEY_IS_FIRST_PURCHASE, u.isFirstPurchase, false);
  Num(d, K::HM_USERDATA_KEY_LANG_USE_2, u.langUse, -1);
  IfPresent(d, K::HM_USERDATA_KEY_COUNTRY_CODE_2, u.countryCode);
  Num(d, K::HM_USERDATA_KEY_DAY_FIRST_GET_GIFT, u.dayFirstGetGift, -1);
  Num(d, K::HM_USERDATA_KEY_CURRENT_GIFT_GOT, u.countLastDayGift, -1);
  Num(d, K::HM_USERDATA_KEY_IS_RATE_50K, u.isRate5OK, false);
  Num(d, K::HM_USERDATA_KEY_IS_RECEIVE_GOLD_LIKE, u.isReceiveGoldLiked, false);
  Num(d, K::HM_USERDATA_KEY_IS_FIRST_INVITED, u.isFirstInvited, false);
  Num(d, K::HM_USERDATA_KEY_IS_RECEIVE_GOLD_INVITE, u.isReceiveGoldInvited, false);
  Num(d, K::HM_USERDATA_KEY_NUM_PEOPLE_INVITED, u.numPeopleInvited, -1);
  Num(d, K::HM_USERDATA_KEY_DAY_GET_FREE_FB, u.dayGetFreeFB, -1);
  u.usedGiftCode = TextList(d, K::HM_USERDATA_KEY_USE_GIFT_CODE_LIST);
  IfPresent(d, K::HM_USERDATA_KEY_DATA_REVIEW_ZOMBIE, u.dataPreviewZombie);
  // Int keys with string values match none of the pair helpers, so this map is cleared and filled
  // by hand from the same two-field records.
  u.inventoryOverHeat = {};
  ReadBlock(d, K::HM_USERDATA_KEY_INVENTORY_OVER_HEAT_LENGTH, 0, [&](const FBDecode& r) {
    u.inventoryOverHeat.insert_or_assign(r.getInt(0, 0), r.getString(1, ""));
  });
  Num(d, K::HM_USERDATA_KEY_MONEY_GAME_REWARD_LIMMIT, u.moneyGameRewardLimit, -1);
  if (d.containsKey(K::HM_USERDATA_KEY_FIRST_START_TIME)) {
    const std::string text = d.getString(K::HM_USERDATA_KEY_FIRST_START_TIME, "");
    std::int64_t ticks = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // The value is taken only if the parser consumed the entire text. "123" is accepted, while
    // "123a" or an empty string logs a warning and leaves firstStartTime unchanged.
    if (ec == std::errc() && end == text.data() + text.size()) u.firstStartTime = ticks;
    else hm::LogWarning("profile record: the first start time is not a number; kept as it was");
  }
  // The manager gets the version before any groups are applied to it. This relies on
  // ToThisByBinaryData having read newUserVersion earlier; otherwise the previous version would be
  // passed on.
  u.abTestingManager.newUserVersion = u.newUserVersion;
  if (d.containsKey(K::HM_USERDATA_KEY_AB_TESTING_TYPE)) {
    // The groups the copy names; the tests it leaves open are for the A/B manager to ask.
    std::string text = d.getString(K::HM_USERDATA_KEY_AB_TESTING_TYPE, "");
    std::erase(text, '"');
    // The arrays are set up before the text is applied to them, so the order of these two calls
    // matters. The result goes to the caller through the context; without the key, neither the
    // manager's groups nor abTestingMissing change here.
    u.abTestingManager.PreInitArray();
    c.abTestingMissing = u.abTestingManager.ApplyContentText(text);
  }
  IfPresent(d, K::HM_USERDATA_KEY_AB_TESTING_DDSDK_USER_ID, u.abTesting_ddsdk_user_id);
  u.abTestingInfo = TextKeyPairs<std::string>(d, K::HM_USERDATA_KEY_AB_TESTING_INFOS_LENGTH);
  Num(d, K::HM_USERDATA_KEY_IS_BADS_START, u.isTriggerBannerAdsStart, false);
  // The invited-friends text needs a friend list to live in.
  if (!u.friendlist) u.friendlist.emplace();
  // Assigned even when the key is absent, so the text is then cleared while the rest of an
  // existing friend list stays.
  u.friendlist->strInvitedList = d.getString(K::HM_USERDATA_KEY_FRIEND_INVITED, "");
  Num(d, K::HM_USERDATA_KEY_IS_G5_FRIEND_FB, u.IsGetRewards5FriendsFB, false);
  Num(d, K::HM_USERDATA_KEY_IS_G10_FRIEND_FB, u.IsGetRewards10FriendsFB, false);
  ArrayInto(u.getRewardsFriendsInfo, d.getArrayInt(K::HM_USERDATA_KEY_REWARDS_FRIENDINFO_LIST));
  Num(d, K::HM_USERDATA_KEY_NUM_OF_OTHER_FRIENDS, u.numOfOtherFriend, -1);
  u.otherInviterList = TextList(d, K::HM_USERDATA_KEY_OTHER_INVITED_LIST);
  Num(d, K::HM_USERDATA_KEY_IS_NEW_ADS_WORLDMAP, u.isNewAdsWordMap, false);
  Num(d, K::HM_USERDATA_KEY_INTERSTITIAL_AMOUNT_OF_DAY, u.intersAmountOfDay, -1);
  Num(d, K::HM_USERDATA_KEY_CM_PLAYABLE_COUNTER, u.challengeMode_playableCounter, -1);
  Num(d, K::HM_USERDATA_KEY_CM_TIME_RECHARGE_MARKER, u.challengeMode_timeRechargeMarker, std::int64_t{-1});
  Num(d, K::HM_USERDATA_KEY_CM_CUR_BATTLE_COUNTER, u.challengeMode_curbattleCounter, -1);
  IfPresent(d, K::HM_USERDATA_KEY_CM_CUR_GUN_NAME, u.challengeMode_curGunName);
  Num(d, K::HM_USERDATA_KEY_IS_REQ_LOGIN_FB, u.isReqLoginFacebook, false);
  Num(d, K::HM_USERDATA_KEY_LIFE_IAP_COUNTER, u.lifeIAPCounter, 0);
  Num(d, K::HM_USERDATA_KEY_IS_FEEDBACK_SNIPER, u.isFeedBackSniper, false);
  Num(d, K::HM_USERDATA_KEY_HIGHSCORE_AR, u.highScoreAR, -1.0f);
  Num(d, K::HM_USERDATA_KEY_FIRSTTIME_PLAY_AR, u.firstTimePlayAR, false);
  Num(d, K::HM_USERDATA_KEY_COUNT_CLICK_AR, u.countClickAR, -1);
  // An absent key yields an empty string, which MiniEventDataFromString ignores, so the entries
  // already in the profile are kept.
  u.MiniEventDataFromString(d.getString(K::HM_USERDATA_KEY_MONKEY_EVENT_ROOT + c.miniEventCodeNumber, ""));
  if (d.containsKey(K::HM_USERDATA_KEY_REGION)) {
    u.regionStoreDatas = UserData::RegionDataFromString(d.getString(K::HM_USERDATA_KEY_REGION, ""));
  }
  c.modEquipText = d.getString(K::HM_USERDATA_KEY_MOD_EQUIP, "");
  c.modInventoryText = d.getString(K::HM_USERDATA_KEY_MOD_INVENTORY, "");
  u.gearInventory = IntPairs(d, K::HM_USERDATA_KEY_GEAR_INVENTORY_LENGTH);
  u.gearEquiped = IntPairs(d, K::HM_USERDATA_KEY_GEAR_EQUIPED_LENGTH);
  Num(d, K::HM_USERDATA_KEY_WORLDOPS_IS_FINISH_TIER_RANKING, u.isFinishPersonalTierRanking, false);
  Num(d, K::HM_USERDATA_KEY_WORLDOPS_CUR_TIER, u.curTierRanking, -1);
  Num(d, K::HM_USERDATA_KEY_PVP_IS_FINISH_TIER_RANKING, u.isFinishPersonalTierRanking_PvP, false);
  Num(d, K::HM_USERDATA_KEY_PVP_CUR_TIER, u.curTierRanking_PvP, -1);
  u.AP.clear();
  // The count covers list positions, gaps included, and is capped by the key range the writer
  // uses. A negative count gives no iterations and leaves the list empty.
  const std::int32_t energy = std::min(d.getInt(K::HM_USERDATA_KEY_AP_LENGTH, 0), kEnergySpan);
  for (std::int32_t i = 0; i < energy; ++i) {
    const auto bytes = d.getBinary(K::HM_USERDATA_KEY_AP_ROOT + i);
    // A gap left by an unset pool is skipped and not replaced by a placeholder, so the list closes
    // up: records at positions 0 and 2 load as entries 0 and 1. Code that needs a particular pool
    // should not rely on its index surviving a save and load.
    if (bytes.empty()) continue;
    ActionPoint ap;
    ap.LoadFromBinary(bytes);
    u.AP.push_back(std::move(ap));
  }
  Num(d, K::HM_USERDATA_KEY_MOD_TRADE_SCORE, u.modTradePoint, 0);
  Num(d, K::HM_USERDATA_KEY_DRONE_IN_BATTLE, u.droneinbattle, 0);
  Num(d, K::HM_USERDATA_KEY_FIRSTTIME_DAILY_REWARD, u.firstTimeDailyReward, false);
  // Replaced only when there is text; a missing or empty entry leaves the current recommendation
  // standing.
  if (const std::string gun = d.getString(K::HM_USERDATA_KEY_RECOMMENDGUN_INFO, ""); !gun.empty()) {
    u.recommendGunInfo = RecommendGunInfo(gun);
  }
  u.recommendGunStatus = TextKeyPairs<std::int32_t>(d, K::HM_USERDATA_KEY_RECOMMENDGUN_STATUS_LENGTH);
  IfPresent(d, K::HM_USERDATA_KEY_WORLDOPS_EVENTCODE, u.worldOpsEventCode);
  IfPresent(d, K::HM_USERDATA_KEY_PVP_EVENTCODE, u.pvpEventCode);
  // From here on several fields keep their value when the record lacks them. The -1 and false
  // arguments are not applied for an absent key.
  NumIfPresent(d, K::HM_USERDATA_KEY_PIGGYBANK_PIGLEVEL, u.piggyBank_PigLevel, -1);
  NumIfPresent(d, K::HM_USERDATA_KEY_PIGGYBANK_CURSTEP, u.piggyBank_CurStep, -1);
  NumIfPresent(d, K::HM_USERDATA_KEY_PIGGYBANK_BUYINGTIME, u.piggyBank_BuyingTime, std::int64_t{-1});
  NumIfPresent(d, K::HM_USERDATA_KEY_BOUGHT_POCKET_GOLD, u.boughtPocketOfGold, false);
  if (d.containsKey(K::HM_USERDATA_KEY_GET_DRONE_FROM_LOOTBOX)) {
    u.getDroneFromLootBox = IntList(d, K::HM_USERDATA_KEY_GET_DRONE_FROM_LOOTBOX);
  }
  u.getGunFromLootBox = IntPairs(d, K::HM_USERDATA_KEY_GET_GUN_FROM_LOOTBOX_LENGTH);
  NumIfPresent(d, K::HM_USERDATA_KEY_PAINPOINT, u.pvpPainPoint, -1);
}

}  // namespace

// Loads the record into this object and the context. The caller sets the event number, form, boss
// flag and mini-event number in c first, matching those used for saving. The return value tells
// whether decoding reached the end; on false the profile has been changed all the same, with
// defaults or kept values where entries were missing, so false does not mean untouched.
bool UserData::ToThisByBinaryData(std::span<const std::uint8_t> bytes, BinaryContext& c) {
  FBDecode d;
  const bool whole = d.decode(bytes);
  if (!whole) hm::LogWarning("profile record: decoding stopped early; the entries before the fault are used");
  // Identity first, then the profile version ahead of every other number.
  IfPresent(d, K::HM_USERDATA_KEY_UDID, udid);
  IfPresent(d, K::HM_USERDATA_KEY_FBID, fbid);
  IfPresent(d, K::HM_USERDATA_KEY_TWID, twid);
  IfPresent(d, K::HM_USERDATA_KEY_GGID, _ggid);
  // If the record has no separate id, a non-empty _ggid is taken over, which is why this must
  // follow the line that loads _ggid. With neither present, the current _woid stays.
  if (d.containsKey(K::HM_USERDATA_KEY_WO_ID)) _woid = d.getString(K::HM_USERDATA_KEY_WO_ID, "");
  else if (!_ggid.empty()) _woid = _ggid;
  IfPresent(d, K::HM_USERDATA_KEY_ALIAS, aliasName);
  Num(d, K::HM_USERDATA_KEY_NEW_USER_VERSION, newUserVersion, -1);
  NumIfPresent(d, K::HM_USERDATA_KEY_PURCHASEMONEY, purchasedmoney, -1.0f);
  NumIfPresent(d, K::HM_USERDATA_KEY_USERTYPE_V2, userType, -1);
  Amount(d, K::HM_USERDATA_KEY_GAMEMONEY, gameMoney);
  Amount(d, K::HM_USERDATA_KEY_PAYMONEY, payMoney);
  Amount(d, K::HM_USERDATA_KEY_PVPMEDAL, pvpMedal);
  NumIfPresent(d, K::HM_USERDATA_KEY_TAPJOYMONEY, tapjoyMoney, -1);
  // level keeps its value when its key is missing, while XP next to it falls back to 0; the PvP
  // pair follows the same pattern.
  NumIfPresent(d, K::HM_USERDATA_KEY_LEVEL, level, 0);
  Num(d, K::HM_USERDATA_KEY_XP, XP, 0);
  NumIfPresent(d, K::HM_USERDATA_KEY_LEVEL_PVP, level_pvp, 0);
  Num(d, K::HM_USERDATA_KEY_XP_PVP, XP_pvp, 0);
  Num(d, K::HM_USERDATA_KEY_GRENADESCOUNT, grenadesCount, 0);
  Num(d, K::HM_USERDATA_KEY_AIDKITCOUNT, aidKitCount, 0);
  Num(d, K::HM_USERDATA_KEY_CUR_LEVEL_BOSSMISSION, curLevelBossMission, 0);
  Num(d, K::HM_USERDATA_KEY_CUR_INDEXMISSION, curIndexMission, 0);
  Num(d, K::HM_USERDATA_KEY_COUNT_BATTLE_INIT, countBattleInit, 0);
  ArrayInto(numOfFreeSpin, d.getArrayInt(K::HM_USERDATA_KEY_FREE_CASINO_SPIN));
  if (const auto v = d.getArrayLong(K::HM_USERDATA_KEY_LASTTIME_CASINO_FREE_SPIN)) ArrayInto(lastTimeFreeSpin, &*v);
  // Unlike the two arrays above, which keep old values, this optional mirrors the record: no float
  // array at the key means it is unset.
  if (const auto* v = d.getArrayFloat(K::HM_USERDATA_KEY_REMAIN_FREE_CASINO_SPINTIME)) remainFreeSpinTime = *v;
  else remainFreeSpinTime.reset();
  Num(d, K::HM_USERDATA_KEY_LASTTIME_OPEN_PROMOPACK, lastTimeOpenPromoPack, std::int64_t{-1});
  Num(d, K::HM_USERDATA_KEY_LASTTIME_OPEN_SPECIALCASHPACK, lastTimeOpenSpecialCashPack, std::int64_t{-1});
  Num(d, K::HM_USERDATA_KEY_CURRENT_ID_SPECIAL_CASHPACK, curIdSpecialCashPackByGun, -1);
  Num(d, K::HM_USERDATA_KEY_LASTTIME_WAIT_PROMOPACK, lastTimeWaitPromoPack, std::int64_t{-1});
  Num(d, K::HM_USERDATA_KEY_CUR_ARMOR, curArmor, -1);
  armor = {};
  ReadBlock(d, K::HM_USERDATA_KEY_ARMOR_LENGTH, 0, [&](const FBDecode& r) {
    armor.insert_or_assign(r.getInt(0, 0), InfoArmor{r.getInt(1, 0), r.getInt(2, 0)});
  });
  // The guns are collected in a separate map and moved into _guns once the block is finished, so
  // the member changes in a single step and guns absent from the record are gone afterwards.
  GunMap owned;
  ReadBlock(d, K::HM_USERDATA_KEY_GUN_INVENTORY_LENGTH, K::HM_USERDATA_KEY_GUN_INVENTORY_ROOT, -1, kBlockSpan,
            [&](const FBDecode& r) {
              InfoGun gun;
              gun.gun_id = r.getInt(0, 0);
              // The stored number of levels is limited to 0..PART_COUNT before it is used as a
              // loop bound and index. With a stored count of 2, keys 2 and 3 fill the first two
              // levels and the rest stay 0; a larger count than PART_COUNT reads no further than
              // the last part. set_part_levels thus receives a full-length list in every case.
              const std::int32_t n = std::clamp(r.getInt(1, 0), 0, InfoGun::PART_COUNT);
              std::vector<std::int32_t> levels(static_cast<std::size_t>(InfoGun::PART_COUNT), 0);
              for (std::int32_t i = 0; i < n; ++i) levels[static_cast<std::size_t>(i)] = r.getInt(2 + i, 0);
              gun.set_part_levels(levels);
              owned.insert_or_assign(gun.gun_id, std::move(gun));
            });
  _guns = std::move(owned);
  upgradeDeliveryTime = {};
  // Outer records carry the map key and an inner block of parts. The inner map is completed before
  // it is moved in, and an entry with no parts is kept with an empty map.
  ReadBlock(d, K::HM_USERDATA_KEY_UPGRADE_DELIVERY_TIME_LENGTH, 0, [&](const FBDecode& r) {
    OrderedMap<GunPartType, std::int64_t> parts;
    ReadBlock(r, K::HM_USERDATA_KEY_SUB_UPGRADE_DELIVERY_TIME_LENGTH, 0, [&](const FBDecode& p) {
      parts.insert_or_assign(static_cast<GunPartType>(p.getInt(0, 0)), p.getLong(1));
    });
    upgradeDeliveryTime.insert_or_assign(r.getInt(0, 0), std::move(parts));
  });
  inventory = IntPairs(d, K::HM_USERDATA_KEY_INVENTORY_LENGTH);
  unlockinventory = IntPairs(d, K::HM_USERDATA_KEY_UNLOCK_INVENTORY_LENGTH);
  ammoInventory = IntPairs(d, K::HM_USERDATA_KEY_ARMOR_INVENTORY_LENGTH);
  equipedItems = IntPairs(d, K::HM_USERDATA_KEY_EQUIPITEMS_LENGTH);
  listBattleWaitInit = IntList(d, K::HM_USERDATA_KEY_LIST_BATTLE_WAIT_INIT_ROOT);
  equipedPVPItems = IntPairs(d, K::HM_USERDATA_KEY_EQUIP_PVPITEMS_V2_LENGTH, -1);
  dicMission.clear();
  ReadBlock(d, K::HM_USERDATA_KEY_DIC_MISSIONS_LENGTH, 0, [&](const FBDecode& r) {
    MisssionInfo m;
    m.battleInfoID = r.getInt(1, -1);
    // Drops the mission, and this is also what happens when the id is missing, since the default
    // is -1.
    if (m.battleInfoID < 2) return;
    // Narrowed to an unsigned byte, so the -1 used for a missing field becomes 255, and a stored
    // 256 would become 0.
    m.iconID = static_cast<std::uint8_t>(r.getInt(2, -1));
    m.idPosition = static_cast<std::uint8_t>(r.getInt(3, -1));
    // The position is the map key, not the number stored at 0. Two missions with the same position
    // collapse into one, the later record winning.
    dicMission.insert_or_assign(m.idPosition, m);
  });
  Num(d, K::HM_USERDATA_KEY_SEENSITIVITY, sensitivity, -1.0f);
  Num(d, K::HM_USERDATA_KEY_IS_ENABLE_SOUND_BACKGROUND, isEnableSoundBG, false);
  Num(d, K::HM_USERDATA_KEY_IS_ENABLE_SOUND_EFFECT, isEnableSoundEffect, false);
  Num(d, K::HM_USERDATA_KEY_IS_AUTO_BUY_ARMOR, isAutoBuyAmmo, false);
  Num(d, K::HM_USERDATA_KEY_SHOW_DAMAGE_TYPE, showDamageType, -1);
  Num(d, K::HM_USERDATA_KEY_IS_NOTIFY_DAILY, isNotifyDaily, false);
  Num(d, K::HM_USERDATA_KEY_IS_NOTIFY_DAILY_QUEST, isNotifyDailyQuest, false);
  Num(d, K::HM_USERDATA_KEY_IS_NOTIFY_EVENT, isNotifyEvent, false);
  Num(d, K::HM_USERDATA_KEY_IS_NOTIFY_GUN_REPAIRED, isNotifyGunRepaired, false);
  Num(d, K::HM_USERDATA_KEY_IS_NOTIFY_PROMO_PACK, isNotifyPromoPack, false);
  Num(d, K::HM_USERDATA_KEY_IS_USE_NOTIFICATION, isUseNotification, false);
  Num(d, K::HM_USERDATA_KEY_DAILY_RECALL_REWARD_LEVEL, DailyRecallRewardLevel, -1);
  Num(d, K::HM_USERDATA_KEY_IS_GET_3DAYS_REWARD, isGet3DayOffReward, false);
  Num(d, K::HM_USERDATA_KEY_IS_GET_7DAYS_REWARD, isGet7DayOffReward, false);
  Num(d, K::HM_USERDATA_KEY_IS_GET_14DAYS_REWARD, isGet14DayOffReward, false);
  Num(d, K::HM_USERDATA_KEY_LAST_LOCAL_TIME_PLAYING, c.lastPlayingLocalTime, std::int64_t{-1});
  inventoryBoostItem = IntPairs(d, K::HM_USERDATA_KEY_INVENTORY_BOOST_ITEMS_LENGTH);
  inventoryBoostItemTrialReason = IntPairs(d, K::HM_USERDATA_KEY_INVENTORY_BOOST_ITEM_TRIAL_REASON_LENGTH);
  inventoryBoostItemTimeOfPlay = IntPairs(d, K::HM_USERDATA_KEY_INVENTORY_BOOST_ITEM_TIME_OF_PLAY_LENGTH);
  dataEvent = d.getString(K::HM_USERDATA_KEY_DATA_EVENT, "");
  eventItems = TextKeyPairs<std::int32_t>(d, K::HM_USERDATA_KEY_EVENT_ITEMS_LENGTH);
  listAchievedId = IntList(d, K::HM_USERDATA_KEY_LIST_INT_ACHIEVEDID);
  // The helpers return maps with int keys, so the entries are copied into one keyed by the enum.
  // The cast does not check the number, so a value without an enumerator is carried along as it
  // is.
  OrderedMap<AchievementType, std::int32_t> progress;
  for (const auto& [k, v] : IntPairs(d, K::HM_USERDATA_KEY_CURRENT_ACHIEVEMENT_DATA_LENGTH)) {
    progress.insert_or_assign(static_cast<AchievementType>(k), v);
  }
  currAchievementData = std::move(progress);
  OrderedMap<AchievementType, bool> active;
  for (const auto& [k, v] : FlagPairs(d, K::HM_USERDATA_KEY_CURRENT_ACHIEVEMENT_ACTIVE_LENGTH)) {
    active.insert_or_assign(static_cast<AchievementType>(k), v);
  }
  currAchievementActive = std::move(active);
  Num(d, K::HM_USERDATA_KEY_LEVEL_QUEST_MISSION, levelQuestMission, -1);
  Num(d, K::HM_USERDATA_KEY_CURRENT_SKULL, currSkull, -1);
  OrderedMap<std::int32_t, QuestData> quests;
  ReadBlock(d, K::HM_USERDATA_KEY_QUEST_MISSION_DATA_LENGTH, 0, [&](const FBDecode& r) {
    QuestData q;
    q.questId = r.getInt(1, 0);
    q.questType = r.getInt(2, 0);
    q.counterObjective = r.getInt(3, 0);
    q.currCounter = r.getInt(4, 0);
    q.oldCounter = r.getInt(5, 0);
    q.idObject = r.getInt(6, 0);
    q.rewardPaymentMoney = r.getInt(7, 0);
    q.rewarded = r.getBoolean(8, false);
    q.oneTimeOffer = r.getInt(9, 0);
    quests.insert_or_assign(r.getInt(0, 0), q);
  });
  questMissionData = std::move(quests);
  // Battle-chest slots: at least three.
  std::vector<std::optional<LootBoxData>> slots;
  ReadBlock(d, K::HM_USERDATA_KEY_LOOTBOX_LENGTH, 0, [&](const FBDecode& r) {
    const std::int32_t state = r.getInt(2, -1);
    // An empty slot is appended, not skipped, so later slots keep their position. The comma with
    // void() makes this return match the void return type of the lambda's other path.
    if (state == LootBoxData::STATE_NONE) return slots.emplace_back(), void();
    LootBoxData slot;
    slot.boxId = r.getInt(0, -1);
    slot.time = r.getLong(1);
    slot.state = state;
    // Stored as an int, where 1 means true; a missing field defaults to 1 and so also counts as
    // true, and any other number is false.
    slot.canReduceTime = r.getInt(3, 1) == 1;
    slots.emplace_back(slot);
  });
  while (slots.size() < 3) slots.emplace_back();
  LootBoxSlots = std::move(slots);
  LootBoxSlots_NextFreeTime = {};
  ReadBlock(d, K::HM_USERDATA_KEY_LOOTBOX_FREE_TIME_INFO_LENGTH, 0, [&](const FBDecode& r) {
    LootBoxSlots_NextFreeTime.insert_or_assign(r.getInt(0, 0), std::pair{r.getInt(1, -1), r.getLong(2)});
  });
  // Cleared before filling because tasks are appended, and a second load would otherwise double
  // them. Being a list, it keeps the record's order and any repeated tasks.
  dailyQuestData.clear();
  ReadBlock(d, K::HM_USERDATA_KEY_DAILYQUEST_DATA_LENGTH, 0,
            [&](const FBDecode& r) { dailyQuestData.push_back(TaskOf(r)); });
  Num(d, K::HM_USERDATA_KEY_DAILYQUEST_CLAIM_BIG_REWARD, dailyQuestClaimedBigReward, false);
  Num(d, K::HM_USERDATA_KEY_DAILYQUEST_NEW_FEATURE, dailyQuestNewFeature, false);
  // Runs under the same condition as the writer. For another form the quests and both flags keep
  // their current values instead of being reset.
  if (c.eventForm == 1) {
    eventQuestData.clear();
    ReadBlock(d, K::HM_USERDATA_KEY_CURRENT_EVENT_QUEST_DATA_LENGTH, 0,
              [&](const FBDecode& r) { eventQuestData.push_back(EventQuestData{TaskOf(r)}); });
    Num(d, EventKey(c, 8), eventQuestClaimedBigReward, false);
    Num(d, EventKey(c, 9), eventQuestNewFeature, false);
  }
  ReadProgress(d, *this);
  // The offsets mirror those in ToBinayData one by one. Fields read without a condition fall back
  // to their defaults when the record has nothing for this event number, so switching to a new
  // event starts them at 0 or false.
  Num(d, EventKey(c, 1), lazyEventTokens, 0);
  Num(d, EventKey(c, 4), isLazyEventPaidUser, false);
  Num(d, EventKey(c, 5), hadGetLoginReward, false);
  Num(d, EventKey(c, 14), havex2Token, false);
  if (c.eventForm == 1) {
    Num(d, EventKey(c, 2), SilverBoxOpened, 0);
    Num(d, EventKey(c, 3), GoldenBoxOpened, 0);
    skinPackListPurchased = IntList(d, EventKey(c, 6));
  }
  if (c.eventForm == 2) claimRankRewardEvent2 = IntList(d, EventKey(c, 10));
  if (c.eventBossChallenge) {
    Num(d, EventKey(c, 11), lazyEventFrankensteinScore, 0);
    claimRewardFrankensteinEvent = IntList(d, EventKey(c, 12));
    Num(d, EventKey(c, 13), frankensteinBattelId, 0);
  }
  IfPresent(d, EventKey(c, 15), lazyEventCDNSuffix);
  Num(d, EventKey(c, 16), wasDownloadedEventData, false);
  // Comes after newUserVersion has been loaded, which ReadSocial hands to the A/B testing manager.
  ReadSocial(d, *this, c);
  return whole;
}

}  // namespace DataNetworkTransfer
