#pragma once
// The weapon shop's panel of the selected gun: its model, name, region, stats, prices and
// ammunition, and the buttons that buy, unlock, craft, supply, equip and upgrade it. Every purchase
// checks the balance first; a short balance asks the profile to spend anyway, which opens the
// shortfall dialog and deducts nothing.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shop/GunShowcase.h"
#include "game/framework/GameTypes.h"

namespace hm {
class PositionTween;
class SceneObject;
class UILabel;
class UITexture;
}  // namespace hm

namespace VIrizuzu {

struct ItemConfig;
struct UpgradeWeaponRecord;
class ControlShop;
class ControlWeaponStats;
class CtrProgressItemShop;
class ControlItemShopUpgradeEffect;
class UIRotateObject;
class TextChangeEffect;

class ControlInfoItemShop : public hm::Component {
 public:
  static constexpr std::int32_t kMaxGunLevel = 2147483647;

  std::shared_ptr<ItemConfig> itemConfig;
  hm::Ref<ControlShop> controlShop;

  hm::Ref<hm::UILabel> gunName, region, description, price, priceWithCash, tipLockWithCash, priceUnlocklb, textUnlocklb,
      lbLeft, lbRight, lbTextMax, lbWQGunInfo, lbLevelLockUpgrade, curAmmolb, saleText, remainTime, priceOld;
  hm::Ref<hm::SceneObject> btnLeft, btnRight, btnAmmo, btnSkin, btnUpgradeInfo, btnWorldOPS, btnWorldOPSCheatGun,
      goWithCash, lockBuyGO, goLockWithCash, goLockByRank, goSale_Left, goSale_Right, errorObj;
  hm::Ref<hm::SceneObject> iconGoldOB, iconCashOB, iconPieceOB, iconGoldOBAmmo, iconCashOBAmmo, iconGameMoneyUnlock,
      iconPayMoneyUnlock, iconPieceGunUnlock, iconGameMoneyOld, iconPayMoneyOld;
  hm::Ref<TextChangeEffect> priceAmmo;
  hm::Ref<ControlWeaponStats> statDamage, statFirerate, statAccuracy, statStability, statClipsize;
  hm::Ref<CtrProgressItemShop> progressDmg, progressAcc, progressRate, progressReload, progressFatal;
  float wShit = 12.0f;
  float wShitAdd = 0.5f;
  hm::Ref<hm::SceneObject> gun3droot;
  hm::Ref<hm::PositionTween> tweenPosGun;  // the model's fly-in
  hm::Ref<UIRotateObject> rotateGun;
  GunShowcase listgun3D;
  std::int32_t lastGunShow = -1;
  std::int32_t maxLevel = 10;
  hm::Ref<ControlItemShopUpgradeEffect> upgradeeffect;
  bool isPlayEffPic = false;

  // --- showing ---
  void SetDataView(std::shared_ptr<ItemConfig> row, bool needToDownloadData, bool useFlyEffect);
  void Refresh(bool needToDownloadData);
  void Refresh(const std::shared_ptr<ItemConfig>& row, bool needToDownloadData);
  void SetStatusBTN(const ItemConfig& row);
  void UpdateGun3DDisplay();
  void HideAllGun();
  void PlayPicEff() { isPlayEffPic = true; }
  void Scale4x3();
  void UpdateStatusPiece();
  // The stat highlight the screen template plays: the alpha and colour tweens of group 0 beside
  // the segmented bars, then the picture's spark while the picture effect is on.
  void PlayEffAdd();

  // --- buttons (OnClick routes by the control's name) ---
  void OnClick();
  // The same routing for a given control name; false when nothing answered it.
  bool OnClickNamed(const std::string& name);
  void BuyThisItem();
  void BuyThisItemOK();
  void UnlockClick();
  void UnlockThisItemOK();
  void CraftClick();
  void AskForGunEvent();
  void BuySomeBullet();
  void EquipThisItem();
  void GoWorldOPS();
  void CheatGetGunWorldOPS();
  // The skin panels: the button's open acts only outside the tutorial with a control under the
  // touch; OpenSkins opens the carousel on the shown gun (at page `targetPage` once, -1 none).
  void OnOpenSkinClick();
  void OpenSkins(std::int32_t targetPage);
  void OnCloseSkinClick();
  void OnCloseSkinDetailClick();
  // The part upgrades of the shown gun, on its last arrived part.
  void UpgradeThisItem();
  // One gun level more for the upgrade row's price.
  void UpgradeThisItemOK();
  void UpgradeThisItemCancelled() {}
  bool IsEquipMaxUpgrade() const { return GetLevelItem(false) >= maxLevel; }
  std::int32_t GetMaxLevelItem() const;
  bool IsCanUpgradeByRank(std::int32_t gunId, std::int32_t level);

  // --- look-ups ---
  static std::int32_t GetCur(const ItemConfig& row, const std::string& key);
  static std::int32_t GetNext(const ItemConfig& row, const std::string& key);
  static std::int32_t GetCurPrice(const ItemConfig& row);
  static std::int32_t GetCurTypePrice(const ItemConfig& row);
  static std::int32_t GetCurAmmoPrice(const ItemConfig& row);
  static std::int32_t GetCurTypeAmmoPrice(const ItemConfig& row);
  bool IsCanBuyMoreAmmo() const;
  static bool IsPlayerHaveThis(std::int32_t gunId);
  static bool IsPlayerEquippedThis(std::int32_t gunId);
  std::int32_t GetLevelItem(bool buffStar) const;
  // The unlock price now: the sale price while the gun's one-time sale runs.
  static std::int32_t UnlockPrice(const ItemConfig& row);
  // "12%" of a sale; "0%" for an unlock price of 0.
  static std::string SaleText(const ItemConfig& row);
  // "<clip>/0" and the rest, as the ammunition label reads.
  static std::string AmmoText(const ItemConfig& row);

  // The balance check: true when the balance reaches `price`; otherwise the profile is asked to
  // spend it anyway (the shortfall dialog) and the answer is false.
  static bool CheckBalance(std::int32_t price, std::int32_t priceType);
  // Pays a positive price; a price of 0 or below pays nothing. False when the spend failed.
  static bool Pay(std::int32_t price, std::int32_t priceType);
  // Unlocked, owned at level 0 with ten clips, and the shop's cells redrawn.
  void GrantGun(const ItemConfig& row);

  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  void AfterPurchase(const ItemConfig& row);
  // The piece count and "CRAFT" on the unlock button; false without the gun's piece row or record.
  bool ShowPieces(const ItemConfig& row);
};

}  // namespace VIrizuzu
