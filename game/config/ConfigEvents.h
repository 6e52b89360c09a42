#pragma once
// Tables of the live event (crate, rank and boss-challenge forms), of the weekly gun-trial mini
// event with its gacha boxes, and the general event settings.
//
// Reward ids are LazyEventRewardEnum codes. The live-event tables are loaded by the live-event
// controller from the event folder when an event needs them; the gun-trial and gacha tables come
// through the registry.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/config/ConfigLookup.h"
#include "game/framework/tables/GConfigDataTable.h"

namespace VIrizuzu {

enum class LazyEventRewardEnum : int32_t {
  CASH = 0,
  GOLD = 1,
  BOOST_50DAMAGE = 2,
  BOOST_30FIRERATE = 3,
  BOOST_X2CRITICAL = 4,
  ITEM_GRENADE = 5,
  ITEM_AIDKIT = 6,
  NORELOAD = 10,
  INFINITYBULLET = 11,
  DOUBLECASH = 12,
  UNBREAKABLE = 13,
  EXP = 20,
  GUN = 21,
  MOD = 22,
  FARM_SKIN = 100,
  PAY_SKIN = 200,
  GLOVE = 300,
  GUN_PIECE = 400,
  MEDAL = 500,
};

// A crate of the crate form; the controller reads row 0 as the cheap crate and row 1 as the epic.
struct LazyEventDataCrtlerRecord {
  int32_t index = 0;
  std::string name;
  int32_t tokensNeed = 0;    // event tokens an opening costs
  int32_t bigWinInloop = 0;  // every opening whose count is a multiple of it is a big win

  std::string DebugText() const;
  void PrintDebug() const;

  HM_TABLE_RECORD(LazyEventDataCrtlerRecord, HM_COL(index), HM_COL(name), HM_COL(tokensNeed),
                  HM_COL(bigWinInloop))
};

// Drop chances in per cent of a reward kind (kept, not read).
struct LazyEventDataPercentRewardTypeRecord {
  int32_t index = 0;
  int32_t rewardId = 0;
  int32_t percentDrop_freeUser = 0;
  int32_t percentDrop_freeUser_plus = 0;
  int32_t percentDrop_paidUser = 0;
  int32_t percentDrop_paidUser_plus = 0;
  int32_t percentDropBigWin_freeUser = 0;
  int32_t percentDropBigWin_freeUser_plus = 0;
  int32_t percentDropBigWin_paidUser = 0;
  int32_t percentDropBigWin_paidUser_plus = 0;

  void PrintDebug() const {}

  HM_TABLE_RECORD(LazyEventDataPercentRewardTypeRecord, HM_COL(index), HM_COL(rewardId),
                  HM_COL(percentDrop_freeUser), HM_COL(percentDrop_freeUser_plus), HM_COL(percentDrop_paidUser),
                  HM_COL(percentDrop_paidUser_plus), HM_COL(percentDropBigWin_freeUser),
                  HM_COL(percentDropBigWin_freeUser_plus), HM_COL(percentDropBigWin_paidUser),
                  HM_COL(percentDropBigWin_paidUser_plus))
};

// Amounts of a reward's normal and big-win drops.
struct LazyEventDataPercentRewardValueRecord {
  int32_t index = 0;
  int32_t rewardId = 0;
  int32_t pctDropNormal4FreeUser = 0;
  int32_t pctDropNormal4PaidUser = 0;
  int32_t valueDropNormal = 0;
  int32_t pctDropBigWin4FreeUser = 0;
  int32_t pctDropBigWin4PaidUser = 0;
  int32_t valueDropBigWin = 0;

  void PrintDebug() const {}

  HM_TABLE_RECORD(LazyEventDataPercentRewardValueRecord, HM_COL(index), HM_COL(rewardId),
                  HM_COL(pctDropNormal4FreeUser), HM_COL(pctDropNormal4PaidUser), HM_COL(valueDropNormal),
                  HM_COL(pctDropBigWin4FreeUser), HM_COL(pctDropBigWin4PaidUser), HM_COL(valueDropBigWin))
};

// A table keyed by `index` whose rows report themselves once loaded.
template <class R>
class EventIndexedTable : public GFramework::GConfigDataTable<R> {
 public:
  using typename GFramework::GConfigDataTable<R>::RecordPtr;
  RecordPtr GetRecordByIndex(int32_t index) const {
    return TableLookup::ByIndex<int32_t>(*this, "index", index);
  }

 protected:
  explicit EventIndexedTable(std::string name) : GFramework::GConfigDataTable<R>(std::move(name)) {}
  void OnDataLoaded() override {
    for (const RecordPtr& row : this->records()) row->PrintDebug();
    this->template RebuildIndexField<int32_t>("index");
  }
};

class ConfigLazyEventCtrler : public EventIndexedTable<LazyEventDataCrtlerRecord> {
 public:
  ConfigLazyEventCtrler() : EventIndexedTable("ConfigLazyEventCtrler") {}
};
class ConfigLazyEventRewardTypePct : public EventIndexedTable<LazyEventDataPercentRewardTypeRecord> {
 public:
  ConfigLazyEventRewardTypePct() : EventIndexedTable("ConfigLazyEventRewardTypePct") {}
};
class ConfigLazyEventRewardValuePct : public EventIndexedTable<LazyEventDataPercentRewardValueRecord> {
 public:
  ConfigLazyEventRewardValuePct() : EventIndexedTable("ConfigLazyEventRewardValuePct") {}
};

// Event items needed for a rank.
struct ConfigLazyEvent2ItemRequiredRecord {
  uint16_t RandId = 0;  // rank id
  std::string RandName;
  int32_t ItemRequired = 0;

  HM_TABLE_RECORD(ConfigLazyEvent2ItemRequiredRecord, HM_COL(RandId), HM_COL(RandName), HM_COL(ItemRequired))
};
struct ConfigEventGunTrialItemRequiredRecord {
  uint16_t RandId = 0;
  std::string RandName;
  int32_t ItemRequired = 0;

  HM_TABLE_RECORD(ConfigEventGunTrialItemRequiredRecord, HM_COL(RandId), HM_COL(RandName), HM_COL(ItemRequired))
};

// Ranks by RandId.
template <class R>
class RankTable : public GFramework::GConfigDataTable<R> {
 public:
  using typename GFramework::GConfigDataTable<R>::RecordPtr;
  using typename GFramework::GConfigDataTable<R>::RecordList;
  RecordPtr GetRecordByIndex(uint16_t randId) const {
    return TableLookup::ByIndex<uint16_t>(*this, "RandId", randId);
  }
  const RecordList& GetListRank() const { return this->records(); }

 protected:
  explicit RankTable(std::string name) : GFramework::GConfigDataTable<R>(std::move(name)) {}
  void OnDataLoaded() override { this->template RebuildIndexField<uint16_t>("RandId"); }
};

class ConfigLazyEvent2ItemRequired : public RankTable<ConfigLazyEvent2ItemRequiredRecord> {
 public:
  ConfigLazyEvent2ItemRequired() : RankTable("ConfigLazyEvent2ItemRequired") {}
};
class ConfigEventGunTrialItemRequired : public RankTable<ConfigEventGunTrialItemRequiredRecord> {
 public:
  ConfigEventGunTrialItemRequired() : RankTable("ConfigEventGunTrialItemRequired") {}
};

// A reward of a rank.
struct ConfigLazyEvent2RewardsRecord {
  uint16_t Id = 0;
  uint16_t RankId = 0;
  uint16_t RewardId = 0;
  int32_t Number = 0;

  HM_TABLE_RECORD(ConfigLazyEvent2RewardsRecord, HM_COL(Id), HM_COL(RankId), HM_COL(RewardId), HM_COL(Number))
};
struct ConfigEventGunTrialRewardsRecord {
  uint16_t Id = 0;
  uint16_t RankId = 0;
  uint16_t RewardId = 0;
  int32_t Number = 0;
  uint16_t percent = 0;

  HM_TABLE_RECORD(ConfigEventGunTrialRewardsRecord, HM_COL(Id), HM_COL(RankId), HM_COL(RewardId), HM_COL(Number),
                  HM_COL(percent))
};

template <class R>
class RankRewardTable : public GFramework::GConfigDataTable<R> {
 public:
  using typename GFramework::GConfigDataTable<R>::RecordPtr;
  using typename GFramework::GConfigDataTable<R>::RecordList;
  // A new list of the rewards of that rank, in file order.
  RecordList GetRecordByRank(uint16_t randId) const {
    RecordList rows;
    for (const RecordPtr& row : this->records()) {
      if (row->RankId == randId) rows.push_back(row);
    }
    return rows;
  }

 protected:
  explicit RankRewardTable(std::string name) : GFramework::GConfigDataTable<R>(std::move(name)) {}
  void OnDataLoaded() override { this->template RebuildIndexField<uint16_t>("Id"); }
};

class ConfigLazyEvent2Reward : public RankRewardTable<ConfigLazyEvent2RewardsRecord> {
 public:
  ConfigLazyEvent2Reward() : RankRewardTable("ConfigLazyEvent2Reward") {}
};
class ConfigEventGunTrialReward : public RankRewardTable<ConfigEventGunTrialRewardsRecord> {
 public:
  ConfigEventGunTrialReward() : RankRewardTable("ConfigEventGunTrialReward") {}
};

// Health factor of the boss-challenge zombies when the player fights with that gun.
struct ConfigLazyEventBossChallengeBiasHealthRecord {
  int32_t idItem = 0;  // gun id
  std::string Name;
  int32_t BiasHealth = 0;

  HM_TABLE_RECORD(ConfigLazyEventBossChallengeBiasHealthRecord, HM_COL(idItem), HM_COL(Name), HM_COL(BiasHealth))
};

class ConfigLazyEventBossChallengeBiasHealth
    : public GFramework::GConfigDataTable<ConfigLazyEventBossChallengeBiasHealthRecord> {
 public:
  ConfigLazyEventBossChallengeBiasHealth() : GConfigDataTable("ConfigLazyEventBossChallengeBiasHealth") {}
  RecordPtr GetConfigById(int32_t itemid) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("idItem"); }
};

struct ConfigLazyEventBossChallengeRewardRecord {
  uint16_t RankId = 0;
  int32_t Score = 0;  // score needed
  uint16_t RewardId = 0;
  int32_t Number = 0;

  HM_TABLE_RECORD(ConfigLazyEventBossChallengeRewardRecord, HM_COL(RankId), HM_COL(Score), HM_COL(RewardId),
                  HM_COL(Number))
};

class ConfigLazyEventBossChallengeReward
    : public GFramework::GConfigDataTable<ConfigLazyEventBossChallengeRewardRecord> {
 public:
  ConfigLazyEventBossChallengeReward() : GConfigDataTable("ConfigLazyEventBossChallengeReward") {}
  RecordPtr GetConfigById(uint16_t rankid) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<uint16_t>("RankId"); }
};

// The boss-challenge look of a zombie kind: assets from the event bundle and the head's local
// placement (rotation in degrees).
struct ConfigLazyEventFrankensteinSkinRecord {
  int32_t ZombieId = 0;
  std::string HeadMesh;
  std::string HeadMaterial;
  std::string SkinMaterial;
  std::string SkinMesh;
  int32_t SkinMeshNumOfMaterial = 0;
  std::string SkinMeshBone;  // bone that carries the head
  float PosX = 0, PosY = 0, PosZ = 0;
  float RotX = 0, RotY = 0, RotZ = 0;
  float ScaleX = 0, ScaleY = 0, ScaleZ = 0;

  HM_TABLE_RECORD(ConfigLazyEventFrankensteinSkinRecord, HM_COL(ZombieId), HM_COL(HeadMesh), HM_COL(HeadMaterial),
                  HM_COL(SkinMaterial), HM_COL(SkinMesh), HM_COL(SkinMeshNumOfMaterial), HM_COL(SkinMeshBone),
                  HM_COL(PosX), HM_COL(PosY), HM_COL(PosZ), HM_COL(RotX), HM_COL(RotY), HM_COL(RotZ),
                  HM_COL(ScaleX), HM_COL(ScaleY), HM_COL(ScaleZ))
};

class ConfigLazyEventFrankensteinSkin
    : public GFramework::GConfigDataTable<ConfigLazyEventFrankensteinSkinRecord> {
 public:
  ConfigLazyEventFrankensteinSkin() : GConfigDataTable("ConfigLazyEventFrankensteinSkin") {}
  RecordPtr GetConfigById(int32_t zombieid) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("ZombieId"); }
};

// A piece of event equipment with its hit collider (only ColliderSizeX is read).
struct ConfigLazyEventZombieEquipRecord {
  uint16_t EquipId = 0;
  std::string MeshName;
  std::string MaterialName;
  float ColliderPosX = 0, ColliderPosY = 0, ColliderPosZ = 0;
  float ColliderSizeX = 0, ColliderSizeY = 0, ColliderSizeZ = 0;

  HM_TABLE_RECORD(ConfigLazyEventZombieEquipRecord, HM_COL(EquipId), HM_COL(MeshName), HM_COL(MaterialName),
                  HM_COL(ColliderPosX), HM_COL(ColliderPosY), HM_COL(ColliderPosZ), HM_COL(ColliderSizeX),
                  HM_COL(ColliderSizeY), HM_COL(ColliderSizeZ))
};

class ConfigLazyEventZombieEquip : public GFramework::GConfigDataTable<ConfigLazyEventZombieEquipRecord> {
 public:
  ConfigLazyEventZombieEquip() : GConfigDataTable("ConfigLazyEventZombieEquip") {}
  RecordPtr GetConfigById(uint16_t equipid) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<uint16_t>("EquipId"); }
};

// The placement of a piece on a zombie kind; kind 1 holds every piece's default placement.
struct ConfigLazyEventZombieEquipDetailRecord {
  uint16_t Id = 0;
  uint16_t EquipId = 0;
  uint16_t ZombieId = 0;
  float PosX = 0, PosY = 0, PosZ = 0;
  float RotX = 0, RotY = 0, RotZ = 0;
  float ScaleX = 0, ScaleY = 0, ScaleZ = 0;

  HM_TABLE_RECORD(ConfigLazyEventZombieEquipDetailRecord, HM_COL(Id), HM_COL(EquipId), HM_COL(ZombieId),
                  HM_COL(PosX), HM_COL(PosY), HM_COL(PosZ), HM_COL(RotX), HM_COL(RotY), HM_COL(RotZ),
                  HM_COL(ScaleX), HM_COL(ScaleY), HM_COL(ScaleZ))
};

class ConfigLazyEventZombieEquipDetail
    : public GFramework::GConfigDataTable<ConfigLazyEventZombieEquipDetailRecord> {
 public:
  static constexpr uint16_t kDefaultZombie = 1;

  ConfigLazyEventZombieEquipDetail() : GConfigDataTable("ConfigLazyEventZombieEquipDetail") {}
  // The piece's row for that zombie kind, else its last row for kind 1, else none.
  RecordPtr GetConfigById(uint16_t equipid, uint16_t zombieid) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<uint16_t>("Id"); }
};

struct ConfigLazyEventZombieSkinRecord {
  uint16_t ZombieId = 0;
  std::string SkinName;  // texture set of the event look

  HM_TABLE_RECORD(ConfigLazyEventZombieSkinRecord, HM_COL(ZombieId), HM_COL(SkinName))
};

class ConfigLazyEventZombieSkin : public GFramework::GConfigDataTable<ConfigLazyEventZombieSkinRecord> {
 public:
  ConfigLazyEventZombieSkin() : GConfigDataTable("ConfigLazyEventZombieSkin") {}
  RecordPtr GetConfigById(uint16_t zombieid) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<uint16_t>("ZombieId"); }
};

// A gacha box of the gun-trial event. Zeros switch a way of opening off.
struct ConfigForm3GachaBoxRecord {
  int32_t BoxType = 0;
  std::string bannersprite;
  std::string boxsprite;
  std::string boxopensprite;
  int32_t freebytime = 0;         // minutes between free openings by time
  int32_t freebykillzombies = 0;  // kills needed for the first opening by kills of the day
  int32_t pricegold = 0;
  int32_t pricetoken = 0;
  int32_t maxfree = 0;           // free openings by time at most
  int32_t zombiestepbystep = 0;  // kills added to that need for each further opening that day
  int32_t maxzombie = 0;         // cap of the kills needed

  HM_TABLE_RECORD(ConfigForm3GachaBoxRecord, HM_COL(BoxType), HM_COL(bannersprite), HM_COL(boxsprite),
                  HM_COL(boxopensprite), HM_COL(freebytime), HM_COL(freebykillzombies), HM_COL(pricegold),
                  HM_COL(pricetoken), HM_COL(maxfree), HM_COL(zombiestepbystep), HM_COL(maxzombie))
};

class ConfigForm3GachaBox : public GFramework::GConfigDataTable<ConfigForm3GachaBoxRecord> {
 public:
  ConfigForm3GachaBox() : GConfigDataTable("ConfigForm3GachaBox") {}
  // The first box of that type, in file order.
  RecordPtr GetBoxByType(int32_t type) const;
};

// A reward of a gacha box for one way (opentype) and one opening number (opentime).
struct ConfigForm3GachaRewardRecord {
  int32_t id = 0;
  int32_t boxid = 0;
  int32_t opentype = 0;
  int32_t opentime = 0;
  int32_t rewardid = 0;
  int32_t min = 0;
  int32_t max = 0;
  int32_t rate = 0;

  HM_TABLE_RECORD(ConfigForm3GachaRewardRecord, HM_COL(id), HM_COL(boxid), HM_COL(opentype), HM_COL(opentime),
                  HM_COL(rewardid), HM_COL(min), HM_COL(max), HM_COL(rate))
};

class ConfigForm3GachaReward : public GFramework::GConfigDataTable<ConfigForm3GachaRewardRecord> {
 public:
  ConfigForm3GachaReward() : GConfigDataTable("ConfigForm3GachaReward") {}
  // The range of gun pieces the box gives: the smallest min and largest max of its gun-piece
  // rows; INT32_MAX and INT32_MIN when it has none.
  void GetMinMaxPartReward(int32_t boxid, int32_t& min, int32_t& max) const;
  // The rewards of one opening: the rows of exactly that opening, then for every other reward
  // its row of the highest opening number.
  RecordList GetRewardList(int32_t boxid, int32_t opentype, int32_t opentime) const;
};

struct ConfigGeneralEventRecord {
  std::string EventId;
  int32_t StepToGetGun = 0;
  int32_t GunId = 0;

  HM_TABLE_RECORD(ConfigGeneralEventRecord, HM_COL(EventId), HM_COL(StepToGetGun), HM_COL(GunId))
};

class ConfigGeneralEvent : public GFramework::GConfigDataTable<ConfigGeneralEventRecord> {
 public:
  ConfigGeneralEvent() : GConfigDataTable("ConfigGeneralEvent") {}
  RecordPtr GetConfigGeneralEventRecord(const std::string& eventId) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<std::string>("EventId"); }
};

}  // namespace VIrizuzu
