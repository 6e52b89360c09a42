#pragma once
// The loadout screen's logic between the briefing and the battle: boost cells (inventory cell i
// shows boost i, equipped cell i pairs with it), the power check and the battle entry.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/map/entry/EnterBattleWarning.h"
#include "game/map/entry/StartBattleNotification.h"
#include "game/framework/GameTypes.h"

namespace VIrizuzu {

class HSystem;

class BattleEquip {
 public:
  static constexpr std::size_t kCells = static_cast<std::size_t>(BoostItems::Count);

  explicit BattleEquip(HSystem& system);

  void Init();
  // Opening: lasting boosts the player holds (owned or with trial plays) equip themselves.
  void ShowMe();
  void ClearBoosts();
  // The loading manager's scene start: back to the map clears the boosts, into a battle closes.
  void LoadingSceneStart();

  // Taps on a cell.
  void UpdateBoostInventory(BoostItems boost);
  void UpdateBoostEquipped(std::size_t cell);
  void BoostEquip();
  std::optional<std::size_t> GetCellCanEquipBoost(BoostItems boost) const;
  void UnHighlightBoost(BoostItems boost);
  void AutoUseBoost(std::int32_t idItem);
  // Counts a timed trial down; at its end the boost comes off.
  void UpdateTrial(BoostItems boost, std::int64_t nowTicks);

  void OnPlayClick();
  void OnCloseClick();
  bool HaveEnoughPowerForBattle(std::int32_t& bestgunid);
  void EnterBattle();

  static std::int32_t GetIdItemByBoostID(std::int32_t boostID);
  std::string GetNameByBoostID(std::int32_t boostID) const;
  static std::string BoostHint(BoostItems boost);
  // "1d:2:3:4" with a whole day left, else "2:3:4"; numbers unpadded.
  static std::string TrialCountdownText(std::int64_t remainingTicks);
  // Bullets B with a clip C: "B/0" when B < C, else "C/(B - C)".
  static std::string MagazineLabel(std::int32_t bullets, std::int32_t clip);
  // The endless per-day counter after a new endless battle at `nowTicks`.
  static std::int32_t NextEndlessPerDayCount(std::int32_t count, std::int64_t lastTicks, std::int64_t nowTicks);

  BoostItems equippedAt(std::size_t cell) const { return arrEBoostCtrl.at(cell); }

  // A gun's stars: up to 3 drawn; above 3 one star with the level and "X", the star group edge-on.
  struct GunStars {
    std::int32_t drawn = 0;
    std::string count;
    std::string x;
    bool starDFaceOn = true;
  };
  static GunStars StarsFor(std::int32_t level);
  // What the armour widgets show; without a worn armour the lock and zeros.
  struct ArmorLines {
    bool owned = false;
    std::string level = "0";
    std::string hp = "0";
    std::string upgradePrice = "0";
    std::string repairPrice = "0";
    std::string moneyIcon = "Icon_Gold0";
    std::uint32_t colour = 0xFFFFFFFFu;  // 0xRRGGBBAA
    bool repairEnabled = false;
    bool promo = false;  // the upgrade promotion at level 10
  };
  ArmorLines ArmorItemChange() const;
  std::string UnlockArmorText() const;
  // The worn glove's picture; empty without a glove row.
  std::string HandPicture() const;
  bool IsHandSkin() const;

  // The loadout's buttons.
  void OnUpgradeClick();
  void OnRepairClick();
  void OnChangeGunClick();
  void OnChangeGunSlotClick(std::int32_t slot);
  void OnSwitchGunClick();
  void OnBuyItemClick();
  void OnHandClick();
  void OnHintClick() { hintShown = !hintShown; }

  bool active = false;
  bool gloveSkinShown = false;
  bool hintShown = false;
  bool isAutoProcessMission = false;  // the bot skips the power check
  std::string lbNameBoost;
  std::string lbDetailBoost;
  std::array<std::string, kCells> lbTimeTrial{};
  std::optional<BoostItems> curInvtBoostControl;
  EnterBattleWarning battleWarning;
  StartBattleNotification startBattleNotification;

  // The world map's no-reload trial icon; empty does nothing.
  std::function<void()> removeNoReloadTrialIcon;

 private:
  HSystem& system_;
  std::array<BoostItems, kCells> arrEBoostCtrl{};
};

}  // namespace VIrizuzu
