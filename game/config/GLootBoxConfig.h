#pragma once
// The battle chests: one row per kind of box, the rewards a single draw can give with their
// weights, and the weights of the levels a drawn mod can get. The live event has a second set.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "game/framework/tables/GConfigDataTable.h"

namespace hm {
class Random;
}

namespace VIrizuzu {

// One kind of box. Times: waitTime in minutes, timePerReduceGoldStep and showItemTime in seconds,
// freeWaitTime in hours. The two *ConfigName columns name the registry accessors of the box's
// item-rate and mod-level-rate tables.
class GLootBox {
 public:
  enum class Mode : int32_t { Lose = 0, WinSmall = 1, WinBig = 2 };

  // Where the opening places the reward: the mod holder and the gun holder, local positions.
  struct FollowItemPos {
    hm::Vector3 modRoot{};
    hm::Vector3 gunRoot{};
  };

  int32_t id = 0;
  std::string name;
  int32_t numDropMin = 0;
  int32_t numDropMax = 0;
  float waitTime = 0;
  int32_t gold = 0;
  int32_t paymentId = 0;
  std::string defaultPrice;
  int32_t instantOpenPrice = 0;
  float timePerReduceGoldStep = 0;
  float reduceTimePercent = 0;
  int32_t freePerDay = 0;
  float freeWaitTime = 0;
  int32_t loseDropRate = 0;
  int32_t smallWinDropRate = 0;
  int32_t bigWinDropRate = 0;
  std::string bgSpriteName;
  std::string effectSpriteName;
  std::string iconSpriteName;
  std::string nameColor;
  std::string modRateText;
  std::string modRateColor;
  int32_t forcedDroneId = -1;
  int32_t forcedGunId = -1;
  int32_t stepToForceGetGun = 0;
  std::string itemRateConfigName;
  std::string modLevelRateConfigName;
  float showItemTime = 0;
  std::string followItemPos;

  // Parsed from the cells; kept once parsed (black counts as not parsed yet).
  mutable hm::Color nameColor_ = hm::Color::Black();
  mutable hm::Color rateColor_ = hm::Color::Black();
  mutable std::shared_ptr<const FollowItemPos> _followItemPos;

  std::string ToString() const;

  // The forced drone is still to come: the box has one and has not given it to this player.
  bool canForceGetDrone() const;
  // The forced gun is still to come: the box has one with an opening number, the count has not
  // reached it and the player does not own the gun.
  bool canForceGetGun() const;
  // "r|g|b" in 0..255; grey when the text is not three numbers.
  hm::Color GetNameColor() const;
  hm::Color GetRateColor() const;
  // "x;y;z|x;y;z" (mod holder, gun holder); both zero when the text is bad.
  const FollowItemPos& GetFollowItemPos() const;

  HM_TABLE_RECORD(GLootBox, HM_COL(id), HM_COL(name), HM_COL(numDropMin), HM_COL(numDropMax), HM_COL(waitTime),
                  HM_COL(gold), HM_COL(paymentId), HM_COL(defaultPrice), HM_COL(instantOpenPrice),
                  HM_COL(timePerReduceGoldStep), HM_COL(reduceTimePercent), HM_COL(freePerDay),
                  HM_COL(freeWaitTime), HM_COL(loseDropRate), HM_COL(smallWinDropRate), HM_COL(bigWinDropRate),
                  HM_COL(bgSpriteName), HM_COL(effectSpriteName), HM_COL(iconSpriteName), HM_COL(nameColor),
                  HM_COL(modRateText), HM_COL(modRateColor), HM_COL(forcedDroneId), HM_COL(forcedGunId),
                  HM_COL(stepToForceGetGun), HM_COL(itemRateConfigName), HM_COL(modLevelRateConfigName),
                  HM_COL(showItemTime), HM_COL(followItemPos))
};

class GLootBoxConfig : public GFramework::GConfigDataTable<GLootBox> {
 public:
  GLootBoxConfig() : GConfigDataTable("LootBoxConfig") {}

  // The row of that key; when this table has none and the live event's time window is open, the
  // row of the event box table (looked up there once). None otherwise.
  RecordPtr GetLootBox(int32_t id) const;
  RecordPtr GetLootBoxByName(std::string_view name) const;
  RecordPtr GetLootBoxByPaymentId(int32_t paymentId) const;

  // The box's weight in the draw for a battle with that result; 0 for any other mode.
  static int32_t getDropRate(const GLootBox& box, GLootBox::Mode mode);

  // The box of a battle with that result: the live event's draw first (while it runs and has
  // boxes), else a weighted draw over this table. None when every weight is 0.
  RecordPtr RandomLootBox(GLootBox::Mode mode, hm::Random& random) const;
  RecordPtr RandomLootBox(GLootBox::Mode mode) const;
  // The event draw: the weights are chances out of 1000; none for the rest.
  RecordPtr RandomLootBoxEvent(GLootBox::Mode mode, hm::Random& random) const;

 protected:
  void OnDataLoaded() override;
};

// One possible reward of a draw: a gun when `type` is "gun" (exact case), else a mod.
struct GLootBoxItemRateRecord {
  enum class ItemType : int32_t { MOD = 0, GUN = 1 };

  int32_t id = 0;
  std::string type;
  int32_t itemid = 0;
  int32_t rate = 0;
  int32_t maxlevel = 0;
  ItemType itemType = ItemType::MOD;  // set once loaded

  HM_TABLE_RECORD(GLootBoxItemRateRecord, HM_COL(id), HM_COL(type), HM_COL(itemid), HM_COL(rate),
                  HM_COL(maxlevel))
};

class GLootBoxItemRateConfig : public GFramework::GConfigDataTable<GLootBoxItemRateRecord> {
 public:
  GLootBoxItemRateConfig() : GConfigDataTable("GLootBoxItemRateConfig") {}
  // The sum of the weights.
  int32_t GetTotalPercent() const;

 protected:
  void OnDataLoaded() override;
};

// The weights of one mod level: for mods that upgrade and for the limited-time ones.
struct GLootBoxModLevelRateRecord {
  int32_t level = 0;
  int32_t rate_upgradablemod = 0;
  int32_t rate_limitedtimemod = 0;

  HM_TABLE_RECORD(GLootBoxModLevelRateRecord, HM_COL(level), HM_COL(rate_upgradablemod), HM_COL(rate_limitedtimemod))
};

class GLootBoxModLevelRateConfig : public GFramework::GConfigDataTable<GLootBoxModLevelRateRecord> {
 public:
  GLootBoxModLevelRateConfig() : GConfigDataTable("GLootBoxModLevelRateConfig") {}
  int32_t GetTotalPercentUpgradable() const;
  int32_t GetTotalPercentLimitedTime() const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("level"); }
};

// A per-box mod list with its own draw. Nothing in the game loads it; kept for tools and tests.
struct GLootBoxMod {
  int32_t boxId = 0;
  int32_t mid = 0;
  int32_t maxLevels = 0;
  int32_t rate = 0;

  HM_TABLE_RECORD(GLootBoxMod, HM_COL(boxId), HM_COL(mid), HM_COL(maxLevels), HM_COL(rate))
};

class GLootBoxModConfig : public GFramework::GConfigDataTable<GLootBoxMod> {
 public:
  GLootBoxModConfig() : GConfigDataTable("LootBoxModConfig") {}
  RecordList GetLootBoxModes(int32_t boxId) const;
  // Draws numDropMin..numDropMax mods with levels; the forced drone, when asked for and listed,
  // takes the last place and is left out of the other draws. The loaded rows are not changed.
  void OpenBox(const GLootBox& box, std::vector<int32_t>& mods, std::vector<int32_t>& levels, bool forceDrone,
               hm::Random& random) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("boxId"); }
};

}  // namespace VIrizuzu
