/*
 * Gives typed access to the shop, offer, event and loot box config tables. Getters either pass a
 * lowercase key and a resource path to Cached, or pass a member slot and a path to Own; setters
 * put a table under the same key through Store. The unload methods reuse those setters with null.
 * The starter tables come in an FUser and a PUser set, and the getters without that suffix pick
 * one through UsePaidUserTables on each call. InitMetaTables fills the member slots, runs the
 * event data hook and then reads the special cash pack life time.
 */
#include "game/config/registry/ConfigManagerMeta.h"

#include <vector>

#include "game/config/ConfigEvents.h"
#include "game/config/ConfigLootBox.h"
#include "game/config/ConfigOffers.h"
#include "game/config/ConfigPacks.h"
#include "game/config/ConfigRewards.h"
#include "game/config/ConfigTimingGift.h"
#include "game/config/GLootBoxConfig.h"
#include "game/config/registry/ConfigManager.h"

namespace VIrizuzu {
namespace {

// These three paths serve two sets of slots: the SpecialOffers00 getters and the plain
// SpecialOffers members that InitMetaTables fills. Changing a path here moves both sets to the new
// resource together.
constexpr const char* kSpecialOffersPacks = "Config/Recommend/EventPack/ConfigSpecialOfferPacks";
constexpr const char* kSpecialOffersItems = "Config/Recommend/EventPack/ConfigSpecialOfferPacksItems";
constexpr const char* kSpecialOffers = "Config/Recommend/EventPack/ConfigSpecialOffer";
// The Form2 paths are shared by InitMetaTables and ReloadSpecialOfferConfigForm2, so the first
// load and a reload read the same three resources.
constexpr const char* kForm2Packs = "Config/Recommend/EventPack/Form2ConfigSpecialOfferPacks";
constexpr const char* kForm2Items = "Config/Recommend/EventPack/Form2ConfigSpecialOfferPacksItems";
constexpr const char* kForm2Offers = "Config/Recommend/EventPack/Form2ConfigSpecialOffer";
// Used by InitMetaTables to fill configLootBox. It is a different resource from
// Config/LootBox/glootbox, which configGLootBox reads through a key.
constexpr const char* kLootBox = "Config/LootBox/LootBox";

}  // namespace

// Lists the read accessors of this family, including the computed ones such as
// configRecommend_Starter and configPromoRule, whose result depends on UsePaidUserTables at the
// time of the read. The plain SpecialOffers and Form2 members and configLootBox have no entry. A
// new getter needs its own line here to be listed.
std::span<const RegistryAccessor> ConfigManagerMeta::Accessors() {
  // A function-local static is built once, on the first call, and lives until the program ends.
  // The returned span points into this vector, so it stays valid after the return; a plain local
  // would leave it dangling. The vector is const, so no later insertion can move its elements.
  static const std::vector<RegistryAccessor> accessors = {
      HM_REGISTRY_ACCESSOR(configGold),
      HM_REGISTRY_ACCESSOR(configGoldPack),
      HM_REGISTRY_ACCESSOR(configGoldPackItem),
      HM_REGISTRY_ACCESSOR(configGameMoney),
      HM_REGISTRY_ACCESSOR(configGameMoneyPack),
      HM_REGISTRY_ACCESSOR(configGameMoneyPackItem),
      HM_REGISTRY_ACCESSOR(configSuggestionCash),
      HM_REGISTRY_ACCESSOR(configSuggestionCashPack),
      HM_REGISTRY_ACCESSOR(configSuggestionCashPackItem),
      HM_REGISTRY_ACCESSOR(configSupportItem),
      HM_REGISTRY_ACCESSOR(configSupportItemPack),
      HM_REGISTRY_ACCESSOR(configSupportItemPackItem),
      HM_REGISTRY_ACCESSOR(configSupportBoost),
      HM_REGISTRY_ACCESSOR(configSupportBoostPack),
      HM_REGISTRY_ACCESSOR(configSupportBoostPackItem),
      HM_REGISTRY_ACCESSOR(configOfferBoost),
      HM_REGISTRY_ACCESSOR(configOfferBoostPack),
      HM_REGISTRY_ACCESSOR(configOfferBoostPackItem),
      HM_REGISTRY_ACCESSOR(configPvPMedal),
      HM_REGISTRY_ACCESSOR(configPvPMedalPack),
      HM_REGISTRY_ACCESSOR(configPvPMedalPackItem),
      HM_REGISTRY_ACCESSOR(configRecommend_Permanent),
      HM_REGISTRY_ACCESSOR(configRecommendPack_Permanent),
      HM_REGISTRY_ACCESSOR(configRecommendPackItem_Permanent),
      HM_REGISTRY_ACCESSOR(configRecommend_Trigger),
      HM_REGISTRY_ACCESSOR(configRecommendPack_Trigger),
      HM_REGISTRY_ACCESSOR(configRecommendPackItem_Trigger),
      HM_REGISTRY_ACCESSOR(configRecommend_Challenge),
      HM_REGISTRY_ACCESSOR(configRecommendPack_Challenge),
      HM_REGISTRY_ACCESSOR(configRecommendPackItem_Challenge),
      HM_REGISTRY_ACCESSOR(configPiggyBank),
      HM_REGISTRY_ACCESSOR(configPiggyBankPack),
      HM_REGISTRY_ACCESSOR(configPiggyBankPackItem),
      HM_REGISTRY_ACCESSOR(configBattleChest),
      HM_REGISTRY_ACCESSOR(configBattleChestPack),
      HM_REGISTRY_ACCESSOR(configBattleChestPackItem),
      HM_REGISTRY_ACCESSOR(configEventBattleChest),
      HM_REGISTRY_ACCESSOR(configEventBattleChestPack),
      HM_REGISTRY_ACCESSOR(configEventBattleChestPackItem),
      HM_REGISTRY_ACCESSOR(configRecommend_Event),
      HM_REGISTRY_ACCESSOR(configRecommendPack_Event),
      HM_REGISTRY_ACCESSOR(configRecommendPackItem_Event),
      HM_REGISTRY_ACCESSOR(configRecommend_EventSkin),
      HM_REGISTRY_ACCESSOR(configRecommendPack_EventSkin),
      HM_REGISTRY_ACCESSOR(configRecommendPackItem_EventSkin),
      HM_REGISTRY_ACCESSOR(configRecommend_EventSkinSaleOff),
      HM_REGISTRY_ACCESSOR(configRecommendPack_EventSkinSaleOff),
      HM_REGISTRY_ACCESSOR(configRecommendPackItem_EventSkinSaleOff),
      HM_REGISTRY_ACCESSOR(configEventEquipments),
      HM_REGISTRY_ACCESSOR(configEventEquipmentPack),
      HM_REGISTRY_ACCESSOR(configEventEquipmentPackItems),
      HM_REGISTRY_ACCESSOR(configRecommend_MonkeyEvent),
      HM_REGISTRY_ACCESSOR(configRecommendPack_MonkeyEvent),
      HM_REGISTRY_ACCESSOR(configRecommendPackItem_MonkeyEvent),
      HM_REGISTRY_ACCESSOR(configRecommend_Starter_FUser),
      HM_REGISTRY_ACCESSOR(configRecommendPack_Starter_FUser),
      HM_REGISTRY_ACCESSOR(configRecommendPackItem_Starter_FUser),
      HM_REGISTRY_ACCESSOR(configRecommend_Starter_PUser),
      HM_REGISTRY_ACCESSOR(configRecommendPack_Starter_PUser),
      HM_REGISTRY_ACCESSOR(configRecommendPackItem_Starter_PUser),
      HM_REGISTRY_ACCESSOR(configBasicGamePack),
      HM_REGISTRY_ACCESSOR(configFirstPurchaseItem),
      HM_REGISTRY_ACCESSOR(configPiggyBankInfo),
      HM_REGISTRY_ACCESSOR(configPromoRule_FUser),
      HM_REGISTRY_ACCESSOR(configPromoRule_PUser),
      HM_REGISTRY_ACCESSOR(configExtraReward),
      HM_REGISTRY_ACCESSOR(configLuckyMissionGift),
      HM_REGISTRY_ACCESSOR(configTGItem),
      HM_REGISTRY_ACCESSOR(configTGFreeTime),
      HM_REGISTRY_ACCESSOR(configConvertEventLootBox),
      HM_REGISTRY_ACCESSOR(configGLootBox),
      HM_REGISTRY_ACCESSOR(configGLootboxItemRate),
      HM_REGISTRY_ACCESSOR(configGLootboxModLevelRate),
      HM_REGISTRY_ACCESSOR(configGLootBox_Event),
      HM_REGISTRY_ACCESSOR(configGLootboxItemRate_Event),
      HM_REGISTRY_ACCESSOR(configGLootboxModLevelRate_Event),
      HM_REGISTRY_ACCESSOR(configEventGunTrialReward),
      HM_REGISTRY_ACCESSOR(configEventGunTrialItemRequired),
      HM_REGISTRY_ACCESSOR(configForm3GachaBox),
      HM_REGISTRY_ACCESSOR(configForm3GachaReward),
      HM_REGISTRY_ACCESSOR(configRecommend_Starter),
      HM_REGISTRY_ACCESSOR(configRecommendPack_Starter),
      HM_REGISTRY_ACCESSOR(configRecommendPackItem_Starter),
      HM_REGISTRY_ACCESSOR(configPromoRule),
      HM_REGISTRY_ACCESSOR(configRecommendPack_SpecialOffers00),
      HM_REGISTRY_ACCESSOR(configRecommendPackItem_SpecialOffers00),
      HM_REGISTRY_ACCESSOR(configRecommend_SpecialOffers00),
      HM_REGISTRY_ACCESSOR(configRecommendPack_SpecialOffers01),
      HM_REGISTRY_ACCESSOR(configRecommendPackItem_SpecialOffers01),
      HM_REGISTRY_ACCESSOR(configRecommend_SpecialOffers01),
      HM_REGISTRY_ACCESSOR(configRecommendPack_SpecialOffers02),
      HM_REGISTRY_ACCESSOR(configRecommendPackItem_SpecialOffers02),
      HM_REGISTRY_ACCESSOR(configRecommend_SpecialOffers02),
      HM_REGISTRY_ACCESSOR(configRecommendPack_SpecialOffers03),
      HM_REGISTRY_ACCESSOR(configRecommendPackItem_SpecialOffers03),
      HM_REGISTRY_ACCESSOR(configRecommend_SpecialOffers03),
      HM_REGISTRY_ACCESSOR(configRecommendPack_SpecialOffers04),
      HM_REGISTRY_ACCESSOR(configRecommendPackItem_SpecialOffers04),
      HM_REGISTRY_ACCESSOR(configRecommend_SpecialOffers04),
      HM_REGISTRY_ACCESSOR(configRecommendPack_SpecialOffers05),
      HM_REGISTRY_ACCESSOR(configRecommendPackItem_SpecialOffers05),
      HM_REGISTRY_ACCESSOR(configRecommend_SpecialOffers05),
      HM_REGISTRY_ACCESSOR(configRecommendPack_SpecialOffersFree),
      HM_REGISTRY_ACCESSOR(configRecommendPackItem_SpecialOffersFree),
      HM_REGISTRY_ACCESSOR(configRecommend_SpecialOffersFree),
      HM_REGISTRY_ACCESSOR(configRecommendPack_SpecialOffersPaid),
      HM_REGISTRY_ACCESSOR(configRecommendPackItem_SpecialOffersPaid),
      HM_REGISTRY_ACCESSOR(configRecommend_SpecialOffersPaid),
  };
  return accessors;
}

// Pattern of the keyed getters: the template argument names the table type, then come the registry
// key and the resource path. The key is the last part of the path in lower case, so
// Config/Recommend/Payment/1_Gold/ConfigGold gives configgold. The one exception below is the key
// for the piggy bank pack items.
std::shared_ptr<ConfigRecommend> ConfigManagerMeta::configGold() {
  return Cached<ConfigRecommend>("configgold", "Config/Recommend/Payment/1_Gold/ConfigGold");
}

// The payment tables come in threes: offers, packs and pack items. Key and path mark the three
// with no suffix, Packs and PacksItems, so configgold, configgoldpacks and configgoldpacksitems
// belong together.
std::shared_ptr<ConfigRecommendPack> ConfigManagerMeta::configGoldPack() {
  return Cached<ConfigRecommendPack>("configgoldpacks", "Config/Recommend/Payment/1_Gold/ConfigGoldPacks");
}

// The method name is singular while key and resource are plural. The strings decide which table is
// read, so copy them rather than deriving them from the method name.
std::shared_ptr<ConfigRecommendPackItem> ConfigManagerMeta::configGoldPackItem() {
  return Cached<ConfigRecommendPackItem>("configgoldpacksitems",
                                        "Config/Recommend/Payment/1_Gold/ConfigGoldPacksItems");
}

// The 2_Cash folder holds two separate sets, ConfigGameMoney and ConfigSuggestionCash, so the
// folder alone does not tell which one is meant.
std::shared_ptr<ConfigRecommend> ConfigManagerMeta::configGameMoney() {
  return Cached<ConfigRecommend>("configgamemoney", "Config/Recommend/Payment/2_Cash/ConfigGameMoney");
}

// Each table of a set is requested by its own call; asking for the offers does not request the
// packs or the items here.
std::shared_ptr<ConfigRecommendPack> ConfigManagerMeta::configGameMoneyPack() {
  return Cached<ConfigRecommendPack>("configgamemoneypacks",
                                    "Config/Recommend/Payment/2_Cash/ConfigGameMoneyPacks");
}

std::shared_ptr<ConfigRecommendPackItem> ConfigManagerMeta::configGameMoneyPackItem() {
  return Cached<ConfigRecommendPackItem>("configgamemoneypacksitems",
                                        "Config/Recommend/Payment/2_Cash/ConfigGameMoneyPacksItems");
}

// LoadConstSpecialCashPack reads record 0 of this table to set specialCashPackTimelife, so the
// table has to be available by the last step of InitMetaTables.
std::shared_ptr<ConfigRecommend> ConfigManagerMeta::configSuggestionCash() {
  return Cached<ConfigRecommend>("configsuggestioncash",
                                "Config/Recommend/Payment/2_Cash/ConfigSuggestionCash");
}

std::shared_ptr<ConfigRecommendPack> ConfigManagerMeta::configSuggestionCashPack() {
  return Cached<ConfigRecommendPack>("configsuggestioncashpacks",
                                    "Config/Recommend/Payment/2_Cash/ConfigSuggestionCashPacks");
}

std::shared_ptr<ConfigRecommendPackItem> ConfigManagerMeta::configSuggestionCashPackItem() {
  return Cached<ConfigRecommendPackItem>("configsuggestioncashpacksitems",
                                        "Config/Recommend/Payment/2_Cash/ConfigSuggestionCashPacksItems");
}

// The key is configitem, without the Support of the method name. The entry has a setter, unlike
// the gold and cash tables, and UnloadSupportItemConfig uses it to empty the entry.
std::shared_ptr<ConfigRecommend> ConfigManagerMeta::configSupportItem() {
  return Cached<ConfigRecommend>("configitem", "Config/Recommend/Payment/3_Item/ConfigItem");
}
// Replaces the entry that the getter above reads. The two meet through the key string alone, so a
// change to the key must be made in both places. The table comes in by value and is moved on,
// which saves a reference count update. Null is an accepted argument here: it is what the unload
// method passes.
void ConfigManagerMeta::configSupportItem(std::shared_ptr<ConfigRecommend> table) {
  Store("configitem", std::move(table));
}

std::shared_ptr<ConfigRecommendPack> ConfigManagerMeta::configSupportItemPack() {
  return Cached<ConfigRecommendPack>("configitempacks", "Config/Recommend/Payment/3_Item/ConfigItemPacks");
}
// Changes the packs entry and leaves configitem and configitempacksitems as they were.
void ConfigManagerMeta::configSupportItemPack(std::shared_ptr<ConfigRecommendPack> table) {
  Store("configitempacks", std::move(table));
}

std::shared_ptr<ConfigRecommendPackItem> ConfigManagerMeta::configSupportItemPackItem() {
  return Cached<ConfigRecommendPackItem>("configitempacksitems",
                                        "Config/Recommend/Payment/3_Item/ConfigItemPacksItems");
}
// The three SupportItem setters work on separate keys. Code that swaps in a new set has to call
// all three, or offers, packs and items will come from different sets.
void ConfigManagerMeta::configSupportItemPackItem(std::shared_ptr<ConfigRecommendPackItem> table) {
  Store("configitempacksitems", std::move(table));
}

// As with the support items, the key drops the word Support: configboost, configboostpacks and
// configboostpacksitems.
std::shared_ptr<ConfigRecommend> ConfigManagerMeta::configSupportBoost() {
  return Cached<ConfigRecommend>("configboost", "Config/Recommend/Payment/4_Boost/ConfigBoost");
}

std::shared_ptr<ConfigRecommendPack> ConfigManagerMeta::configSupportBoostPack() {
  return Cached<ConfigRecommendPack>("configboostpacks", "Config/Recommend/Payment/4_Boost/ConfigBoostPacks");
}

std::shared_ptr<ConfigRecommendPackItem> ConfigManagerMeta::configSupportBoostPackItem() {
  return Cached<ConfigRecommendPackItem>("configboostpacksitems",
                                        "Config/Recommend/Payment/4_Boost/ConfigBoostPacksItems");
}

// The method says OfferBoost but the key is configboostoffer. Without the offer part it would be
// configboost, the key of configSupportBoost, and both getters would then ask for the same entry.
std::shared_ptr<ConfigRecommend> ConfigManagerMeta::configOfferBoost() {
  return Cached<ConfigRecommend>("configboostoffer", "Config/Recommend/Payment/4_Boost/ConfigBoostOffer");
}

// The offer part stands before the Packs suffix, so this key is configboostofferpacks and stays
// apart from configboostpacks in the same folder.
std::shared_ptr<ConfigRecommendPack> ConfigManagerMeta::configOfferBoostPack() {
  return Cached<ConfigRecommendPack>("configboostofferpacks",
                                    "Config/Recommend/Payment/4_Boost/ConfigBoostOfferPacks");
}

std::shared_ptr<ConfigRecommendPackItem> ConfigManagerMeta::configOfferBoostPackItem() {
  return Cached<ConfigRecommendPackItem>("configboostofferpacksitems",
                                        "Config/Recommend/Payment/4_Boost/ConfigBoostOfferPacksItems");
}

// The key is lower case throughout, configpvpmedal, although the path keeps the capitals of PvP.
std::shared_ptr<ConfigRecommend> ConfigManagerMeta::configPvPMedal() {
  return Cached<ConfigRecommend>("configpvpmedal", "Config/Recommend/Payment/5_Medal/ConfigPvPMedal");
}

std::shared_ptr<ConfigRecommendPack> ConfigManagerMeta::configPvPMedalPack() {
  return Cached<ConfigRecommendPack>("configpvpmedalpacks",
                                    "Config/Recommend/Payment/5_Medal/ConfigPvPMedalPacks");
}

std::shared_ptr<ConfigRecommendPackItem> ConfigManagerMeta::configPvPMedalPackItem() {
  return Cached<ConfigRecommendPackItem>("configpvpmedalpacksitems",
                                        "Config/Recommend/Payment/5_Medal/ConfigPvPMedalPacksItems");
}

// UnloadPermanentPackConfig stores null over this entry, and UnLoadMetaTables calls it too. A
// shared_ptr handed out earlier keeps its table alive after that, so a caller that holds one goes
// on with the old data until it asks again.
std::shared_ptr<ConfigRecommend> ConfigManagerMeta::configRecommend_Permanent() {
  return Cached<ConfigRecommend>("configpermanent", "Config/Recommend/PermanentPack/ConfigPermanent");
}
// Must use the same key as the getter above; the unload passes null through here.
void ConfigManagerMeta::configRecommend_Permanent(std::shared_ptr<ConfigRecommend> table) {
  Store("configpermanent", std::move(table));
}

std::shared_ptr<ConfigRecommendPack> ConfigManagerMeta::configRecommendPack_Permanent() {
  return Cached<ConfigRecommendPack>("configpermanentpacks",
                                    "Config/Recommend/PermanentPack/ConfigPermanentPacks");
}
// The first setter that UnloadPermanentPackConfig calls. It touches the packs entry alone, so the
// offers and the items need their own calls.
void ConfigManagerMeta::configRecommendPack_Permanent(std::shared_ptr<ConfigRecommendPack> table) {
  Store("configpermanentpacks", std::move(table));
}

std::shared_ptr<ConfigRecommendPackItem> ConfigManagerMeta::configRecommendPackItem_Permanent() {
  return Cached<ConfigRecommendPackItem>("configpermanentpacksitems",
                                        "Config/Recommend/PermanentPack/ConfigPermanentPacksItems");
}
// Completes the permanent set together with the offers and packs setters. Items refer to a set as
// a whole, so replace them along with the other two.
void ConfigManagerMeta::configRecommendPackItem_Permanent(std::shared_ptr<ConfigRecommendPackItem> table) {
  Store("configpermanentpacksitems", std::move(table));
}

// The trigger tables have no setter here, and none of the unload methods below names their keys.
std::shared_ptr<ConfigRecommend> ConfigManagerMeta::configRecommend_Trigger() {
  return Cached<ConfigRecommend>("configtrigger", "Config/Recommend/TriggerPack/ConfigTrigger");
}

std::shared_ptr<ConfigRecommendPack> ConfigManagerMeta::configRecommendPack_Trigger() {
  return Cached<ConfigRecommendPack>("configtriggerpacks", "Config/Recommend/TriggerPack/ConfigTriggerPacks");
}

std::shared_ptr<ConfigRecommendPackItem> ConfigManagerMeta::configRecommendPackItem_Trigger() {
  return Cached<ConfigRecommendPackItem>("configtriggerpacksitems",
                                        "Config/Recommend/TriggerPack/ConfigTriggerPacksItems");
}

// Like the trigger tables, the challenge set is read through its three keys and has no setter
// here.
std::shared_ptr<ConfigRecommend> ConfigManagerMeta::configRecommend_Challenge() {
  return Cached<ConfigRecommend>("configchallenge", "Config/Recommend/ChallengePack/ConfigChallenge");
}

std::shared_ptr<ConfigRecommendPack> ConfigManagerMeta::configRecommendPack_Challenge() {
  return Cached<ConfigRecommendPack>("configchallengepacks",
                                    "Config/Recommend/ChallengePack/ConfigChallengePacks");
}

std::shared_ptr<ConfigRecommendPackItem> ConfigManagerMeta::configRecommendPackItem_Challenge() {
  return Cached<ConfigRecommendPackItem>("configchallengepacksitems",
                                        "Config/Recommend/ChallengePack/ConfigChallengePacksItems");
}

// This set lies under Config/Recommend/PiggyBank. The separate ConfigPiggyBankInfo table, read
// further down, lies under Config/PiggyBank and has a type of its own.
std::shared_ptr<ConfigRecommend> ConfigManagerMeta::configPiggyBank() {
  return Cached<ConfigRecommend>("configpiggybank", "Config/Recommend/PiggyBank/ConfigPiggyBank");
}

std::shared_ptr<ConfigRecommendPack> ConfigManagerMeta::configPiggyBankPack() {
  return Cached<ConfigRecommendPack>("configpiggybankpacks",
                                    "Config/Recommend/PiggyBank/ConfigPiggyBankPacks");
}

// The key ends in packsitem while the path ends in PacksItems. Any code that names this entry must
// use configpiggybankpacksitem exactly; a key derived from the path would be
// configpiggybankpacksitems, which is a different string.
std::shared_ptr<ConfigRecommendPackItem> ConfigManagerMeta::configPiggyBankPackItem() {
  return Cached<ConfigRecommendPackItem>("configpiggybankpacksitem",
                                        "Config/Recommend/PiggyBank/ConfigPiggyBankPacksItems");
}

// The battle chest and event battle chest sets use the same three table types and differ only in
// key and path, so mixing them up would still compile.
std::shared_ptr<ConfigRecommend> ConfigManagerMeta::configBattleChest() {
  return Cached<ConfigRecommend>("configbattlechest", "Config/Recommend/BattleChest/ConfigBattleChest");
}

std::shared_ptr<ConfigRecommendPack> ConfigManagerMeta::configBattleChestPack() {
  return Cached<ConfigRecommendPack>("configbattlechestpacks",
                                    "Config/Recommend/BattleChest/ConfigBattleChestPacks");
}

std::shared_ptr<ConfigRecommendPackItem> ConfigManagerMeta::configBattleChestPackItem() {
  return Cached<ConfigRecommendPackItem>("configbattlechestpacksitems",
                                        "Config/Recommend/BattleChest/ConfigBattleChestPacksItems");
}

// The path is a bare name with no folder, as for the event loot box tables further down. The
// ordinary battle chest tables carry the full Config/Recommend/BattleChest path.
std::shared_ptr<ConfigRecommend> ConfigManagerMeta::configEventBattleChest() {
  return Cached<ConfigRecommend>("configeventbattlechest", "ConfigEventBattleChest");
}

std::shared_ptr<ConfigRecommendPack> ConfigManagerMeta::configEventBattleChestPack() {
  return Cached<ConfigRecommendPack>("configeventbattlechestpacks", "ConfigEventBattleChestPacks");
}

std::shared_ptr<ConfigRecommendPackItem> ConfigManagerMeta::configEventBattleChestPackItem() {
  return Cached<ConfigRecommendPackItem>("configeventbattlechestpacksitems",
                                        "ConfigEventBattleChestPacksItems");
}

// The tables from here to the monkey event set are read from the DataEvents folder. Their keys
// start alike, for example configevent, configeventskin and configeventequipment, so a search by
// prefix would hit several tables.
std::shared_ptr<ConfigRecommend> ConfigManagerMeta::configRecommend_Event() {
  return Cached<ConfigRecommend>("configevent", "DataEvents/ConfigEvent");
}
// Lets a caller put in an event table of its own in place of the one the path names. The key must
// stay equal to the getter's.
void ConfigManagerMeta::configRecommend_Event(std::shared_ptr<ConfigRecommend> table) {
  Store("configevent", std::move(table));
}

std::shared_ptr<ConfigRecommendPack> ConfigManagerMeta::configRecommendPack_Event() {
  return Cached<ConfigRecommendPack>("configeventpacks", "DataEvents/ConfigEventPacks");
}
// Stores under configeventpacks, which is a separate entry from configevent; setting the offers
// does not bring the matching packs along.
void ConfigManagerMeta::configRecommendPack_Event(std::shared_ptr<ConfigRecommendPack> table) {
  Store("configeventpacks", std::move(table));
}

std::shared_ptr<ConfigRecommendPackItem> ConfigManagerMeta::configRecommendPackItem_Event() {
  return Cached<ConfigRecommendPackItem>("configeventpacksitems", "DataEvents/ConfigEventPacksItems");
}
// Last of the three event setters. After a swap of all three, callers that still hold an older
// shared_ptr keep the previous table until they call the getter again.
void ConfigManagerMeta::configRecommendPackItem_Event(std::shared_ptr<ConfigRecommendPackItem> table) {
  Store("configeventpacksitems", std::move(table));
}

// Skin offers and sale-off skin offers are separate entries, configeventskin and
// configeventskinsaleoff. Replacing one leaves the other as it was.
std::shared_ptr<ConfigRecommend> ConfigManagerMeta::configRecommend_EventSkin() {
  return Cached<ConfigRecommend>("configeventskin", "DataEvents/ConfigEventSkin");
}
void ConfigManagerMeta::configRecommend_EventSkin(std::shared_ptr<ConfigRecommend> table) {
  Store("configeventskin", std::move(table));
}

std::shared_ptr<ConfigRecommendPack> ConfigManagerMeta::configRecommendPack_EventSkin() {
  return Cached<ConfigRecommendPack>("configeventskinpacks", "DataEvents/ConfigEventSkinPacks");
}
// The argument type is the only thing that tells this overload from the getter: a call with no
// argument reads, a call with a table writes. A literal nullptr also picks the writing form.
void ConfigManagerMeta::configRecommendPack_EventSkin(std::shared_ptr<ConfigRecommendPack> table) {
  Store("configeventskinpacks", std::move(table));
}

std::shared_ptr<ConfigRecommendPackItem> ConfigManagerMeta::configRecommendPackItem_EventSkin() {
  return Cached<ConfigRecommendPackItem>("configeventskinpacksitems", "DataEvents/ConfigEventSkinPacksItems");
}
void ConfigManagerMeta::configRecommendPackItem_EventSkin(std::shared_ptr<ConfigRecommendPackItem> table) {
  Store("configeventskinpacksitems", std::move(table));
}

// The SaleOff part stands before the Packs suffix in the whole set, giving configeventskinsaleoff,
// configeventskinsaleoffpacks and configeventskinsaleoffpacksitems.
std::shared_ptr<ConfigRecommend> ConfigManagerMeta::configRecommend_EventSkinSaleOff() {
  return Cached<ConfigRecommend>("configeventskinsaleoff", "DataEvents/ConfigEventSkinSaleOff");
}
void ConfigManagerMeta::configRecommend_EventSkinSaleOff(std::shared_ptr<ConfigRecommend> table) {
  Store("configeventskinsaleoff", std::move(table));
}

std::shared_ptr<ConfigRecommendPack> ConfigManagerMeta::configRecommendPack_EventSkinSaleOff() {
  return Cached<ConfigRecommendPack>("configeventskinsaleoffpacks", "DataEvents/ConfigEventSkinSaleOffPacks");
}
// The table type is the same as for the ordinary skin packs, so the compiler cannot catch a table
// stored under the wrong one of the two keys.
void ConfigManagerMeta::configRecommendPack_EventSkinSaleOff(std::shared_ptr<ConfigRecommendPack> table) {
  Store("configeventskinsaleoffpacks", std::move(table));
}

std::shared_ptr<ConfigRecommendPackItem> ConfigManagerMeta::configRecommendPackItem_EventSkinSaleOff() {
  return Cached<ConfigRecommendPackItem>("configeventskinsaleoffpacksitems",
                                        "DataEvents/ConfigEventSkinSaleOffPacksItems");
}
void ConfigManagerMeta::configRecommendPackItem_EventSkinSaleOff(std::shared_ptr<ConfigRecommendPackItem> table) {
  Store("configeventskinsaleoffpacksitems", std::move(table));
}

// The method name is plural but key and resource are singular, configeventequipment. The packs
// getter is called configEventEquipmentPack and the items getter configEventEquipmentPackItems, so
// the plural moves around within the set.
std::shared_ptr<ConfigRecommend> ConfigManagerMeta::configEventEquipments() {
  return Cached<ConfigRecommend>("configeventequipment", "DataEvents/ConfigEventEquipment");
}
// Keeps the singular key of the getter; storing under the plural spelling of the method name would
// leave the getter's entry unchanged.
void ConfigManagerMeta::configEventEquipments(std::shared_ptr<ConfigRecommend> table) {
  Store("configeventequipment", std::move(table));
}

std::shared_ptr<ConfigRecommendPack> ConfigManagerMeta::configEventEquipmentPack() {
  return Cached<ConfigRecommendPack>("configeventequipmentpacks", "DataEvents/ConfigEventEquipmentPacks");
}
void ConfigManagerMeta::configEventEquipmentPack(std::shared_ptr<ConfigRecommendPack> table) {
  Store("configeventequipmentpacks", std::move(table));
}

std::shared_ptr<ConfigRecommendPackItem> ConfigManagerMeta::configEventEquipmentPackItems() {
  return Cached<ConfigRecommendPackItem>("configeventequipmentpacksitems",
                                        "DataEvents/ConfigEventEquipmentPacksItems");
}
void ConfigManagerMeta::configEventEquipmentPackItems(std::shared_ptr<ConfigRecommendPackItem> table) {
  Store("configeventequipmentpacksitems", std::move(table));
}

// The other DataEvents sets above have setters; the monkey event set is read-only here.
std::shared_ptr<ConfigRecommend> ConfigManagerMeta::configRecommend_MonkeyEvent() {
  return Cached<ConfigRecommend>("configmonkeyevent", "DataEvents/ConfigMonkeyEvent");
}

std::shared_ptr<ConfigRecommendPack> ConfigManagerMeta::configRecommendPack_MonkeyEvent() {
  return Cached<ConfigRecommendPack>("configmonkeyeventpacks", "DataEvents/ConfigMonkeyEventPacks");
}

std::shared_ptr<ConfigRecommendPackItem> ConfigManagerMeta::configRecommendPackItem_MonkeyEvent() {
  return Cached<ConfigRecommendPackItem>("configmonkeyeventpacksitems",
                                        "DataEvents/ConfigMonkeyEventPacksItems");
}

// Shared by the two starter offer getters and by starterOfferCount, so the pairing of slot, key
// and path is written once. It returns a reference instead of a shared_ptr copy, which lets the
// count be read without touching the reference count. A caller that needs the table beyond the
// immediate use should take a copy, as the public getters do.
const std::shared_ptr<ConfigRecommend>& ConfigManagerMeta::KeptStarterOffers(bool paidUser) {
  // Each branch names a slot, a key and a path that must belong together. With true they are the
  // PUser slot, configpromov2puser and ConfigPromoV2PUser; with false all three are the FUser
  // ones.
  return paidUser ? Cached(_configRecommend_Starter_PUser, "configpromov2puser", "Config/Recommend/StarterPack_v2/ConfigPromoV2PUser")
                  : Cached(_configRecommend_Starter_FUser, "configpromov2fuser", "Config/Recommend/StarterPack_v2/ConfigPromoV2FUser");
}

// Counts the promos in the starter offers of the set that UsePaidUserTables selects at this
// moment, so the result can change when that choice changes.
int ConfigManagerMeta::starterOfferCount() {
  // Bound by reference on purpose: no shared_ptr copy is made for a plain count.
  const std::shared_ptr<ConfigRecommend>& offers = KeptStarterOffers(UsePaidUserTables());
  // A missing table counts as zero promos, so callers need no null check. With a table whose
  // GetNumOfPromos gives 3, the result is 3.
  return offers ? offers->GetNumOfPromos() : 0;
}

// Returns by value, so the caller gets its own share of the table that KeptStarterOffers only
// refers to.
std::shared_ptr<ConfigRecommend> ConfigManagerMeta::configRecommend_Starter_FUser() { return KeptStarterOffers(false); }
// Stores under the key that KeptStarterOffers uses for false. The member slot is not named here;
// only the key links the setter to the getter.
void ConfigManagerMeta::configRecommend_Starter_FUser(std::shared_ptr<ConfigRecommend> table) {
  Store("configpromov2fuser", std::move(table));
}

// The starter tables use the form of Cached that takes a member slot in front of the key and the
// path. Slot, key and path all have to name the same table, here the FUser packs.
std::shared_ptr<ConfigRecommendPack> ConfigManagerMeta::configRecommendPack_Starter_FUser() {
  return Cached<ConfigRecommendPack>(_configRecommendPack_Starter_FUser, "configpromov2fuserpacks",
                                    "Config/Recommend/StarterPack_v2/ConfigPromoV2FUserPacks");
}
void ConfigManagerMeta::configRecommendPack_Starter_FUser(std::shared_ptr<ConfigRecommendPack> table) {
  Store("configpromov2fuserpacks", std::move(table));
}

// Same slot form as the packs. The key configpromov2fuserpacksitems differs from the PUser one by
// a single letter, so check the slot, key and path together when editing.
std::shared_ptr<ConfigRecommendPackItem> ConfigManagerMeta::configRecommendPackItem_Starter_FUser() {
  return Cached<ConfigRecommendPackItem>(_configRecommendPackItem_Starter_FUser, "configpromov2fuserpacksitems",
                                        "Config/Recommend/StarterPack_v2/ConfigPromoV2FUserPacksItems");
}
// UnloadStarterPackConfig passes null here. Like the other starter setters it hands Store the key
// and not the slot.
void ConfigManagerMeta::configRecommendPackItem_Starter_FUser(std::shared_ptr<ConfigRecommendPackItem> table) {
  Store("configpromov2fuserpacksitems", std::move(table));
}

// The PUser counterpart, reached by passing true; it works the same whatever UsePaidUserTables
// says, so code can read this set directly.
std::shared_ptr<ConfigRecommend> ConfigManagerMeta::configRecommend_Starter_PUser() { return KeptStarterOffers(true); }
void ConfigManagerMeta::configRecommend_Starter_PUser(std::shared_ptr<ConfigRecommend> table) {
  Store("configpromov2puser", std::move(table));
}

// Reads the PUser packs regardless of the current user. Callers that want the set for the current
// user go through configRecommendPack_Starter.
std::shared_ptr<ConfigRecommendPack> ConfigManagerMeta::configRecommendPack_Starter_PUser() {
  return Cached<ConfigRecommendPack>(_configRecommendPack_Starter_PUser, "configpromov2puserpacks",
                                    "Config/Recommend/StarterPack_v2/ConfigPromoV2PUserPacks");
}
void ConfigManagerMeta::configRecommendPack_Starter_PUser(std::shared_ptr<ConfigRecommendPack> table) {
  Store("configpromov2puserpacks", std::move(table));
}

std::shared_ptr<ConfigRecommendPackItem> ConfigManagerMeta::configRecommendPackItem_Starter_PUser() {
  return Cached<ConfigRecommendPackItem>(_configRecommendPackItem_Starter_PUser, "configpromov2puserpacksitems",
                                        "Config/Recommend/StarterPack_v2/ConfigPromoV2PUserPacksItems");
}
// Both packs item setters of the starter sets take the same type, so only the method name keeps an
// FUser table out of the PUser entry.
void ConfigManagerMeta::configRecommendPackItem_Starter_PUser(std::shared_ptr<ConfigRecommendPackItem> table) {
  Store("configpromov2puserpacksitems", std::move(table));
}

// A single table and not part of a set of three. UnLoadMetaTables empties this entry as its last
// step.
std::shared_ptr<ConfigBasicGamePack> ConfigManagerMeta::configBasicGamePack() {
  return Cached<ConfigBasicGamePack>("configbasicgamepack", "Config/Recommend/Payment/ConfigBasicGamePack");
}
void ConfigManagerMeta::configBasicGamePack(std::shared_ptr<ConfigBasicGamePack> table) {
  Store("configbasicgamepack", std::move(table));
}

// The key ends in items, in the plural, while type and method say Item.
std::shared_ptr<ConfigFirstPurchaseItem> ConfigManagerMeta::configFirstPurchaseItem() {
  return Cached<ConfigFirstPurchaseItem>("configfirstpurchaseitems",
                                        "Config/PromoPack/ConfigFirstPurchaseItems");
}

// Read apart from the piggy bank offers, packs and items above; it shares neither key nor table
// type with them.
std::shared_ptr<ConfigPiggyBankInfo> ConfigManagerMeta::configPiggyBankInfo() {
  return Cached<ConfigPiggyBankInfo>("configpiggybankinfo", "Config/PiggyBank/ConfigPiggyBankInfo");
}

// Key and path spell the name as romorule, and the setter below uses the same spelling, so a
// search for promorule does not find the strings. Unlike the starter offers and packs, the rules
// go through the plain keyed form with no member slot.
std::shared_ptr<ConfigPromoRule> ConfigManagerMeta::configPromoRule_FUser() {
  return Cached<ConfigPromoRule>("configromorulefuser",
                                "Config/Recommend/StarterPack_v2/ConfigRomoRuleFUser");
}
// Null from UnloadStarterPackConfig arrives here just before ResetStarterPackConst asks for the
// rules again.
void ConfigManagerMeta::configPromoRule_FUser(std::shared_ptr<ConfigPromoRule> table) {
  Store("configromorulefuser", std::move(table));
}

// The rule tables lie in the same StarterPack_v2 folder as the starter offers, and the PUser and
// FUser versions share one type.
std::shared_ptr<ConfigPromoRule> ConfigManagerMeta::configPromoRule_PUser() {
  return Cached<ConfigPromoRule>("configromorulepuser",
                                "Config/Recommend/StarterPack_v2/ConfigRomoRulePUser");
}
void ConfigManagerMeta::configPromoRule_PUser(std::shared_ptr<ConfigPromoRule> table) {
  Store("configromorulepuser", std::move(table));
}

std::shared_ptr<ConfigExtraReward> ConfigManagerMeta::configExtraReward() {
  return Cached<ConfigExtraReward>("configextrareward", "Config/ExtraReward/ConfigExtraReward");
}

// Taken from the Config/Map folder, not from one of the reward or offer folders.
std::shared_ptr<ConfigLuckyMissionGift> ConfigManagerMeta::configLuckyMissionGift() {
  return Cached<ConfigLuckyMissionGift>("configluckymissiongift", "Config/Map/ConfigLuckyMissionGift");
}

// The strings spell out timing gift where the method has TG, and the key timinggiftitems has no
// config prefix.
std::shared_ptr<ConfigTimingGiftItem> ConfigManagerMeta::configTGItem() {
  return Cached<ConfigTimingGiftItem>("timinggiftitems", "Config/TimingGift/TimingGiftItems");
}

std::shared_ptr<ConfigTimingGiftFreeTime> ConfigManagerMeta::configTGFreeTime() {
  return Cached<ConfigTimingGiftFreeTime>("timinggiftfreetime", "Config/TimingGift/TimingGiftFreeTime");
}

// The key has no config prefix either, since the resource itself is called ConvertEventLootBox.
std::shared_ptr<ConfigConvertEventLootBox> ConfigManagerMeta::configConvertEventLootBox() {
  return Cached<ConfigConvertEventLootBox>("converteventlootbox", "Config/LootBox/ConvertEventLootBox");
}

// Shares its table type with configGLootBox_Event below; the _event ending in key and path is what
// keeps the two tables apart.
std::shared_ptr<GLootBoxConfig> ConfigManagerMeta::configGLootBox() {
  return Cached<GLootBoxConfig>("glootbox", "Config/LootBox/glootbox");
}
// Key and resource drop the leading G of the method name: lootboxitemrate, not glootboxitemrate.
// The mod level rate table below does the same.
std::shared_ptr<GLootBoxItemRateConfig> ConfigManagerMeta::configGLootboxItemRate() {
  return Cached<GLootBoxItemRateConfig>("lootboxitemrate", "Config/LootBox/LootboxItemRate");
}
std::shared_ptr<GLootBoxModLevelRateConfig> ConfigManagerMeta::configGLootboxModLevelRate() {
  return Cached<GLootBoxModLevelRateConfig>("lootboxmodlevelrate", "Config/LootBox/LootboxModLevelRate");
}
// The three _Event getters use bare names without the Config/LootBox folder. Each one mirrors an
// ordinary loot box getter above with the same type, so code can be handed either version.
std::shared_ptr<GLootBoxConfig> ConfigManagerMeta::configGLootBox_Event() {
  return Cached<GLootBoxConfig>("glootbox_event", "GlootBox_Event");
}
std::shared_ptr<GLootBoxItemRateConfig> ConfigManagerMeta::configGLootboxItemRate_Event() {
  return Cached<GLootBoxItemRateConfig>("lootboxitemrate_event", "LootboxItemRate_Event");
}
std::shared_ptr<GLootBoxModLevelRateConfig> ConfigManagerMeta::configGLootboxModLevelRate_Event() {
  return Cached<GLootBoxModLevelRateConfig>("lootboxmodlevelrate_event", "LootboxModLevelRate_Event");
}

// The folder is spelled CroosbowMission in this path and in the three that follow; the string has
// to match the resource, so leave the spelling as it is.
std::shared_ptr<ConfigEventGunTrialReward> ConfigManagerMeta::configEventGunTrialReward() {
  return Cached<ConfigEventGunTrialReward>("eventguntrialreward",
                                          "Config/CroosbowMission/EventGunTrialReward");
}
void ConfigManagerMeta::configEventGunTrialReward(std::shared_ptr<ConfigEventGunTrialReward> table) {
  Store("eventguntrialreward", std::move(table));
}

// The method speaks of required items, but key and resource are called eventguntrialrand. Use that
// key when looking for the table by name.
std::shared_ptr<ConfigEventGunTrialItemRequired> ConfigManagerMeta::configEventGunTrialItemRequired() {
  return Cached<ConfigEventGunTrialItemRequired>("eventguntrialrand",
                                                "Config/CroosbowMission/EventGunTrialRand");
}
// Keeps to the eventguntrialrand key of the getter, not to a key formed from the method name.
void ConfigManagerMeta::configEventGunTrialItemRequired(std::shared_ptr<ConfigEventGunTrialItemRequired> table) {
  Store("eventguntrialrand", std::move(table));
}

std::shared_ptr<ConfigForm3GachaBox> ConfigManagerMeta::configForm3GachaBox() {
  return Cached<ConfigForm3GachaBox>("configform3gachabox", "Config/CroosbowMission/ConfigForm3GachaBox");
}
// Changes the boxes only. The rewards are a separate entry with a separate setter, so a new set of
// boxes needs a matching call for the rewards.
void ConfigManagerMeta::configForm3GachaBox(std::shared_ptr<ConfigForm3GachaBox> table) {
  Store("configform3gachabox", std::move(table));
}

std::shared_ptr<ConfigForm3GachaReward> ConfigManagerMeta::configForm3GachaReward() {
  return Cached<ConfigForm3GachaReward>("configform3gachareward",
                                       "Config/CroosbowMission/ConfigForm3GachaReward");
}
void ConfigManagerMeta::configForm3GachaReward(std::shared_ptr<ConfigForm3GachaReward> table) {
  Store("configform3gachareward", std::move(table));
}

// Chooses anew on each call and keeps no memory of the choice. If UsePaidUserTables changes
// between two calls, the offers could come from one set and the packs from the other, so fetch the
// tables that are used together at the same time.
std::shared_ptr<ConfigRecommend> ConfigManagerMeta::configRecommend_Starter() {
  return UsePaidUserTables() ? configRecommend_Starter_PUser() : configRecommend_Starter_FUser();
}

std::shared_ptr<ConfigRecommendPack> ConfigManagerMeta::configRecommendPack_Starter() {
  return UsePaidUserTables() ? configRecommendPack_Starter_PUser() : configRecommendPack_Starter_FUser();
}

// The three starter getters and configPromoRule ask the same question, which keeps offers, packs,
// items and rules on one set as long as the answer stays the same.
std::shared_ptr<ConfigRecommendPackItem> ConfigManagerMeta::configRecommendPackItem_Starter() {
  return UsePaidUserTables() ? configRecommendPackItem_Starter_PUser() : configRecommendPackItem_Starter_FUser();
}

// ResetStarterPackConst reads the rules through this getter, so the recommendation type it sets
// follows the set chosen here.
std::shared_ptr<ConfigPromoRule> ConfigManagerMeta::configPromoRule() {
  return UsePaidUserTables() ? configPromoRule_PUser() : configPromoRule_FUser();
}

// Pattern of the special offer getters: Own gets a member slot and a path, with no registry key.
// These tables have no setters here and the unload methods below do not name their slots.
std::shared_ptr<ConfigRecommendPack> ConfigManagerMeta::configRecommendPack_SpecialOffers00() {
  return Own(_configRecommendPack_SpecialOffers00, kSpecialOffersPacks);
}

std::shared_ptr<ConfigRecommendPackItem> ConfigManagerMeta::configRecommendPackItem_SpecialOffers00() {
  return Own(_configRecommendPackItem_SpecialOffers00, kSpecialOffersItems);
}

// Reads the same resource as the plain configRecommend_SpecialOffers member but keeps it in a slot
// of its own. Setting that member to null in UnLoadMetaTables therefore leaves this slot alone.
std::shared_ptr<ConfigRecommend> ConfigManagerMeta::configRecommend_SpecialOffers00() {
  return Own(_configRecommend_SpecialOffers00, kSpecialOffers);
}

// The number in the method name is the loop number in the path: 01 reads Loop1_ and 05 reads
// Loop5_, while 00 has no prefix. Each slot has its own path, so when adding a loop, change both.
std::shared_ptr<ConfigRecommendPack> ConfigManagerMeta::configRecommendPack_SpecialOffers01() {
  return Own(_configRecommendPack_SpecialOffers01,
             "Config/Recommend/EventPack/Loop1_ConfigSpecialOfferPacks");
}

// The prefix goes on the file name and not on the folder; all loops lie together in
// Config/Recommend/EventPack.
std::shared_ptr<ConfigRecommendPackItem> ConfigManagerMeta::configRecommendPackItem_SpecialOffers01() {
  return Own(_configRecommendPackItem_SpecialOffers01,
             "Config/Recommend/EventPack/Loop1_ConfigSpecialOfferPacksItems");
}

std::shared_ptr<ConfigRecommend> ConfigManagerMeta::configRecommend_SpecialOffers01() {
  return Own(_configRecommend_SpecialOffers01, "Config/Recommend/EventPack/Loop1_ConfigSpecialOffer");
}

// Nothing here picks a loop by number. The caller selects one by calling the getters with the
// matching ending, and should use the same ending for packs, items and offers.
std::shared_ptr<ConfigRecommendPack> ConfigManagerMeta::configRecommendPack_SpecialOffers02() {
  return Own(_configRecommendPack_SpecialOffers02,
             "Config/Recommend/EventPack/Loop2_ConfigSpecialOfferPacks");
}

std::shared_ptr<ConfigRecommendPackItem> ConfigManagerMeta::configRecommendPackItem_SpecialOffers02() {
  return Own(_configRecommendPackItem_SpecialOffers02,
             "Config/Recommend/EventPack/Loop2_ConfigSpecialOfferPacksItems");
}

std::shared_ptr<ConfigRecommend> ConfigManagerMeta::configRecommend_SpecialOffers02() {
  return Own(_configRecommend_SpecialOffers02, "Config/Recommend/EventPack/Loop2_ConfigSpecialOffer");
}

// The slots are separate members, so reading loop 3 leaves the tables of the other loops where
// they are.
std::shared_ptr<ConfigRecommendPack> ConfigManagerMeta::configRecommendPack_SpecialOffers03() {
  return Own(_configRecommendPack_SpecialOffers03,
             "Config/Recommend/EventPack/Loop3_ConfigSpecialOfferPacks");
}

std::shared_ptr<ConfigRecommendPackItem> ConfigManagerMeta::configRecommendPackItem_SpecialOffers03() {
  return Own(_configRecommendPackItem_SpecialOffers03,
             "Config/Recommend/EventPack/Loop3_ConfigSpecialOfferPacksItems");
}

std::shared_ptr<ConfigRecommend> ConfigManagerMeta::configRecommend_SpecialOffers03() {
  return Own(_configRecommend_SpecialOffers03, "Config/Recommend/EventPack/Loop3_ConfigSpecialOffer");
}

// The compiler sees the same types for each loop. A slot of one loop paired with the path of
// another would build and then serve the wrong offers.
std::shared_ptr<ConfigRecommendPack> ConfigManagerMeta::configRecommendPack_SpecialOffers04() {
  return Own(_configRecommendPack_SpecialOffers04,
             "Config/Recommend/EventPack/Loop4_ConfigSpecialOfferPacks");
}

std::shared_ptr<ConfigRecommendPackItem> ConfigManagerMeta::configRecommendPackItem_SpecialOffers04() {
  return Own(_configRecommendPackItem_SpecialOffers04,
             "Config/Recommend/EventPack/Loop4_ConfigSpecialOfferPacksItems");
}

std::shared_ptr<ConfigRecommend> ConfigManagerMeta::configRecommend_SpecialOffers04() {
  return Own(_configRecommend_SpecialOffers04, "Config/Recommend/EventPack/Loop4_ConfigSpecialOffer");
}

// Highest loop number with a getter; a further loop needs a slot, three getters and three lines in
// Accessors.
std::shared_ptr<ConfigRecommendPack> ConfigManagerMeta::configRecommendPack_SpecialOffers05() {
  return Own(_configRecommendPack_SpecialOffers05,
             "Config/Recommend/EventPack/Loop5_ConfigSpecialOfferPacks");
}

std::shared_ptr<ConfigRecommendPackItem> ConfigManagerMeta::configRecommendPackItem_SpecialOffers05() {
  return Own(_configRecommendPackItem_SpecialOffers05,
             "Config/Recommend/EventPack/Loop5_ConfigSpecialOfferPacksItems");
}

std::shared_ptr<ConfigRecommend> ConfigManagerMeta::configRecommend_SpecialOffers05() {
  return Own(_configRecommend_SpecialOffers05, "Config/Recommend/EventPack/Loop5_ConfigSpecialOffer");
}

// The FreeUser set is not tied to UsePaidUserTables. In contrast to the starter tables there is no
// getter here that chooses between this set and the PaidUser one, so the choice is left to the
// caller.
std::shared_ptr<ConfigRecommendPack> ConfigManagerMeta::configRecommendPack_SpecialOffersFree() {
  return Own(_configRecommendPack_SpecialOffersFree,
             "Config/Recommend/EventPack/FreeUser_ConfigSpecialOfferPacks");
}

std::shared_ptr<ConfigRecommendPackItem> ConfigManagerMeta::configRecommendPackItem_SpecialOffersFree() {
  return Own(_configRecommendPackItem_SpecialOffersFree,
             "Config/Recommend/EventPack/FreeUser_ConfigSpecialOfferPacksItems");
}

std::shared_ptr<ConfigRecommend> ConfigManagerMeta::configRecommend_SpecialOffersFree() {
  return Own(_configRecommend_SpecialOffersFree, "Config/Recommend/EventPack/FreeUser_ConfigSpecialOffer");
}

// Same three-table layout as the FreeUser set, told apart by the PaidUser_ prefix and by its own
// slots.
std::shared_ptr<ConfigRecommendPack> ConfigManagerMeta::configRecommendPack_SpecialOffersPaid() {
  return Own(_configRecommendPack_SpecialOffersPaid,
             "Config/Recommend/EventPack/PaidUser_ConfigSpecialOfferPacks");
}

std::shared_ptr<ConfigRecommendPackItem> ConfigManagerMeta::configRecommendPackItem_SpecialOffersPaid() {
  return Own(_configRecommendPackItem_SpecialOffersPaid,
             "Config/Recommend/EventPack/PaidUser_ConfigSpecialOfferPacksItems");
}

std::shared_ptr<ConfigRecommend> ConfigManagerMeta::configRecommend_SpecialOffersPaid() {
  return Own(_configRecommend_SpecialOffersPaid, "Config/Recommend/EventPack/PaidUser_ConfigSpecialOffer");
}

// Empties the three permanent entries by storing null under their keys. Tables still held
// elsewhere through a shared_ptr live on until the last holder lets go. The three calls use
// different keys, so their order does not matter.
void ConfigManagerMeta::UnloadPermanentPackConfig() {
  configRecommendPack_Permanent(nullptr);
  configRecommendPackItem_Permanent(nullptr);
  configRecommend_Permanent(nullptr);
}

// Works like the permanent pack unload, for configitem, configitempacks and configitempacksitems.
// The nullptr argument selects the setter overload; without an argument these calls would be
// reads.
void ConfigManagerMeta::UnloadSupportItemConfig() {
  configSupportItem(nullptr);
  configSupportItemPack(nullptr);
  configSupportItemPackItem(nullptr);
}

// Empties both starter sets, not just the one in use, so no old table is left under the other keys
// if UsePaidUserTables later gives a different answer. It ends by working out the values that
// depend on the rules again.
void ConfigManagerMeta::UnloadStarterPackConfig() {
  configRecommend_Starter_FUser(nullptr);
  configRecommend_Starter_PUser(nullptr);
  configRecommendPack_Starter_FUser(nullptr);
  configRecommendPack_Starter_PUser(nullptr);
  configRecommendPackItem_Starter_FUser(nullptr);
  configRecommendPackItem_Starter_PUser(nullptr);
  // The rules have to be emptied before the reset below, because the reset reads them and would
  // otherwise work from the old table.
  configPromoRule_FUser(nullptr);
  configPromoRule_PUser(nullptr);
  // This asks for the promo rules again right away, so one of the two rule entries just emptied is
  // requested once more before the method returns.
  ResetStarterPackConst();
}

// Derives recommendSystemType from the first promo rule of the current set and then tells the
// listener, if there is one. The rule table itself must be available, since it is used directly;
// only a missing first record is handled.
void ConfigManagerMeta::ResetStarterPackConst() {
  // With no first record the type keeps its earlier value, but the callback below still runs.
  if (const auto rule = configPromoRule()->FirstRecord()) {
    // A value of -1 in either field is enough. With nextID_Bought 5 and nextID_Ignored -1 the
    // result is TYPE2; with 5 and 7 it is TYPE1.
    const bool endsEarly = rule->nextID_Bought == -1 || rule->nextID_Ignored == -1;
    recommendSystemType = endsEarly ? RecommendSytem::TYPE2 : RecommendSytem::TYPE1;
  }
  // Called after the type is set, so the listener sees the new value. The check is needed because
  // calling an empty callback would fail.
  if (onStarterPackReset) onStarterPackReset();
}

// Reads the three Form2 tables afresh, from the same paths that InitMetaTables uses. The members
// point to new tables afterwards, so callers should read them again instead of keeping an old
// pointer.
void ConfigManagerMeta::ReloadSpecialOfferConfigForm2() {
  // All three slots are cleared before the first load, so Own starts from empty slots and no old
  // Form2 table stands beside a new one while loading goes on.
  configRecommendPack_SpecialOffersForm2 = nullptr;
  configRecommendPackItem_SpecialOffersForm2 = nullptr;
  configRecommend_SpecialOffersForm2 = nullptr;
  // The returned value is not needed here; the call is made to fill the slot passed as first
  // argument.
  Own(configRecommendPack_SpecialOffersForm2, kForm2Packs);
  Own(configRecommendPackItem_SpecialOffersForm2, kForm2Items);
  Own(configRecommend_SpecialOffersForm2, kForm2Offers);
}

// Copies the life time of suggestion cash offer 0 into specialCashPackTimelife. The value is a
// copy, so a later change to the table has no effect until this runs again.
void ConfigManagerMeta::LoadConstSpecialCashPack() {
  // Without that offer the life time stays as it was; the bookkeeping then keeps its last value.
  if (const auto offer = configSuggestionCash()->GetConfigById(0)) specialCashPackTimelife = offer->lifeTime();
}

// Fills the member slots that are read directly and not through a getter, then runs the steps that
// build on loaded config. Keyed tables are not requested here, apart from the suggestion cash
// table in the last step.
void ConfigManagerMeta::InitMetaTables() {
  // These slots share their paths with the SpecialOffers00 getters but are separate members,
  // filled by a separate call to Own.
  Own(configRecommendPack_SpecialOffers, kSpecialOffersPacks);
  Own(configRecommendPackItem_SpecialOffers, kSpecialOffersItems);
  Own(configRecommend_SpecialOffers, kSpecialOffers);
  Own(configRecommendPack_SpecialOffersForm2, kForm2Packs);
  Own(configRecommendPackItem_SpecialOffersForm2, kForm2Items);
  Own(configRecommend_SpecialOffersForm2, kForm2Offers);
  Own(configLootBox, kLootBox);
  // Optional hook, skipped when it is not set. It runs after the special offer and loot box slots
  // have been filled, so it can use them.
  if (context.initEventDataPackages) context.initEventDataPackages();
  // Comes after the hook, so the life time is read from whatever suggestion cash table is in place
  // once the hook has finished.
  LoadConstSpecialCashPack();
}

// Drops the plain special offer tables, the permanent set and the basic game pack. The Form2
// members, configLootBox and the numbered special offer slots are not touched here.
void ConfigManagerMeta::UnLoadMetaTables() {
  // These are plain members, so assigning null gives up this object's share directly; there is no
  // key to clear for them.
  configRecommendPack_SpecialOffers = nullptr;
  configRecommendPackItem_SpecialOffers = nullptr;
  configRecommend_SpecialOffers = nullptr;
  UnloadPermanentPackConfig();
  // Selects the setter overload, which stores null under configbasicgamepack.
  configBasicGamePack(nullptr);
}

}  // namespace VIrizuzu
