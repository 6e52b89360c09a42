// Reading the profile back from the preferences store over the new-player defaults, with the
// migrations of older keys and the repairs of the action points. An entry that cannot be read
// keeps its default instead of stopping the load; the store is copied aside first so that nothing
// of the player's is lost.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <ctime>
#include <limits>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/config/MetaTables.h"
#include "game/config/registry/ConfigManager.h"
#include "game/framework/util/TextSplit.h"
#include "game/profile/ProfileEventServices.h"
#include "game/profile/ProfileTutorialServices.h"
#include "game/profile/mods/ModManager.h"
#include "game/profile/save/PlainProfileKeys.h"
#include "game/profile/save/ProfileStore.h"
#include "game/profile/save/TextForms.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

namespace tf = TextForm;
using DataNetworkTransfer::UserData;

// A currency: decimal text, never below 0, at most the 32-bit limit.
std::int32_t Currency(std::string_view text) {
  // Parsed as 64 bits and clamped before the cast, because narrowing first could turn a large
  // amount into a negative one. A saved -5 gives 0 and 3000000000 gives 2147483647.
  const std::int64_t value = tf::ParseLong(text);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::int32_t>::max()));
}

// Copies as many values as both sides have. Saved values 5 and 7 over a field of 1, 2, 3 give 5,
// 7, 3; values beyond the field's size are dropped, and no list at all leaves the field alone.
template <std::size_t N, class T, class V>
void CopyInto(std::array<T, N>& field, const std::optional<std::vector<V>>& values) {
  if (!values) return;
  for (std::size_t i = 0; i < N && i < values->size(); ++i) field[i] = static_cast<T>((*values)[i]);
}

// Kept in step with the four boosts that InitDefaultBoost reports to the tracker.
constexpr std::array kLoggedBoosts{BoostItems::NeverReload, BoostItems::NeverRepair, BoostItems::NoLimitBullet,
                                   BoostItems::DoubleGold};

}  // namespace

// Expects the new-player defaults to be in userData already, since a key that is missing or
// unreadable leaves its field as it stands. The result is true whatever the store held; trouble
// with entries shows in unreadableKeys_ instead.
bool HSystem::LoadGameLocal() {
  // One reader serves the whole load, so it gathers the unreadable keys of every group, the event
  // keys and the action points included.
  ProfileReader in(hm::Prefs::Current());
  ReadProfile(in);
  unreadableKeys_ = in.unreadable();
  // Copied before anything of this load is committed, so the copy is the store as it was.
  if (!unreadableKeys_.empty()) KeepUnreadableStoreAside();
  // Stores the pools that RepairActionPoints has so far mended only in memory.
  SaveAPLocal();
  // A profile past the armour level from before armour was handed out gets it now.
  AddArmor();
  // Starts out true when every key could be read, which makes TellProfileRepaired do nothing.
  repairToldOrNone_ = unreadableKeys_.empty();
  // The first load runs as the system wakes, before the screens can tell the player; they ask for it
  // when their notices are installed.
  if (saveServices) TellProfileRepaired();
  return true;
}

// The exchange sets the flag before the hook runs, so a second call, even one made from inside the
// hook, returns at once.
void HSystem::TellProfileRepaired() {
  if (std::exchange(repairToldOrNone_, true)) return;
  SaveHooks().ShowProfileRepaired(unreadableKeys_);
}

// The keys in the order the game has always read them, so that the change events raised on the way
// find the profile as far loaded as their listeners expect.
void HSystem::ReadProfile(ProfileReader& in) {
  UserData& u = userData;
  const auto plain = [&](PlainKeys group) { PlainProfileKeys(in, *this, group); };
  // The field is assigned only after the whole text has been parsed, so a parse that throws
  // halfway leaves the default complete. The result tells whether the key was read.
  const auto intPairs = [&](std::string_view key, OrderedMap<std::int32_t, std::int32_t>& field) {
    return in.Text(key, [&](std::string_view t) { field = tf::ReadPairs<std::int32_t, std::int32_t>(t); });
  };
  const auto longPairs = [&](std::string_view key, OrderedMap<std::int32_t, std::int64_t>& field) {
    in.Text(key, [&](std::string_view t) { field = tf::ReadPairs<std::int32_t, std::int64_t>(t); });
  };
  // Scratch space for the keys read with in.String further down. Each use must be finished with
  // before the next read overwrites it.
  std::string text;

  // identity
  plain(PlainKeys::Identity);
  // A profile without a readable woid takes over its ggid, provided that is set.
  if (!in.String("woid", u._woid) && !u._ggid.empty()) u._woid = u._ggid;
  plain(PlainKeys::IdentityRest);

  // account, wallet and progress (through the properties, so their change events fire)
  plain(PlainKeys::Account);
  in.Text("gameMoney", [&](std::string_view t) { u.gameMoney = Currency(t); });
  in.Text("payMoney", [&](std::string_view t) { u.payMoney = Currency(t); });
  in.Text("pvpMedal", [&](std::string_view t) { u.pvpMedal = Currency(t); });
  in.Int("level", [this](std::int32_t v) { level(v); });
  in.Int("XP", [this](std::int32_t v) { XP(v); });
  in.Int("level_pvp", [this](std::int32_t v) { level_pvp(v); });
  in.Int("XP_pvp", [this](std::int32_t v) { XP_pvp(v); });
  in.Int("grenadesCount", [this](std::int32_t v) { grenadesCount(v); });
  in.Int("aidKitCount", [this](std::int32_t v) { aidKitCount(v); });
  in.Long("lastLocalTimePlaying", u.lastLocalTimePlaying);

  // settings and tutorial
  plain(PlainKeys::Settings);
  // The tutorial is loaded only when the step list was read, and after it is in place. A store
  // without the key skips the call.
  if (in.Text("curStepStories", [&](std::string_view t) { u.curStepStories = tf::ReadIntList(t); })) {
    ProfileTutorialServices::Current().LoadDataTutorial();
  }

  // unlocks
  plain(PlainKeys::Unlocks);
  in.Int("CurMissionSniper", u.CurMissionSniper);
  // Applied whether or not the key was there, so the mission number is at least 1 even when the
  // stored or default value is 0 or less.
  u.CurMissionSniper = std::max(u.CurMissionSniper, 1);

  // sales, trials, endless
  in.Int("idGunSale", [this](std::int32_t v) { idGunSale(v); });
  plain(PlainKeys::SaleTimes);
  in.Int("idBoostSale", [this](std::int32_t v) { idBoostSale(v); });
  plain(PlainKeys::Sales);
  in.Text("MissionTriggerTrial", [&](std::string_view t) { u.MissionTriggerTrial = tf::ReadIntList(t); });

  // the older per-gun endless counts become the first of two counters
  in.Text("EndlessGunUsed", [&](std::string_view t) { u.EndlessGunUsed = tf::ReadPairs<std::int32_t, std::int32_t>(t); });
  // An old count of 5 for a gun becomes the pair {5, 0}. The old map is emptied afterwards so that
  // the same counts are not converted a second time.
  if (!u.EndlessGunUsed.empty()) {
    u.EndlessGunUsed_v2 = {};
    for (const auto& [gun, count] : u.EndlessGunUsed) u.EndlessGunUsed_v2[gun] = {count, 0};
    u.EndlessGunUsed.clear();
  }
  // Read after the conversion on purpose: a stored v2 text replaces the converted map as a whole,
  // so the newer counts win when both keys exist.
  in.Text("EndlessGunUsed_v2", [&](std::string_view t) { u.EndlessGunUsed_v2 = tf::ReadIntArrayMap(t); });

  // missions and inventories
  intPairs("challengeMode_missions", u.challengeMode_missions);
  in.Text("CutSceneMapPlayed", [&](std::string_view t) { u.CutSceneMapPlayed = tf::ReadIntList(t); });
  in.Text("upgradeDeliveryTime", [&](std::string_view t) { u.upgradeDeliveryTime = tf::ReadDeliveries(t); });
  intPairs("inventory", u.inventory);
  intPairs("unlockinventory", u.unlockinventory);
  intPairs("ammoInventory", u.ammoInventory);
  intPairs("equipedItems", u.equipedItems);
  intPairs("equipedPVPItems", u.equipedPVPItems);
  // The text parser knows nothing of HSystem, so it makes its missions through this callback.
  const tf::MissionMaker makeMission = [this](std::int32_t battle, std::uint8_t icon, std::uint8_t position) {
    return NewMisssionInfo(battle, icon, position);
  };
  // The event is raised after the new missions are in the field, and not at all when the key was
  // missing or unreadable.
  if (in.Text("dicMissionV2", [&](std::string_view t) { u.dicMission = tf::ReadMissions(t, makeMission); })) {
    DicMissionChange.Invoke();
  }
  in.Text("armor", [&](std::string_view t) { u.armor = tf::ReadArmours(t); });
  plain(PlainKeys::Armour);

  // boosts over a fresh default table
  in.Text("inventoryBoostItem", [&](std::string_view t) {
    // The reset gives the saved counts a full table to land on. A text that names only DoubleGold
    // with 3 leaves that boost at 3 and the other seven at 0.
    InitDefaultBoost(u.inventoryBoostItem);
    tf::ReadPairsOver(t, u.inventoryBoostItem);
  });
  // The owned guns are read on first use; a text that cannot be read is found now, while the
  // store can still be kept aside as it is.
  in.Text("gunstore", [](std::string_view t) { (void)tf::ReadGuns(t); });

  // events, achievements, quests, spins, offers and skins
  plain(PlainKeys::EventData);
  in.Text("eventItems", [&](std::string_view t) { u.eventItems = tf::ReadPairs<std::string, std::int32_t>(t); });
  in.Text("listAchievementId", [&](std::string_view t) { u.listAchievedId = tf::ReadIntList(t); });
  in.Text("listBattleWaitInit", [&](std::string_view t) { u.listBattleWaitInit = tf::ReadIntList(t); });
  in.Text("currAchievementData", [&](std::string_view t) { u.currAchievementData = tf::ReadAchievementCounts(t); });
  in.Text("currAchievementActive",
          [&](std::string_view t) { u.currAchievementActive = tf::ReadFlagMap<AchievementType>(t); });
  plain(PlainKeys::Offers);
  in.Int("currSkull", [this](std::int32_t v) { currSkull(v); });
  in.Text("questMissionData", [&](std::string_view t) { u.questMissionData = tf::ReadQuests(t); });
  in.Text("questReceivedStatus", [&](std::string_view t) { u.questReceivedStatus = tf::ReadFlagMap<std::int32_t>(t); });
  intPairs("questLoopCount", u.questLoopCount);
  intPairs("achievementLoopCount", u.achievementLoopCount);
  in.Text("numOfFreeSpin", [&](std::string_view t) { CopyInto(u.numOfFreeSpin, tf::ReadIntArray(t)); });
  in.Text("lastTimeFreeSpin", [&](std::string_view t) { CopyInto(u.lastTimeFreeSpin, tf::ReadLongArray(t)); });
  in.Text("remainFreeSpinTime", [&](std::string_view t) {
    // Unlike the fixed arrays above, this vector is replaced whole and takes the length of the
    // saved list. When the parser returns no list, the default three zeros stay.
    if (auto values = tf::ReadFloatArray(t)) u.remainFreeSpinTime = std::move(values);
  });
  in.Int("curPromo_v2", u.curPromo_);
  in.Int("curPromoRepeat", [&](std::int32_t v) { u.setCurPromoRepeat(v); });
  in.Text("boughtPromoPack", [&](std::string_view t) { u.boughtPromoPack = tf::ReadIntList(t); });
  in.Text("boughtMoneyCount", [&](std::string_view t) { u.boughtMoneyCount = tf::ReadIntList(t); });
  in.Text("boughtRecommendPack", [&](std::string_view t) { u.boughtRecommendPack = tf::ReadRecommendPacks(t); });
  in.Text("ignoredRecommendPack", [&](std::string_view t) { u.ignoredRecommendPack = tf::ReadRecommendPacks(t); });
  intPairs("boughtLimitedPacks", u.boughtLimitedPacks);
  longPairs("serverTimeStartDailyPacks", u.serverTimeStartDailyPacks);
  longPairs("localTimeStartDailyPacks", u.localTimeStartDailyPacks);
  longPairs("localTimeLastDailyPacks", u.localTimeLastDailyPacks);
  longPairs("inventoryBoostItemTrialTime", u.inventoryBoostItemTrialTime);
  intPairs("inventoryBoostItemTrialReason", u.inventoryBoostItemTrialReason);
  intPairs("inventoryBoostItemTimeOfPlay", u.inventoryBoostItemTimeOfPlay);
  in.Text("gunSkinInfo", [&](std::string_view t) { u.gunSkinInfo = tf::ReadPairs<std::string, std::int32_t>(t); });
  // The parser gets a newly built default table instead of the current u.gunSkinData, so nothing
  // from an earlier profile can reach the result.
  in.Text("gunSkinData", [&](std::string_view t) { u.gunSkinData = tf::ReadSkins(t, InitDefaultGunSkin()); });

  // the rifle's first skin
  RepairRifleSkin(in);

  // live event and mini event
  ReadEventKeys(in);
  // The event's number is the start of the key, so each mini event has an entry of its own. Number
  // 7 reads "7crossbowminieventstoredata".
  const std::int32_t miniEvent = ProfileEventServices::Current().CurrentEventKeys().miniEventCodeNumber;
  in.Text(std::to_string(miniEvent) + "crossbowminieventstoredata",
          [&](std::string_view t) { u.crossbowminieventdata = tf::ReadMiniEvents(t); });

  // regions and mods
  in.Text("regionStoreDatas", [&](std::string_view t) { u.regionStoreDatas = tf::ReadRegions(t); });
  // A profile without slots starts from the slot table's, not the previous profile's.
  ModManager::Instance().InitSlot(in.String("modEquip", text) ? std::string_view(text) : std::string_view());
  if (in.String("modInventoryData", text)) ModManager::Instance().ModInventoryFromString(text);

  // gear, rankings, spins, language
  intPairs("gearInventory", u.gearInventory);
  intPairs("gearEquiped", u.gearEquiped);
  plain(PlainKeys::Gear);
  plain(PlainKeys::Spins);
  in.Text("playFreeSpinCounter", [&](std::string_view t) { CopyInto(u.playFreeSpinCounter, tf::ReadIntArray(t)); });
  in.Text("playGoldSpinCounter", [&](std::string_view t) { CopyInto(u.playGoldSpinCounter, tf::ReadIntArray(t)); });
  isLoadedCountry = true;

  // social and session
  plain(PlainKeys::Social);
  in.Text("usedGiftCode", [&](std::string_view t) { u.usedGiftCode = tf::ReadStringList(t); });
  in.Int("SessionId", [&](std::int32_t v) {
    // Each load counts as a new session: a stored 41 becomes 42. At the 32-bit limit the number
    // stays put, because adding 1 would overflow a signed integer. Without the key the id is not
    // advanced here.
    u.sessionId = v == std::numeric_limits<std::int32_t>::max() ? v : v + 1;
  });
  plain(PlainKeys::Session);
  plain(PlainKeys::SystemSession);

  // previews, daily quests, loot boxes
  plain(PlainKeys::Previews);
  in.Text("inventoryOverHeat",
          [&](std::string_view t) { u.inventoryOverHeat = tf::ReadPairs<std::int32_t, std::string>(t); });
  in.Text("dailyQuestData", [&](std::string_view t) {
    // Parsed into a local first, so a text that fails leaves the tasks and both flags at their
    // earlier values together instead of half replaced.
    auto list = tf::ReadQuestList<DailyQuestData>(t);
    u.dailyQuestData = std::move(list.tasks);
    u.dailyQuestClaimedBigReward = list.claimedBigReward;
    u.dailyQuestNewFeature = list.newFeature;
  });
  in.Text("lootBoxData", [&](std::string_view t) { u.LootBoxSlots = tf::ReadLootBoxes(t); });
  in.Text("lootBoxFreeTimeInfo", [&](std::string_view t) { u.LootBoxSlots_NextFreeTime = tf::ReadFreeBoxes(t); });

  // ads and A/B groups
  plain(PlainKeys::Ads);
  // Set before the read so that a store without the key leaves it on.
  u.isNewAdsWordMap = true;
  in.Bool("IsNewAdsWordMap", u.isNewAdsWordMap);
  plain(PlainKeys::AbTesting);
  in.Text("abTestingInfo", [&](std::string_view t) { u.abTestingInfo = tf::ReadPairs<std::string, std::string>(t); });
  u.isTriggerBannerAdsStart = false;
  in.Bool("triggerInterstitialAdsStart", u.isTriggerBannerAdsStart);

  // friends
  if (!u.friendlist) u.friendlist.emplace();
  // Reads straight into the friend list's own text, which is why the list has to exist by now.
  if (in.String("FriendInvited", u.friendlist->strInvitedList)) {
    // The ids are a split copy of strInvitedList and are cleared first, or a second load would
    // append them again. The text "a;b;;" gives a and b, since empty pieces are dropped.
    listToInviteByUniqueId.clear();
    for (std::string_view id : GFramework::SplitDroppingEmpty(u.friendlist->strInvitedList, ';')) listToInviteByUniqueId.emplace_back(id);
  }
  plain(PlainKeys::Friends);
  in.Text("getRewardsFriendsInfo", [&](std::string_view t) { CopyInto(u.getRewardsFriendsInfo, tf::ReadIntArray(t)); });
  in.Text("otherInviterList", [&](std::string_view t) { u.otherInviterList = tf::ReadStringList(t); });

  // the endless day counter of the loadout screen
  in.Long("LasttimePlayEndless", battleEndlessLasttime);
  in.Int("PlayEndlessPerDayCounter", battleEndlessPlayedPerDay);

  // the logs of the permanent boosts
  LoadBoostItemToTracker("Local");

  // challenge mode, tracking, gloves, AR
  plain(PlainKeys::Challenge);
  in.Text("listHandSkin", [&](std::string_view t) { u.listHandSkin = tf::ReadIntList(t); });
  in.Int("curHandSkin", u.curHandSkin);
  u.curHandSkin = std::max(u.curHandSkin, 0);
  plain(PlainKeys::Arcade);

  // action points, then their repairs against the table
  if (in.String("listAPTypes", text)) {
    // The saved types replace the pools instead of merging with them. A key that is present but
    // empty therefore leaves no pools, which RepairActionPoints then fills from the table. Every
    // pool reads its own keys through the same reader, so its unreadable ones are noted with the
    // rest.
    u.AP.clear();
    for (std::string_view type : GFramework::SplitDroppingEmpty(text, ';')) {
      ActionPoint pool;
      pool.LoadLocal(type, &in);
      u.AP.push_back(pool);
    }
  }
  RepairActionPoints();  // saved by the caller once the store is safe

  // gun recommendation, piggy bank and the rest
  if (in.String("recommendGunInfo", text) && !text.empty()) u.recommendGunInfo.emplace(text);
  in.Text("recommendGunStatus",
          [&](std::string_view t) { u.recommendGunStatus = tf::ReadPairs<std::string, std::int32_t>(t); });
  in.Text("getDroneFromLootBox", [&](std::string_view t) { u.getDroneFromLootBox = tf::ReadIntList(t); });
  intPairs("getGunFromLootBox", u.getGunFromLootBox);
  plain(PlainKeys::Rest);
}

// Needs gunSkinInfo and gunSkinData to be read already: the first tells whether the rifle has a
// skin entry, the second holds the record that receives the part.
void HSystem::RepairRifleSkin(ProfileReader& in) {
  UserData& u = userData;
  if (!u.gunSkinInfo.contains("AK47")) return;
  SkinData* rifle = u.gunSkinData.find("AK47");
  if (!rifle) {
    // Noted like a text that cannot be parsed, so this case too makes the load keep the store
    // aside and tell the player.
    in.Unreadable("gunSkinData", "the rifle has a skin entry but no skin record");
    return;
  }
  // Once: the part is given only while skin 1 holds none, not again on every load.
  const std::int32_t* parts = rifle->PartInfo.find(1);
  // A missing count and a count of 0 both pass this test when the skin is not enabled. The part
  // added below makes the count 1, which stops the next load here once the profile has been saved.
  if (IsSkinEnabled("AK47", 1) || (parts && *parts > 0)) return;
  rifle->PartInfo[1] += 1;
  rifle->CurrentIndex = 1;
}

// Rereads just the event keys, for whichever event is current at the time of the call. The reader
// is local, so a key it cannot read does not reach unreadableKeys_.
void HSystem::LoadEventDataInfos() {
  ProfileReader in(hm::Prefs::Current());
  ReadEventKeys(in);
}

// Every key begins with the event's code name, so the entries of different events lie side by side
// in the store. With the code name "ev" the token count is read from "evtokens".
void HSystem::ReadEventKeys(ProfileReader& in) {
  UserData& u = userData;
  const EventSaveKeys keys = ProfileEventServices::Current().CurrentEventKeys();
  const std::string& ev = keys.codeName;
  const std::int32_t form = keys.form;
  // Clears the list even when the key is missing, unlike the pair helpers of ReadProfile, which
  // then keep the field.
  const auto list = [&](const std::string& key, std::vector<std::int32_t>& field) {
    field.clear();
    in.Text(key, [&](std::string_view t) { field = tf::ReadIntList(t); });
  };
  // Zeroed before the read because this method can run again after another event was loaded. A key
  // that the current event lacks would otherwise leave the previous event's value in place. The
  // resets further down serve the same end.
  u.lazyEventTokens = 0;
  // The tokens are stored as text, unlike the counts below that are read with in.Int.
  in.Text(ev + "tokens", [&](std::string_view t) { u.lazyEventTokens = tf::ParseInt(t); });
  u.isLazyEventPaidUser = false;
  in.Bool(ev + "IsPaidUser", u.isLazyEventPaidUser);
  u.hadGetLoginReward = false;
  in.Bool(ev + "hadGetLoginReward", u.hadGetLoginReward);
  u.havex2Token = false;
  in.Bool(ev + "HaveX2Token", u.havex2Token);
  // The form decides which extra keys are read: box counts, skin packs and, further down, quests
  // for form 1, claimed rank rewards for form 2. With another form only the common keys are read,
  // and the fields of these forms are left untouched.
  if (form == 1) {
    u.SilverBoxOpened = 0;
    in.Int(ev + "SilverBO", u.SilverBoxOpened);
    u.GoldenBoxOpened = 0;
    in.Int(ev + "GoldBO", u.GoldenBoxOpened);
    list(ev + "skinPackListPurchased", u.skinPackListPurchased);
  } else if (form == 2) {
    list(ev + "claimedrewardrank", u.claimRankRewardEvent2);
  }
  u.lazyEventFrankensteinScore = 0;
  in.Int(ev + "frankensteinscore", u.lazyEventFrankensteinScore);
  u.frankensteinBattelId = 0;
  in.Int(ev + "frankensteinbattleid", u.frankensteinBattelId);
  list(ev + "claimfrankensteinreward", u.claimRewardFrankensteinEvent);
  if (form == 1) {
    in.Text(ev + "eventQuestData", [&](std::string_view t) {
      auto quests = tf::ReadQuestList<EventQuestData>(t);
      u.eventQuestData = std::move(quests.tasks);
      u.eventQuestClaimedBigReward = quests.claimedBigReward;
      u.eventQuestNewFeature = quests.newFeature;
    });
  }
  in.String(ev + "segmentSuffix", u.lazyEventCDNSuffix);
  u.wasDownloadedEventData = false;
  in.Bool(ev + "wasDownloadedData", u.wasDownloadedEventData);
}

// Takes the complete key, where ReadProfile puts its own together from the event number. Without
// that key in the store the current data stays.
void HSystem::LoadMiniEventData(std::string_view key) {
  ProfileReader in(hm::Prefs::Current());
  in.Text(key, [&](std::string_view t) { userData.crossbowminieventdata = tf::ReadMiniEvents(t); });
}

// Opens a log line for each logged boost the player owns, so the boost counts and trial times must
// be loaded first. A boost with an existing line is skipped, which keeps what was already written
// there. For source "Local" and a boost named X without a trial the line is "S:X;Local;IS:False;".
void HSystem::LoadBoostItemToTracker(std::string_view source) {
  for (BoostItems boost : kLoggedBoosts) {
    const std::int32_t* count = userData.inventoryBoostItem.find(static_cast<std::int32_t>(boost));
    if (!count || *count < 1 || inventoryLoggers.contains(boost)) continue;
    // Having an entry in the trial table is what counts; the time stored in it is not looked at.
    const bool trial = userData.inventoryBoostItemTrialTime.contains(static_cast<std::int32_t>(boost));
    inventoryLoggers[boost] =
        "S:" + GetBoostName(boost) + ";" + std::string(source) + ";" + "IS:" + (trial ? "True" : "False") + ";";
  }
}

// The same repair with an immediate save. The load calls RepairActionPoints by itself instead,
// because it must not write before the unreadable store has been copied aside.
void HSystem::ApplyMissingTypeFromData() {
  RepairActionPoints();
  SaveAPLocal();
}

// Brings the pools in line with the table. A type without a pool gets one made with the row's
// maximum, while an existing pool keeps its points and takes only the recharge time. If a row says
// 600 and the saved pool holds 2 points with 900, the pool ends with 2 points and 600. A pool
// whose type is not in the table is kept.
void HSystem::RepairActionPoints() {
  std::vector<ActionPoint>& pools = userData.AP;
  // Without the table no pool is added or changed here, but the recharge at the end is still
  // started.
  const auto table = ConfigManager::instance().configAP();
  if (table) {
    const auto& rows = table->GetAllData();
    if (pools.empty()) {
      for (const auto& row : rows) pools.push_back(ActionPoint::Make(row->type, row->maxAP, row->maxAP, row->rechargeTime));
    }
    for (const auto& row : rows) {
      // Looked up afresh for every row, since a push_back in an earlier round may have moved the
      // pools and made old iterators invalid.
      const auto it = std::find_if(pools.begin(), pools.end(), [&](const ActionPoint& p) { return p.typeAP == row->type; });
      if (it == pools.end()) pools.push_back(ActionPoint::Make(row->type, row->maxAP, row->maxAP, row->rechargeTime));
      else it->rechargeTime = row->rechargeTime;
    }
  }
  // Taken by reference, so that the recharge starts on the stored pools and not on copies.
  for (ActionPoint& pool : pools) pool.StartRecharge();
}

// Must run before the load writes anything. A copy that fails is logged and does not stop the
// load.
void HSystem::KeepUnreadableStoreAside() {
  // The cast gives null for any other kind of store, and a store that is not on disk has no file
  // to copy. Both cases end with a warning only.
  auto* file = dynamic_cast<hm::SqlitePrefsStore*>(&hm::Prefs::Current());
  if (!file || !file->IsOnDisk()) {
    hm::LogWarning("Profile: the store is not a file; the unreadable entries are repaired in place");
    return;
  }
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  // The finished stamp has 27 characters and a terminator, which fits in 32. A longer pattern
  // needs a larger buffer, because strftime does not promise usable content when the result does
  // not fit.
  char stamp[32];
  std::strftime(stamp, sizeof stamp, ".unreadable-%Y%m%d-%H%M%S", &utc);
  const std::filesystem::path from = file->Path();
  // The stamp is appended to the full path, so the copy lands beside the original. It is exact to
  // the second, and a second copy within the same second replaces the first.
  const std::filesystem::path aside = from.string() + stamp;
  std::error_code ec;
  std::filesystem::copy_file(from, aside, std::filesystem::copy_options::overwrite_existing, ec);
  // In write-ahead mode SQLite may hold committed changes in the "-wal" file that have not reached
  // the main file yet. The copy needs that file as well, under its own name plus "-wal", because
  // that is where SQLite looks when the copy is opened.
  const std::filesystem::path wal = from.string() + "-wal";
  // Tried only after the main file was copied, so ec still holds the first failure when the result
  // is logged.
  if (!ec && std::filesystem::exists(wal)) {
    std::filesystem::copy_file(wal, aside.string() + "-wal", std::filesystem::copy_options::overwrite_existing, ec);
  }
  if (ec) hm::LogError("Profile: could not keep the store aside as " + aside.string() + ": " + ec.message());
  else hm::LogWarning("Profile: the store as it was is kept as " + aside.string());
}

// Removes the listed keys from the store and puts the new-player profile in memory. A key that is
// not in the list is not removed here, so a new profile key that should go with a clear has to be
// added to it.
void HSystem::ClearDataLocal() {
  static constexpr std::string_view kKeys[] = {
      "udid", "fbid", "twid", "ggid", "purchasedMoney", "isLoginGoogle", "isSynchonized", "gameMoney", "payMoney",
      "tapjoyMoney", "level", "XP", "grenadesCount", "aidKitCount", "curLevelBossMission", "inventory",
      "equipedItems", "armor", "_curArmor", "inventoryBoostItem", "listAchievementId", "currAchievementData",
      "currAchievementActive", "levelQuestMission", "questMissionData", "currSkull", "questReceivedStatus",
      "questLoopCount", "achievementLoopCount", "lastTimeOpenPromoPack", "lastTimeWaitPromoPack",
      "lastTimeOpenSpecialPack", "lastTimeFreeSpin", "remainFreeSpinTime", "playBatleTime", "isShowingPromoPack",
      "watchedVideoCount", "boughtPromoPack", "boughtMoneyCount", "boughtLimitedPacks", "serverTimeStartDailyPacks",
      "localTimeStartDailyPacks", "localTimeLastDailyPacks", "isFirstPurchase", "playFreeSpinTime", "langUse2",
      "countryCode2", "dayFirstGetGift", "curGiftGot", "isRate5OK", "isReceiveGoldLiked", "isFirstInvited",
      "isReceiveGoldInvited", "numPeopleInvited", "dayGetFreeFB", "usedGiftCode", "SessionId", "IsFirstIAPSession",
      "NumberOf100Pack", "NumberOf50Pack", "SkipTracking", "playingTimeInMin", "playingTimeInDay", "playingSession",
      "playingFailed", "enterGiftCodeFailed", "realTimeLockGiftCode", "triggerInterstitialAdsStart",
      // the bare names of keys that moved to a versioned name
      "userType", "dicMission", "currQuestMission", "curPromo"};
  ProfileWriter out(hm::Prefs::Current());
  for (std::string_view key : kKeys) out.Remove(key);
  // Resets the memory as well, so that a later save does not write the old values back under the
  // removed keys.
  InitDataPlayerDefault();
}

// Raises the events without setting anything and without passing values, so a listener has to read
// the present ones from the profile itself.
void HSystem::OnChangeAllData() {
  GamemoneyChange.Invoke();
  PaymoneyChange.Invoke();
  LevelChange.Invoke();
  LevelPvPChange.Invoke();
}

}  // namespace VIrizuzu
