#pragma once
// What the configuration tables read of the player's profile and the battle being prepared.
//
// The profile and HSystem answer these once they exist; until then (and in table tests) the
// current view gives plain defaults: a level-1 free player in a normal mission with nothing worn,
// no boosts, no mods and no deliveries. Tables only read through it, except the battle tables,
// which raise one cash cap.
//
//   struct Fixture : VIrizuzu::ProfileView { int32_t CurHandSkin() const override { return 3; } };
//   Fixture view;
//   VIrizuzu::ProfileView::SetCurrent(&view);   // ... SetCurrent(nullptr) restores the defaults
//
// Families add values here additively, each with its plain default.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace hm {
class SystemRandom;
}

namespace VIrizuzu {

class ProfileView {
 public:
  virtual ~ProfileView() = default;

  // HSystem.level: the player's campaign level.
  virtual int32_t Level() const { return 1; }
  // UserData.userType: 0 a free user.
  virtual int32_t UserType() const { return 0; }
  // HSystem.missiontype: the MissionType of the battle being prepared or played (Challenge is 3).
  virtual int32_t MissionType() const { return 0; }
  // curMissionType of the region manager's current region (WorldOps 4, PvP 5).
  virtual int32_t CurRegionMissionType() const { return 0; }

  // Whether HSystem exists; the shop's region scaling applies only then.
  virtual bool HasSystem() const { return false; }
  // cashScale (per cent) of the ConfigRegion row of the region manager's curActiveRegion.
  virtual int32_t ActiveRegionCashScale() const { return 100; }
  // HSystem.paymentStore: the ePaymentStore the game sells through (GoogleStore 0).
  virtual int32_t PaymentStore() const { return 0; }
  // UserData.curPromoRepeat: how many times the starter-offer sequence has started over.
  virtual int32_t CurPromoRepeat() const { return 0; }
  // HSystem.isUseCheat: developer cheat mode (offers then wait 1 second between each other).
  virtual bool IsUseCheat() const { return false; }
  // UserData.MissionTrialId: the gun-training battle id of the current trial mission.
  virtual int32_t MissionTrialId() const { return 0; }
  // HSystem.countryAutoDetect: the two-letter country code found at start-up; empty until known.
  virtual std::string_view CountryAutoDetect() const { return {}; }

  // UserData.inventory[idItem]: the owned level of an item; none when it is not owned.
  virtual std::optional<int32_t> InventoryLevel(int32_t idItem) const {
    (void)idItem;
    return std::nullopt;
  }

  // UserData.curHandSkin: the handID of the worn glove; 0 or below when none.
  virtual int32_t CurHandSkin() const { return 0; }
  // CurrentIndex of the gun's skin data in UserData.gunSkinData (by picName); 0 when the gun has
  // none or shows its standard look.
  virtual int32_t GunSkinIndex(std::string_view picName) const {
    (void)picName;
    return 0;
  }
  // HSystem.curBoostItemUsed[boost]: the boost (a BoostItems value, 0 to 7) is in use this battle.
  virtual bool IsBoostInUse(int32_t boost) const {
    (void)boost;
    return false;
  }
  // ModManager.GetActiveModStat(modType, checkWorldOps): the first stat of the equipped mod of
  // that ModType, 0 when none applies.
  virtual float ActiveModStat(int32_t modType, bool checkWorldOps) const {
    (void)modType;
    (void)checkWorldOps;
    return 0;
  }
  // ModManager.IsActiveMod(modType, stats, checkWorldOps): the equipped mod of that ModType fired
  // by its chance; `stats` gets its values.
  virtual bool ModFires(int32_t modType, bool checkWorldOps, std::vector<float>& stats) const {
    (void)modType;
    (void)checkWorldOps;
    stats.clear();
    return false;
  }
  // UserData.upgradeDeliveryTime[gunId][partType]: the UTC clock ticks at which the running
  // delivery of that part arrives; 0 when none runs.
  virtual int64_t DeliveryEndTicks(int32_t gunId, int32_t partType) const {
    (void)gunId;
    (void)partType;
    return 0;
  }

  // HSystem.random: the game's own generator, for the tables' random picks. The defaults share
  // one generator seeded from the clock.
  virtual hm::SystemRandom& GameRandom() const;
  // UserData.moneyGameRewardLimit: the cash cap of battles generated beyond the battle tables. The
  // battle tables raise it (never lower it) through the setter; the defaults keep nothing.
  virtual int32_t MoneyGameRewardLimit() const { return 0; }
  virtual void SetMoneyGameRewardLimit(int32_t limit) const { (void)limit; }

  // The loot boxes' forced rewards: UserData.getDroneFromLootBox holds the box id; the box's
  // UserData.getGunFromLootBox count (none when absent); the gun is a key of the profile's guns.
  virtual bool LootBoxDroneGiven(int32_t boxId) const {
    (void)boxId;
    return false;
  }
  virtual std::optional<int32_t> LootBoxGunCount(int32_t boxId) const {
    (void)boxId;
    return std::nullopt;
  }
  virtual bool OwnsGun(int32_t gunId) const {
    (void)gunId;
    return false;
  }

  // HSystem.langUseByCountry: the player's Country_Use_Lang (English 1).
  virtual int32_t LangUseByCountry() const { return 1; }
  // The live event's token drop table for zombie kills (KILL_ZOMBIE_TOKEN_DROP_RATE): pairs of a
  // chance in per cent and a token amount; null while the event defines none.
  virtual const std::vector<int32_t>* KillZombieTokenDropRate() const { return nullptr; }
  // The live event's tokens of a boss kill (KILL_BOSS_TOKEN).
  virtual int32_t KillBossToken() const { return 20; }

  // The view the tables read now: the one set last, or the defaults.
  static const ProfileView& Current();
  // Whether the tables read the defaults (no view set).
  static bool IsDefault();
  // Not owned; the caller keeps it alive while it is current. Null restores the defaults.
  static void SetCurrent(const ProfileView* view);
};

}  // namespace VIrizuzu
