#pragma once
// Accessors of the shop and offer tables (bank packs, first purchase, every offer family with its
// packs and pack items, starter packs by user type, special offers), the piggy bank, the extra
// reward, lucky gifts, the lucky spin, loot boxes and the gun-trial and gacha tables. See
// ConfigRegistryCore.h for how to add one.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "game/config/registry/ConfigRegistryCore.h"

namespace VIrizuzu {

enum class RecommendSytem : int32_t;
class ConfigRecommend;
class ConfigRecommendPack;
class ConfigRecommendPackItem;
class ConfigPromoRule;
class ConfigBasicGamePack;
class ConfigFirstPurchaseItem;
class ConfigPiggyBankInfo;
class ConfigExtraReward;
class ConfigLuckyMissionGift;
class ConfigTimingGiftItem;
class ConfigTimingGiftFreeTime;
class ConfigLootBox;
class ConfigConvertEventLootBox;
class GLootBoxConfig;
class GLootBoxItemRateConfig;
class GLootBoxModLevelRateConfig;
class ConfigEventGunTrialReward;
class ConfigEventGunTrialItemRequired;
class ConfigForm3GachaBox;
class ConfigForm3GachaReward;

class ConfigManagerMeta : public virtual ConfigRegistryCore {
 public:
  // The read accessors of this family, for GetConfigByName.
  static std::span<const RegistryAccessor> Accessors();

  // Offer families (offers, packs, pack items) and the shop's other tables. The single-argument
  // forms are the write accessors: null empties the entry so that it is read again.
  std::shared_ptr<ConfigRecommend> configGold();
  std::shared_ptr<ConfigRecommendPack> configGoldPack();
  std::shared_ptr<ConfigRecommendPackItem> configGoldPackItem();
  std::shared_ptr<ConfigRecommend> configGameMoney();
  std::shared_ptr<ConfigRecommendPack> configGameMoneyPack();
  std::shared_ptr<ConfigRecommendPackItem> configGameMoneyPackItem();
  std::shared_ptr<ConfigRecommend> configSuggestionCash();
  std::shared_ptr<ConfigRecommendPack> configSuggestionCashPack();
  std::shared_ptr<ConfigRecommendPackItem> configSuggestionCashPackItem();
  std::shared_ptr<ConfigRecommend> configSupportItem();
  void configSupportItem(std::shared_ptr<ConfigRecommend> table);
  std::shared_ptr<ConfigRecommendPack> configSupportItemPack();
  void configSupportItemPack(std::shared_ptr<ConfigRecommendPack> table);
  std::shared_ptr<ConfigRecommendPackItem> configSupportItemPackItem();
  void configSupportItemPackItem(std::shared_ptr<ConfigRecommendPackItem> table);
  std::shared_ptr<ConfigRecommend> configSupportBoost();
  std::shared_ptr<ConfigRecommendPack> configSupportBoostPack();
  std::shared_ptr<ConfigRecommendPackItem> configSupportBoostPackItem();
  std::shared_ptr<ConfigRecommend> configOfferBoost();
  std::shared_ptr<ConfigRecommendPack> configOfferBoostPack();
  std::shared_ptr<ConfigRecommendPackItem> configOfferBoostPackItem();
  std::shared_ptr<ConfigRecommend> configPvPMedal();
  std::shared_ptr<ConfigRecommendPack> configPvPMedalPack();
  std::shared_ptr<ConfigRecommendPackItem> configPvPMedalPackItem();
  std::shared_ptr<ConfigRecommend> configRecommend_Permanent();
  void configRecommend_Permanent(std::shared_ptr<ConfigRecommend> table);
  std::shared_ptr<ConfigRecommendPack> configRecommendPack_Permanent();
  void configRecommendPack_Permanent(std::shared_ptr<ConfigRecommendPack> table);
  std::shared_ptr<ConfigRecommendPackItem> configRecommendPackItem_Permanent();
  void configRecommendPackItem_Permanent(std::shared_ptr<ConfigRecommendPackItem> table);
  std::shared_ptr<ConfigRecommend> configRecommend_Trigger();
  std::shared_ptr<ConfigRecommendPack> configRecommendPack_Trigger();
  std::shared_ptr<ConfigRecommendPackItem> configRecommendPackItem_Trigger();
  std::shared_ptr<ConfigRecommend> configRecommend_Challenge();
  std::shared_ptr<ConfigRecommendPack> configRecommendPack_Challenge();
  std::shared_ptr<ConfigRecommendPackItem> configRecommendPackItem_Challenge();
  std::shared_ptr<ConfigRecommend> configPiggyBank();
  std::shared_ptr<ConfigRecommendPack> configPiggyBankPack();
  std::shared_ptr<ConfigRecommendPackItem> configPiggyBankPackItem();
  std::shared_ptr<ConfigRecommend> configBattleChest();
  std::shared_ptr<ConfigRecommendPack> configBattleChestPack();
  std::shared_ptr<ConfigRecommendPackItem> configBattleChestPackItem();
  std::shared_ptr<ConfigRecommend> configEventBattleChest();
  std::shared_ptr<ConfigRecommendPack> configEventBattleChestPack();
  std::shared_ptr<ConfigRecommendPackItem> configEventBattleChestPackItem();
  std::shared_ptr<ConfigRecommend> configRecommend_Event();
  void configRecommend_Event(std::shared_ptr<ConfigRecommend> table);
  std::shared_ptr<ConfigRecommendPack> configRecommendPack_Event();
  void configRecommendPack_Event(std::shared_ptr<ConfigRecommendPack> table);
  std::shared_ptr<ConfigRecommendPackItem> configRecommendPackItem_Event();
  void configRecommendPackItem_Event(std::shared_ptr<ConfigRecommendPackItem> table);
  std::shared_ptr<ConfigRecommend> configRecommend_EventSkin();
  void configRecommend_EventSkin(std::shared_ptr<ConfigRecommend> table);
  std::shared_ptr<ConfigRecommendPack> configRecommendPack_EventSkin();
  void configRecommendPack_EventSkin(std::shared_ptr<ConfigRecommendPack> table);
  std::shared_ptr<ConfigRecommendPackItem> configRecommendPackItem_EventSkin();
  void configRecommendPackItem_EventSkin(std::shared_ptr<ConfigRecommendPackItem> table);
  std::shared_ptr<ConfigRecommend> configRecommend_EventSkinSaleOff();
  void configRecommend_EventSkinSaleOff(std::shared_ptr<ConfigRecommend> table);
  std::shared_ptr<ConfigRecommendPack> configRecommendPack_EventSkinSaleOff();
  void configRecommendPack_EventSkinSaleOff(std::shared_ptr<ConfigRecommendPack> table);
  std::shared_ptr<ConfigRecommendPackItem> configRecommendPackItem_EventSkinSaleOff();
  void configRecommendPackItem_EventSkinSaleOff(std::shared_ptr<ConfigRecommendPackItem> table);
  std::shared_ptr<ConfigRecommend> configEventEquipments();
  void configEventEquipments(std::shared_ptr<ConfigRecommend> table);
  std::shared_ptr<ConfigRecommendPack> configEventEquipmentPack();
  void configEventEquipmentPack(std::shared_ptr<ConfigRecommendPack> table);
  std::shared_ptr<ConfigRecommendPackItem> configEventEquipmentPackItems();
  void configEventEquipmentPackItems(std::shared_ptr<ConfigRecommendPackItem> table);
  std::shared_ptr<ConfigRecommend> configRecommend_MonkeyEvent();
  std::shared_ptr<ConfigRecommendPack> configRecommendPack_MonkeyEvent();
  std::shared_ptr<ConfigRecommendPackItem> configRecommendPackItem_MonkeyEvent();
  std::shared_ptr<ConfigRecommend> configRecommend_Starter_FUser();
  void configRecommend_Starter_FUser(std::shared_ptr<ConfigRecommend> table);
  std::shared_ptr<ConfigRecommendPack> configRecommendPack_Starter_FUser();
  void configRecommendPack_Starter_FUser(std::shared_ptr<ConfigRecommendPack> table);
  std::shared_ptr<ConfigRecommendPackItem> configRecommendPackItem_Starter_FUser();
  void configRecommendPackItem_Starter_FUser(std::shared_ptr<ConfigRecommendPackItem> table);
  std::shared_ptr<ConfigRecommend> configRecommend_Starter_PUser();
  void configRecommend_Starter_PUser(std::shared_ptr<ConfigRecommend> table);
  std::shared_ptr<ConfigRecommendPack> configRecommendPack_Starter_PUser();
  void configRecommendPack_Starter_PUser(std::shared_ptr<ConfigRecommendPack> table);
  std::shared_ptr<ConfigRecommendPackItem> configRecommendPackItem_Starter_PUser();
  void configRecommendPackItem_Starter_PUser(std::shared_ptr<ConfigRecommendPackItem> table);
  std::shared_ptr<ConfigBasicGamePack> configBasicGamePack();
  void configBasicGamePack(std::shared_ptr<ConfigBasicGamePack> table);
  std::shared_ptr<ConfigFirstPurchaseItem> configFirstPurchaseItem();
  std::shared_ptr<ConfigPiggyBankInfo> configPiggyBankInfo();
  std::shared_ptr<ConfigPromoRule> configPromoRule_FUser();
  void configPromoRule_FUser(std::shared_ptr<ConfigPromoRule> table);
  std::shared_ptr<ConfigPromoRule> configPromoRule_PUser();
  void configPromoRule_PUser(std::shared_ptr<ConfigPromoRule> table);
  std::shared_ptr<ConfigExtraReward> configExtraReward();
  std::shared_ptr<ConfigLuckyMissionGift> configLuckyMissionGift();
  std::shared_ptr<ConfigTimingGiftItem> configTGItem();
  std::shared_ptr<ConfigTimingGiftFreeTime> configTGFreeTime();
  std::shared_ptr<ConfigConvertEventLootBox> configConvertEventLootBox();
  // The battle chests, their draws' item rates and mod-level rates; the _Event set comes with the
  // live event's bundle (bare asset names).
  std::shared_ptr<GLootBoxConfig> configGLootBox();
  std::shared_ptr<GLootBoxItemRateConfig> configGLootboxItemRate();
  std::shared_ptr<GLootBoxModLevelRateConfig> configGLootboxModLevelRate();
  std::shared_ptr<GLootBoxConfig> configGLootBox_Event();
  std::shared_ptr<GLootBoxItemRateConfig> configGLootboxItemRate_Event();
  std::shared_ptr<GLootBoxModLevelRateConfig> configGLootboxModLevelRate_Event();
  std::shared_ptr<ConfigEventGunTrialReward> configEventGunTrialReward();
  void configEventGunTrialReward(std::shared_ptr<ConfigEventGunTrialReward> table);
  std::shared_ptr<ConfigEventGunTrialItemRequired> configEventGunTrialItemRequired();
  void configEventGunTrialItemRequired(std::shared_ptr<ConfigEventGunTrialItemRequired> table);
  std::shared_ptr<ConfigForm3GachaBox> configForm3GachaBox();
  void configForm3GachaBox(std::shared_ptr<ConfigForm3GachaBox> table);
  std::shared_ptr<ConfigForm3GachaReward> configForm3GachaReward();
  void configForm3GachaReward(std::shared_ptr<ConfigForm3GachaReward> table);

  // Starter packs and promotion rules of the player's user type: the paying-user tables for an
  // ordinary account of a user type other than 0, the free-user tables otherwise.
  std::shared_ptr<ConfigRecommend> configRecommend_Starter();
  std::shared_ptr<ConfigRecommendPack> configRecommendPack_Starter();
  std::shared_ptr<ConfigRecommendPackItem> configRecommendPackItem_Starter();
  std::shared_ptr<ConfigPromoRule> configPromoRule();
  // Rows of configRecommend_Starter's table, read without taking a share of it: the profile's
  // current offer is held within it on every look.
  int starterOfferCount();

  // Special-offer sets (base 00, loops 01 to 05, free and paying users), loaded once into fields of
  // their own and never dropped.
  std::shared_ptr<ConfigRecommendPack> configRecommendPack_SpecialOffers00();
  std::shared_ptr<ConfigRecommendPackItem> configRecommendPackItem_SpecialOffers00();
  std::shared_ptr<ConfigRecommend> configRecommend_SpecialOffers00();
  std::shared_ptr<ConfigRecommendPack> configRecommendPack_SpecialOffers01();
  std::shared_ptr<ConfigRecommendPackItem> configRecommendPackItem_SpecialOffers01();
  std::shared_ptr<ConfigRecommend> configRecommend_SpecialOffers01();
  std::shared_ptr<ConfigRecommendPack> configRecommendPack_SpecialOffers02();
  std::shared_ptr<ConfigRecommendPackItem> configRecommendPackItem_SpecialOffers02();
  std::shared_ptr<ConfigRecommend> configRecommend_SpecialOffers02();
  std::shared_ptr<ConfigRecommendPack> configRecommendPack_SpecialOffers03();
  std::shared_ptr<ConfigRecommendPackItem> configRecommendPackItem_SpecialOffers03();
  std::shared_ptr<ConfigRecommend> configRecommend_SpecialOffers03();
  std::shared_ptr<ConfigRecommendPack> configRecommendPack_SpecialOffers04();
  std::shared_ptr<ConfigRecommendPackItem> configRecommendPackItem_SpecialOffers04();
  std::shared_ptr<ConfigRecommend> configRecommend_SpecialOffers04();
  std::shared_ptr<ConfigRecommendPack> configRecommendPack_SpecialOffers05();
  std::shared_ptr<ConfigRecommendPackItem> configRecommendPackItem_SpecialOffers05();
  std::shared_ptr<ConfigRecommend> configRecommend_SpecialOffers05();
  std::shared_ptr<ConfigRecommendPack> configRecommendPack_SpecialOffersFree();
  std::shared_ptr<ConfigRecommendPackItem> configRecommendPackItem_SpecialOffersFree();
  std::shared_ptr<ConfigRecommend> configRecommend_SpecialOffersFree();
  std::shared_ptr<ConfigRecommendPack> configRecommendPack_SpecialOffersPaid();
  std::shared_ptr<ConfigRecommendPackItem> configRecommendPackItem_SpecialOffersPaid();
  std::shared_ptr<ConfigRecommend> configRecommend_SpecialOffersPaid();

  // Empty the permanent packs, the item offers, or the starter packs (then ResetStarterPackConst).
  void UnloadPermanentPackConfig();
  void UnloadSupportItemConfig();
  void UnloadStarterPackConfig();
  // Takes the promotion scheme from the first promotion rule of the user type, then runs
  // onStarterPackReset.
  void ResetStarterPackConst();
  // Reads the form-2 special offers again.
  void ReloadSpecialOfferConfigForm2();
  // specialCashPackTimelife from the offer with id 0 of configSuggestionCash.
  void LoadConstSpecialCashPack();

  // Filled by Init (the base set is read a second time, apart from configRecommend*_SpecialOffers00)
  // and read directly by the offer manager, the special-offer dialogs and the bank; UnLoad drops
  // the base set.
  std::shared_ptr<ConfigRecommendPack> configRecommendPack_SpecialOffers;
  std::shared_ptr<ConfigRecommendPackItem> configRecommendPackItem_SpecialOffers;
  std::shared_ptr<ConfigRecommend> configRecommend_SpecialOffers;
  std::shared_ptr<ConfigRecommendPack> configRecommendPack_SpecialOffersForm2;
  std::shared_ptr<ConfigRecommendPackItem> configRecommendPackItem_SpecialOffersForm2;
  std::shared_ptr<ConfigRecommend> configRecommend_SpecialOffersForm2;
  // The loot box kinds, filled by Init.
  std::shared_ptr<ConfigLootBox> configLootBox;
  // Life time of the special cash pack in seconds.
  int64_t specialCashPackTimelife = 0;
  // The starter-pack promotion scheme in force (HSystem's recommendSystemType).
  RecommendSytem recommendSystemType{};  // TYPE1
  // Runs at the end of ResetStarterPackConst; the gun-training manager records the gun or skin the
  // starter pack offers for trial.
  std::function<void()> onStarterPackReset;

 protected:
  // Start-up steps (ConfigManager::Init): the base and form-2 special offers, the loot box and the
  // special cash pack's life time.
  void InitMetaTables();
  // Entries emptied when tables come from downloaded bundles: the gun-trial and gacha tables when
  // the master configuration is present, the event offers when loading from the event bundles.
  // The live event's map decoration, loaded or cleared.
  // ConfigManager::UnLoad: base special offers, permanent packs and the basic game pack.
  void UnLoadMetaTables();

 private:
  // The starter tables, which the lobby reads every frame.
  Resolved<ConfigRecommend> _configRecommend_Starter_FUser, _configRecommend_Starter_PUser;
  Resolved<ConfigRecommendPack> _configRecommendPack_Starter_FUser, _configRecommendPack_Starter_PUser;
  Resolved<ConfigRecommendPackItem> _configRecommendPackItem_Starter_FUser, _configRecommendPackItem_Starter_PUser;
  const std::shared_ptr<ConfigRecommend>& KeptStarterOffers(bool paidUser);

  std::shared_ptr<ConfigRecommendPack> _configRecommendPack_SpecialOffers00;
  std::shared_ptr<ConfigRecommendPackItem> _configRecommendPackItem_SpecialOffers00;
  std::shared_ptr<ConfigRecommend> _configRecommend_SpecialOffers00;
  std::shared_ptr<ConfigRecommendPack> _configRecommendPack_SpecialOffers01;
  std::shared_ptr<ConfigRecommendPackItem> _configRecommendPackItem_SpecialOffers01;
  std::shared_ptr<ConfigRecommend> _configRecommend_SpecialOffers01;
  std::shared_ptr<ConfigRecommendPack> _configRecommendPack_SpecialOffers02;
  std::shared_ptr<ConfigRecommendPackItem> _configRecommendPackItem_SpecialOffers02;
  std::shared_ptr<ConfigRecommend> _configRecommend_SpecialOffers02;
  std::shared_ptr<ConfigRecommendPack> _configRecommendPack_SpecialOffers03;
  std::shared_ptr<ConfigRecommendPackItem> _configRecommendPackItem_SpecialOffers03;
  std::shared_ptr<ConfigRecommend> _configRecommend_SpecialOffers03;
  std::shared_ptr<ConfigRecommendPack> _configRecommendPack_SpecialOffers04;
  std::shared_ptr<ConfigRecommendPackItem> _configRecommendPackItem_SpecialOffers04;
  std::shared_ptr<ConfigRecommend> _configRecommend_SpecialOffers04;
  std::shared_ptr<ConfigRecommendPack> _configRecommendPack_SpecialOffers05;
  std::shared_ptr<ConfigRecommendPackItem> _configRecommendPackItem_SpecialOffers05;
  std::shared_ptr<ConfigRecommend> _configRecommend_SpecialOffers05;
  std::shared_ptr<ConfigRecommendPack> _configRecommendPack_SpecialOffersFree;
  std::shared_ptr<ConfigRecommendPackItem> _configRecommendPackItem_SpecialOffersFree;
  std::shared_ptr<ConfigRecommend> _configRecommend_SpecialOffersFree;
  std::shared_ptr<ConfigRecommendPack> _configRecommendPack_SpecialOffersPaid;
  std::shared_ptr<ConfigRecommendPackItem> _configRecommendPackItem_SpecialOffersPaid;
  std::shared_ptr<ConfigRecommend> _configRecommend_SpecialOffersPaid;
};

}  // namespace VIrizuzu
