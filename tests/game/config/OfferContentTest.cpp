// The built-in shop, offer, reward, spin, loot box and event content: every table loads through
// its accessor without an error, and the tables agree with each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

#include "engine/assets/Resources.h"
#include "game/config/ConfigBattle.h"
#include "game/config/ConfigEvents.h"
#include "game/config/ConfigLootBox.h"
#include "game/config/ConfigOffers.h"
#include "game/config/ConfigPacks.h"
#include "game/config/ConfigRewards.h"
#include "game/config/ConfigTimingGift.h"
#include "game/config/ConfigSceneObject.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/ConfigMission.h"
#include "game/config/ConfigZombie.h"
#include "game/config/registry/ConfigManager.h"
#include "game/framework/tables/ConfigLoader.h"
#include "game/framework/tables/TableAssetLookup.h"
#include "support/LogCapture.h"

namespace VIrizuzu {
namespace {

// The ASSERT returns from this helper alone, which keeps the next line from dereferencing null
// while the calling test goes on to its other tables.
template <class T>
void ExpectLoaded(const std::shared_ptr<T>& table, std::string_view name) {
  ASSERT_TRUE(table) << name;
  EXPECT_TRUE(table->isLoaded() && !table->isEmpty()) << name;
}

TEST(OfferContent, EveryTableLoadsThroughItsAccessorWithoutAnError) {
  // The capture begins before the registry exists, so errors logged during Init count as well.
  hm::test::LogCapture log;
  ConfigManager registry;
  registry.Init();
  // Walking the registry's own list of accessors means that a newly listed table is tested without
  // a change here.
  for (const RegistryAccessor& accessor : ConfigManagerMeta::Accessors()) {
    const auto table = accessor.read(registry);
    ASSERT_TRUE(table) << accessor.name;
    // The addresses are compared, not the names. If two accessors had the same name, the search
    // could return only one of them and the other would fail here.
    EXPECT_EQ(ConfigManager::FindAccessor(accessor.name), &accessor) << accessor.name;
  }
  // These three are members read directly, with no accessor call that could load them at this
  // point, so they must have been filled already.
  ExpectLoaded(registry.configRecommend_SpecialOffers, "special offers");
  ExpectLoaded(registry.configRecommendPackItem_SpecialOffersForm2, "form 2");
  ExpectLoaded(registry.configLootBox, "loot box");
  ExpectLoaded(registry.configBasicGamePack(), "bank");
  ExpectLoaded(registry.configEventBattleChestPackItem(), "event battle chest");
  ExpectLoaded(registry.configForm3GachaReward(), "gacha");

  // The live event's tables, read by its controller from the event folder.
  using GFramework::ConfigLoader;
  // The tables from here on are loaded by path and do not go through the registry, so the walk
  // over the accessors says nothing about them.
  const std::string folder = "DataEvents/Configs/", boss = "DataEvents/Frankenstein/";
  ExpectLoaded(ConfigLoader::LoadDataConfig<ConfigLazyEventCtrler>({folder + "EventForm1_Controller"}), "crates");
  for (const char* file : {"EventForm1_PercentRewardsNormal", "EventForm1_PercentRewardsEpic"})
    ExpectLoaded(ConfigLoader::LoadDataConfig<ConfigLazyEventRewardTypePct>({folder + file}), file);
  for (const char* file : {"EventForm1_PercentRewardsValueNormal", "EventForm1_PercentRewardsValueEpic"})
    ExpectLoaded(ConfigLoader::LoadDataConfig<ConfigLazyEventRewardValuePct>({folder + file}), file);
  ExpectLoaded(ConfigLoader::LoadDataConfig<ConfigEnvironmentPosition>({folder + "ConfigEventObjectPosition"}), "event object");
  ExpectLoaded(ConfigLoader::LoadDataConfig<ConfigLazyEvent2ItemRequired>({folder + "EventForm2_Rank"}), "ranks");
  ExpectLoaded(ConfigLoader::LoadDataConfig<ConfigLazyEvent2Reward>({folder + "EventForm2_Rewards"}), "rank rewards");
  ExpectLoaded(ConfigLoader::LoadDataConfig<ConfigLazyEventBossChallengeBiasHealth>(
                   {boss + "SubEvent_ConfigBattleBiasHealth"}), "bias health");
  ExpectLoaded(ConfigLoader::LoadDataConfig<ConfigLazyEventBossChallengeReward>({boss + "SubEvent_Reward"}), "boss rewards");
  ExpectLoaded(ConfigLoader::LoadDataConfig<ConfigLazyEventFrankensteinSkin>({boss + "SubEvent_Skin"}), "skin");
  // The boss event uses the ordinary battle, mission and zombie table types with files of its own,
  // so a change to one of those record layouts affects these files too.
  ExpectLoaded(ConfigLoader::LoadDataConfig<ConfigBattle>({boss + "SubEvent_ConfigBattle"}), "boss battles");
  ExpectLoaded(ConfigLoader::LoadDataConfig<ConfigMission>({boss + "SubEvent_ConfigMission"}), "boss waves");
  ExpectLoaded(ConfigLoader::LoadDataConfig<ConfigZombie>({boss + "SubEvent_ConfigZombie"}), "boss zombies");
  // Both tables are kept because the loop at the end of the test looks up each piece of equipment
  // of the first in the second.
  const auto equip = ConfigLoader::LoadDataConfig<ConfigLazyEventZombieEquip>({folder + "EventEquip"});
  const auto detail = ConfigLoader::LoadDataConfig<ConfigLazyEventZombieEquipDetail>({folder + "EventEquipDetail"});
  ExpectLoaded(equip, "equipment");
  ExpectLoaded(detail, "placement");
  ExpectLoaded(ConfigLoader::LoadDataConfig<ConfigLazyEventZombieSkin>({folder + "EventSkin"}), "zombie skin");
  ExpectLoaded(ConfigLoader::LoadDataConfig<ConfigGeneralEvent>({"DataEvents/ConfigGeneralEvent"}), "general");

  // The streamed text is built only when the comparison fails. It shows the first captured line,
  // and the test for an empty capture keeps front() from being called on an empty list.
  EXPECT_EQ(log.Errors(), 0) << (log.Lines().empty() ? "" : log.Lines().front().text);

  // Every piece of event equipment has its default placement.
  for (const auto& piece : equip->records()) EXPECT_TRUE(detail->GetConfigById(piece->EquipId, 42)) << piece->EquipId;
}

// The header line of a built-in table names the record's columns in order, so no column has
// slipped.
template <class R>
void ExpectHeader(const std::string& path) {
  // The expected header is put together from the schema, with a tab before every name but the
  // first: the string is still empty at that point, so no separator is added.
  std::string expected;
  for (const auto* column : R::TableSchema().columns()) expected += (expected.empty() ? "" : "\t") + column->name;
  const auto text = GFramework::FindTableAsset(path);
  // An ASSERT, since the next line reads through the result. It leaves only this helper, so the
  // other headers are still compared.
  ASSERT_TRUE(text) << path;
  // If the text had no line break, find would return npos and substr would take the whole text, so
  // a table of just a header line is compared correctly.
  EXPECT_EQ(text->substr(0, text->find('\n')), expected) << path;
}

// A table can load without complaint under a wrong header, as the one-letter header of the
// crossbow test shows, so the names need a check of their own. One file stands for each record
// type here, and other files of the same type are not compared.
TEST(OfferContent, HeadersFollowTheRecords) {
  ExpectHeader<RecommendRecord>("Config/Recommend/Payment/1_Gold/ConfigGold");
  ExpectHeader<RecommendPackRecord>("Config/Recommend/BattleChest/ConfigBattleChestPacks");
  ExpectHeader<RecommendPackItemRecord>("DataEvents/ConfigEventPacksItems");
  ExpectHeader<ConfigPromoRuleRecord>("Config/Recommend/StarterPack_v2/ConfigRomoRuleFUser");
  ExpectHeader<PackConfig>("Config/Recommend/Payment/ConfigBasicGamePack");
  ExpectHeader<FirstPurchaseItemRecord>("Config/PromoPack/ConfigFirstPurchaseItems");
  ExpectHeader<ConfigPiggyBankRecord>("Config/PiggyBank/ConfigPiggyBankInfo");
  ExpectHeader<ConfigExtraRewardRecord>("Config/ExtraReward/ConfigExtraReward");
  ExpectHeader<ConfigLuckyMissionGiftRecord>("Config/Map/ConfigLuckyMissionGift");
  ExpectHeader<ConfigTGItemData>("Config/TimingGift/TimingGiftItems");
  ExpectHeader<ConfigLootBoxRecord>("Config/LootBox/LootBox");
  ExpectHeader<ConfigEventGunTrialRewardsRecord>("Config/CroosbowMission/EventGunTrialReward");
  ExpectHeader<ConfigForm3GachaBoxRecord>("Config/CroosbowMission/ConfigForm3GachaBox");
  ExpectHeader<ConfigForm3GachaRewardRecord>("Config/CroosbowMission/ConfigForm3GachaReward");
  ExpectHeader<LazyEventDataPercentRewardTypeRecord>("DataEvents/Configs/EventForm1_PercentRewardsNormal");
  ExpectHeader<LazyEventDataPercentRewardValueRecord>("DataEvents/Configs/EventForm1_PercentRewardsValueNormal");
  ExpectHeader<ConfigLazyEventFrankensteinSkinRecord>("DataEvents/Frankenstein/SubEvent_Skin");
  ExpectHeader<ConfigLazyEventZombieEquipDetailRecord>("DataEvents/Configs/EventEquipDetail");
}

// Each offer's packs and each pack's items exist, in every family the registry serves.
void ExpectConsistentSet(const ConfigRecommend& offers, const ConfigRecommendPack& packs,
                         const ConfigRecommendPackItem& items, std::string_view name) {
  // Ids must run 0, 1, 2 and so on in row order, so an offer inserted in the middle shifts the ids
  // after it and the packs that refer to them must be changed along with it.
  for (size_t i = 0; i < offers.records().size(); ++i) {
    EXPECT_EQ(offers.records()[i]->id, static_cast<int32_t>(i)) << name << ": ids are row positions";
  }
  for (const auto& pack : packs.records()) {
    // A pack points to its offer through promoType. The braces turn the index into an int for the
    // message, since a byte-sized type would be printed as a character.
    EXPECT_TRUE(offers.GetConfigById(pack->promoType)) << name << " pack " << int{pack->index};
    // The items point back to the pack by its index, so a pack whose index is changed without its
    // items fails here as an empty list.
    EXPECT_FALSE(items.GetListItemByPackID(pack->index).empty()) << name << " pack " << int{pack->index};
  }
}

// A gun in a pack shows the picture at Guns/<icon>/Images/<icon>: each gun item of the built-in
// packs names one that ships.
TEST(OfferContent, EveryPackedGunNamesAShippedPicture) {
  ConfigManager registry;
  registry.Init();
  // The icon name is used twice, for the folder and for the file: an icon "abc" has to exist as
  // Guns/abc/Images/abc.png under the content root.
  const auto picture = [](const std::string& icon) {
    return std::filesystem::exists(hm::Resources::ContentRoot() / ("Guns/" + icon + "/Images/" + icon + ".png"));
  };
  // Counts the guns that were checked. Without it the test would pass if no item had the type
  // "GUN", for example after a change to how that word is written.
  int guns = 0;
  for (const auto& table : {registry.configRecommendPackItem_Starter_FUser(), registry.configRecommendPackItem_Starter_PUser(),
                            registry.configRecommendPackItem_Trigger()}) {
    for (const auto& item : table->records()) {
      if (item->type != "GUN") continue;
      ++guns;
      EXPECT_TRUE(picture(item->icon)) << item->item << ": " << item->icon;
    }
  }
  // The first-purchase items have a record type of their own and cannot join the list of tables
  // above, so the same check is repeated for them.
  for (const auto& item : registry.configFirstPurchaseItem()->records()) {
    if (item->type != "GUN") continue;
    ++guns;
    EXPECT_TRUE(picture(item->icon)) << item->item << ": " << item->icon;
  }
  EXPECT_GE(guns, 4) << "the starter, trigger and first-purchase packs sell guns";
}

// An offer dialog draws its offer's title lines over the pack card, which carries the pack's own
// name: a title line that only repeats that name shows the same words twice on one screen.
TEST(OfferContent, DialogTitlesSayWhatTheirPackCardsDoNot) {
  ConfigManager registry;
  registry.Init();
  // Comparing in capitals makes "Starter Pack" and "STARTER PACK" count as the same words. The
  // parameter is an unsigned char because toupper is undefined for negative values, which a plain
  // char can hold for letters outside ASCII.
  const auto upper = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
  };
  // The shared pointers keep both tables of a family alive for the whole test.
  struct Family {
    const char* name;
    std::shared_ptr<ConfigRecommend> offers;
    std::shared_ptr<ConfigRecommendPack> packs;
  };
  // A new offer family has to be added to this list by hand, as nothing here collects them from
  // the registry. The "form 2" tables are members of the registry, while the others are read
  // through accessors.
  const Family families[] = {
      {"starter", registry.configRecommend_Starter_FUser(), registry.configRecommendPack_Starter_FUser()},
      {"starter paid", registry.configRecommend_Starter_PUser(), registry.configRecommendPack_Starter_PUser()},
      {"special", registry.configRecommend_SpecialOffers00(), registry.configRecommendPack_SpecialOffers00()},
      {"loop 1", registry.configRecommend_SpecialOffers01(), registry.configRecommendPack_SpecialOffers01()},
      {"loop 2", registry.configRecommend_SpecialOffers02(), registry.configRecommendPack_SpecialOffers02()},
      {"loop 3", registry.configRecommend_SpecialOffers03(), registry.configRecommendPack_SpecialOffers03()},
      {"loop 4", registry.configRecommend_SpecialOffers04(), registry.configRecommendPack_SpecialOffers04()},
      {"loop 5", registry.configRecommend_SpecialOffers05(), registry.configRecommendPack_SpecialOffers05()},
      {"free", registry.configRecommend_SpecialOffersFree(), registry.configRecommendPack_SpecialOffersFree()},
      {"paid", registry.configRecommend_SpecialOffersPaid(), registry.configRecommendPack_SpecialOffersPaid()},
      {"form 2", registry.configRecommend_SpecialOffersForm2, registry.configRecommendPack_SpecialOffersForm2}};
  int cards = 0;
  for (const Family& family : families) {
    // Both tables are dereferenced below, so a missing one ends the test here and the message says
    // which family it was.
    ASSERT_TRUE(family.offers && family.packs) << family.name;
    for (const auto& offer : family.offers->records()) {
      const std::string lines[] = {offer->title1, offer->title2, offer->title3, offer->title4};
      // Unused title lines may stay empty, but not all four of them.
      EXPECT_TRUE(std::any_of(std::begin(lines), std::end(lines), [](const std::string& l) { return !l.empty(); }))
          << family.name << " offer " << offer->id << " has no title";
      // The offer's id is the type its packs are filed under, so this gives exactly the cards
      // belonging to the titles at hand.
      for (const auto& pack : family.packs->GetListConfigByType(offer->id)) {
        ++cards;
        for (const std::string& line : lines) {
          // Whole lines are compared, so a title may contain the pack's name among other words. An
          // empty title line equals only an empty pack name, which means that a nameless pack
          // fails too if its offer leaves a line unused.
          EXPECT_NE(upper(line), upper(pack->name)) << family.name << " offer " << offer->id << ": " << line;
        }
      }
    }
  }
  // Eleven families are listed above, so this asks for at least as many cards in total as there
  // are families.
  EXPECT_GE(cards, 11) << "every family's offers have cards";
}

TEST(OfferContent, OfferFamiliesAgreeWithTheShopAndTheLootBoxes) {
  ConfigManager registry;
  registry.Init();
  // The arguments must be the offers, packs and items of the same family. The three types differ,
  // so a wrong order does not compile, but a table taken from another family would.
  ExpectConsistentSet(*registry.configGold(), *registry.configGoldPack(), *registry.configGoldPackItem(), "gold");
  ExpectConsistentSet(*registry.configRecommend_Starter_FUser(), *registry.configRecommendPack_Starter_FUser(),
                      *registry.configRecommendPackItem_Starter_FUser(), "starter");
  ExpectConsistentSet(*registry.configRecommend_Starter_PUser(), *registry.configRecommendPack_Starter_PUser(),
                      *registry.configRecommendPackItem_Starter_PUser(), "starter paid");
  ExpectConsistentSet(*registry.configPiggyBank(), *registry.configPiggyBankPack(), *registry.configPiggyBankPackItem(),
                      "piggy bank");
  ExpectConsistentSet(*registry.configRecommend_SpecialOffers05(), *registry.configRecommendPack_SpecialOffers05(),
                      *registry.configRecommendPackItem_SpecialOffers05(), "loop 5");
  ExpectConsistentSet(*registry.configRecommend_Event(), *registry.configRecommendPack_Event(),
                      *registry.configRecommendPackItem_Event(), "event");

  // The starter pack lends its gun to the trial battle: an offer of that name with a known gun.
  const auto starter = registry.configRecommend_Starter_FUser();
  // The offer is found by its exact name, capitals and space included, so renaming it in the
  // content breaks this search.
  const auto named = std::find_if(starter->records().begin(), starter->records().end(),
                                  [](const auto& offer) { return offer->name == "Starter Pack"; });
  // The iterator is dereferenced to get the offer's id, so the test has to stop here if nothing
  // was found.
  ASSERT_NE(named, starter->records().end());
  bool lendsGun = false;
  for (const auto& pack : registry.configRecommendPack_Starter_FUser()->GetListConfigByType((*named)->id)) {
    for (const auto& item : registry.configRecommendPackItem_Starter_FUser()->GetListItemByPackID(pack->index)) {
      // One gun in any pack of the offer is enough. The weapon table is asked by the item's name,
      // so a gun that is in the pack but unknown to that table does not count.
      lendsGun = lendsGun || (item->type == "GUN" && registry.configItem()->GetConfigByName(item->item));
    }
  }
  EXPECT_TRUE(lendsGun);

  // Battle-chest packs name loot boxes the table holds; event boxes turn into them.
  for (const auto& pack : registry.configBattleChestPack()->records()) {
    // The box id can stand in either of two columns. A negative purchaseId holds it with the sign
    // turned, so -3 means box 3. With zero or more, balanceUserType is the id.
    const int32_t box = pack->purchaseId < 0 ? -pack->purchaseId : pack->balanceUserType;
    // The id is narrowed to a byte for the look-up, so box ids have to stay within 0 to 255.
    EXPECT_TRUE(registry.configLootBox->GetConfigById(static_cast<uint8_t>(box))) << pack->name;
  }
  for (const auto& convert : registry.configConvertEventLootBox()->records()) {
    // This checks only the target of each conversion. The event box that it starts from is not
    // looked up.
    EXPECT_TRUE(registry.configLootBox->GetConfigById(static_cast<uint8_t>(convert->TargetBoxId)));
  }

  // Every boost has its bank pack (10 + the boost), and the lucky spin fills three reels.
  for (int boost = 0; boost < 8; ++boost) EXPECT_TRUE(registry.configBasicGamePack()->GetConfigByTypeA(10 + boost));
  // Each reel, 0 to 2, needs at least one item, or the spin would have nothing to show on it.
  for (uint8_t reel = 0; reel < 3; ++reel) EXPECT_FALSE(registry.configTGItem()->GetAllItemOfSpin(reel).empty());
  // The remaining checks ask for one entry each: the piggy bank's level 1, the extra reward's
  // configuration and the gacha box of type 1.
  EXPECT_TRUE(registry.configPiggyBankInfo()->GetPiggyBankInfoByLevel(1));
  EXPECT_TRUE(registry.configExtraReward()->GetConfig());
  EXPECT_TRUE(registry.configForm3GachaBox()->GetBoxByType(1));
}

}  // namespace
}  // namespace VIrizuzu
